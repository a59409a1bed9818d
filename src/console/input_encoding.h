// Answers files as Windows saves them: a byte-order mark at the very start of the input, and
// UTF-16 read as the UTF-8 that it stands for.
#pragma once

#include "console/platform.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The prompt of a hidden read: platform_read_secret (console/platform.h) writes it where shown
// is false, and then it is shown.
struct HiddenPrompt {
    std::string_view prompt;
    bool shown;
};

// Reads the next bytes of standard input as the reader takes them, into buffer, at most
// capacity; with hidden, through platform_read_secret,
// otherwise platform_read_input. Where the input began with a UTF-8 byte-order mark, the mark
// is dropped; where it began with a UTF-16 one, either byte order, the rest is read as UTF-16
// and given as UTF-8, a code unit that forms no character as U+FFFD. Any other input is given
// byte for byte. A size of 0 is the end of the input or, with error, a read error; once given
// it is given again without a further read. capacity must be at least 16.
InputRead read_answers(char* buffer, std::size_t capacity, HiddenPrompt* hidden);

// Forgets what the input began with, as at the start of the program.
void reset_input_encoding();

// UTF-16 turned into UTF-8 a read at a time: a code unit or a surrogate pair may be split
// between two reads.
struct Utf16Decoder {
    bool big_endian;
    int odd_byte;       // the first byte of a code unit split between reads, or -1
    std::uint32_t high; // a high surrogate waiting for its low one, or 0
};

// Writes the UTF-8 of size bytes of UTF-16 at from into to, which has room for
// size * 3 / 2 + 6 bytes, and gives how many it wrote.
std::size_t decode_utf16(Utf16Decoder& decoder, const unsigned char* from, std::size_t size,
                         char* to);

// At the end of the input: a lone byte or a high surrogate that nothing followed, as U+FFFD,
// into to, which has room for 6 bytes; gives how many were written.
std::size_t finish_utf16(Utf16Decoder& decoder, char* to);
