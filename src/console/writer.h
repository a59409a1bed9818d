// Writing the dialogue's texts: one output buffer, sent out in few large writes.
#pragma once

#include "console/text_format.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

// The pending output is held in a buffer of this size.
constexpr std::size_t OUTPUT_BUFFER_SIZE = std::size_t{64} * 1024;

// Appends to the pending output, which reaches standard output when the buffer is full, at
// flush_output, and before any read that has to wait for input. A write that standard output
// refuses ends the program at once with a message on standard error and exit status 1.
void write_text(std::string_view text);
void write_char(char c);
// Writes value in decimal, right-aligned with blanks in at least width columns; a wider
// number is written whole. A width above MAX_NUMBER_WIDTH (console/number_format.h) counts
// as MAX_NUMBER_WIDTH.
void write_int(std::int64_t value, int width = 0);

// A text put together once and written again and again, in a slot of Capacity bytes that the
// writer copies whole, whatever its length (bench/NOTES.md). size is at most Capacity.
template <std::size_t Capacity> struct TextSlot {
    static constexpr std::size_t CAPACITY = Capacity;
    char bytes[Capacity];
    std::size_t size;
};

// The slot of literal parts first to last of format with the placeholders between them filled
// with values, as format_part (console/text_format.h) puts them together; for the start-up
// reset.
template <typename Slot>
Slot format_slot(std::string_view format, std::size_t first, std::size_t last,
                 std::initializer_list<FormatValue> values) {
    Slot slot{};
    slot.size = format_part(slot.bytes, Slot::CAPACITY, format, first, last, values);
    return slot;
}

// Writes the size bytes of slot, copying the whole slot where the buffer has room for it.
void write_slot(const char* slot, std::size_t capacity, std::size_t size);
template <std::size_t Capacity> void write_text(const TextSlot<Capacity>& slot) {
    write_slot(slot.bytes, Capacity, slot.size);
}

// A run: pieces written one after the other with a single check for room. begin_run makes
// room for room bytes, counted by the compiler from the run's format (console/text_format.h),
// and gives where the run begins; each run_ step writes at at and gives where the next piece
// goes, a slot taking its whole capacity of the room; end_run makes the run part of the pending
// output. A build with assertions stops the program where a run takes more than its room.
char* begin_run(std::size_t room);
char* run_int(char* at, std::int64_t value);
void end_run(const char* end);
void copy_slot(char* at, const char* slot, std::size_t capacity);
template <std::size_t Capacity> char* run_text(char* at, const TextSlot<Capacity>& slot) {
    copy_slot(at, slot.bytes, Capacity);
    return at + slot.size;
}
inline char* run_char(char* at, char c) {
    *at = c;
    return at + 1;
}

// Writing a message from its format (console/text_format.h): the format is a constant
// std::string_view with static storage, named where the message is written, as the dialogue
// quotes it; each value fills its placeholder in order: a 32-bit or 64-bit whole number for
// %d, %3d and %4d, a char for %c, a char array holding a zero-ended text for %s. The room the
// message takes is counted by the compiler from the format and the values' types, and checked
// once; a value of another type, or one too many or too few, stops the compiler.
template <typename Value> constexpr std::size_t widest_text() {
    if constexpr (std::is_array_v<Value>) {
        return std::extent_v<Value> - 1;
    } else if constexpr (std::is_same_v<Value, char>) {
        return CHAR_TEXT;
    } else if constexpr (sizeof(Value) <= sizeof(std::int32_t)) {
        return INT32_TEXT;
    } else {
        return INT64_TEXT;
    }
}

template <const std::string_view& Format, typename... Values> constexpr std::size_t message_room() {
    return format_room(Format, {widest_text<Values>()...});
}

// Literal part N of Format, a constant.
template <const std::string_view& Format, std::size_t N>
constexpr std::string_view FORMAT_PART = literal_part(Format, N);

template <const std::string_view& Format, std::size_t N> char* run_part(char* at) {
    constexpr std::string_view part = FORMAT_PART<Format, N>;
    __builtin_memcpy(at, part.data(), part.size());
    return at + part.size();
}

char* run_padded_int(char* at, std::int64_t value, int width);

template <const std::string_view& Format, std::size_t N, typename Value>
char* run_value(char* at, const Value& value) {
    constexpr Placeholder conversion = placeholder(Format, N);
    if constexpr (conversion.kind == 'd') {
        static_assert(std::is_integral_v<Value> && !std::is_same_v<Value, char>,
                      "%d takes a whole number");
        return conversion.width == 0 ? run_int(at, value)
                                     : run_padded_int(at, value, conversion.width);
    } else if constexpr (conversion.kind == 'c') {
        static_assert(std::is_same_v<Value, char>, "%c takes a char");
        return run_char(at, value);
    } else {
        static_assert(std::is_array_v<Value>, "%s takes a char array with a zero-ended text");
        const void* const zero = std::memchr(value, '\0', std::extent_v<Value>);
        const std::size_t size =
            zero == nullptr ? std::extent_v<Value>
                            : static_cast<std::size_t>(static_cast<const char*>(zero) - value);
        __builtin_memcpy(at, value, size);
        return at + size;
    }
}

template <const std::string_view& Format, std::size_t... N, typename... Values>
void write_format_parts(std::index_sequence<N...> /*placeholders*/, const Values&... values) {
    constexpr std::size_t room = message_room<Format, Values...>();
    static_assert(room <= OUTPUT_BUFFER_SIZE / 2, "a message fits the output buffer");
    char* at = begin_run(room);
    at = run_part<Format, 0>(at);
    ((at = run_part<Format, N + 1>(run_value<Format, N>(at, values))), ...);
    end_run(at);
}

template <const std::string_view& Format, typename... Values>
void write_format(const Values&... values) {
    static_assert(sizeof...(Values) == placeholder_count(Format),
                  "one value for each placeholder of the format");
    write_format_parts<Format>(std::make_index_sequence<sizeof...(Values)>{}, values...);
}
