// The table of available articles, kept as it was last written, so that a showing mostly copies
// it out.
#include "catalogue/catalogue.h"
#include "console/console.h"
#include "console/writer.h"

#include <cstdint>
#include <string_view>

namespace {

constexpr std::string_view HEADING = "\n\n\n Articoli disponibili:\n";
constexpr std::string_view COLUMNS = "\nCod.\tCol  Serie\tMat\tPeso\tCosto\tMon\tQTY\tNome\n";
// code, colour, series, material, weight, cost, Mon, stock, name
constexpr std::string_view ROW = "\n%d\t%c    %s\t%s\t%4d\t%3d\t%3d\t%3d\t%s";

// The most bytes that one row takes.
constexpr std::size_t ROW_SPACE =
    format_space<ROW, decltype(Article::code), decltype(Article::colour), decltype(Article::series),
                 decltype(Article::material), decltype(Article::weight), decltype(Article::cost),
                 std::int32_t, decltype(Article::stock), decltype(Article::name)>();

// The rows as last written, one text, with where each row's stock stands in it. A stock that
// changes is written over the old one where both take as many bytes; otherwise the whole
// listing is written anew at the next showing (bench/NOTES.md says why).
struct Listing {
    char text[CATALOGUE_SIZE * ROW_SPACE];
    std::size_t size;  // 0 until written, or when to be written anew
    std::int32_t rows; // article_count when it was written
    NumberField stock_fields[CATALOGUE_SIZE];
};

Listing listing;

void write_rows_anew() {
    char* at = listing.text;
    for (std::int32_t index = 0; index < article_count; ++index) {
        const Article& article = catalogue[index];
        at = put_format<ROW>(at, article.code, article.colour, article.series, article.material,
                             article.weight, article.cost, mon_hundredths(article),
                             KeepField<std::int32_t>{article.stock, &listing.stock_fields[index]},
                             article.name);
    }
    listing.size = static_cast<std::size_t>(at - listing.text);
    listing.rows = article_count;
}

} // namespace

void listing_stock_changed(std::int32_t index) {
    if (listing.size != 0 && index < listing.rows &&
        !rewrite_number(listing.stock_fields[index], catalogue[index].stock)) {
        forget_listing();
    }
}

void forget_listing() {
    listing.size = 0;
}

void show_catalogue() {
    print<HEADING, COLUMNS>();
    print_rule();
    if (listing.size == 0 || listing.rows != article_count) {
        write_rows_anew();
    }
    print_text(std::string_view(listing.text, listing.size));
}
