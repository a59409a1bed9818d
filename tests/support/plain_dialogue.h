// A plain model of the whole dialogue, written the obvious way, that tests and the fuzzer
// compare the program's output with byte for byte. It shares nothing with the program but the
// catalogue's data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the program does with one whole input.
struct PlainRun {
    std::string output;  // everything written on standard output
    bool waited_for_key; // the run ended on choice 0, where the program waits for a key
    std::vector<std::vector<std::int32_t>> listings; // the stocks of each listing, as shown
};

// The dialogue for input, with password in force at the start: the menu until choice 0 or
// the end of input, every answer read as the console readers read it.
PlainRun plain_dialogue(std::string_view input, std::int32_t password);

// The table of available articles with the given stocks, one per article in catalogue order.
std::string plain_listing(const std::vector<std::int32_t>& stocks);

// The stock of every article when the program starts.
std::vector<std::int32_t> starting_stocks();
