// The table of available articles, kept as it was last written so that most showings only copy
// it out.
#include "catalogue/catalogue.h"
#include "console/console.h"
#include "console/text_format.h"
#include "console/writer.h"

#include <cstdint>
#include <string_view>

namespace {

constexpr std::string_view HEADING = "\n\n\n Articoli disponibili:\n";
constexpr std::string_view COLUMNS = "\nCod.\tCol  Serie\tMat\tPeso\tCosto\tMon\tQTY\tNome\n";
// code, colour, series, material, weight, cost, Mon, stock, name
constexpr std::string_view ROW = "\n%d\t%c    %s\t%s\t%4d\t%3d\t%3d\t%3d\t%s";
constexpr std::size_t STOCK = 7; // the stock's placeholder
constexpr int STOCK_WIDTH = placeholder(ROW, STOCK).width;
constexpr std::size_t ROW_ROOM =
    format_room(ROW, {INT32_TEXT, CHAR_TEXT, SERIES_SIZE - 1, MATERIAL_SIZE - 1, INT32_TEXT,
                      INT32_TEXT, INT32_TEXT, INT32_TEXT, NAME_SIZE - 1});

// The rows as they were last written, one text. A stock that changes is written over the old
// one when both take the field's width, and otherwise the listing is written anew when it is
// next shown (bench/NOTES.md says why).
struct Listing {
    char text[CATALOGUE_SIZE * ROW_ROOM];
    std::size_t size;                     // 0 until written
    std::int32_t rows;                    // article_count when it was written
    std::size_t stock_at[CATALOGUE_SIZE]; // where each row's stock field begins in text
    std::int32_t shown[CATALOGUE_SIZE];   // the stock that each row shows
    bool in_field[CATALOGUE_SIZE];        // and whether it takes exactly the field's width
};

Listing listing;

void write_listing_anew() {
    (void)take_stock_changes(); // the rows are written from the stocks now
    listing.size = 0;
    listing.rows = article_count;
    for (std::int32_t index = 0; index < article_count; ++index) {
        const Article& article = catalogue[index];
        char* const row = listing.text + listing.size;
        const std::size_t before_stock = format_part(
            row, ROW_ROOM, ROW, 0, STOCK,
            {number_value(article.code), text_value(std::string_view(&article.colour, 1)),
             text_value(article.series), text_value(article.material), number_value(article.weight),
             number_value(article.cost), number_value(mon_hundredths(article))});
        // The rest of the row begins with the literal part before the stock, which the first
        // part ended with: it is written again over itself.
        const std::size_t stock_at = before_stock - literal_part(ROW, STOCK).size();
        const std::size_t from_stock =
            format_part(row + stock_at, ROW_ROOM - stock_at, ROW, STOCK, placeholder_count(ROW),
                        {number_value(article.stock), text_value(article.name)});
        listing.stock_at[index] = listing.size + before_stock;
        listing.shown[index] = article.stock;
        listing.in_field[index] = fits_in_field(article.stock, STOCK_WIDTH);
        listing.size += stock_at + from_stock;
    }
}

// Brings the kept rows up to the stocks now, those of the rows whose stock has changed since
// the listing was last shown; false where a stock that changed cannot be written over the old
// one.
bool bring_stocks_up_to_date() {
    const StockChanges changes = take_stock_changes();
    bool written = true;
    for (int word = 0; word < STOCK_CHANGE_WORDS; ++word) {
        for (std::uint64_t rows = changes.words[word]; rows != 0; rows &= rows - 1) {
            const int index = word * 64 + __builtin_ctzll(rows);
            const std::int32_t stock = catalogue[index].stock;
            if (stock == listing.shown[index]) {
                continue;
            }
            // Every change is taken, also once one row cannot be written over: the listing is
            // then written anew, whole.
            if (written && listing.in_field[index] &&
                put_in_field(listing.text + listing.stock_at[index], stock, STOCK_WIDTH)) {
                listing.shown[index] = stock;
            } else {
                written = false;
            }
        }
    }
    return written;
}

} // namespace

void prepare_listing() {
    listing.size = 0;
}

void show_catalogue() {
    write_text(JOINED<HEADING, COLUMNS, RULE>);
    if (listing.size == 0 || listing.rows != article_count || !bring_stocks_up_to_date()) {
        write_listing_anew();
    }
    write_text(std::string_view(listing.text, listing.size));
}
