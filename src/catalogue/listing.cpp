// The table of available articles, and the catalogue's fixed fields kept as text for it and
// for the report.
#include "catalogue/listing.h"

#include "catalogue/catalogue.h"
#include "console/console.h"
#include "console/number_format.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

// The widest row of the listing: "\n10001\tr    Eco\tplstc\t  10\t210\t  5\t  6\tarmadio TP2",
// with each number in a field of MAX_NUMBER_FIELD bytes.
constexpr int ROW_CAPACITY = 1 + MAX_NUMBER_FIELD + 1 + 1 + 4 + SERIES_SIZE + 1 + MATERIAL_SIZE +
                             4 * (1 + MAX_NUMBER_FIELD) + 1 + NAME_SIZE;
// The stock field's width in the listing; a stock that fits in it is written in place.
constexpr int STOCK_WIDTH = 3;

// The rows as they were last written, kept as one text; a stock that changes is written over
// the old one when both fit its field, and otherwise the listing is written anew when it is
// next shown (bench/NOTES.md says why).
struct Listing {
    char text[CATALOGUE_SIZE * ROW_CAPACITY];
    std::size_t size;                     // 0 until written, and again once out of date
    std::int32_t rows;                    // article_count when it was written
    std::size_t stock_at[CATALOGUE_SIZE]; // where each row's stock field begins in text
    std::int32_t shown[CATALOGUE_SIZE];   // the stock that each row shows
};

ArticleText texts[CATALOGUE_SIZE];
Listing listing;

ShortText number_text(std::int64_t value) {
    char field[MAX_NUMBER_FIELD];
    const int size = format_int(field, value);
    return make_short_text(std::string_view(field, static_cast<std::size_t>(size)));
}

void append(std::string_view text) {
    std::memcpy(listing.text + listing.size, text.data(), text.size());
    listing.size += text.size();
}

void append(const ShortText& text) {
    append(std::string_view(text.bytes, text.size));
}

void append_int(std::int64_t value, int width) {
    listing.size += static_cast<std::size_t>(format_int(listing.text + listing.size, value, width));
}

void write_listing_anew() {
    listing.size = 0;
    listing.rows = article_count;
    for (std::int32_t index = 0; index < article_count; ++index) {
        const Article& article = catalogue[index];
        const ArticleText& text = texts[index];
        append("\n");
        append(text.code);
        append("\t");
        append(std::string_view(&article.colour, 1));
        append("    ");
        append(text.series);
        append("\t");
        append(text.material);
        append("\t");
        append_int(article.weight, 4);
        append("\t");
        append_int(article.cost, 3);
        append("\t");
        append_int(mon_hundredths(article), 3);
        append("\t");
        listing.stock_at[index] = listing.size;
        listing.shown[index] = article.stock;
        append_int(article.stock, STOCK_WIDTH);
        append("\t");
        append(text.name);
    }
}

bool fits_stock_field(std::int32_t stock) {
    return stock >= 0 && stock <= 999;
}

} // namespace

void prepare_listing() {
    for (int index = 0; index < CATALOGUE_SIZE; ++index) {
        const Article& article = catalogue[index];
        texts[index] =
            ArticleText{number_text(article.code), make_short_text(article.name),
                        make_short_text(article.series), make_short_text(article.material),
                        number_text(mon_hundredths(article))};
    }
    listing.size = 0;
}

void listing_stock_changed(std::int32_t index) {
    const std::int32_t stock = catalogue[index].stock;
    if (listing.size == 0 || stock == listing.shown[index]) {
        return;
    }
    if (!fits_stock_field(stock) || !fits_stock_field(listing.shown[index])) {
        listing.size = 0;
        return;
    }
    // Right-aligned in its three columns, from the table of small numbers.
    char* const field = listing.text + listing.stock_at[index];
    const char* const digits = SMALL_NUMBER_TABLE.digits[static_cast<std::size_t>(stock)];
    const int length = SMALL_NUMBER_TABLE.length[static_cast<std::size_t>(stock)];
    static_assert(STOCK_WIDTH == 3, "the field is filled as three columns");
    field[0] = length == 3 ? digits[0] : ' ';
    field[1] = length == 3 ? digits[1] : length == 2 ? digits[0] : ' ';
    field[2] = digits[length - 1];
    listing.shown[index] = stock;
}

const ArticleText& article_text(std::int32_t index) {
    return texts[index];
}

void show_catalogue() {
    write_text("\n\n\n Articoli disponibili:\n"
               "\nCod.\tCol  Serie\tMat\tPeso\tCosto\tMon\tQTY\tNome\n");
    print_rule();
    if (listing.size == 0 || listing.rows != article_count) {
        write_listing_anew();
    }
    write_text(std::string_view(listing.text, listing.size));
}
