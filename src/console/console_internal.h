// What the console's own files share with each other and not with their callers.
#pragma once

#include <cstddef>
#include <string_view>

// Copies size bytes into room that the caller has just checked, with the compiler's own copy,
// past _FORTIFY_SOURCE (bench/NOTES.md says why).
// A long text of known size is left to the C library's copy: inline, GCC copies it with
// rep movs, which is slow to start.
constexpr std::size_t LONG_COPY = 256;
void copy_long_text(char* to, const char* from, std::size_t size);
inline void copy_into_checked_room(char* to, const char* from, std::size_t size) {
    if (__builtin_constant_p(size) != 0 && size > LONG_COPY) {
        copy_long_text(to, from, size);
        return;
    }
    __builtin_memcpy(to, from, size);
}
inline void fill_checked_room(char* to, char byte, std::size_t size) {
    __builtin_memset(to, byte, size);
}

// Writes text to standard error at once, best effort: a failure there has nowhere to be told.
void write_error(std::string_view text);

// Drops the pending output unwritten; reset_console's part on the output side.
void discard_pending_output();

// Writes "estravoline: what: " and the reason for the errno value error on standard error, as
// one line.
void write_failure(std::string_view what, int error);
