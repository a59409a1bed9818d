// The room list report: one row per line with its weight and price, then the totals.
#include "roomlist/roomlist.h"

#include "catalogue/catalogue.h"
#include "console/console.h"
#include "console/writer.h"

#include <string_view>

namespace {

constexpr std::string_view LINE_COUNT = "\nNumero di inserimenti:-->  %d\n";
constexpr std::string_view COLUMNS = "\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome\n";
// code, quantity, colour, series, material, weight, cost, Mon, name
constexpr std::string_view ROW = "\n%d\t%d\t%c\t%s\t%s\t%d\t%d\t%d\t%s";
constexpr std::string_view ROWS_END = "\n";
constexpr std::string_view TOTALS = "\n Per un totale di Kg %d alprezzo di EUR %d\n\n";
constexpr std::string_view ASK_FOR_A_KEY = "\nBatti un carattere per continuare";

// Each article's report row, prepared with all but the line's quantity, weight and cost, which
// are given for each line (bench/NOTES.md).
auto prepare_row(const Article& article) {
    return prepare<ROW>(article.code, OPEN, article.colour, article.series, article.material, OPEN,
                        OPEN, mon_hundredths(article), article.name);
}

decltype(prepare_row(Article{})) prepared_rows[CATALOGUE_SIZE];

} // namespace

void prepare_report_rows() {
    for (std::int32_t index = 0; index < CATALOGUE_SIZE; ++index) {
        prepared_rows[index] = prepare_row(catalogue[index]);
    }
}

void print_room_report() {
    print<LINE_COUNT, COLUMNS>(room_list.line_count);
    print_rule();
    // A quantity may be any int32, so a line's figures and the totals need 64 bits.
    std::int64_t total_weight = 0;
    std::int64_t total_cost = 0;
    for (std::int32_t slot = 0; slot < room_list.line_count; ++slot) {
        const std::int32_t quantity = room_list.line_quantities[slot];
        // Every code of the list was found when its line was accepted.
        const std::int32_t index = find_article(room_list.line_codes[slot]);
        const Article& article = catalogue[index];
        const std::int64_t weight = std::int64_t{article.weight} * quantity;
        const std::int64_t cost = std::int64_t{article.cost} * quantity;
        total_weight += weight;
        total_cost += cost;
        print_prepared(prepared_rows[index], quantity, weight, cost);
    }
    print<ROWS_END>();
    print_rule();
    print<TOTALS>(total_weight, total_cost);
    print_rule();
    print<ASK_FOR_A_KEY>();
}
