// The dialogue's message formats, taken apart by the compiler: placeholders and literal parts.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// A format is literal text with placeholders: %d a whole number, %3d and %4d the same right-
// aligned with blanks in at least that many columns (a wider number is written whole), %c one
// character and %s a text. Its literal parts are numbered from 0, the text before the first
// placeholder, to the count of placeholders, the text after the last one. Every function here
// runs in the compiler, on formats that are constants.

// One placeholder of a format.
struct Placeholder {
    std::size_t at;     // where it begins in the format
    std::size_t length; // its bytes: 2 for "%d", 3 for "%3d"
    char kind;          // 'd', 'c' or 's'
    int width;          // the columns that a number takes at least; 0 for none
};

// The most columns that a placeholder may give a number: as many as the longest 64-bit one takes.
constexpr int MOST_WIDTH = 20;

namespace text_format_detail {
// Not constexpr: a format with anything but the placeholders above, or a number's placeholder
// wider than MOST_WIDTH, stops the compiler where it is taken apart.
inline void a_format_has_only_d_3d_4d_c_and_s() {}
} // namespace text_format_detail

// The placeholder that begins at at, which holds a '%'.
constexpr Placeholder placeholder_at(std::string_view format, std::size_t at) {
    int width = 0;
    std::size_t end = at + 1;
    while (end < format.size() && format[end] >= '0' && format[end] <= '9') {
        width = width * 10 + (format[end] - '0');
        ++end;
    }
    if (end == format.size() || (format[end] != 'd' && format[end] != 'c' && format[end] != 's') ||
        (width != 0 && format[end] != 'd') || width > MOST_WIDTH) {
        text_format_detail::a_format_has_only_d_3d_4d_c_and_s();
    }
    return Placeholder{at, end + 1 - at, format[end], width};
}

// Where the first '%' at or after from stands in format, or npos: a plain walk, which the
// compiler can follow also where the sanitizers watch the library's own search.
constexpr std::size_t find_percent(std::string_view format, std::size_t from) {
    for (std::size_t at = from; at < format.size(); ++at) {
        if (format[at] == '%') {
            return at;
        }
    }
    return std::string_view::npos;
}

// How many placeholders format has.
constexpr std::size_t placeholder_count(std::string_view format) {
    std::size_t count = 0;
    for (std::size_t at = find_percent(format, 0); at != std::string_view::npos;
         at = find_percent(format, at + placeholder_at(format, at).length)) {
        ++count;
    }
    return count;
}

// Placeholder n of format, counted from 0; n must be below placeholder_count.
constexpr Placeholder placeholder(std::string_view format, std::size_t n) {
    std::size_t at = find_percent(format, 0);
    for (; n > 0; --n) {
        at = find_percent(format, at + placeholder_at(format, at).length);
    }
    return placeholder_at(format, at);
}

// Literal part n of format, from 0 to placeholder_count.
constexpr std::string_view literal_part(std::string_view format, std::size_t n) {
    const std::size_t begin = n == 0 ? 0 : [&] {
        const Placeholder before = placeholder(format, n - 1);
        return before.at + before.length;
    }();
    const std::size_t end =
        n == placeholder_count(format) ? format.size() : placeholder(format, n).at;
    // Not substr, which may throw: the program uses no exceptions and links no C++ run-time.
    return std::string_view(format.data() + begin, end - begin);
}

// Formats written one after the other, joined by the compiler into one format, whose
// placeholders are theirs in order.
template <const std::string_view&... Formats> struct JoinedFormats {
    static constexpr std::size_t SIZE = (Formats.size() + ...);
    static constexpr std::array<char, SIZE> join() {
        std::array<char, SIZE> joined{};
        std::size_t at = 0;
        for (const std::string_view format : {Formats...}) {
            for (const char c : format) {
                joined[at++] = c;
            }
        }
        return joined;
    }
    static constexpr std::array<char, SIZE> BYTES = join();
};
template <const std::string_view&... Formats>
inline constexpr std::string_view JOINED{JoinedFormats<Formats...>::BYTES.data(),
                                         JoinedFormats<Formats...>::SIZE};
// A single format is itself.
template <const std::string_view& Format> inline constexpr std::string_view JOINED<Format> = Format;
