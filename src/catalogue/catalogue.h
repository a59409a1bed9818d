// The fixed catalogue of office-furniture articles: lookup, stock and the listing.
#pragma once

#include <cstdint>

constexpr int CATALOGUE_SIZE = 44; // rows in the catalogue
constexpr int NAME_SIZE = 20;      // 19 characters of name and a terminating zero
constexpr int SERIES_SIZE = 6;     // 5 characters of series and a terminating zero
constexpr int MATERIAL_SIZE = 7;   // 6 characters of material and a terminating zero

struct Article {
    std::int32_t code;
    char name[NAME_SIZE];
    char colour; // b blu, g giallo, m marrone, n nero, r rosso, v verde
    char series[SERIES_SIZE];
    char material[MATERIAL_SIZE];
    std::int32_t weight; // kilograms per unit
    std::int32_t cost;   // whole euros per unit
    float mon;           // a fraction, shown in hundredths
    std::int32_t stock;  // units in stock
};

// The articles in ascending order of code, filled before any code runs; only the stock of an
// entry ever changes.
extern Article catalogue[CATALOGUE_SIZE];

// How many catalogue entries are in use; the start-up reset sets it to CATALOGUE_SIZE.
extern std::int32_t article_count;

// Index of the entry in use whose code is code, or -1 when none has it (0 and negative codes
// included). prepare_lookup must have run.
std::int32_t find_article(std::int32_t code);

// How many slots of its lookup find_article looks at for code, for the test that every
// catalogue code is found at the first. prepare_lookup must have run.
int lookup_probes(std::int32_t code);

// Builds what find_article looks the codes up in; the start-up reset calls it before the first
// menu.
void prepare_lookup();

// True when taking quantity from the stock of the article at index leaves a stock inside the
// int32 range; only a very large negative quantity can fail. index must come from
// find_article.
bool can_take_from_stock(std::int32_t index, std::int32_t quantity);

// Subtracts quantity from the stock of the article at index; a negative quantity raises it.
// Whether the quantity may be taken is the caller's decision; a quantity for which
// can_take_from_stock is false leaves the stock untouched. index must come from find_article.
void take_from_stock(std::int32_t index, std::int32_t quantity);

// The articles whose stock take_from_stock has changed since the last call, a bit for each:
// bit index % 64 of word index / 64. The listing takes them, so that it need not compare every
// row's stock each time it is shown.
constexpr int STOCK_CHANGE_WORDS = (CATALOGUE_SIZE + 63) / 64;
struct StockChanges {
    std::uint64_t words[STOCK_CHANGE_WORDS];
};
StockChanges take_stock_changes();

// The article's fraction in whole hundredths, rounded to the nearest: 0.05 gives 5, 0.03
// gives 3, 0.02 gives 2. The fraction must not be negative; every catalogue entry's is not.
std::int32_t mon_hundredths(const Article& article);

// Writes the table of available articles with the current stock, ending with the last name
// and no line break (catalogue/listing.cpp). prepare_listing must have run.
void show_catalogue();

// Forgets the table last written, so that the next one is formatted anew; the start-up reset
// calls it before the first menu.
void prepare_listing();

// Puts the stock and article_count back as they were when the program started. The program
// never needs it; in-process test drivers call it between runs, the first time before any
// stock has changed.
void reset_catalogue();
