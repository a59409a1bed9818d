// The console's output side: one buffer for everything written, sent out in few large writes.
#include "console/writer.h"

#include "console/console.h"
#include "console/console_internal.h"
#include "console/number_format.h"
#include "console/platform.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>

namespace {

struct OutputBuffer {
    char bytes[OUTPUT_BUFFER_SIZE];
    std::size_t used;
};

OutputBuffer output;

#ifndef NDEBUG
// Where the run being written may end at the most, for the check at end_run.
const char* run_limit = nullptr;
#endif

[[noreturn]] void fail_output(int error) {
    write_failure("impossibile scrivere sull'uscita standard", error);
    std::_Exit(EXIT_FAILURE);
}

void send(const char* data, std::size_t size) {
    const int error = platform_write_output(data, size);
    if (error != 0) {
        fail_output(error);
    }
}

// A text that does not fit in what is left of the buffer: the buffer goes out first, and a
// text as large as the buffer goes out directly. Kept out of line, so that where link-time
// optimisation inlines write_text into its callers only the common case is inlined.
[[gnu::noinline]] void write_text_after_flush(std::string_view text) {
    flush_output();
    if (text.size() >= OUTPUT_BUFFER_SIZE) {
        send(text.data(), text.size());
        return;
    }
    copy_into_checked_room(output.bytes, text.data(), text.size());
    output.used = text.size();
}

bool is_small(std::int64_t value) {
    return value >= -SMALL_NUMBER_MOST && value <= SMALL_NUMBER_MOST;
}

// Puts a small number at at, one copy of its slot from the table, sign and all, and gives its
// size; at must have room for SMALL_NUMBER_SLOT bytes.
std::size_t put_small_int(char* at, std::int64_t value) {
    const auto slot = static_cast<std::size_t>(value + SMALL_NUMBER_MOST);
    copy_into_checked_room(at, SMALL_NUMBER_TABLE.digits[slot], SMALL_NUMBER_SLOT);
    return SMALL_NUMBER_TABLE.length[slot];
}

// write_int for a number that is not small and unpadded; out of line, so that the small case
// alone is inlined where write_int is called.
[[gnu::noinline]] void write_any_int(std::int64_t value, int width) {
    if (OUTPUT_BUFFER_SIZE - output.used < static_cast<std::size_t>(MAX_NUMBER_FIELD)) {
        flush_output();
    }
    output.used += static_cast<std::size_t>(format_int(output.bytes + output.used, value, width));
}

} // namespace

// Out of line, so that the size is no longer known where the copy is made.
[[gnu::noinline]] void copy_long_text(char* to, const char* from, std::size_t size) {
    __builtin_memcpy(to, from, size);
}

void write_text(std::string_view text) {
    if (text.size() <= OUTPUT_BUFFER_SIZE - output.used) {
        copy_into_checked_room(output.bytes + output.used, text.data(), text.size());
        output.used += text.size();
        return;
    }
    write_text_after_flush(text);
}

void write_slot(const char* slot, std::size_t capacity, std::size_t size) {
    if (OUTPUT_BUFFER_SIZE - output.used >= capacity) {
        copy_into_checked_room(output.bytes + output.used, slot, capacity);
        output.used += size;
        return;
    }
    write_text(std::string_view(slot, size));
}

void write_char(char c) {
    if (output.used == OUTPUT_BUFFER_SIZE) {
        flush_output();
    }
    output.bytes[output.used++] = c;
}

void write_int(std::int64_t value, int width) {
    // Most numbers of a dialogue are small and unpadded: one copy of a slot from the table.
    if (width == 0 && is_small(value) &&
        OUTPUT_BUFFER_SIZE - output.used >= static_cast<std::size_t>(SMALL_NUMBER_SLOT)) {
        output.used += put_small_int(output.bytes + output.used, value);
        return;
    }
    write_any_int(value, width);
}

// A number of a run is formatted in three-byte groups and, padded, over a field of blanks, so
// it may write past its own digits; no further than this past the run's room.
constexpr std::size_t RUN_SCRATCH = MAX_NUMBER_FIELD;

char* begin_run(std::size_t room) {
    assert(room + RUN_SCRATCH <= OUTPUT_BUFFER_SIZE);
    if (OUTPUT_BUFFER_SIZE - output.used < room + RUN_SCRATCH) {
        flush_output();
    }
#ifndef NDEBUG
    run_limit = output.bytes + output.used + room;
#endif
    return output.bytes + output.used;
}

char* run_padded_int(char* at, std::int64_t value, int width) {
    return at + format_int(at, value, width);
}

void copy_slot(char* at, const char* slot, std::size_t capacity) {
    copy_into_checked_room(at, slot, capacity);
}

char* run_int(char* at, std::int64_t value) {
    return at + (is_small(value) ? put_small_int(at, value)
                                 : static_cast<std::size_t>(format_int(at, value)));
}

void end_run(const char* end) {
    // A run that wrote past its room has written past what begin_run made free.
    assert(end <= run_limit && "a run took more than its room");
    output.used = static_cast<std::size_t>(end - output.bytes);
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

void write_failure(std::string_view what, int error) {
    // One line, written at once, so that it is not mixed with another program's messages.
    constexpr std::string_view PROGRAM = "estravoline: ";
    char line[256];
    const std::string_view reason = std::strerror(error);
    std::size_t size = 0;
    for (const std::string_view part : {PROGRAM, what, std::string_view(": "), reason}) {
        const std::size_t taken = std::min(part.size(), sizeof line - 1 - size);
        copy_into_checked_room(line + size, part.data(), taken);
        size += taken;
    }
    line[size++] = '\n';
    write_error(std::string_view(line, size));
}

void discard_pending_output() {
    output.used = 0;
}
