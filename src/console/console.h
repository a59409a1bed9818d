// Console input and output shared by every dialogue: one buffered reader, one output buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Width of the dashed rule that frames the tables.
constexpr int RULE_WIDTH = 79;

// What a read found. A read that did not find its item says why, so each dialogue can
// answer in its own words.
enum class ReadStatus {
    ok,           // the item was read
    not_a_number, // read_int met something else, or a number outside the int32 range
    ended,        // standard input has no more bytes (a read error counts the same)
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
// input line, its line feed included. End of input before any digit gives ended.
IntRead read_int();

// read_int for a password: where the read has to wait for a console, what is typed is not
// echoed.
IntRead read_secret_int();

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
// Writes value in decimal, right-aligned with blanks in at least width columns; a wider
// number is written whole. A width above MAX_NUMBER_WIDTH counts as MAX_NUMBER_WIDTH.
void write_int(std::int64_t value, int width = 0);

// The widest field that write_int and format_int pad to, and the room that format_int needs:
// any int64 with its sign, padded.
constexpr int MAX_NUMBER_WIDTH = 12;
constexpr int MAX_NUMBER_FIELD = 20 + 1 + MAX_NUMBER_WIDTH;

// Formats value into field as write_int would write it and returns how many bytes it used.
// field must have room for MAX_NUMBER_FIELD bytes; no terminating zero is added.
int format_int(char* field, std::int64_t value, int width = 0);

// Writes RULE_WIDTH dashes, no line break before or after.
void print_rule();

// Writes all pending output to standard output.
void flush_output();

// Writes text to standard error at once, best effort: a failure there has nowhere to be told.
void write_error(std::string_view text);

// Writes all pending output, then waits for a key press where the console can give one.
void wait_for_key_at_end();

// Forgets buffered input, pending output and the end-of-input mark, as at the start of a
// run. The program never needs it; in-process test drivers call it between runs.
void reset_console();
