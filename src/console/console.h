// The console that every dialogue shares: the readers behind every answer, the rule that frames
// the tables, and the console's start and end. Writing the dialogue's texts is console/writer.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The dashed rule that frames the tables, and its width.
constexpr int RULE_WIDTH = 79;
constexpr std::string_view RULE =
    "-------------------------------------------------------------------------------";
static_assert(RULE.size() == RULE_WIDTH, "the rule is RULE_WIDTH dashes");

// What a read found. A read that did not find its item says why, so each dialogue can
// answer in its own words.
enum class ReadStatus {
    ok,           // the item was read
    not_a_number, // read_int met something else, or a number outside the int32 range
    ended,        // standard input has no more bytes, or could not be read (finish_console
                  // tells the two apart)
};

struct IntRead {
    ReadStatus status;
    std::int32_t value; // meaningful only when status is ok
};

struct CharRead {
    ReadStatus status;
    char value; // meaningful only when status is ok
};

// Skips white space (blank, tab, line feed, carriage return, vertical tab, form feed), then
// reads an optional "+" or "-" directly followed by decimal digits, leading zeros allowed, and
// stops at the first byte that is not a digit, leaving it for the next read. Anything else,
// and a number outside the int32 range, gives not_a_number and discards the rest of that
// input line, its line feed included; so does a lone "+" or "-" as the last byte of the
// input. Gives ended only when the input ends before anything but white space.
namespace reader_detail {

// What of the input buffer is still to be taken, from next up to end, where a zero byte
// stands; and how standard input ended.
struct Unread {
    const char* next;
    const char* end;
    bool exhausted; // standard input has reported its end or an error; it is not asked again
    int error;      // the errno value of a read that failed, 0 when none has
};
extern Unread unread;

// White space: blank, and tab, line feed, vertical tab, form feed and carriage return; a table,
// so that a sweep tests each byte in one step.
struct SpaceTable {
    bool space[256];
};
constexpr SpaceTable make_space_table() {
    SpaceTable table{};
    for (const char c : {' ', '\t', '\n', '\v', '\f', '\r'}) {
        table.space[static_cast<unsigned char>(c)] = true;
    }
    return table;
}
inline constexpr SpaceTable SPACE_TABLE = make_space_table();

// The value of a decimal digit; 10 or more for any other byte.
inline std::uint32_t digit_of(char c) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(c)) - '0';
}

// read_int for whatever its common case leaves.
IntRead read_int_slowly();

} // namespace reader_detail

inline IntRead read_int() {
    // The common case, short so that it is inlined where numbers are read: white space, then
    // at most nine digits (no int32 can overflow), ended inside the buffered input by a byte
    // that is no digit. The zero after the input stops each sweep.
    using reader_detail::digit_of;
    const char* at = reader_detail::unread.next;
    // Mostly one byte of white space parts a number from what came before it.
    at += reader_detail::SPACE_TABLE.space[static_cast<unsigned char>(*at)] ? 1 : 0;
    while (reader_detail::SPACE_TABLE.space[static_cast<unsigned char>(*at)]) {
        ++at;
    }
    // A byte below '0' wraps round to a large digit, so that one test refuses both sides. The
    // slow path takes what is not a number, a value of ten digits or more, which may have
    // wrapped round, and a number that reaches the end of the buffered input.
    bool negative = false;
    std::uint32_t value = digit_of(*at);
    if (value >= 10) {
        negative = *at == '-';
        if (!negative && *at != '+') {
            return reader_detail::read_int_slowly();
        }
        value = digit_of(*++at);
        if (value >= 10) {
            return reader_detail::read_int_slowly();
        }
    }
    const char* const first = at;
    for (std::uint32_t digit = 0; (digit = digit_of(*++at)) < 10;) {
        value = value * 10 + digit;
    }
    if (at - first > 9 || at == reader_detail::unread.end) {
        return reader_detail::read_int_slowly();
    }
    reader_detail::unread.next = at;
    const auto magnitude = static_cast<std::int32_t>(value);
    return IntRead{ReadStatus::ok, negative ? -magnitude : magnitude};
}

// Writes prompt, then reads a number as read_int does, with the typing hidden where the
// console allows it (platform_read_secret in console/platform.h says how). Once the number is
// taken, the bytes it was read from are wiped from the input buffer, also those of a buffer
// refilled in the middle of it.
IntRead read_secret_int(std::string_view prompt);

// Skips white space, then takes the bytes up to the next white space, which stays unread.
// Stores the word's first characters, at most characters of them and at most capacity - 1
// bytes, and a terminating zero in word; the rest of a longer word is consumed and dropped,
// and a character is never cut in half. A UTF-8 character (its lead byte and the continuation
// bytes after it that it takes) counts as one, and so does any other byte, a stray
// continuation byte or one that begins no UTF-8. Gives ended, with an empty word, when input
// ends before the word starts. capacity must be at least 1.
ReadStatus read_word(char* word, std::size_t capacity, std::size_t characters);

// Takes the very next byte, white space included, skipping nothing; a carriage return
// directly followed by a line feed is taken together with it, as one line feed. A carriage
// return anywhere else is a byte like any other.
CharRead read_char();

// True once a read has given ended: no answer can come any more.
bool input_has_ended();

// Writes RULE, no line break before or after.
void print_rule();

// Writes all pending output to standard output.
void flush_output();

// Writes all pending output, then waits for a key press where the console can give one, as
// "pause" does; where none can come it returns at once, and nothing is told.
void wait_for_key_at_end();

// Ends the run's use of the console: writes all pending output and, when standard input could
// not be read, says so and why in one line on standard error. Returns the run's exit status:
// 0, or 1 after a read error.
int finish_console();

// Forgets buffered input, pending output, the end-of-input mark and a read error, as at the
// program's start; the start-up reset calls it.
void reset_console();
