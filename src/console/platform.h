// The few services of the operating system that the console layer needs, one file per platform.
#pragma once

#include <cstddef>

// Reads at most capacity bytes of standard input into buffer, waiting until at least one is
// there. Returns how many were read; 0 means the input has ended, and a read error counts
// as the end. With hide_typing, a console does not echo what is typed during this read (the
// line break still shows) and gets its settings back right after.
std::size_t platform_read_input(char* buffer, std::size_t capacity, bool hide_typing);

// Writes all size bytes of data to standard output. Returns false when standard output
// refuses them (a full disk, a closed file); some bytes may then have been written.
bool platform_write_output(const char* data, std::size_t size);

// Writes a message to standard error, best effort: a failure there has nowhere to be told.
void platform_write_error(const char* data, std::size_t size);

// Waits for the user to press a key before the program ends, the way the platform's
// consoles do it. Where no key can come, it returns at once.
void platform_wait_for_key();
