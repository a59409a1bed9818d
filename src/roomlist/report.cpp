// The room list report: one row per line with its weight and price, then the totals.
#include "roomlist/roomlist.h"

#include "catalogue/catalogue.h"
#include "console/console.h"
#include "console/text_format.h"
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

// The row's placeholders that change from line to line; the parts between them are the
// article's, put together once from the row's format.
constexpr std::size_t QUANTITY = 1;
constexpr std::size_t WEIGHT = 5;
constexpr std::size_t COST = 6;
constexpr std::size_t ROW_END = placeholder_count(ROW);
constexpr bool unpadded_number(std::size_t n) {
    return placeholder(ROW, n).kind == 'd' && placeholder(ROW, n).width == 0;
}
static_assert(unpadded_number(QUANTITY) && unpadded_number(WEIGHT) && unpadded_number(COST),
              "the figures that change are written as unpadded numbers");
using StartText = TextSlot<part_room(ROW, 0, QUANTITY, {INT32_TEXT})>;
using MiddleText =
    TextSlot<part_room(ROW, QUANTITY + 1, WEIGHT, {CHAR_TEXT, SERIES_SIZE - 1, MATERIAL_SIZE - 1})>;
using EndText = TextSlot<part_room(ROW, COST + 1, ROW_END, {INT32_TEXT, NAME_SIZE - 1})>;
constexpr std::string_view BETWEEN_WEIGHT_AND_COST = literal_part(ROW, COST);

struct RowParts {
    StartText start;   // "\n10009\t": the row's start, with the code
    MiddleText middle; // "\tv\tEco\tplstc\t": colour, series and material
    EndText end;       // "\t2\tsedia": Mon and name, to the row's end
};

// The room that one row takes at the most: its parts' slots, whole, and the three figures.
constexpr std::size_t ROW_ROOM = StartText::CAPACITY + INT32_TEXT + MiddleText::CAPACITY +
                                 INT64_TEXT + BETWEEN_WEIGHT_AND_COST.size() + INT64_TEXT +
                                 EndText::CAPACITY;
static_assert(ROW_ROOM >= format_room(ROW, {INT32_TEXT, INT32_TEXT, CHAR_TEXT, SERIES_SIZE - 1,
                                            MATERIAL_SIZE - 1, INT64_TEXT, INT64_TEXT, INT32_TEXT,
                                            NAME_SIZE - 1}),
              "a row's room holds the widest row its format can give");

RowParts row_parts[CATALOGUE_SIZE];

} // namespace

void prepare_report() {
    for (std::int32_t index = 0; index < CATALOGUE_SIZE; ++index) {
        const Article& article = catalogue[index];
        row_parts[index] = RowParts{
            format_slot<StartText>(ROW, 0, QUANTITY, {number_value(article.code)}),
            format_slot<MiddleText>(ROW, QUANTITY + 1, WEIGHT,
                                    {text_value(std::string_view(&article.colour, 1)),
                                     text_value(article.series), text_value(article.material)}),
            format_slot<EndText>(ROW, COST + 1, ROW_END,
                                 {number_value(mon_hundredths(article)), text_value(article.name)}),
        };
    }
}

// Kept out of line: the dialogue's hot function runs it once a list (bench/NOTES.md).
[[gnu::hot, gnu::noinline]] void print_room_report() {
    write_format<LINE_COUNT>(room_list.line_count);
    write_text(JOINED<COLUMNS, RULE>);
    // A quantity may be any int32, so a line's figures and the totals need 64 bits.
    std::int64_t total_weight = 0;
    std::int64_t total_cost = 0;
    for (std::int32_t slot = 0; slot < room_list.line_count; ++slot) {
        const std::int32_t quantity = room_list.line_quantities[slot];
        // The article that find_article found for the line's code when it was accepted.
        const std::int32_t index = room_list.line_articles[slot];
        const Article& article = catalogue[index];
        const std::int64_t weight = std::int64_t{article.weight} * quantity;
        const std::int64_t cost = std::int64_t{article.cost} * quantity;
        total_weight += weight;
        total_cost += cost;
        const RowParts& parts = row_parts[index];
        char* at = begin_run(ROW_ROOM);
        at = run_text(at, parts.start);
        at = run_int(at, quantity);
        at = run_text(at, parts.middle);
        at = run_int(at, weight);
        at = run_part<ROW, COST>(at);
        at = run_int(at, cost);
        at = run_text(at, parts.end);
        end_run(at);
    }
    write_text(JOINED<ROWS_END, RULE>);
    write_format<TOTALS>(total_weight, total_cost);
    write_text(JOINED<RULE, ASK_FOR_A_KEY>);
}
