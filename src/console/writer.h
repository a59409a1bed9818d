// Writing the dialogue: each step is one write of its quoted formats and their values, which the
// compiler turns into straight copies for each format, into one output buffer sent out in few
// large writes.
#pragma once

#include "console/text_format.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// The pending output is held in a buffer of this size.
constexpr std::size_t OUTPUT_BUFFER_SIZE = std::size_t{64} * 1024;

// The output reaches standard output when the buffer is full, at flush_output (console.h),
// and before any read that has to wait for input. A write that standard output refuses ends
// the program at once with a message on standard error and exit status 1.

// The most bytes that a number takes unpadded: a 32-bit and a 64-bit one.
constexpr std::size_t INT32_SPACE = 11; // "-2147483648"
constexpr std::size_t INT64_SPACE = 20; // "-9223372036854775808"

// Where a number stands in a text that is kept, and how to write a new value over it, as its
// placeholder formats it, where it takes as many bytes.
struct NumberField {
    char* at;
    std::size_t size;
    bool (*rewrite)(const NumberField& field, std::int64_t value);
};

// A number to be put in a kept text, whose field is then kept in *field.
template <typename Number> struct KeepField {
    Number value;
    NumberField* field;
};

// Writes value over the number in field and gives true where, formatted as field's placeholder
// formats it, it takes exactly field's bytes; otherwise writes nothing and gives false.
inline bool rewrite_number(const NumberField& field, std::int64_t value) {
    return field.rewrite(field, value);
}

// A value left open where a text is prepared from a format: it is given each time the text is
// written.
struct Open {};
constexpr Open OPEN{};

