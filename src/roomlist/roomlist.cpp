// The room list dialogue: room name, codes and quantities, stock checks and draw-down.
#include "roomlist/roomlist.h"

#include "catalogue/catalogue.h"
#include "console/console.h"
#include "console/writer.h"

#include <string_view>

RoomList room_list;

namespace {

constexpr std::string_view LIST_TITLE = "\n***LISTA ESTRAVOLINE***\n";
constexpr std::string_view ROOM_PROMPT = "\n\n dammi il nome della stanza (max 14 car)";
constexpr std::string_view PREPARING = "\n\nStai preparando l'estravoline per la stanza:--> %s\n\n";
constexpr std::string_view CODE_PROMPT =
    "\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->";
constexpr std::string_view CODE_NOT_A_NUMBER =
    "\n\n\n   ERRORE nei dati, il codice deve essere un numero";
constexpr std::string_view NO_SUCH_PRODUCT = "\n\n\n   ERRORE nei dati, il prodotto %d non esiste";
constexpr std::string_view QUESTION = "\n Hai scelto il codice %d, quanti ne vuoi?  ";
constexpr std::string_view QUANTITY_NOT_A_NUMBER =
    "\n\n Richiesta non valida: la quantita' deve essere un numero intero\n";
constexpr std::string_view ABOVE_STOCK = "\n\n Richiesta di  %d superiore a magazzino di %d\n";
constexpr std::string_view STOCK_OUT_OF_RANGE =
    "\n\n Richiesta di  %d non accettata: il magazzino di %d supererebbe il massimo\n";
constexpr std::string_view LIST_FULL =
    "\n\n Lista completa: al massimo %d righe, batti 0 per chiudere la lista\n";
constexpr std::string_view ACCEPTED = "\t\t\t\t\t\tOK INSERITO  %d";
constexpr std::string_view NEXT_LINE = "\n\n ***ESEGUI NUOVO INSERIMENTO***\n\n";
constexpr std::string_view END_OF_LIST = "\n***FINE INSERIMENTO****\n";
constexpr std::string_view ROOM_ENTERED = "\n\nHai inserito la stanza: --> %s";

// Each article's quantity question, and its confirmation with what always follows it, prepared
// with its code (bench/NOTES.md).
auto prepare_question(const Article& article) {
    return prepare<QUESTION>(article.code);
}
auto prepare_accepted(const Article& article) {
    return prepare<ACCEPTED, NEXT_LINE, CODE_PROMPT>(article.code);
}

struct ArticleLines {
    decltype(prepare_question(Article{})) question;
    decltype(prepare_accepted(Article{})) accepted;
};

ArticleLines article_lines[CATALOGUE_SIZE];

} // namespace

void reset_room_list() {
    room_list = RoomList{};
    for (std::int32_t index = 0; index < CATALOGUE_SIZE; ++index) {
        article_lines[index] =
            ArticleLines{prepare_question(catalogue[index]), prepare_accepted(catalogue[index])};
    }
    prepare_report_rows();
}

std::int32_t add_line(std::int32_t index, std::int32_t line_count) {
    const Article& article = catalogue[index];
    const ArticleLines& lines = article_lines[index];
    print_prepared(lines.question);
    const IntRead quantity = read_int();
    if (quantity.status == ReadStatus::ended) {
        return line_count;
    }
    if (quantity.status == ReadStatus::not_a_number) {
        print<QUANTITY_NOT_A_NUMBER>();
        return line_count;
    }
    if (quantity.value > article.stock) {
        print<ABOVE_STOCK>(quantity.value, article.stock);
        return line_count;
    }
    if (!can_take_from_stock(index, quantity.value)) {
        print<STOCK_OUT_OF_RANGE>(quantity.value, article.stock);
        return line_count;
    }
    // A full list is refused only here, where the line would otherwise be accepted: up to this
    // point the dialogue is the ordinary one, so that a code and its quantity typed on one line
    // stay in step.
    if (line_count >= MAX_LIST_LINES) {
        print<LIST_FULL>(MAX_LIST_LINES);
        return line_count;
    }
    room_list.line_codes[line_count] = article.code;
    room_list.line_quantities[line_count] = quantity.value;
    take_from_stock(index, quantity.value);
    // The request for a new line and the code prompt go out with the confirmation, and the
    // code loop does not write the prompt again.
    print_prepared(lines.accepted);
    return line_count + 1;
}

namespace {

// Codes and quantities until code 0. Returns false when the input ended first.
bool take_lines() {
    for (bool prompted = false;;) {
        if (!prompted) {
            print<CODE_PROMPT>();
        }
        prompted = false;
        const IntRead code = read_int();
        if (code.status == ReadStatus::ended) {
            return false;
        }
        if (code.status == ReadStatus::not_a_number) {
            print<CODE_NOT_A_NUMBER>();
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
            print<NO_SUCH_PRODUCT>(code.value);
            continue;
        }
        const std::int32_t lines_before = room_list.line_count;
        room_list.line_count = add_line(index, lines_before);
        prompted = room_list.line_count != lines_before; // an accepted line asks for the next
        if (input_has_ended()) {
            return false;
        }
    }
}

} // namespace

void compose_room_list() {
    room_list.line_count = 0;
    print<LIST_TITLE, ROOM_PROMPT>();
    if (read_word(room_list.room_name, sizeof room_list.room_name, ROOM_NAME_MAX) ==
        ReadStatus::ended) {
        return;
    }
    show_catalogue();
    print<PREPARING>(room_list.room_name);
    if (!take_lines()) {
        return;
    }
    print<END_OF_LIST, ROOM_ENTERED>(room_list.room_name);
    print_room_report();
    // The first read takes what followed the final 0, normally the line feed that ended its
    // line; the second is the user's key.
    if (read_char().status == ReadStatus::ok) {
        (void)read_char();
    }
}
