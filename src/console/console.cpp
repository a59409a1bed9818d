// The buffered console reader and writer behind every prompt and answer.
#include "console/console.h"

#include "console/platform.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t INPUT_BUFFER_SIZE = std::size_t{64} * 1024;

constexpr std::string_view RULE =
    "-------------------------------------------------------------------------------";
static_assert(RULE.size() == RULE_WIDTH, "the rule must be RULE_WIDTH dashes");

// "00" to "99", for writing numbers two digits at a time.
constexpr char DIGIT_PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The numbers 0 to 999 right-aligned in three columns, "  0" to "999": the listing's narrow
// fields are copied from here without a division or a data-dependent branch.
struct PaddedNumbers {
    char text[1000][3];
};

constexpr PaddedNumbers make_padded_numbers() {
    PaddedNumbers table{};
    for (int number = 0; number < 1000; ++number) {
        char* field = table.text[number];
        field[0] = number >= 100 ? static_cast<char>('0' + number / 100) : ' ';
        field[1] = number >= 10 ? static_cast<char>('0' + number / 10 % 10) : ' ';
        field[2] = static_cast<char>('0' + number % 10);
    }
    return table;
}

constexpr PaddedNumbers PADDED_NUMBERS = make_padded_numbers();

constexpr std::string_view OUTPUT_FAILED =
    "estravoline: impossibile scrivere sull'uscita standard\n";

// Bytes read from standard input and not yet taken: bytes[next] to bytes[filled - 1].
struct InputBuffer {
    char bytes[INPUT_BUFFER_SIZE];
    std::size_t next;
    std::size_t filled;
    bool exhausted; // standard input has reported its end; it is not asked again
};

struct OutputBuffer {
    char bytes[OUTPUT_BUFFER_SIZE];
    std::size_t used;
};

InputBuffer input;
OutputBuffer output;
bool read_ended;  // a read has given ReadStatus::ended
bool hide_typing; // the read in progress is a secret's

[[noreturn]] void fail_output() {
    write_error(OUTPUT_FAILED);
    std::_Exit(EXIT_FAILURE);
}

void send(const char* data, std::size_t size) {
    if (!platform_write_output(data, size)) {
        fail_output();
    }
}

// Refills the input buffer. Everything pending is written first, because this is the only
// place where the program can wait for the user, who must see the prompt before answering.
bool refill() {
    if (input.exhausted) {
        return false;
    }
    flush_output();
    input.next = 0;
    input.filled = platform_read_input(input.bytes, sizeof input.bytes, hide_typing);
    if (input.filled == 0) {
        input.exhausted = true;
        return false;
    }
    return true;
}

// The next byte, still unread, as 0..255; -1 when the input has ended.
int peek_byte() {
    if (input.next == input.filled && !refill()) {
        return -1;
    }
    return static_cast<unsigned char>(input.bytes[input.next]);
}

