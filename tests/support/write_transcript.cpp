// Writes a transcript (tests/Transcripts.cmake says its form) from what the program writes now:
// the program runs in process on the input, a byte per read, so that each piece of output is
// known to come before the input line whose first byte the program then needed.
//   write_transcript RAW INPUT [COMMENTS]
// RAW is the input as the transcript names it, placeholders and all; INPUT the same filled in,
// which the program reads; COMMENTS a file whose leading "#" lines head the transcript.
#include "estravoline_config.h"
#include "first_difference.h"
#include "menu/menu.h"
#include "plain_dialogue.h"
#include "scripted_console.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string read_file(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Pieces {
    std::string menu;
    std::string listing_start; // the listing's heading, which only a listing begins with
    std::vector<std::int32_t> stocks;
};

// The listing that begins at at, if one does: its length, and the stocks that differ from those
// at the start in the form @LISTING 10009=73@ names them.
bool listing_at(std::string_view output, std::size_t at, const Pieces& pieces, std::size_t& length,
                std::string& name) {
    if (output.compare(at, pieces.listing_start.size(), pieces.listing_start) != 0) {
        return false;
    }
    // Each row's stock is its seventh field; the rows begin with a line feed.
    std::vector<std::int32_t> stocks = pieces.stocks;
    std::size_t row = output.find('\n', at + pieces.listing_start.size());
    for (std::size_t index = 0; index < stocks.size(); ++index) {
        if (row == std::string_view::npos) {
            return false;
        }
        std::size_t field = row;
        for (int tab = 0; tab < 6 && field != std::string_view::npos; ++tab) {
            field = output.find('\t', field + 1);
        }
        if (field == std::string_view::npos) {
            return false;
        }
        stocks[index] =
            static_cast<std::int32_t>(std::stol(std::string(output.substr(field + 1, 12))));
        row = output.find('\n', field);
    }
    const std::string listing = plain_listing(stocks);
    if (output.compare(at, listing.size(), listing) != 0) {
        return false;
    }
    length = listing.size();
    name = "@LISTING";
    const std::vector<std::int32_t> start = starting_stocks();
    // Each row begins with a line feed, then the code; the first right after the heading.
    for (std::size_t index = 0, row_at = pieces.listing_start.size(); index < stocks.size();
         ++index, row_at = listing.find('\n', row_at + 1)) {
        if (stocks[index] != start[index]) {
            const std::size_t code_end = listing.find('\t', row_at);
            name += " " + listing.substr(row_at + 1, code_end - row_at - 1) + "=" +
                    std::to_string(stocks[index]);
        }
    }
    name += "@";
    return true;
}

// The "> " lines of one piece of output: the menu and listings by name, and the rest a line for
// each run of line feeds and the text after them.
void write_output(std::string_view output, const Pieces& pieces) {
    std::size_t at = 0;
    while (at < output.size()) {
        std::size_t length = 0;
        std::string name;
        if (output.compare(at, pieces.menu.size(), pieces.menu) == 0) {
            std::cout << "> @MENU@\n";
            at += pieces.menu.size();
            continue;
        }
        if (listing_at(output, at, pieces, length, name)) {
            std::cout << "> " << name << "\n";
            at += length;
            continue;
        }
        std::size_t end = at;
        while (end < output.size() && output[end] == '\n') {
            ++end;
        }
        end = std::min(output.find('\n', end), output.size());
        std::cout << "> " << escaped(output.substr(at, end - at)) << "\n";
        at = end;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: write_transcript RAW INPUT [COMMENTS]\n";
        return 2;
    }
    const std::string raw = read_file(argv[1]);
    const std::string input = read_file(argv[2]);
    if (argc > 3) {
        std::ifstream comments(argv[3]);
        for (std::string line; std::getline(comments, line) && line.rfind('#', 0) == 0;) {
            std::cout << line << "\n";
        }
    }
    Pieces pieces;
    const std::string closing = "\n\n\n FINE DEL PROGRAMMA\n\n";
    pieces.menu = plain_dialogue("", initial_password).output;
    pieces.menu.resize(pieces.menu.size() - closing.size());
    pieces.stocks = starting_stocks();
    const std::string listing = plain_listing(pieces.stocks);
    pieces.listing_start = listing.substr(0, listing.find("\n1"));

    start_run(input, 1);
    (void)run_main_menu();
    const std::string& output = scripted_output();
    const std::vector<ScriptedRead>& reads = scripted_reads();

    // The raw input's lines and the program's match one for one: no placeholder holds a line
    // feed.
    std::size_t raw_at = 0;
    std::size_t input_at = 0;
    std::size_t written = 0;
    std::size_t read = 0;
    while (raw_at < raw.size()) {
        // The output that came before the program needed this line's first byte.
        while (read < reads.size() && reads[read].input_at < input_at) {
            ++read;
        }
        const std::size_t before = read < reads.size() && reads[read].input_at == input_at
                                       ? reads[read].output_before
                                       : output.size();
        write_output(std::string_view(output).substr(written, before - written), pieces);
        written = before;
        const std::size_t raw_end = raw.find('\n', raw_at);
        const std::size_t input_end = input.find('\n', input_at);
        const std::string_view line = std::string_view(raw).substr(
            raw_at, (raw_end == std::string::npos ? raw.size() : raw_end) - raw_at);
        if (raw_end == std::string::npos) {
            std::cout << "<< " << escaped(line) << "\n";
            break;
        }
        std::cout << (line.empty() ? "<" : "< " + escaped(line)) << "\n";
        raw_at = raw_end + 1;
        input_at = input_end == std::string::npos ? input.size() : input_end + 1;
    }
    write_output(std::string_view(output).substr(written), pieces);
    return 0;
}
