// The input's byte-order mark, and UTF-16 turned into UTF-8, for answers files saved on Windows.
#include "console/input_encoding.h"

#include <algorithm>
#include <cstring>

namespace {

enum class Encoding {
    unknown, // nothing read yet
    bytes,   // UTF-8 or anything else: byte for byte
    utf16,
};

constexpr unsigned char UTF8_MARK[] = {0xEF, 0xBB, 0xBF};
constexpr std::uint32_t REPLACEMENT = 0xFFFD;
constexpr std::size_t RAW_MOST = std::size_t{43} * 1024;

// The most bytes of UTF-16 whose UTF-8 fits capacity bytes: every two bytes give at most three,
// and a surrogate carried from the read before three more.
std::size_t utf16_for(std::size_t capacity) {
    return std::min(RAW_MOST, (capacity - 6) / 3 * 2);
}

struct Decoding {
    Encoding encoding;
    Utf16Decoder decoder;
    bool ended; // the end or an error has been met; error says which
    int error;
};

Decoding decoding = {Encoding::unknown, {false, -1, 0}, false, 0};

// UTF-16 as read, before it is decoded; apart from the state above, so that it needs no space
// in the program's file.
struct RawInput {
    unsigned char bytes[RAW_MOST];
};
RawInput raw;

InputRead read_raw(char* buffer, std::size_t capacity, HiddenPrompt* hidden) {
    if (hidden == nullptr) {
        return platform_read_input(buffer, capacity);
    }
    const InputRead got = platform_read_secret(buffer, capacity, hidden->prompt, !hidden->shown);
    hidden->shown = true;
    return got;
}

// Overwrites size bytes at bytes, which may hold a password, through a volatile pointer so that
// the compiler cannot drop the stores.
void wipe(void* bytes, std::size_t size) {
    volatile auto* byte = static_cast<unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) {
        byte[i] = 0;
    }
}

char* put_utf8(char* to, std::uint32_t code_point) {
    if (code_point < 0x80) {
        *to++ = static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        *to++ = static_cast<char>(0xC0 | (code_point >> 6U));
        *to++ = static_cast<char>(0x80 | (code_point & 0x3FU));
    } else if (code_point < 0x10000) {
        *to++ = static_cast<char>(0xE0 | (code_point >> 12U));
        *to++ = static_cast<char>(0x80 | ((code_point >> 6U) & 0x3FU));
        *to++ = static_cast<char>(0x80 | (code_point & 0x3FU));
    } else {
        *to++ = static_cast<char>(0xF0 | (code_point >> 18U));
        *to++ = static_cast<char>(0x80 | ((code_point >> 12U) & 0x3FU));
        *to++ = static_cast<char>(0x80 | ((code_point >> 6U) & 0x3FU));
        *to++ = static_cast<char>(0x80 | (code_point & 0x3FU));
    }
    return to;
}

