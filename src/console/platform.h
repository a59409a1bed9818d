// The few services of the operating system that the console layer needs, one file per platform.
#pragma once

#include <cstddef>
#include <string_view>

// What one read of standard input gave.
struct InputRead {
    std::size_t size; // bytes read; 0 when the input has ended or could not be read
    int error;        // 0, or the errno value of a read that failed
};

// Reads at most capacity bytes of standard input into buffer, waiting until at least one is
// there or the input has ended; a descriptor in non-blocking mode is waited for, not taken
// for the end. A read interrupted by a signal goes on.
InputRead platform_read_input(char* buffer, std::size_t capacity);

// platform_read_input for a secret typed at a console: echo goes off, then prompt is written,
// and the settings are given back once the read is over (the line break still shows). Every
// signal that would end or stop the program during the wait gives the settings back first and
// then takes its course; after a stop, once the program goes on, the prompt is written again
// and the read begins anew. Where standard input is no console, the prompt is written and the
// read is a plain one. A failure to write the prompt is not told here: standard output fails
// the same way at the next write.
InputRead platform_read_secret(char* buffer, std::size_t capacity, std::string_view prompt);

// Writes all size bytes of data to standard output, waiting while it cannot take more (a
// descriptor in non-blocking mode). Returns false when standard output refuses them (a full
// disk, a closed file); some bytes may then have been written.
bool platform_write_output(const char* data, std::size_t size);

// Writes a message to standard error, best effort: a failure there has nowhere to be told.
void platform_write_error(const char* data, std::size_t size);

// Waits for the user to press a key before the program ends, the way the platform's
// consoles do it. Where no key can come, it returns at once.
void platform_wait_for_key();
