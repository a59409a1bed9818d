// The room list report: one row per line with its weight and price, then the totals.
#include "roomlist/roomlist.h"

#include "catalogue/catalogue.h"
#include "catalogue/listing.h"
#include "console/console.h"

void print_room_report() {
    write_text("\nNumero di inserimenti:-->  ");
    write_int(room_list.line_count);
    write_char('\n');
    write_text("\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome\n");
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
        const ArticleText& text = article_text(index); // the fields that never change
        const std::int64_t weight = std::int64_t{article.weight} * quantity;
        const std::int64_t cost = std::int64_t{article.cost} * quantity;
        total_weight += weight;
        total_cost += cost;
        write_char('\n');
        write_text(text.code);
        write_char('\t');
        write_int(quantity);
        write_char('\t');
        write_char(article.colour);
        write_char('\t');
        write_text(text.series);
        write_char('\t');
        write_text(text.material);
        write_char('\t');
        write_int(weight);
        write_char('\t');
        write_int(cost);
        write_char('\t');
        write_text(text.mon);
        write_char('\t');
        write_text(text.name);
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
