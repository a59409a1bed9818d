// The console's output side: one buffer for everything written, sent out in few large writes.
#include "console/writer.h"

#include "console/console.h"
#include "console/console_internal.h"
#include "console/platform.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

struct OutputBuffer {
    char bytes[OUTPUT_BUFFER_SIZE];
};

OutputBuffer output;
char* pending_end = output.bytes; // where the pending output ends
#ifndef NDEBUG
char* reserved_end = nullptr; // the end of the space that the step being written reserved
#endif

// A write that standard output refused ends the program. Where a read had failed before it
// (a terminal that hung up fails both ways), that is the failure told: it came first.
[[noreturn]] void fail_output(int error) {
    const int read_error = input_read_error();
    if (read_error != 0) {
        write_failure("impossibile leggere l'ingresso standard", read_error);
    } else {
        write_failure("impossibile scrivere sull'uscita standard", error);
    }
    std::_Exit(EXIT_FAILURE);
}

// flush_output for a step that finds the buffer full: out of line, so that where a step is
// written only the common case comes along, its space free (bench/NOTES.md).
[[gnu::noinline]] void flush_full_buffer() {
    flush_output();
}

void send(const char* data, std::size_t size) {
    const int error = platform_write_output(data, size);
    if (error != 0) {
        fail_output(error);
    }
}

} // namespace

namespace writer_detail {

constexpr SmallNumbers make_small_numbers() {
    SmallNumbers numbers{};
    for (std::size_t entry = 0; entry < SMALL_NUMBER_COUNT; ++entry) {
        const int number = static_cast<int>(entry) - SMALL_NUMBER_MOST;
        const int magnitude = number < 0 ? -number : number;
        const std::size_t sign = number < 0 ? 1U : 0U;
        const std::size_t size = sign + (magnitude >= 100 ? 3U : magnitude >= 10 ? 2U : 1U);
        numbers.text[entry][0] = '-';
        for (std::size_t at = size, rest = static_cast<std::size_t>(magnitude); at > sign;
             --at, rest /= 10) {
            numbers.text[entry][at - 1] = static_cast<char>('0' + rest % 10);
        }
        numbers.size[entry] = static_cast<std::uint8_t>(size);
        for (std::size_t at = 0; at < SMALL_NUMBER_ENTRY; ++at) {
            const std::size_t blanks = SMALL_NUMBER_ENTRY - size;
            numbers.padded[entry][at] = at < blanks ? ' ' : numbers.text[entry][at - blanks];
        }
    }
    return numbers;
}

constexpr SmallNumbers SMALL_NUMBERS = make_small_numbers();

char* put_any_int(char* at, std::int64_t value, int width) {
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    int digits = 1;
    for (std::uint64_t rest = magnitude; rest >= 10; rest /= 10) {
        ++digits;
    }
    for (int column = digits + (value < 0 ? 1 : 0); column < width; ++column) {
        *at++ = ' ';
    }
    if (value < 0) {
        *at++ = '-';
    }
    // The digits from the right.
    char* const end = at + digits;
    for (char* digit = end; digit != at; magnitude /= 10) {
        *--digit = static_cast<char>('0' + magnitude % 10);
    }
    return end;
}

bool rewrite_any_number(const NumberField& field, std::int64_t value, int width) {
    char number[INT64_SPACE]; // no placeholder is wider: see MOST_WIDTH
    const char* const end = put_any_int(number, value, width);
    if (static_cast<std::size_t>(end - number) != field.size) {
        return false;
    }
    std::memcpy(field.at, number, field.size);
    return true;
}

char* reserve_output(std::size_t space) {
    assert(space <= OUTPUT_BUFFER_SIZE);
    if (static_cast<std::size_t>(output.bytes + OUTPUT_BUFFER_SIZE - pending_end) < space) {
        flush_full_buffer();
    }
#ifndef NDEBUG
    reserved_end = pending_end + space;
#endif
    return pending_end;
}

void commit_output(char* end) {
    assert(end <= reserved_end && "a step wrote past the space that it reserved");
    pending_end = end;
}

} // namespace writer_detail

void print_text(std::string_view text) {
    char* const next = pending_end;
    if (text.size() <= static_cast<std::size_t>(output.bytes + OUTPUT_BUFFER_SIZE - next)) {
        __builtin_memcpy(next, text.data(), text.size()); // past _FORTIFY_SOURCE: checked above
        pending_end = next + text.size();
        return;
    }
    // The buffer goes out first, and a text as large as the buffer goes out directly.
    flush_output();
    if (text.size() >= OUTPUT_BUFFER_SIZE) {
        send(text.data(), text.size());
        return;
    }
    std::memcpy(output.bytes, text.data(), text.size());
    pending_end = output.bytes + text.size();
}

void print_rule() {
    print<RULE>();
}

void flush_output() {
    if (pending_end != output.bytes) {
        send(output.bytes, static_cast<std::size_t>(pending_end - output.bytes));
        pending_end = output.bytes;
    }
}

void write_error(std::string_view text) {
    platform_write_error(text.data(), text.size());
}

void write_failure(std::string_view what, int error) {
    // One line, written at once, so that it is not mixed with another program's messages.
    constexpr std::string_view PROGRAM = "estravoline: ";
    // Room for any system's reason: a line of a few hundred characters, each of up to four
    // bytes of UTF-8.
    char reason_text[4096];
    char line[sizeof reason_text + 256];
    const std::string_view reason = platform_error_reason(error, reason_text, sizeof reason_text);
    std::size_t size = 0;
    for (const std::string_view part : {PROGRAM, what, std::string_view(": "), reason}) {
        const std::size_t taken = std::min(part.size(), sizeof line - 1 - size);
        std::memcpy(line + size, part.data(), taken);
        size += taken;
    }
    line[size++] = '\n';
    write_error(std::string_view(line, size));
}

void discard_pending_output() {
    pending_end = output.bytes;
}
