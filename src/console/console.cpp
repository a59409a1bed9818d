// The buffered console reader and writer behind every prompt and answer.
#include "console/console.h"

#include "console/platform.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t INPUT_BUFFER_SIZE = 64 * 1024;
constexpr std::size_t OUTPUT_BUFFER_SIZE = 64 * 1024;

constexpr std::string_view RULE =
    "-------------------------------------------------------------------------------";
static_assert(RULE.size() == RULE_WIDTH, "the rule must be RULE_WIDTH dashes");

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
bool read_ended; // a read has given ReadStatus::ended

[[noreturn]] void fail_output() {
    platform_write_error(OUTPUT_FAILED.data(), OUTPUT_FAILED.size());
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
    input.filled = platform_read_input(input.bytes, sizeof input.bytes);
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

IntRead refuse_number() {
    discard_line();
    return IntRead{ReadStatus::not_a_number, 0};
}

// Length of word[0..kept) once a UTF-8 character cut at its end is dropped whole. Bytes that
// do not form UTF-8 are left as they are.
int without_cut_character(const char* word, int kept) {
    int start = kept;
    while (start > 0 && kept - start < 3 && is_utf8_continuation(static_cast<unsigned char>(word[start - 1]))) {
        --start;
    }
    if (start > 0 && static_cast<unsigned char>(word[start - 1]) >= 0xC0) {
        return start - 1;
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
    // The magnitude is kept within the int32 range as it grows; further digits are still
    // taken, so that a number far too long is refused whole.
    const std::uint32_t limit = negative ? 2147483648U : 2147483647U;
    std::uint32_t magnitude = 0;
    bool too_big = false;
    do {
        const auto digit = static_cast<std::uint32_t>(c - '0');
        if (magnitude > (limit - digit) / 10) {
            too_big = true;
        } else {
            magnitude = magnitude * 10 + digit;
        }
        ++input.next;
        c = peek_byte();
    } while (is_digit(c));
    if (too_big) {
        return refuse_number();
    }
    const std::int64_t value = negative ? -static_cast<std::int64_t>(magnitude) : magnitude;
    return IntRead{ReadStatus::ok, static_cast<std::int32_t>(value)};
}

ReadStatus read_word(char* word, int capacity) {
    word[0] = '\0';
    int c = skip_space();
    if (c < 0) {
        read_ended = true;
        return ReadStatus::ended;
    }
    const int room = capacity - 1;
    int kept = 0;
    bool cut = false;
    while (c >= 0 && !is_space(c)) {
        if (kept < room) {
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
    return CharRead{ReadStatus::ok, static_cast<char>(c)};
}

bool input_has_ended() {
    return read_ended;
}

void write_text(std::string_view text) {
    if (text.size() > OUTPUT_BUFFER_SIZE - output.used) {
        flush_output();
        if (text.size() >= OUTPUT_BUFFER_SIZE) {
            send(text.data(), text.size());
            return;
        }
    }
    std::memcpy(output.bytes + output.used, text.data(), text.size());
    output.used += text.size();
}

void write_char(char c) {
    if (output.used == OUTPUT_BUFFER_SIZE) {
        flush_output();
    }
    output.bytes[output.used++] = c;
}

void write_int(std::int64_t value, int width) {
    // Digits are written from the right end of a field wide enough for any int64 and the
    // widest padding asked for in this program.
    char field[32];
    char* start = field + sizeof field;
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    do {
        *--start = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        *--start = '-';
    }
    while (field + sizeof field - start < width && start > field) {
        *--start = ' ';
    }
    write_text(std::string_view(start, static_cast<std::size_t>(field + sizeof field - start)));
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