bool is_space(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

bool is_utf8_continuation(int c) {
    return (c & 0xC0) == 0x80;
}

// Skips white space and returns the first byte after it, unread; -1 at the end of input.
int skip_space() {
    int c = peek_byte();
    while (c >= 0 && is_space(c)) {
        ++input.next;
        c = peek_byte();
    }
    return c;
}

// Drops the rest of the current line, its line feed included.
void discard_line() {
    for (int c = peek_byte(); c >= 0; c = peek_byte()) {
        ++input.next;
        if (c == '\n') {
            return;
        }
    }
}

// A text that does not fit in what is left of the buffer: the buffer goes out first, and a
// text as large as the buffer goes out directly. Kept out of line so that write_text, called
// for every piece of every message, stays small enough to be inlined.
[[gnu::noinline]] void write_text_after_flush(std::string_view text) {
    flush_output();
    if (text.size() >= OUTPUT_BUFFER_SIZE) {
        send(text.data(), text.size());
        return;
    }
    std::memcpy(output.bytes, text.data(), text.size());
    output.used = text.size();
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

// format_int for any number: the padding and the sign, then the digits from the right, two at
// a time to halve the divisions.
[[gnu::noinline]] int format_any_int(char* field, std::int64_t value, int width) {
    char* const start = field;
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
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

IntRead refuse_number() {
    discard_line();
    return IntRead{ReadStatus::not_a_number, 0};
}

// How many bytes the UTF-8 character that lead begins has; 1 for a byte that begins none.
int utf8_length(int lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

// Length of word[0..kept) once a UTF-8 character that the cut at its end falls inside is
// dropped whole. The character's first byte is the last byte before the continuation bytes at
// the end, at most three back (a character has at most four bytes); a character that ends
// before the cut stays, and bytes that do not form UTF-8 are left as they are.
int without_cut_character(const char* word, int kept) {
    for (int lead = kept - 1; lead >= 0 && lead >= kept - 3; --lead) {
        const int byte = static_cast<unsigned char>(word[lead]);
        if (!is_utf8_continuation(byte)) {
            return utf8_length(byte) > kept - lead ? lead : kept;
        }
    }
    return kept;
}

} // namespace

IntRead read_int() {
    int c = skip_space();
    if (c < 0) {
        read_ended = true;
        return IntRead{ReadStatus::ended, 0};
    }
    const bool negative = c == '-';
    if (c == '+' || c == '-') {
        ++input.next;
        c = peek_byte();
    }
    if (!is_digit(c)) {
        return refuse_number();
    }
    // The magnitude grows in 64 bits and stops growing once it is past any int32; further
    // digits are still taken, so that a number far too long is refused whole.
    constexpr std::uint64_t PAST_INT32 = std::uint64_t{1} << 32U;
    std::uint64_t magnitude = 0;
    do {
        if (magnitude < PAST_INT32) {
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        }
        ++input.next;
        c = peek_byte();
    } while (is_digit(c));
    if (magnitude > (negative ? 2147483648U : 2147483647U)) {
        return refuse_number();
    }
    const auto signed_magnitude = static_cast<std::int64_t>(magnitude);
    const std::int64_t value = negative ? -signed_magnitude : signed_magnitude;
    return IntRead{ReadStatus::ok, static_cast<std::int32_t>(value)};
}

IntRead read_secret_int() {
    hide_typing = true;
    const IntRead answer = read_int();
    hide_typing = false;
    return answer;
}

ReadStatus read_word(char* word, std::size_t capacity) {
    word[0] = '\0';
    int c = skip_space();
    if (c < 0) {
        read_ended = true;
        return ReadStatus::ended;
    }
    const int room = static_cast<int>(capacity) - 1;
    int kept = 0;
    bool cut = false;
    while (c >= 0 && !is_space(c)) {
        // Once the word is cut nothing more is kept, also when dropping a cut character has
        // made room again.
        if (!cut && kept < room) {
            word[kept++] = static_cast<char>(c);
        } else if (!cut) {
            cut = true;
            if (is_utf8_continuation(c)) {
                kept = without_cut_character(word, kept);
            }
        }
        ++input.next;
        c = peek_byte();
    }
    word[kept] = '\0';
    return ReadStatus::ok;
}

CharRead read_char() {
    const int c = peek_byte();
    if (c < 0) {
        read_ended = true;
        return CharRead{ReadStatus::ended, '\0'};
    }
    ++input.next;
    // A script written on Windows ends its lines in CR LF. The pair is read as its line feed
    // alone, as the Windows build's text mode reads it, so that the same script gives the same
    // dialogue everywhere. The line feed may come in a later read than the carriage return.
    if (c == '\r' && peek_byte() == '\n') {
        ++input.next;
        return CharRead{ReadStatus::ok, '\n'};
    }
    return CharRead{ReadStatus::ok, static_cast<char>(c)};
}

bool input_has_ended() {
    return read_ended;
}

void write_text(std::string_view text) {
    // The common case, a short text that fits, stays small enough to be inlined.
    if (text.size() <= OUTPUT_BUFFER_SIZE - output.used) {
        std::memcpy(output.bytes + output.used, text.data(), text.size());
        output.used += text.size();
        return;
    }
    write_text_after_flush(text);
}

void write_char(char c) {
    if (output.used == OUTPUT_BUFFER_SIZE) {
        flush_output();
    }
    output.bytes[output.used++] = c;
}

int format_int(char* field, std::int64_t value, int width) {
    // Small non-negative numbers in a field of three or more columns, the listing's narrow
    // columns, are copied from a table; this part stays small enough to be inlined.
    if (value >= 0 && value < 1000 && width >= 3) {
        char* const start = field;
        for (int column = std::min(width, MAX_NUMBER_WIDTH); column > 3; --column) {
            *field++ = ' ';
        }
        std::memcpy(field, PADDED_NUMBERS.text[value], 3);
        return static_cast<int>(field + 3 - start);
    }
    return format_any_int(field, value, width);
}

void write_int(std::int64_t value, int width) {
    if (OUTPUT_BUFFER_SIZE - output.used < static_cast<std::size_t>(MAX_NUMBER_FIELD)) {
        flush_output();
    }
    output.used += static_cast<std::size_t>(format_int(output.bytes + output.used, value, width));
}

void print_rule() {
    write_text(RULE);
}

void flush_output() {
    if (output.used > 0) {
        send(output.bytes, output.used);
        output.used = 0;
    }
}

void write_error(std::string_view text) {
    platform_write_error(text.data(), text.size());
}

void wait_for_key_at_end() {
    flush_output();
    platform_wait_for_key();
}

void reset_console() {
    input.next = 0;
    input.filled = 0;
    input.exhausted = false;
    output.used = 0;
    read_ended = false;
}
