// Writes a transcript (tests/Transcripts.cmake says its form) from what the program writes now:
// the program runs in process on the input, a byte per read, so that each piece of output is
// known to come before the input line whose first byte the program then needed.
//   write_transcript RAW INPUT [COMMENTS]
// RAW is the input as the transcript names it, placeholders and all; INPUT the same filled in,
// which the program reads; COMMENTS a file whose leading "#" lines head the transcript.
//   write_transcript --pieces TRANSCRIPT...
// writes the pieces that the transcripts name, the menu and the listings, as the model writes
// them, in the form of tests/transcripts/pieces.t.
//   write_transcript --password
// writes the password setting that it was built with, which fills a transcript's placeholders.
#include "catalogue/catalogue.h"
#include "estravoline_config.h"
#include "first_difference.h"
#include "menu/menu.h"
#include "plain_dialogue.h"
#include "scripted_console.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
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
    std::vector<std::vector<std::int32_t>> listings; // the model's stocks at each showing
    std::size_t next_listing = 0;
};

// The name of the listing with stocks, as @LISTING 10009=73 30006=0@ names the stocks that
// differ from those at the start.
std::string listing_name(const std::vector<std::int32_t>& stocks) {
    const std::vector<std::int32_t> start = starting_stocks();
    std::string name = "@LISTING";
    for (std::size_t index = 0; index < stocks.size(); ++index) {
        if (stocks[index] != start[index]) {
            name +=
                " " + std::to_string(catalogue[index].code) + "=" + std::to_string(stocks[index]);
        }
    }
    return name + "@";
}

// Where the "> " line of text that begins at at ends: a run of line feeds and the text after
// them, up to the next line feed.
std::size_t line_end(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] == '\n') {
        ++at;
    }
    return std::min(text.find('\n', at), text.size());
}

// The "> " lines of text.
void write_lines(std::string_view text) {
    for (std::size_t at = 0, end = 0; at < text.size(); at = end) {
        end = line_end(text, at);
        std::cout << "> " << escaped(text.substr(at, end - at)) << "\n";
    }
}

// The "> " lines of one piece of output: the menu and each listing by name, where the output
// holds them as the model writes them, and the rest as write_lines puts it. A listing's stocks
// are the model's at the same showing.
void write_output(std::string_view output, Pieces& pieces) {
    std::size_t at = 0;
    std::size_t text_at = 0;
    while (at < output.size()) {
        std::string name;
        std::size_t length = 0;
        if (output.compare(at, pieces.menu.size(), pieces.menu) == 0) {
            name = "@MENU@";
            length = pieces.menu.size();
        } else if (output.compare(at, pieces.listing_start.size(), pieces.listing_start) == 0 &&
                   pieces.next_listing < pieces.listings.size()) {
            const std::vector<std::int32_t>& stocks = pieces.listings[pieces.next_listing++];
            const std::string listing = plain_listing(stocks);
            if (output.compare(at, listing.size(), listing) == 0) {
                name = listing_name(stocks);
                length = listing.size();
            }
        }
        if (name.empty()) {
            at = line_end(output, at); // plain text, written by write_lines
            continue;
        }
        write_lines(output.substr(text_at, at - text_at));
        std::cout << "> " << name << "\n";
        at += length;
        text_at = at;
    }
    write_lines(output.substr(text_at));
}

// The listing's stocks that a name such as "@LISTING 10009=73 30006=0@" gives, or false where
// it names a code that no article has.
bool stocks_named(const std::string& name, std::vector<std::int32_t>& stocks) {
    stocks = starting_stocks();
    std::istringstream changes(name.substr(std::string_view("@LISTING").size()));
    for (std::string change; changes >> change;) {
        if (change.back() == '@') {
            change.pop_back();
        }
        const std::size_t equals = change.find('=');
        if (equals == std::string::npos) {
            return false;
        }
        const std::int32_t index = find_article(std::stoi(change.substr(0, equals)));
        if (index < 0) {
            return false;
        }
        stocks[static_cast<std::size_t>(index)] = std::stoi(change.substr(equals + 1));
    }
    return true;
}

// The pieces that transcripts name, as the model writes them: the menu, the listing as at the
// start, and each listing with changed stocks that one of transcripts names.
int write_pieces(const std::vector<std::string>& transcripts, const std::string& menu) {
    std::set<std::string> names;
    for (const std::string& path : transcripts) {
        std::ifstream transcript(path);
        for (std::string line; std::getline(transcript, line);) {
            if (line.rfind("> @LISTING ", 0) == 0) {
                names.insert(line.substr(2));
            }
        }
    }
    std::cout << "# The pieces that transcripts name (tests/Transcripts.cmake), as the plain "
                 "model writes them:\n"
                 "# the menu and the listings. tools/refresh-transcripts writes this file anew; "
                 "each \"= @NAME@\"\n"
                 "# line begins one.\n";
    std::cout << "= @MENU@\n";
    write_lines(menu);
    std::cout << "= @LISTING@\n";
    write_lines(plain_listing(starting_stocks()));
    for (const std::string& name : names) {
        std::vector<std::int32_t> stocks;
        if (!stocks_named(name, stocks)) {
            std::cerr << "write_transcript: no listing can be named " << name << "\n";
            return 1;
        }
        std::cout << "= " << name << "\n";
        write_lines(plain_listing(stocks));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string menu = plain_dialogue("", initial_password).output;
    menu.resize(menu.size() - std::strlen(plain::CLOSING_LINE));
    if (argc == 2 && std::string_view(argv[1]) == "--password") {
        std::cout << initial_password << "\n";
        return 0;
    }
    if (argc >= 2 && std::string_view(argv[1]) == "--pieces") {
        return write_pieces(std::vector<std::string>(argv + 2, argv + argc), menu);
    }
    if (argc < 3) {
        std::cerr << "usage: write_transcript RAW INPUT [COMMENTS]\n"
                     "       write_transcript --pieces TRANSCRIPT...\n"
                     "       write_transcript --password\n";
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
    pieces.menu = menu;
    // What every listing begins with, whatever its stocks: the start of two listings whose
    // stocks all differ.
    std::vector<std::int32_t> other_stocks = starting_stocks();
    for (std::int32_t& stock : other_stocks) {
        stock = -stock - 1;
    }
    const std::string listing = plain_listing(starting_stocks());
    const std::string other = plain_listing(other_stocks);
    const auto common = std::mismatch(listing.begin(), listing.end(), other.begin(), other.end());
    pieces.listing_start = std::string(listing.begin(), common.first);
    pieces.listings = plain_dialogue(input, initial_password).listings;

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