namespace writer_detail {

// The numbers -999 to 999, the sign where there is one included, each in an entry of
// SMALL_NUMBER_ENTRY bytes with its size beside it, so that one is put with a single copy of its
// entry (bench/NOTES.md): unpadded, and right-aligned with blanks before it, as a field of at
// most that many columns is written over. The entry of number is at number + SMALL_NUMBER_MOST.
constexpr int SMALL_NUMBER_MOST = 999;
constexpr std::size_t SMALL_NUMBER_COUNT = 2 * SMALL_NUMBER_MOST + 1;
constexpr std::size_t SMALL_NUMBER_ENTRY = 4; // "-999"
struct SmallNumbers {
    char text[SMALL_NUMBER_COUNT][SMALL_NUMBER_ENTRY];
    char padded[SMALL_NUMBER_COUNT][SMALL_NUMBER_ENTRY];
    std::uint8_t size[SMALL_NUMBER_COUNT];
};
extern const SmallNumbers SMALL_NUMBERS;

// Puts value in decimal at at, right-aligned with blanks in at least width columns, and gives
// where it ends; for what put_int leaves. Out of line, so that where a number is put only the
// common case comes along (bench/NOTES.md).
[[gnu::noinline]] char* put_any_int(char* at, std::int64_t value, int width);

inline char* put_int(char* at, std::int64_t value) {
    const auto entry = static_cast<std::uint64_t>(value) + SMALL_NUMBER_MOST;
    if (entry >= SMALL_NUMBER_COUNT) {
        return put_any_int(at, value, 0);
    }
    // The bytes of the entry past the number's fall inside the number's space and are written
    // over by what follows.
    __builtin_memcpy(at, SMALL_NUMBERS.text[entry], SMALL_NUMBER_ENTRY);
    return at + SMALL_NUMBERS.size[entry];
}

template <typename Value> struct IsKept : std::false_type {};
template <typename Number> struct IsKept<KeepField<Number>> : std::true_type {};

// The type that a placeholder's value has, a kept one's included.
template <typename Value> struct Underlying { using Type = Value; };
template <typename Number> struct Underlying<KeepField<Number>> { using Type = Number; };

// The most bytes that a value of type Value takes at placeholder p; none for an open one.
template <typename Value> constexpr std::size_t value_space(Placeholder p) {
    using Type = typename Underlying<Value>::Type;
    if constexpr (std::is_same_v<Type, Open>) {
        return 0;
    } else if constexpr (std::is_array_v<Type>) {
        return std::extent_v<Type> - 1;
    } else if constexpr (std::is_same_v<Type, char>) {
        return 1;
    } else {
        const std::size_t digits = sizeof(Type) <= sizeof(std::int32_t) ? INT32_SPACE : INT64_SPACE;
        const auto width = static_cast<std::size_t>(p.width);
        return width > digits ? width : digits;
    }
}

// The most bytes that each value of types Values takes at its placeholder of Format, in order.
template <const std::string_view& Format, typename... Values, std::size_t... N>
constexpr std::array<std::size_t, sizeof...(Values)>
value_spaces(std::index_sequence<N...> /*placeholders*/) {
    return {value_space<Values>(placeholder(Format, N))...};
}

// The most bytes that literal parts First to First + N of Format take with the N placeholders
// between them filled with values of types Values.
template <const std::string_view& Format, std::size_t First, typename... Values, std::size_t... N>
constexpr std::size_t parts_space(std::index_sequence<N...> /*placeholders*/) {
    return literal_part(Format, First).size() +
           ((value_space<Values>(placeholder(Format, First + N)) +
             literal_part(Format, First + N + 1).size()) +
            ... + 0);
}

template <const std::string_view& Format, std::size_t N> char* put_literal(char* at) {
    constexpr std::string_view part = literal_part(Format, N);
    // Past _FORTIFY_SOURCE: every copy goes into space that its step has reserved
    // (bench/NOTES.md says why).
    __builtin_memcpy(at, part.data(), part.size());
    return at + part.size();
}

// rewrite_number for any field and value; out of line, as the other slow paths.
[[gnu::noinline]] bool rewrite_any_number(const NumberField& field, std::int64_t value, int width);

// rewrite_number for a field whose placeholder gives Width columns.
template <int Width> bool rewrite_field(const NumberField& field, std::int64_t value) {
    const auto entry = static_cast<std::uint64_t>(value) + SMALL_NUMBER_MOST;
    constexpr auto columns = static_cast<std::size_t>(Width);
    if (entry >= SMALL_NUMBER_COUNT || field.size != columns ||
        SMALL_NUMBERS.size[entry] > columns) {
        return rewrite_any_number(field, value, Width);
    }
    // The common case: a small number that fits the columns, after the blanks before it,
    // which its padded entry holds where the columns are no more than the entry's.
    char* const to = field.at;
    if constexpr (columns <= SMALL_NUMBER_ENTRY) {
        __builtin_memcpy(to, SMALL_NUMBERS.padded[entry] + SMALL_NUMBER_ENTRY - columns, columns);
    } else {
        __builtin_memset(to, ' ', columns - SMALL_NUMBER_ENTRY);
        __builtin_memcpy(to + columns - SMALL_NUMBER_ENTRY, SMALL_NUMBERS.padded[entry],
                         SMALL_NUMBER_ENTRY);
    }
    return true;
}

template <const std::string_view& Format, std::size_t N, typename Value>
char* put_value(char* at, const Value& value) {
    constexpr Placeholder conversion = placeholder(Format, N);
    if constexpr (IsKept<Value>::value) {
        static_assert(conversion.kind == 'd', "only a number's field is kept");
        char* const end = put_value<Format, N>(at, value.value);
        *value.field =
            NumberField{at, static_cast<std::size_t>(end - at), &rewrite_field<conversion.width>};
        return end;
    } else if constexpr (conversion.kind == 'd') {
        static_assert(std::is_integral_v<Value> && !std::is_same_v<Value, char> &&
                          sizeof(Value) <= sizeof(std::int64_t),
                      "%d takes a whole number");
        return conversion.width == 0 ? put_int(at, value)
                                     : put_any_int(at, value, conversion.width);
    } else if constexpr (conversion.kind == 'c') {
        static_assert(std::is_same_v<Value, char>, "%c takes a char");
        *at = value;
        return at + 1;
    } else {
        static_assert(std::is_array_v<Value> && std::is_same_v<std::remove_extent_t<Value>, char>,
                      "%s takes a char array with a zero-ended text");
        // The whole field in one copy of known size, then as far as its text goes.
        constexpr std::size_t most = std::extent_v<Value> - 1;
        __builtin_memcpy(at, value, most);
        const void* const zero = std::memchr(value, '\0', most);
        return at + (zero == nullptr
                         ? most
                         : static_cast<std::size_t>(static_cast<const char*>(zero) - value));
    }
}

// Puts literal parts First to First + N of Format at at, with the N placeholders between them
// filled with values, and gives where they end.
template <const std::string_view& Format, std::size_t First, typename... Values, std::size_t... N>
char* put_parts(char* at, std::index_sequence<N...> /*placeholders*/, const Values&... values) {
    at = put_literal<Format, First>(at);
    ((at = put_literal<Format, First + N + 1>(put_value<Format, First + N>(at, values))), ...);
    return at;
}

// Makes space bytes free in the output buffer and gives where the step writes them.
char* reserve_output(std::size_t space);
// Makes the bytes up to end part of the pending output. A build with assertions stops the
// program where a step has written past the space that it reserved.
void commit_output(char* end);

} // namespace writer_detail

