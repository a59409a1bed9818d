// The console's input side: one buffered reader behind every prompt's answer.
#include "console/console.h"

#include "console/console_internal.h"
#include "console/input_encoding.h"
#include "console/platform.h"
#include "console/writer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace reader_detail {}

namespace {
constexpr std::size_t INPUT_BUFFER_SIZE = std::size_t{64} * 1024;

// The bytes read from standard input. A zero byte always follows those read, so that a sweep
// over white space or digits stops there without a test of its own; only there does it have
// to ask whether more input comes.
struct InputBuffer {
    char bytes[INPUT_BUFFER_SIZE + 1];
};

// The secret being read by read_secret_int, if any.
struct SecretRead {
    bool active;
    HiddenPrompt hidden; // written by the first read that has to wait, and after a stop
    bool asked_anew;     // the platform asked again after a stop: the number starts over
    const char* start;   // where in the input buffer the secret's bytes begin
};

InputBuffer input;

using reader_detail::unread;
SecretRead secret{}; // constant-initialized, as the rest: no code runs for them before main
bool read_ended;     // a read has given ReadStatus::ended

char* buffer_at(const char* at) {
    return input.bytes + (at - input.bytes);
}

// Overwrites size bytes with zeros through a volatile pointer, so that the compiler cannot
// drop the stores as dead: the bytes of a typed password must be gone from memory.
void wipe(char* bytes, std::size_t size) {
    volatile char* byte = bytes;
    for (std::size_t i = 0; i < size; ++i) {
        byte[i] = 0;
    }
}

// Refills the input buffer. Everything pending is written first, because the user must see
// the prompt before answering; this and the key wait (wait_for_key_at_end) are the only places
// where the program waits for the user.
bool refill() {
    if (unread.exhausted) {
        return false;
    }
    flush_output();
    InputRead got{};
    if (secret.active) {
        // What the buffer holds of the secret is all taken by now.
        wipe(buffer_at(secret.start), static_cast<std::size_t>(unread.end - secret.start));
        secret.start = input.bytes;
        got = read_answers(input.bytes, INPUT_BUFFER_SIZE, &secret.hidden);
        secret.asked_anew = secret.asked_anew || got.asked_anew;
    } else {
        got = read_answers(input.bytes, INPUT_BUFFER_SIZE, nullptr);
    }
    unread.next = input.bytes;
    unread.end = input.bytes + got.size;
    input.bytes[got.size] = '\0';
    if (got.size == 0) {
        unread.exhausted = true;
        unread.error = got.error;
        return false;
    }
    return true;
}

// The next byte, still unread, as 0..255; -1 when the input has ended.
int peek_byte() {
    if (unread.next == unread.end && !refill()) {
        return -1;
    }
    return static_cast<unsigned char>(*unread.next);
}

bool is_space(int c) {
    return reader_detail::SPACE_TABLE.space[c];
}

bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

bool is_utf8_continuation(int c) {
    return (c & 0xC0) == 0x80;
}

// Skips white space and returns the first byte after it, unread; -1 at the end of input.
int skip_space() {
    for (;;) {
        // The position in a local, so that the sweep keeps it out of memory; the zero after the
        // input stops it.
        const char* next = unread.next;
        while (is_space(static_cast<unsigned char>(*next))) {
            ++next;
        }
        unread.next = next;
        if (next < unread.end) {
            return static_cast<unsigned char>(*next);
        }
        if (!refill()) {
            return -1;
        }
    }
}

// Drops the rest of the current line, its line feed included.
void discard_line() {
    for (int c = peek_byte(); c >= 0; c = peek_byte()) {
        ++unread.next;
        if (c == '\n') {
            return;
        }
    }
}

IntRead refuse_number() {
    discard_line();
    return IntRead{ReadStatus::not_a_number, 0};
}

// How many bytes the UTF-8 character that lead begins has; 1 for a byte that begins none: a
// continuation byte, C0 and C1 (they could only begin an overlong form) and F5 to FF (past
// U+10FFFF).
int utf8_length(int lead) {
    if (lead == 0xC0 || lead == 0xC1 || lead >= 0xF5) {
        return 1;
    }
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

} // namespace

// read_int for whatever its common case leaves: a number that runs to the end of the buffered
// input, one of ten digits or more, a sign alone, anything that is not a number, the end.
namespace reader_detail {

Unread unread = {input.bytes, input.bytes, false, 0};

IntRead read_int_slowly() {
    // A hidden read that asks again after a stop starts the number over: what was typed before
    // the stop no longer counts (the refill has wiped it).
    for (;;) {
        int c = skip_space();
        secret.asked_anew = false; // white space before the number counts for nothing
        if (c < 0) {
            read_ended = true;
            return IntRead{ReadStatus::ended, 0};
        }
        const bool negative = c == '-';
        if (c == '+' || c == '-') {
            ++unread.next;
            c = peek_byte();
            if (secret.asked_anew) {
                continue;
            }
        }
        if (!is_digit(c)) {
            return refuse_number();
        }
        // The magnitude grows in 64 bits and stops growing at 2^32, past any int32; further
        // digits are still taken, so that a number far too long is refused whole. The digits
        // in the buffer are taken in one sweep, and the buffer refilled only when they reach
        // its end.
        constexpr std::uint64_t PAST_INT32 = std::uint64_t{1} << 32U;
        std::uint64_t magnitude = 0;
        do {
            const char* next = unread.next;
            for (std::uint32_t digit = 0; (digit = reader_detail::digit_of(*next)) < 10; ++next) {
                magnitude = std::min(magnitude * 10 + digit, PAST_INT32);
            }
            unread.next = next;
        } while (unread.next == unread.end && refill() && !secret.asked_anew);
        if (secret.asked_anew) {
            continue;
        }
        if (magnitude > (negative ? 2147483648U : 2147483647U)) {
            return refuse_number();
        }
        const auto signed_magnitude = static_cast<std::int64_t>(magnitude);
        const std::int64_t value = negative ? -signed_magnitude : signed_magnitude;
        return IntRead{ReadStatus::ok, static_cast<std::int32_t>(value)};
    }
}

} // namespace reader_detail

IntRead read_secret_int(std::string_view prompt) {
    secret = SecretRead{true, HiddenPrompt{prompt, false}, false, unread.next};
    const IntRead answer = read_int();
    // An answer that was already in the buffer needed no wait: the prompt goes out as usual.
    if (!secret.hidden.shown) {
        print_text(secret.hidden.prompt);
    }
    wipe(buffer_at(secret.start), static_cast<std::size_t>(unread.next - secret.start));
    secret = SecretRead{};
    return answer;
}

ReadStatus read_word(char* word, std::size_t capacity, std::size_t characters) {
    word[0] = '\0';
    int c = skip_space();
    if (c < 0) {
        read_ended = true;
        return ReadStatus::ended;
    }
    const std::size_t room = capacity - 1;
    // The common case: the whole word is in the buffer, ended by white space before its end,
    // and it has no more bytes than it may have characters, or bytes. It is copied in one go;
    // the zero after the input stops the sweep.
    const char* const start = unread.next;
    const char* end = start;
    while (!is_space(static_cast<unsigned char>(*end)) && *end != '\0') {
        ++end;
    }
    const auto length = static_cast<std::size_t>(end - start);
    if (end < unread.end && *end != '\0' && length <= characters && length <= room) {
        std::memcpy(word, start, length);
        word[length] = '\0';
        unread.next = end;
        return ReadStatus::ok;
    }
    std::size_t kept = 0;
    std::size_t counted = 0; // characters begun so far
    int continuations = 0;   // the continuation bytes that the last character still takes
    bool cut = false;
    while (c >= 0 && !is_space(c)) {
        if (continuations > 0 && is_utf8_continuation(c)) {
            --continuations;
        } else {
            // A character begins: it is kept where it is one that may be, and fits whole.
            const int length_of_it = utf8_length(c);
            continuations = length_of_it - 1;
            cut = cut || counted == characters ||
                  kept + static_cast<std::size_t>(length_of_it) > room;
            ++counted;
        }
        if (!cut) {
            word[kept++] = static_cast<char>(c);
        }
        ++unread.next;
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
    ++unread.next;
    // A script written on Windows ends its lines in CR LF. The pair is read as its line feed
    // alone, as the Windows build's text mode reads it, so that the same script gives the same
    // dialogue everywhere. The line feed may come in a later read than the carriage return.
    if (c == '\r' && peek_byte() == '\n') {
        ++unread.next;
        return CharRead{ReadStatus::ok, '\n'};
    }
    return CharRead{ReadStatus::ok, static_cast<char>(c)};
}

bool input_has_ended() {
    return read_ended;
}

void wait_for_key_at_end() {
    flush_output();
    platform_wait_for_key();
}

int input_read_error() {
    return unread.error;
}

int finish_console() {
    flush_output();
    if (unread.error == 0) {
        return EXIT_SUCCESS;
    }
    write_failure("impossibile leggere l'ingresso standard", unread.error);
    return EXIT_FAILURE;
}

void reset_console() {
    unread = reader_detail::Unread{input.bytes, input.bytes, false, 0};
    input.bytes[0] = '\0';
    secret = SecretRead{};
    read_ended = false;
    reset_input_encoding();
    discard_pending_output();
}