bool is_high_surrogate(std::uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool is_low_surrogate(std::uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// True where the size bytes at bytes could still grow into a byte-order mark.
bool may_become_a_mark(const unsigned char* bytes, std::size_t size) {
    if (size == 1 && (bytes[0] == 0xFF || bytes[0] == 0xFE)) {
        return true;
    }
    return size < sizeof UTF8_MARK && std::memcmp(bytes, UTF8_MARK, size) == 0;
}

// Input read byte for byte, its end remembered.
InputRead read_bytes(char* buffer, std::size_t capacity, HiddenPrompt* hidden) {
    const InputRead got = read_raw(buffer, capacity, hidden);
    if (got.size == 0) {
        decoding.ended = true;
        decoding.error = got.error;
    }
    return got;
}

// UTF-16 from the raw buffer, decoded into buffer; reads until at least one byte comes out or
// the input ends.
InputRead read_utf16(char* buffer, std::size_t capacity, HiddenPrompt* hidden) {
    const std::size_t raw_most = utf16_for(capacity);
    for (;;) {
        const InputRead got = read_raw(reinterpret_cast<char*>(raw.bytes), raw_most, hidden);
        if (got.size == 0) {
            decoding.ended = true;
            decoding.error = got.error;
            const std::size_t size = finish_utf16(decoding.decoder, buffer);
            return InputRead{size, size == 0 ? got.error : 0};
        }
        const std::size_t size = decode_utf16(decoding.decoder, raw.bytes, got.size, buffer);
        wipe(raw.bytes, got.size);
        if (size > 0) {
            return InputRead{size, 0};
        }
    }
}

// The first read: up to three bytes say what the input is. It takes no more than UTF-16 may, so
// that its bytes can be decoded into the buffer.
InputRead read_first(char* buffer, std::size_t capacity, HiddenPrompt* hidden) {
    const std::size_t most = utf16_for(capacity) + 2;
    auto* const bytes = reinterpret_cast<unsigned char*>(buffer);
    std::size_t size = 0;
    do {
        const InputRead got = read_raw(buffer + size, most - size, hidden);
        if (got.size == 0) {
            decoding.ended = true;
            decoding.error = got.error;
            break;
        }
        size += got.size;
    } while (may_become_a_mark(bytes, size));
    decoding.encoding = Encoding::bytes;
    if (size >= 2 &&
        ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) {
        decoding.encoding = Encoding::utf16;
        decoding.decoder = Utf16Decoder{bytes[0] == 0xFE, -1, 0};
        std::memcpy(raw.bytes, bytes + 2, size - 2);
        std::size_t decoded = decode_utf16(decoding.decoder, raw.bytes, size - 2, buffer);
        wipe(raw.bytes, size - 2);
        // What the UTF-8 did not write over of the UTF-16 read into the buffer.
        if (size > decoded) {
            wipe(buffer + decoded, size - decoded);
        }
        if (decoding.ended) {
            decoded += finish_utf16(decoding.decoder, buffer + decoded);
        }
        if (decoded > 0 || decoding.ended) {
            return InputRead{decoded, decoded == 0 ? decoding.error : 0};
        }
        return read_utf16(buffer, capacity, hidden);
    }
    if (size >= sizeof UTF8_MARK && std::memcmp(bytes, UTF8_MARK, sizeof UTF8_MARK) == 0) {
        size -= sizeof UTF8_MARK;
        std::memmove(buffer, buffer + sizeof UTF8_MARK, size);
        wipe(buffer + size, sizeof UTF8_MARK); // the copy that the move left of the last bytes
        if (size == 0 && !decoding.ended) {
            return read_bytes(buffer, capacity, hidden);
        }
    }
    return InputRead{size, size == 0 ? decoding.error : 0};
}

} // namespace

std::size_t decode_utf16(Utf16Decoder& decoder, const unsigned char* from, std::size_t size,
                         char* to) {
    char* const start = to;
    for (std::size_t at = 0; at < size; ++at) {
        if (decoder.odd_byte < 0) {
            decoder.odd_byte = from[at];
            continue;
        }
        const auto first = static_cast<std::uint32_t>(decoder.odd_byte);
        const std::uint32_t second = from[at];
        decoder.odd_byte = -1;
        const std::uint32_t unit =
            decoder.big_endian ? (first << 8U) | second : (second << 8U) | first;
        if (decoder.high != 0) {
            const std::uint32_t high = decoder.high;
            decoder.high = 0;
            if (is_low_surrogate(unit)) {
                to = put_utf8(to, 0x10000 + ((high - 0xD800) << 10U) + (unit - 0xDC00));
                continue;
            }
            to = put_utf8(to, REPLACEMENT);
        }
        if (is_high_surrogate(unit)) {
            decoder.high = unit;
        } else {
            to = put_utf8(to, is_low_surrogate(unit) ? REPLACEMENT : unit);
        }
    }
    return static_cast<std::size_t>(to - start);
}

std::size_t finish_utf16(Utf16Decoder& decoder, char* to) {
    char* const start = to;
    if (decoder.high != 0) {
        to = put_utf8(to, REPLACEMENT);
    }
    if (decoder.odd_byte >= 0) {
        to = put_utf8(to, REPLACEMENT);
    }
    decoder.high = 0;
    decoder.odd_byte = -1;
    return static_cast<std::size_t>(to - start);
}

InputRead read_answers(char* buffer, std::size_t capacity, HiddenPrompt* hidden) {
    if (decoding.ended) {
        return InputRead{0, decoding.error};
    }
    switch (decoding.encoding) {
    case Encoding::unknown:
        return read_first(buffer, capacity, hidden);
    case Encoding::utf16:
        return read_utf16(buffer, capacity, hidden);
    case Encoding::bytes:
        break;
    }
    return read_bytes(buffer, capacity, hidden);
}

void reset_input_encoding() {
    decoding.encoding = Encoding::unknown;
    decoding.decoder = Utf16Decoder{false, -1, 0};
    decoding.ended = false;
    decoding.error = 0;
}