// The most bytes that Format takes with values of types Values.
template <const std::string_view& Format, typename... Values> constexpr std::size_t format_space() {
    static_assert(sizeof...(Values) == placeholder_count(Format),
                  "one value for each placeholder of the format");
    return writer_detail::parts_space<Format, 0, Values...>(std::index_sequence_for<Values...>{});
}

// Puts Format at at with each value in its placeholder, in order: a whole number of at most 64
// bits for %d, %3d and %4d (or a KeepField of one), a char for %c, a char array holding a
// zero-ended text (or filling the array) for %s; a value of another type, or one too many or
// too few, stops the compiler. Gives where the text ends; at must have format_space bytes.
template <const std::string_view& Format, typename... Values>
char* put_format(char* at, const Values&... values) {
    static_assert(sizeof...(Values) == placeholder_count(Format),
                  "one value for each placeholder of the format");
    return writer_detail::put_parts<Format, 0>(at, std::index_sequence_for<Values...>{}, values...);
}

// One step of the dialogue: Formats, constants quoted where they are named, joined by the
// compiler into one, with each value in its placeholder as put_format takes them. The space
// that the step needs is counted by the compiler and made free once.
template <const std::string_view&... Formats, typename... Values>
void print(const Values&... values) {
    constexpr std::size_t space = format_space<JOINED<Formats...>, Values...>();
    static_assert(space <= OUTPUT_BUFFER_SIZE / 2, "a step fits the output buffer");
    char* const at = writer_detail::reserve_output(space);
    writer_detail::commit_output(put_format<JOINED<Formats...>>(at, values...));
}

// A text of any size that is known only when the program runs, such as the kept listing.
void print_text(std::string_view text);

// A text prepared once from Format with its values, but for those left OPEN, which are given
// each time it is written. It is kept as the pieces between the open values, each in a place of
// the most bytes that it can take, which the writer copies whole (bench/NOTES.md).
template <const std::string_view& Format, typename... Values> struct PreparedText {
    static constexpr std::size_t OPEN_COUNT = (std::size_t{std::is_same_v<Values, Open>} + ... + 0);
    static constexpr std::size_t PIECES = OPEN_COUNT + 1;

    // The placeholder of each open value, and after them the count of placeholders.
    static constexpr std::array<std::size_t, PIECES> open_placeholders() {
        constexpr bool open[] = {std::is_same_v<Values, Open>..., false};
        std::array<std::size_t, PIECES> at{};
        std::size_t k = 0;
        for (std::size_t n = 0; n < sizeof...(Values); ++n) {
            if (open[n]) {
                at[k++] = n;
            }
        }
        at[k] = sizeof...(Values);
        return at;
    }
    static constexpr std::array<std::size_t, PIECES> OPEN_AT = open_placeholders();

    // Piece k runs from literal part first(k) to literal part OPEN_AT[k].
    static constexpr std::size_t first(std::size_t k) {
        return k == 0 ? 0 : OPEN_AT[k - 1] + 1;
    }
    static constexpr std::array<std::size_t, PIECES> piece_spaces() {
        constexpr std::array<std::size_t, sizeof...(Values)> values =
            writer_detail::value_spaces<Format, Values...>(std::index_sequence_for<Values...>{});
        std::array<std::size_t, PIECES> space{};
        for (std::size_t k = 0; k < PIECES; ++k) {
            space[k] = literal_part(Format, first(k)).size();
            for (std::size_t n = first(k); n < OPEN_AT[k]; ++n) {
                space[k] += values[n] + literal_part(Format, n + 1).size();
            }
        }
        return space;
    }
    static constexpr std::array<std::size_t, PIECES> PIECE_SPACE = piece_spaces();
    static constexpr std::array<std::size_t, PIECES> piece_starts() {
        std::array<std::size_t, PIECES> start{};
        for (std::size_t k = 1; k < PIECES; ++k) {
            start[k] = start[k - 1] + PIECE_SPACE[k - 1];
        }
        return start;
    }
    static constexpr std::array<std::size_t, PIECES> PIECE_AT = piece_starts();
    static constexpr std::size_t SPACE = PIECE_AT[PIECES - 1] + PIECE_SPACE[PIECES - 1];

    char bytes[SPACE];
    std::size_t size[PIECES]; // the bytes that each piece holds
};

