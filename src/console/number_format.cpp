// Decimal formatting of whole numbers: below a million from a table, above it two digits a time.
#include "console/number_format.h"

#include "console/console_internal.h"
#include "console/text_format.h"

#include <algorithm>
#include <cstddef>

namespace {

// "00" to "99", for writing numbers two digits at a time.
constexpr char DIGIT_PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The numbers 0 to 999 in three columns each, one after the other, right-aligned with blanks
// ("  7") and with zeros ("007"): a number below a million is two copies from here, without a
// division loop. A copy of three bytes that starts inside a number's columns, to skip its
// blanks, ends in the next number's, and so never past the end of the table.
constexpr std::size_t GROUP = 3;
struct ThreeDigits {
    char blanks[1000 * GROUP];
    char zeros[1000 * GROUP];
};

constexpr ThreeDigits make_three_digits() {
    ThreeDigits table{};
    for (std::size_t number = 0; number < 1000; ++number) {
        const char hundreds = static_cast<char>('0' + number / 100);
        const char tens = static_cast<char>('0' + number / 10 % 10);
        const char ones = static_cast<char>('0' + number % 10);
        char* const zeros = table.zeros + number * GROUP;
        zeros[0] = hundreds;
        zeros[1] = tens;
        zeros[2] = ones;
        char* const blanks = table.blanks + number * GROUP;
        blanks[0] = number >= 100 ? hundreds : ' ';
        blanks[1] = number >= 10 ? tens : ' ';
        blanks[2] = ones;
    }
    return table;
}

constexpr ThreeDigits THREE_DIGITS = make_three_digits();

// Where the digits of a number below 1000 with the given count of them begin in the table.
const char* digits_of(std::uint32_t number, int digits) {
    return THREE_DIGITS.blanks + std::size_t{number} * GROUP + GROUP -
           static_cast<std::size_t>(digits);
}

// The magnitude of value, INT64_MIN's included.
std::uint64_t magnitude_of(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// How many digits a number below 1000 has.
int digits_below_1000(std::uint32_t number) {
    return 1 + (number >= 10 ? 1 : 0) + (number >= 100 ? 1 : 0);
}

// How many decimal digits magnitude has.
int count_digits(std::uint64_t magnitude) {
    int digits = 1;
    while (magnitude >= 10000) {
        magnitude /= 10000;
        digits += 4;
    }
    return digits + (magnitude >= 10 ? 1 : 0) + (magnitude >= 100 ? 1 : 0) +
           (magnitude >= 1000 ? 1 : 0);
}

// format_int for a number of a million or more: the padding and the sign, then the digits
// from the right, two at a time to halve the divisions.
[[gnu::noinline]] int format_any_int(char* field, std::int64_t value, int width) {
    char* const start = field;
    std::uint64_t magnitude = magnitude_of(value);
    const int length = count_digits(magnitude) + (value < 0 ? 1 : 0);
    for (int column = std::min(width, MAX_NUMBER_WIDTH); column > length; --column) {
        *field++ = ' ';
    }
    if (value < 0) {
        *field = '-';
    }
    field += length;
    const int size = static_cast<int>(field - start);
    while (magnitude >= 100) {
        const auto pair = static_cast<std::size_t>(magnitude % 100) * 2;
        magnitude /= 100;
        *--field = DIGIT_PAIRS[pair + 1];
        *--field = DIGIT_PAIRS[pair];
    }
    if (magnitude >= 10) {
        const auto pair = static_cast<std::size_t>(magnitude) * 2;
        *--field = DIGIT_PAIRS[pair + 1];
        *--field = DIGIT_PAIRS[pair];
    } else {
        *--field = static_cast<char>('0' + magnitude);
    }
    return size;
}

} // namespace

constexpr SmallNumberTable make_small_number_table() {
    SmallNumberTable table{};
    for (int number = -SMALL_NUMBER_MOST; number <= SMALL_NUMBER_MOST; ++number) {
        const int magnitude = number < 0 ? -number : number;
        const int sign = number < 0 ? 1 : 0;
        const int length = sign + (magnitude >= 100 ? 3 : magnitude >= 10 ? 2 : 1);
        char* const slot = table.digits[number + SMALL_NUMBER_MOST];
        slot[0] = '-';
        for (int at = length - 1, rest = magnitude; at >= sign; --at, rest /= 10) {
            slot[at] = static_cast<char>('0' + rest % 10);
        }
        table.length[number + SMALL_NUMBER_MOST] = static_cast<std::uint8_t>(length);
    }
    return table;
}

constexpr SmallNumberTable SMALL_NUMBER_TABLE = make_small_number_table();

int format_int(char* field, std::int64_t value, int width) {
    const std::uint64_t magnitude = magnitude_of(value);
    if (magnitude >= 1000000) {
        return format_any_int(field, value, width);
    }
    // Below a million: the digits are the three below 1000, then, where there are more, the
    // three of the thousands in front of them. Each part is copied three bytes at a time, so
    // the bytes after the number, up to MAX_NUMBER_FIELD, are overwritten as scratch; the
    // caller has made room for all of them.
    const auto number = static_cast<std::uint32_t>(magnitude);
    const std::uint32_t thousands = number / 1000;
    const std::uint32_t units = number % 1000;
    const int digits = thousands == 0 ? digits_below_1000(units) : digits_below_1000(thousands) + 3;
    const int negative = value < 0 ? 1 : 0;
    const int columns = std::min(width, MAX_NUMBER_WIDTH);
    const int padding = columns > digits + negative ? columns - digits - negative : 0;
    if (padding > 0) {
        fill_checked_room(field, ' ', MAX_NUMBER_WIDTH);
    }
    char* const number_start = field + padding;
    *number_start = '-';
    char* const digits_start = number_start + negative;
    if (thousands == 0) {
        copy_into_checked_room(digits_start, digits_of(units, digits), GROUP);
    } else {
        copy_into_checked_room(digits_start, digits_of(thousands, digits - 3), GROUP);
        copy_into_checked_room(digits_start + digits - 3,
                               THREE_DIGITS.zeros + std::size_t{units} * GROUP, GROUP);
    }
    return padding + negative + digits;
}

bool put_in_field(char* field, std::int64_t value, int width) {
    // The common case, a stock of the listing: three columns from the table in one copy.
    if (width == static_cast<int>(GROUP) && value >= 0 && value < 1000) {
        copy_into_checked_room(field, THREE_DIGITS.blanks + static_cast<std::size_t>(value) * GROUP,
                               GROUP);
        return true;
    }
    char number[MAX_NUMBER_FIELD];
    const int size = format_int(number, value, width);
    if (size != width) {
        return false;
    }
    copy_into_checked_room(field, number, static_cast<std::size_t>(width));
    return true;
}

bool fits_in_field(std::int64_t value, int width) {
    char number[MAX_NUMBER_FIELD];
    return format_int(number, value, width) == width;
}
