// The room list report: one row per line with its weight and price, then the totals.
#include "roomlist/roomlist.h"

#include "catalogue/catalogue.h"
#include "catalogue/listing.h"
#include "console/console.h"

#include <initializer_list>
#include <string_view>

namespace {

// What a report row holds of its article, put together once: the row's start with the code,
// the fields between the quantity and the weight, and from the Mon figure to the end. A row is
// these three around the quantity, the weight and the cost.
struct RowParts {
    ShortText start;  // "\n10009\t"
    ShortText middle; // "\tv\tEco\tplstc\t"
    ShortText end;    // "\t2\tsedia"
};

RowParts row_parts[CATALOGUE_SIZE];

// The room that one row takes at the most.
constexpr std::size_t ROW_ROOM = 3 * SHORT_TEXT_CAPACITY + 3 * MAX_RUN_NUMBER + 1;

ShortText joined(std::initializer_list<std::string_view> parts) {
    char text[SHORT_TEXT_CAPACITY];
    return make_short_text(std::string_view(text, join_text(text, sizeof text, parts)));
}

std::string_view text_of(const ShortText& text) {
    return {text.bytes, text.size};
}

} // namespace

void prepare_report() {
    // Each row is "\n%d\t%d\t%c\t%s\t%s\t%d\t%d\t%d\t%s": code, quantity, colour, series,
    // material, weight, cost, Mon and name.
    for (std::int32_t index = 0; index < CATALOGUE_SIZE; ++index) {
        const Article& article = catalogue[index];
        const ArticleText& text = article_text(index);
        row_parts[index] = RowParts{
            joined({"\n", text_of(text.code), "\t"}),
            joined({"\t", std::string_view(&article.colour, 1), "\t", text_of(text.series), "\t",
                    text_of(text.material), "\t"}),
            joined({"\t", text_of(text.mon), "\t", text_of(text.name)}),
        };
    }
}

void print_room_report() {
    write_text("\nNumero di inserimenti:-->  ");
    write_int(room_list.line_count);
    write_text("\n\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome\n");
    print_rule();
    // A quantity may be any int32, so a line's figures and the totals need 64 bits.
    std::int64_t total_weight = 0;
    std::int64_t total_cost = 0;
    for (std::int32_t slot = 0; slot < room_list.line_count; ++slot) {
        const std::int32_t quantity = room_list.line_quantities[slot];
        // Never -1: add_line stored the code of an article that find_article had found, and
        // the catalogue's codes never change.
        const std::int32_t index = find_article(room_list.line_codes[slot]);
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
        *at++ = '\t';
        at = run_int(at, cost);
        at = run_text(at, parts.end);
        end_run(at);
    }
    write_char('\n');
    print_rule();
    write_text("\n Per un totale di Kg ");
    write_int(total_weight);
    write_text(" alprezzo di EUR ");
    write_int(total_cost);
    write_text("\n\n");
    print_rule();
    write_text("\nBatti un carattere per continuare");
}
