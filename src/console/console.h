// Console input and output shared by every dialogue: one buffered reader, one output buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

// Width of the dashed rule that frames the tables.
constexpr int RULE_WIDTH = 79;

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
IntRead read_int();

// Writes prompt, then reads a number as read_int does, with the typing hidden where the
// console allows it (platform_read_secret in console/platform.h says how). Once the number is
// taken, the bytes it was read from are wiped from the input buffer, also those of a buffer
// refilled in the middle of it.
IntRead read_secret_int(std::string_view prompt);

// Skips white space, then takes the bytes up to the next white space, which stays unread.
// Stores at most capacity - 1 bytes and a terminating zero in word; the rest of a longer word
// is consumed and dropped, and a UTF-8 character is never cut in half. Gives ended, with an
// empty word, when input ends before the word starts. capacity must be at least 1.
ReadStatus read_word(char* word, std::size_t capacity);

// Takes the very next byte, white space included, skipping nothing; a carriage return
// directly followed by a line feed is taken together with it, as one line feed. A carriage
// return anywhere else is a byte like any other.
CharRead read_char();

// True once a read has given ended: no answer can come any more.
bool input_has_ended();

// The pending output is held in a buffer of this size.
constexpr std::size_t OUTPUT_BUFFER_SIZE = std::size_t{64} * 1024;

// Appends to the pending output, which reaches standard output when the buffer is full, at
// flush_output, and before any read that has to wait for input. A write that standard output
// refuses ends the program at once with a message on standard error and exit status 1.
void write_text(std::string_view text);
void write_char(char c);

// A short text kept in a slot of fixed size, for text that is written again and again: the
// writer copies the whole slot at once, whatever the length, and keeps only size bytes of it
// (bench/NOTES.md).
constexpr std::size_t SHORT_TEXT_CAPACITY = 24;
struct ShortText {
    char bytes[SHORT_TEXT_CAPACITY];
    std::uint8_t size;
};

// The ShortText of text; a longer text is cut at SHORT_TEXT_CAPACITY bytes.
ShortText make_short_text(std::string_view text);

// Puts parts one after the other into to, at most capacity bytes in all (what does not fit is
// cut), for a text that is put together once and written again and again. Returns its size.
std::size_t join_text(char* to, std::size_t capacity,
                      std::initializer_list<std::string_view> parts);
// Writes the size bytes of text, as write_text does.
void write_text(const ShortText& text);
// Writes the first size bytes of a slot of capacity bytes, all of which may be read, by
// copying the whole slot where the buffer has room for it: for a text kept in a slot of its
// own, as ShortText is. size must not be above capacity.
void write_slot(const char* slot, std::size_t capacity, std::size_t size);
// Writes value in decimal, right-aligned with blanks in at least width columns; a wider
// number is written whole. A width above MAX_NUMBER_WIDTH (console/number_format.h) counts
// as MAX_NUMBER_WIDTH.
void write_int(std::int64_t value, int width = 0);

// A run: pieces written one after the other with a single check for room. begin_run makes
// room for at most size bytes, which must count SHORT_TEXT_CAPACITY for each ShortText and
// MAX_RUN_NUMBER for each number, and gives where the run begins; each run_ step writes at
// at and gives where the next piece goes; end_run makes the run part of the pending output.
constexpr std::size_t MAX_RUN_NUMBER = 20; // the longest int64, "-9223372036854775808"
char* begin_run(std::size_t size);
char* run_text(char* at, const ShortText& text);
char* run_int(char* at, std::int64_t value);
void end_run(const char* end);

// Writes RULE_WIDTH dashes, no line break before or after.
void print_rule();

// Writes all pending output to standard output.
void flush_output();

// Writes text to standard error at once, best effort: a failure there has nowhere to be told.
void write_error(std::string_view text);

// Writes all pending output, then waits for a key press where the console can give one, as
// "pause" does; where none can come it returns at once, and nothing is told.
void wait_for_key_at_end();

// Ends the run's use of the console: writes all pending output and, when standard input could
// not be read, says so and why in one line on standard error. Returns the run's exit status:
// 0, or 1 after a read error.
int finish_console();

// Forgets buffered input, pending output, the end-of-input mark and a read error, as at the
// start of a run. The program never needs it; in-process test drivers call it between runs.
void reset_console();
