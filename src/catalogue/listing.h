// The catalogue's fixed fields as text, formatted once for the listing and the report.
#pragma once

#include "console/console.h"

#include <cstdint>

// An article's fields that never change, as text, so that a report copies them instead of
// formatting them again.
struct ArticleText {
    ShortText code;     // "10009"
    ShortText name;     // "sedia"
    ShortText series;   // "Eco"
    ShortText material; // "plstc"
    ShortText mon;      // mon_hundredths in decimal, "2"
};

// Formats the fixed fields of every article and forgets the listing last written; the start-up
// reset calls it before the first menu.
void prepare_listing();

// Brings the kept listing up to the stock of the article at index, which has just changed;
// take_from_stock calls it.
void listing_stock_changed(std::int32_t index);

// The fixed fields of the article at index as text. index must come from find_article, and
// prepare_listing must have run.
const ArticleText& article_text(std::int32_t index);
