// The dialogue's message formats as the dialogue quotes them: what the compiler counts of one,
// and the formatting of a part of one, for a text put together once and written again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

// A format is literal text with placeholders: %d a whole number, %3d and %4d the same right-
// aligned with blanks in at least that many columns (a wider number is written whole), %c one
// character and %s a text. Its literal parts are numbered from 0, the text before the first
// placeholder, to the count of placeholders, the text after the last one.

// The most bytes that a value takes: a 32-bit and a 64-bit whole number, and one character.
constexpr std::size_t INT32_TEXT = 11; // "-2147483648"
constexpr std::size_t INT64_TEXT = 20; // "-9223372036854775808"
constexpr std::size_t CHAR_TEXT = 1;

// One placeholder of a format.
struct Placeholder {
    std::size_t at;     // where it begins in the format
    std::size_t length; // its bytes: 2 for "%d", 3 for "%3d"
    char kind;          // 'd', 'c' or 's'
    int width;          // the columns that a number takes at least; 0 for none
};

namespace text_format_detail {
// Not constexpr: a format with anything but the placeholders above stops the compiler where it
// is counted.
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
        (width != 0 && format[end] != 'd')) {
        text_format_detail::a_format_has_only_d_3d_4d_c_and_s();
    }
    return Placeholder{at, end + 1 - at, format[end], width};
}

// How many placeholders format has.
constexpr std::size_t placeholder_count(std::string_view format) {
    std::size_t count = 0;
    for (std::size_t at = format.find('%'); at != std::string_view::npos;
         at = format.find('%', at + placeholder_at(format, at).length)) {
        ++count;
    }
    return count;
}

// Placeholder n of format, counted from 0; n must be below placeholder_count.
constexpr Placeholder placeholder(std::string_view format, std::size_t n) {
    std::size_t at = format.find('%');
    for (; n > 0; --n) {
        at = format.find('%', at + placeholder_at(format, at).length);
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

// The most bytes that literal parts first to last of format take, with the placeholders
// between them, whose values take at most widest bytes each, in order: INT32_TEXT for a 32-bit
// number, INT64_TEXT for a 64-bit one, CHAR_TEXT for %c, a text's capacity for %s. A number's
// placeholder takes its width where that is more.
constexpr std::size_t part_room(std::string_view format, std::size_t first, std::size_t last,
                                std::initializer_list<std::size_t> widest) {
    std::size_t room = literal_part(format, first).size();
    const std::size_t* value = widest.begin();
    for (std::size_t n = first; n < last; ++n, ++value) {
        const auto width = static_cast<std::size_t>(placeholder(format, n).width);
        room += (*value > width ? *value : width) + literal_part(format, n + 1).size();
    }
    return room;
}

// part_room for the whole of format.
constexpr std::size_t format_room(std::string_view format,
                                  std::initializer_list<std::size_t> widest) {
    return part_room(format, 0, placeholder_count(format), widest);
}

// A value for a placeholder: a number for %d, %3d and %4d, a character or a text.
struct FormatValue {
    std::int64_t number;
    std::string_view text; // for %c its one character, for %s the text
};

inline FormatValue number_value(std::int64_t number) {
    return FormatValue{number, {}};
}

inline FormatValue text_value(std::string_view text) {
    return FormatValue{0, text};
}

// Writes literal parts first to last of format into to, with placeholders first to last - 1
// between them filled with values, in order, and gives the bytes written. to must have room
// for part_room of the same; a build with assertions stops the program where it has not, or
// where the values do not match the placeholders. For texts put together once, not for the
// dialogue's common path.
std::size_t format_part(char* to, std::size_t room, std::string_view format, std::size_t first,
                        std::size_t last, std::initializer_list<FormatValue> values);

// Writes value right-aligned with blanks into the width bytes at field and gives true, where
// it takes no more than width bytes; otherwise writes nothing and gives false.
bool put_in_field(char* field, std::int64_t value, int width);

// True where value, right-aligned in width columns, takes exactly width bytes.
bool fits_in_field(std::int64_t value, int width);

// Texts that are always written one after the other, put together by the compiler into one, so
// that they are written in one copy; each stands once, where it is named.
template <const std::string_view&... Texts> struct JoinedTexts {
    static constexpr std::size_t SIZE = (Texts.size() + ...);
    static constexpr std::array<char, SIZE> join() {
        std::array<char, SIZE> joined{};
        std::size_t at = 0;
        for (const std::string_view text : {Texts...}) {
            for (const char c : text) {
                joined[at++] = c;
            }
        }
        return joined;
    }
    static constexpr std::array<char, SIZE> BYTES = join();
};
template <const std::string_view&... Texts>
constexpr std::string_view JOINED{JoinedTexts<Texts...>::BYTES.data(), JoinedTexts<Texts...>::SIZE};
