// The room list dialogue: room name, codes and quantities, stock checks and draw-down.
#include "roomlist/roomlist.h"

#include "catalogue/catalogue.h"
#include "console/console.h"
#include "console/text_format.h"
#include "console/writer.h"

#include <string_view>

RoomList room_list;

void reset_room_list() {
    room_list = RoomList{};
}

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

// The quantity question and the confirmation of each article, put together once from their
// formats with its code, so that each is written in one copy (bench/NOTES.md).
using QuestionText = TextSlot<format_room(QUESTION, {INT32_TEXT})>;
using AcceptedText = TextSlot<format_room(ACCEPTED, {INT32_TEXT})>;

struct ArticleLines {
    QuestionText question;
    AcceptedText accepted;
};

ArticleLines article_lines[CATALOGUE_SIZE];

} // namespace

// Cold, though it runs once: see bench/NOTES.md.
[[gnu::cold]] void prepare_line_texts() {
    for (std::int32_t index = 0; index < CATALOGUE_SIZE; ++index) {
        const std::int32_t code = catalogue[index].code;
        article_lines[index] =
            ArticleLines{format_slot<QuestionText>(QUESTION, 0, 1, {number_value(code)}),
                         format_slot<AcceptedText>(ACCEPTED, 0, 1, {number_value(code)})};
    }
}

std::int32_t add_line(std::int32_t index, std::int32_t line_count) {
    const Article& article = catalogue[index];
    const ArticleLines& lines = article_lines[index];
    write_text(lines.question);
    const IntRead quantity = read_int();
    if (quantity.status == ReadStatus::ended) {
        return line_count;
    }
    if (quantity.status == ReadStatus::not_a_number) {
        write_text(QUANTITY_NOT_A_NUMBER);
        return line_count;
    }
    if (quantity.value > article.stock) {
        write_format<ABOVE_STOCK>(quantity.value, article.stock);
        return line_count;
    }
    if (!can_take_from_stock(index, quantity.value)) {
        write_format<STOCK_OUT_OF_RANGE>(quantity.value, article.stock);
        return line_count;
    }
    // A full list is refused only here, where the line would otherwise be accepted: up to this
    // point the dialogue is the ordinary one, so that a code and its quantity typed on one line
    // stay in step.
    if (line_count >= MAX_LIST_LINES) {
        write_format<LIST_FULL>(MAX_LIST_LINES);
        return line_count;
    }
    room_list.line_codes[line_count] = article.code;
    room_list.line_quantities[line_count] = quantity.value;
    room_list.line_articles[line_count] = index;
    write_text(lines.accepted);
    take_from_stock(index, quantity.value);
    // The code prompt always follows: both go out in one copy, and the code loop does not write
    // the prompt again.
    write_text(JOINED<NEXT_LINE, CODE_PROMPT>);
    return line_count + 1;
}

namespace {

// Codes and quantities until code 0. Returns false when the input ended first.
bool take_lines() {
    for (bool prompted = false;;) {
        if (!prompted) {
            write_text(CODE_PROMPT);
        }
        prompted = false;
        const IntRead code = read_int();
        if (code.status == ReadStatus::ended) {
            return false;
        }
        if (code.status == ReadStatus::not_a_number) {
            write_text(CODE_NOT_A_NUMBER);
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
            write_format<NO_SUCH_PRODUCT>(code.value);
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

[[gnu::hot]] void compose_room_list() {
    room_list.line_count = 0;
    write_text(JOINED<LIST_TITLE, ROOM_PROMPT>);
    if (read_word(room_list.room_name, sizeof room_list.room_name) == ReadStatus::ended) {
        return;
    }
    show_catalogue();
    write_format<PREPARING>(room_list.room_name);
    if (!take_lines()) {
        return;
    }
    write_text(END_OF_LIST);
    write_format<ROOM_ENTERED>(room_list.room_name);
    print_room_report();
    // The first read takes what followed the final 0, normally the line feed that ended its
    // line; the second is the user's key.
    if (read_char().status == ReadStatus::ok) {
        (void)read_char();
    }
}
