// Decimal formatting of whole numbers, for the writer and for text that is kept formatted.
#pragma once

#include <cstdint>

// The widest field that format_int pads to.
constexpr int MAX_NUMBER_WIDTH = 12;
// The most bytes format_int writes: the longest int64, "-9223372036854775808". No field is
// padded wider than that.
constexpr int MAX_NUMBER_FIELD = 20;
static_assert(MAX_NUMBER_WIDTH <= MAX_NUMBER_FIELD, "padding never widens the longest number");

// Formats value in decimal, right-aligned with blanks in at least width columns (a wider
// number is written whole, a width above MAX_NUMBER_WIDTH counts as MAX_NUMBER_WIDTH) and
// returns how many bytes it used. field must have room for MAX_NUMBER_FIELD bytes; no
// terminating zero is added.
int format_int(char* field, std::int64_t value, int width = 0);

// The numbers -999 to 999 unpadded, the sign where there is one included, each in a slot of
// SMALL_NUMBER_SLOT bytes with its length, so that one is written with a single copy of the
// whole slot. Built at compile time; the slot of number is at number + SMALL_NUMBER_MOST.
constexpr int SMALL_NUMBER_MOST = 999;
constexpr int SMALL_NUMBERS = 2 * SMALL_NUMBER_MOST + 1;
constexpr int SMALL_NUMBER_SLOT = 4; // "-999"
struct SmallNumberTable {
    char digits[SMALL_NUMBERS][SMALL_NUMBER_SLOT];
    std::uint8_t length[SMALL_NUMBERS];
};
extern const SmallNumberTable SMALL_NUMBER_TABLE;
