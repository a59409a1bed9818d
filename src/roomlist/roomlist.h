// The furnishing list for one room: the dialogue that fills it and the report that closes it.
#pragma once

#include <cstdint>

constexpr int MAX_LIST_LINES = 10; // line slots in a list
constexpr int ROOM_NAME_MAX = 14;  // most characters in a room name (read_word counts them)

struct RoomList {
    char room_name[ROOM_NAME_MAX * 4 + 1]; // a UTF-8 character takes at most four bytes
    std::int32_t line_codes[MAX_LIST_LINES];
    std::int32_t line_quantities[MAX_LIST_LINES]; // goes with the slot of the same number
    std::int32_t line_count; // lines fill slots 0 to line_count - 1, in the order accepted
};

// The one list, reused by every room of the run.
extern RoomList room_list;

// The whole dialogue for one room: the name, the catalogue, codes and quantities until code
// 0, then the report and a key. A code or a quantity that is not a number is refused with a
// message, the rest of its line is dropped, and the code prompt comes again (after a refused
// quantity the code is typed anew). When the input ends it returns at once, and
// input_has_ended() tells the caller.
void compose_room_list();

// Asks the quantity for the article at index (from find_article) and adds it as the line in
// slot line_count, drawing the stock down. Returns the new line count: line_count + 1 when
// the line was added, line_count when it was refused (the end of input, an answer that is not
// a number, above the stock, a stock that would leave the int32 range, no slot left, checked
// in this order). The quantity is always asked, also when no slot is left. An added line ends
// with the request for a new line and the code prompt after it, which the code loop then does
// not write again.
std::int32_t add_line(std::int32_t index, std::int32_t line_count);

// Empties room_list, no room name and no lines, and prepares each article's texts of the
// dialogue and the report from the catalogue; the start-up reset calls it before the first
// menu, after reset_catalogue.
void reset_room_list();

// Prepares each article's part of a report row; reset_room_list calls it.
void prepare_report_rows();

// Writes the report of room_list: the line count, a row per line with its weight and price,
// the totals in kilograms and euros, and the request for a key. Products and totals are
// computed in 64 bits and written whole.
void print_room_report();