namespace writer_detail {

template <const std::string_view& Format, typename Text, std::size_t K, typename Tuple,
          std::size_t... N>
void prepare_piece(Text& text, const Tuple& values, std::index_sequence<N...> placeholders) {
    constexpr std::size_t first = Text::first(K);
    char* const start = text.bytes + Text::PIECE_AT[K];
    char* const end = put_parts<Format, first>(start, placeholders, std::get<first + N>(values)...);
    text.size[K] = static_cast<std::size_t>(end - start);
}

template <const std::string_view& Format, typename Text, typename Tuple, std::size_t... K>
void prepare_pieces(Text& text, const Tuple& values, std::index_sequence<K...> /*pieces*/) {
    (prepare_piece<Format, Text, K>(text, values,
                                    std::make_index_sequence<Text::OPEN_AT[K] - Text::first(K)>{}),
     ...);
}

template <const std::string_view& Format, typename Text, std::size_t K>
char* put_piece(char* at, const Text& text) {
    if constexpr (Text::first(K) == Text::OPEN_AT[K]) {
        return put_literal<Format, Text::first(K)>(at); // a piece that holds no value
    } else {
        __builtin_memcpy(at, text.bytes + Text::PIECE_AT[K], Text::PIECE_SPACE[K]);
        return at + text.size[K];
    }
}

template <const std::string_view& Format, typename Text, typename... OpenValues, std::size_t... K>
constexpr std::size_t open_space(std::index_sequence<K...> /*open values*/) {
    return (value_space<OpenValues>(placeholder(Format, Text::OPEN_AT[K])) + ... + 0);
}

template <const std::string_view& Format, typename Text, typename... OpenValues, std::size_t... K>
char* put_prepared(char* at, const Text& text, std::index_sequence<K...> /*open values*/,
                   const OpenValues&... open) {
    at = put_piece<Format, Text, 0>(at, text);
    ((at = put_piece<Format, Text, K + 1>(put_value<Format, Text::OPEN_AT[K]>(at, open), text)),
     ...);
    return at;
}

} // namespace writer_detail

// Prepares Formats, joined, with values in their placeholders as put_format takes them, or
// OPEN for a value that is given each time the text is written.
template <const std::string_view&... Formats, typename... Values>
auto prepare(const Values&... values) {
    static_assert(sizeof...(Values) == placeholder_count(JOINED<Formats...>),
                  "one value for each placeholder of the format");
    using Text = PreparedText<JOINED<Formats...>, Values...>;
    Text text{};
    writer_detail::prepare_pieces<JOINED<Formats...>>(text, std::forward_as_tuple(values...),
                                                      std::make_index_sequence<Text::PIECES>{});
    return text;
}

// Writes a prepared text as one step, with its open values given in order as put_format takes
// them.
template <const std::string_view& Format, typename... Values, typename... OpenValues>
void print_prepared(const PreparedText<Format, Values...>& text, const OpenValues&... open) {
    using Text = PreparedText<Format, Values...>;
    static_assert(sizeof...(OpenValues) == Text::OPEN_COUNT, "one value for each open one");
    using OpenValuesSequence = std::index_sequence_for<OpenValues...>;
    constexpr std::size_t space =
        Text::SPACE + writer_detail::open_space<Format, Text, OpenValues...>(OpenValuesSequence{});
    static_assert(space <= OUTPUT_BUFFER_SIZE / 2, "a step fits the output buffer");
    char* const at = writer_detail::reserve_output(space);
    writer_detail::commit_output(
        writer_detail::put_prepared<Format>(at, text, OpenValuesSequence{}, open...));
}
