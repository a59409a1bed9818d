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

// The articles in ascending order of code, as reset_catalogue fills them; only the stock of
// an entry ever changes after that.
extern Article catalogue[CATALOGUE_SIZE];

// How many catalogue entries are in use; reset_catalogue sets it to CATALOGUE_SIZE.
extern std::int32_t article_count;

// Puts the catalogue, its stock and article_count back as every run starts with them, and has
// the listing formatted anew; the start-up reset calls it before the first menu.
void reset_catalogue();

// Index of the entry in use whose code is code, or -1 when none has it (0 and negative codes
// included).
std::int32_t find_article(std::int32_t code);

// True when taking quantity from the stock of the article at index leaves a stock inside the
// int32 range; only a very large negative quantity can fail. index must come from
// find_article.
bool can_take_from_stock(std::int32_t index, std::int32_t quantity);

// Subtracts quantity from the stock of the article at index; a negative quantity raises it.
// Whether the quantity may be taken is the caller's decision; a quantity for which
// can_take_from_stock is false leaves the stock untouched. index must come from find_article.
void take_from_stock(std::int32_t index, std::int32_t quantity);

// The article's fraction in whole hundredths, rounded to the nearest: 0.05 gives 5, 0.03
// gives 3, 0.02 gives 2. The fraction must not be negative; every catalogue entry's is not.
std::int32_t mon_hundredths(const Article& article);

// Writes the table of available articles with the current stock, ending with the last name
// and no line break (catalogue/listing.cpp).
void show_catalogue();

// The listing keeps its rows as last written (catalogue/listing.cpp). take_from_stock tells it
// whose stock has changed, with index from find_article, and the kept row shows the new stock
// from then on; forget_listing has the next showing formatted whole.
void listing_stock_changed(std::int32_t index);
void forget_listing();
