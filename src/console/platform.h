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
// for the end. A read interrupted by a signal goes on. A terminal that has gone away, and a
// wait that poll(2) cannot make, are read errors.
InputRead platform_read_input(char* buffer, std::size_t capacity);

// platform_read_input for a secret typed at a console: echo goes off, then prompt is written,
// and echo is restored once the read is over (the line break still shows). Every signal that
// would end or stop the program during the wait, a stalled prompt included, restores the
// terminal first, drops what was typed of the secret, and then takes its course. After a stop,
// once the program is in the foreground again, the prompt is written again and the read begins
// anew. Where standard input is no console, the prompt is written and the read is a plain one.
// A failure to write the prompt is not told here: standard output fails the same way at the
// next write.
InputRead platform_read_secret(char* buffer, std::size_t capacity, std::string_view prompt);

// Writes all size bytes of data to standard output, waiting while it cannot take more (a
// descriptor in non-blocking mode). Returns 0, or the errno value when standard output
// refuses them (a full disk, a closed file); some bytes may then have been written.
int platform_write_output(const char* data, std::size_t size);

// Writes a message to standard error, best effort: a failure there has nowhere to be told.
void platform_write_error(const char* data, std::size_t size);

// Waits for the user to press a key before the program ends, the way the platform's
// consoles do it; the whole of what one key press sends is taken. Where no key can come, it
// returns at once. Returns 0, or the errno value of a read that failed (a terminal that has
// gone away).
int platform_wait_for_key();
