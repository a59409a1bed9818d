// The room list dialogue: room name, codes and quantities, stock checks and draw-down.
#include "roomlist/roomlist.h"

#include "catalogue/catalogue.h"
#include "catalogue/listing.h"
#include "console/console.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>

RoomList room_list;

void reset_room_list() {
    room_list = RoomList{};
}

namespace {

// The quantity question and the confirmation of each article, put together once with its code
// by prepare_line_texts, so that each is written in one copy (bench/NOTES.md).
struct LineText {
    char bytes[64];
    std::size_t size;
};

struct ArticleLines {
    LineText question; // "\n Hai scelto il codice %d, quanti ne vuoi?  ", two blanks at the end
    LineText accepted; // "\t\t\t\t\t\tOK INSERITO  %d", then the request for the next line
};

ArticleLines article_lines[CATALOGUE_SIZE];

LineText line_text(std::initializer_list<std::string_view> parts) {
    LineText text{};
    text.size = join_text(text.bytes, sizeof text.bytes, parts);
    return text;
}

void write_line_text(const LineText& text) {
    write_slot(text.bytes, sizeof text.bytes, text.size);
}

// A quantity refused for the stock: "Richiesta di  " and the quantity, then why, with the stock.
void refuse_quantity(std::int32_t quantity, std::string_view why, std::int32_t stock,
                     std::string_view end) {
    write_text("\n\n Richiesta di  ");
    write_int(quantity);
    write_text(why);
    write_int(stock);
    write_text(end);
}

} // namespace

void prepare_line_texts() {
    for (std::int32_t index = 0; index < CATALOGUE_SIZE; ++index) {
        const ShortText& code = article_text(index).code;
        const std::string_view code_text(code.bytes, code.size);
        article_lines[index] = ArticleLines{
            line_text({"\n Hai scelto il codice ", code_text, ", quanti ne vuoi?  "}),
            line_text({"\t\t\t\t\t\tOK INSERITO  ", code_text,
                       "\n\n ***ESEGUI NUOVO INSERIMENTO***\n\n"}),
        };
    }
}

std::int32_t add_line(std::int32_t index, std::int32_t line_count) {
    const Article& article = catalogue[index];
    const ArticleLines& lines = article_lines[index];
    write_line_text(lines.question);
    const IntRead quantity = read_int();
    if (quantity.status == ReadStatus::ended) {
        return line_count;
    }
    if (quantity.status == ReadStatus::not_a_number) {
        write_text("\n\n Richiesta non valida: la quantita' deve essere un numero intero\n");
        return line_count;
    }
    if (quantity.value > article.stock) {
        refuse_quantity(quantity.value, " superiore a magazzino di ", article.stock, "\n");
        return line_count;
    }
    if (!can_take_from_stock(index, quantity.value)) {
        refuse_quantity(quantity.value, " non accettata: il magazzino di ", article.stock,
                        " supererebbe il massimo\n");
        return line_count;
    }
    // A full list is refused only here, where the line would otherwise be accepted: up to this
    // point the dialogue is the ordinary one, so that a code and its quantity typed on one line
    // stay in step.
    if (line_count >= MAX_LIST_LINES) {
        write_text("\n\n Lista completa: al massimo ");
        write_int(MAX_LIST_LINES);
        write_text(" righe, batti 0 per chiudere la lista\n");
        return line_count;
    }
    room_list.line_codes[line_count] = article.code;
    room_list.line_quantities[line_count] = quantity.value;
    // The confirmation and the request for the next line are one text; taking the stock in
    // between them writes nothing, so it comes first.
    take_from_stock(index, quantity.value);
    write_line_text(lines.accepted);
    return line_count + 1;
}

namespace {

// Codes and quantities until code 0. Returns false when the input ended first.
bool take_lines() {
    for (;;) {
        write_text("\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->");
        const IntRead code = read_int();
        if (code.status == ReadStatus::ended) {
            return false;
        }
        if (code.status == ReadStatus::not_a_number) {
            write_text("\n\n\n   ERRORE nei dati, il codice deve essere un numero");
            continue;
        }
        if (code.value == 0) {
            return true;
        }
        if (code.value < 0) {
            continue;
        }
        const std::int32_t index = find_article(code.value);
        if (index < 0) {
            write_text("\n\n\n   ERRORE nei dati, il prodotto ");
            write_int(code.value);
            write_text(" non esiste");
            continue;
        }
        room_list.line_count = add_line(index, room_list.line_count);
        if (input_has_ended()) {
            return false;
        }
    }
}

} // namespace

void compose_room_list() {
    room_list.line_count = 0;
    write_text("\n***LISTA ESTRAVOLINE***\n"
               "\n\n dammi il nome della stanza (max 14 car)");
    if (read_word(room_list.room_name, sizeof room_list.room_name) == ReadStatus::ended) {
        return;
    }
    show_catalogue();
    write_text("\n\nStai preparando l'estravoline per la stanza:--> ");
    write_text(room_list.room_name);
    write_text("\n\n");
    if (!take_lines()) {
        return;
    }
    write_text("\n***FINE INSERIMENTO****\n"
               "\n\nHai inserito la stanza: --> ");
    write_text(room_list.room_name);
    print_room_report();
    // The first read takes what followed the final 0, normally the line feed that ended its
    // line; the second is the user's key.
    if (read_char().status == ReadStatus::ok) {
        (void)read_char();
    }
}
