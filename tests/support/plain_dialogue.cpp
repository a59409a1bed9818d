// The plain model of the dialogue: printf for every text, the catalogue walked from the top,
// a list of the program's size, and answers read a byte at a time.
#include "plain_dialogue.h"

#include "catalogue/catalogue.h"
#include "roomlist/roomlist.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// The list's slots and a room name's characters, the program's limits.
constexpr int LIST_SLOTS = MAX_LIST_LINES;
constexpr std::size_t NAME_MOST = ROOM_NAME_MAX;
const std::string RULE(79, '-');

// The catalogue as the program starts, copied before any test can change a stock: when the
// tests' own statics are made, the program's reset fills the catalogue, and that is copied.
const std::vector<Article> STARTING_CATALOGUE = [] {
    reset_catalogue();
    return std::vector<Article>(std::begin(catalogue), std::end(catalogue));
}();

// What printf writes for format and the values, however long.
template <typename... Values> std::string text(const char* format, Values... values) {
    const int size = std::snprintf(nullptr, 0, format, values...);
    std::string made(static_cast<std::size_t>(size) + 1, '\0');
    (void)std::snprintf(made.data(), made.size(), format, values...);
    made.pop_back();
    return made;
}

// The input and how far the answers have read it.
struct Input {
    std::string_view bytes;
    std::size_t next = 0;
    bool ended = false; // a read found nothing more: no answer can come any more

    // The next byte, 0 to 255, still unread; -1 at the end.
    int peek() const {
        return next < bytes.size() ? static_cast<unsigned char>(bytes[next]) : -1;
    }
};

bool is_space(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

enum class Got { ok, not_a_number, ended };

struct Number {
    Got got;
    std::int32_t value;
};

// An answer that is not a number, or one outside the int32 range: the rest of its line goes
// with it, the line feed included.
Number refuse(Input& in) {
    while (in.peek() >= 0) {
        const int c = in.peek();
        ++in.next;
        if (c == '\n') {
            break;
        }
    }
    return {Got::not_a_number, 0};
}

Number read_int(Input& in) {
    while (is_space(in.peek())) {
        ++in.next;
    }
    if (in.peek() < 0) {
        in.ended = true;
        return {Got::ended, 0};
    }
    const bool negative = in.peek() == '-';
    if (in.peek() == '+' || in.peek() == '-') {
        ++in.next;
    }
    if (!is_digit(in.peek())) {
        return refuse(in);
    }
    // Every digit is taken, however many; beyond the range the value stops growing.
    constexpr std::int64_t BEYOND = std::int64_t{1} << 40;
    std::int64_t magnitude = 0;
    while (is_digit(in.peek())) {
        magnitude = std::min(magnitude * 10 + (in.peek() - '0'), BEYOND);
        ++in.next;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return refuse(in);
    }
    return {Got::ok, static_cast<std::int32_t>(value)};
}

// How many bytes the UTF-8 character that begins with lead has: 1 for a byte that begins none.
std::size_t utf8_length(int lead) {
    if (lead < 0xC2 || lead > 0xF4) {
        return 1;
    }
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

bool is_continuation(int c) {
    return (c & 0xC0) == 0x80;
}

// A word up to the next white space; a longer one than a room name holds keeps its first
// NAME_MOST characters: a UTF-8 character (its lead byte and the continuation bytes after it
// that it takes) counts as one, and so does any other byte. Gives ended at the end of the input.
Got read_word(Input& in, std::string& word) {
    word.clear();
    while (is_space(in.peek())) {
        ++in.next;
    }
    if (in.peek() < 0) {
        in.ended = true;
        return Got::ended;
    }
    std::size_t characters = 0;
    std::size_t owed = 0; // continuation bytes that the last character still takes
    while (in.peek() >= 0 && !is_space(in.peek())) {
        const int c = in.peek();
        ++in.next;
        if (owed > 0 && is_continuation(c)) {
            --owed;
        } else {
            owed = utf8_length(c) - 1;
            ++characters;
        }
        if (characters <= NAME_MOST) {
            word += static_cast<char>(c);
        }
    }
    return Got::ok;
}

// The next byte, a carriage return and its line feed as one line feed. False at the end.
bool read_char(Input& in) {
    if (in.peek() < 0) {
        in.ended = true;
        return false;
    }
    const int c = in.peek();
    ++in.next;
    if (c == '\r' && in.peek() == '\n') {
        ++in.next;
    }
    return true;
}

std::int32_t mon_in_hundredths(const Article& article) {
    return static_cast<std::int32_t>(std::lround(article.mon * 100.0));
}

// The index of the first article with code, walking the catalogue from the top; -1 for none.
int find(std::int32_t code) {
    for (std::size_t index = 0; index < STARTING_CATALOGUE.size(); ++index) {
        if (STARTING_CATALOGUE[index].code == code) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// A room name as the program writes it: as a C string, up to a zero byte.
std::string shown_name(const std::string& name) {
    return name.substr(0, name.find('\0'));
}

struct Dialogue {
    Input in;
    std::string out;
    std::int32_t password = 0;
    std::vector<std::int32_t> stock = starting_stocks();
    std::vector<std::vector<std::int32_t>> listings;
    std::string room;
    std::int32_t codes[LIST_SLOTS] = {};
    std::int32_t quantities[LIST_SLOTS] = {};
    int lines = 0;

    void menu() {
        out += "\n\n _______________________________________________________\n";
        out += "\n\n\t\t ESTRAVOLINE";
        out += "\n\n _______________________________________________________\n";
        out += "\n\n\t\t Esprimi la scelta tra le opzioni seguenti";
        out += "\n\t\t Quando vuoi terminare batti uno 0 (zero)\n\n";
        out += "\n\t\t 1 - Componi una lista per una stanza tipo";
        out += "\n\t\t 2 - Manutenzione";
        out += "\n\t\t 3 - Cambio della Password";
        out += plain::MENU_LAST_LINE;
    }

    void maintenance() {
        out += plain::PASSWORD_PROMPT;
        const Number answer = read_int(in);
        if (answer.got == Got::ended) {
            return;
        }
        if (answer.got == Got::ok && answer.value == password) {
            out += plain::MAINTENANCE;
        } else {
            out += plain::WRONG_PASSWORD;
        }
    }

    void change_password() {
        out += plain::OLD_PASSWORD_PROMPT;
        const Number old_password = read_int(in);
        if (old_password.got == Got::ended) {
            return;
        }
        if (old_password.got != Got::ok || old_password.value != password) {
            out += "\n\n ************ passw ERRATA, non cambiata";
            return;
        }
        out += plain::NEW_PASSWORD_PROMPT;
        const Number new_password = read_int(in);
        if (new_password.got == Got::ended) {
            return;
        }
        if (new_password.got == Got::not_a_number) {
            out += "\n\n\t ************ password non valida, non cambiata";
            return;
        }
        if (new_password.value == password) {
            out += "\n\n\t ************ password uguale alla precedente, non cambiata";
        } else {
            out += plain::PASSWORD_CHANGED;
        }
        password = new_password.value;
    }

    void add_line(int index) {
        const Article& article = STARTING_CATALOGUE[static_cast<std::size_t>(index)];
        std::int32_t& left = stock[static_cast<std::size_t>(index)];
        out += text(plain::QUESTION, article.code);
        const Number quantity = read_int(in);
        if (quantity.got == Got::ended) {
            return;
        }
        if (quantity.got == Got::not_a_number) {
            out += "\n\n Richiesta non valida: la quantita' deve essere un numero intero\n";
            return;
        }
        if (quantity.value > left) {
            out += text(plain::ABOVE_STOCK, quantity.value, left);
            return;
        }
        const std::int64_t after = std::int64_t{left} - quantity.value;
        if (after > std::numeric_limits<std::int32_t>::max()) {
            out += text("\n\n Richiesta di  %d non accettata: il magazzino di %d supererebbe il "
                        "massimo\n",
                        quantity.value, left);
            return;
        }
        if (lines == LIST_SLOTS) {
            out += text("\n\n Lista completa: al massimo %d righe, batti 0 per chiudere la lista\n",
                        LIST_SLOTS);
            return;
        }
        codes[lines] = article.code;
        quantities[lines] = quantity.value;
        ++lines;
        left = static_cast<std::int32_t>(after);
        out += text("\t\t\t\t\t\tOK INSERITO  %d", article.code);
        out += "\n\n ***ESEGUI NUOVO INSERIMENTO***\n\n";
    }

    // Codes and quantities until code 0; false when the input ended first.
    bool take_lines() {
        for (;;) {
            out += plain::CODE_PROMPT;
            const Number code = read_int(in);
            if (code.got == Got::ended) {
                return false;
            }
            if (code.got == Got::not_a_number) {
                out += "\n\n\n   ERRORE nei dati, il codice deve essere un numero";
                continue;
            }
            if (code.value == 0) {
                return true;
            }
            if (code.value < 0) {
                continue;
            }
            const int index = find(code.value);
            if (index < 0) {
                out += text("\n\n\n   ERRORE nei dati, il prodotto %d non esiste", code.value);
                continue;
            }
            add_line(index);
            if (in.ended) {
                return false;
            }
        }
    }

    void report() {
        out += text(plain::LINE_COUNT, lines);
        out += "\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome\n";
        out += RULE;
        long long total_weight = 0;
        long long total_cost = 0;
        for (int line = 0; line < lines; ++line) {
            const Article& article =
                STARTING_CATALOGUE[static_cast<std::size_t>(find(codes[line]))];
            const long long weight = static_cast<long long>(article.weight) * quantities[line];
            const long long cost = static_cast<long long>(article.cost) * quantities[line];
            total_weight += weight;
            total_cost += cost;
            out += text("\n%d\t%d\t%c\t%s\t%s\t%lld\t%lld\t%d\t%s", codes[line], quantities[line],
                        article.colour, article.series, article.material, weight, cost,
                        mon_in_hundredths(article), article.name);
        }
        out += "\n";
        out += RULE;
        out += text(plain::TOTALS, total_weight, total_cost);
        out += RULE;
        out += plain::ASK_FOR_A_KEY;
    }

    void compose_room_list() {
        lines = 0;
        out += "\n***LISTA ESTRAVOLINE***\n";
        out += plain::ROOM_PROMPT;
        if (read_word(in, room) == Got::ended) {
            return;
        }
        out += plain_listing(stock);
        listings.push_back(stock);
        out += text("\n\nStai preparando l'estravoline per la stanza:--> %s\n\n",
                    shown_name(room).c_str());
        if (!take_lines()) {
            return;
        }
        out += "\n***FINE INSERIMENTO****\n";
        out += text("\n\nHai inserito la stanza: --> %s", shown_name(room).c_str());
        report();
        if (read_char(in)) {
            (void)read_char(in);
        }
    }

    PlainRun run() {
        bool chose_exit = false;
        while (!chose_exit && !in.ended) {
            menu();
            const Number choice = read_int(in);
            if (choice.got == Got::ended) {
                break;
            }
            switch (choice.got == Got::ok ? choice.value : -1) {
            case 0:
                chose_exit = true;
                break;
            case 1:
                compose_room_list();
                break;
            case 2:
                maintenance();
                break;
            case 3:
                change_password();
                break;
            default:
                out += plain::REFUSED_CHOICE;
                break;
            }
        }
        out += plain::CLOSING_LINE;
        return {out, chose_exit, listings};
    }
};

// UTF-8 for a code point.
std::string utf8_of(std::uint32_t code_point) {
    std::string bytes;
    if (code_point < 0x80) {
        bytes += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        bytes += static_cast<char>(0xC0 | (code_point >> 6U));
        bytes += static_cast<char>(0x80 | (code_point & 0x3FU));
    } else if (code_point < 0x10000) {
        bytes += static_cast<char>(0xE0 | (code_point >> 12U));
        bytes += static_cast<char>(0x80 | ((code_point >> 6U) & 0x3FU));
        bytes += static_cast<char>(0x80 | (code_point & 0x3FU));
    } else {
        bytes += static_cast<char>(0xF0 | (code_point >> 18U));
        bytes += static_cast<char>(0x80 | ((code_point >> 12U) & 0x3FU));
        bytes += static_cast<char>(0x80 | ((code_point >> 6U) & 0x3FU));
        bytes += static_cast<char>(0x80 | (code_point & 0x3FU));
    }
    return bytes;
}

// The answers as the dialogue reads them: a UTF-8 byte-order mark at the start dropped, and
// after a UTF-16 one the rest as UTF-8, each code unit that forms no character as U+FFFD.
std::string answers_of(std::string_view input) {
    const auto byte = [&](std::size_t at) {
        return std::uint32_t{static_cast<unsigned char>(input[at])};
    };
    if (input.substr(0, 3) == "\xEF\xBB\xBF") {
        return std::string(input.substr(3));
    }
    if (input.substr(0, 2) != "\xFF\xFE" && input.substr(0, 2) != "\xFE\xFF") {
        return std::string(input);
    }
    const bool big_endian = byte(0) == 0xFE;
    std::vector<std::uint32_t> units;
    for (std::size_t at = 2; at + 1 < input.size(); at += 2) {
        units.push_back(big_endian ? (byte(at) << 8U) | byte(at + 1)
                                   : (byte(at + 1) << 8U) | byte(at));
    }
    std::string answers;
    for (std::size_t k = 0; k < units.size(); ++k) {
        const std::uint32_t unit = units[k];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low_follows =
            k + 1 < units.size() && units[k + 1] >= 0xDC00 && units[k + 1] <= 0xDFFF;
        if (high && low_follows) {
            answers += utf8_of(0x10000 + ((unit - 0xD800) << 10U) + (units[k + 1] - 0xDC00));
            ++k;
        } else {
            answers += utf8_of(unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
        }
    }
    if (input.size() % 2 == 1) { // a byte left over
        answers += utf8_of(0xFFFD);
    }
    return answers;
}

} // namespace

PlainRun plain_dialogue(std::string_view input, std::int32_t password) {
    const std::string answers = answers_of(input);
    Dialogue dialogue;
    dialogue.in.bytes = answers;
    dialogue.password = password;
    return dialogue.run();
}

std::string plain_listing(const std::vector<std::int32_t>& stocks) {
    std::string listing = "\n\n\n Articoli disponibili:\n";
    listing += "\nCod.\tCol  Serie\tMat\tPeso\tCosto\tMon\tQTY\tNome\n";
    listing += RULE;
    for (std::size_t index = 0; index < STARTING_CATALOGUE.size(); ++index) {
        const Article& article = STARTING_CATALOGUE[index];
        listing += text("\n%d\t%c    %s\t%s\t%4d\t%3d\t%3d\t%3d\t%s", article.code, article.colour,
                        article.series, article.material, article.weight, article.cost,
                        mon_in_hundredths(article), stocks[index], article.name);
    }
    return listing;
}

std::vector<std::int32_t> starting_stocks() {
    std::vector<std::int32_t> stocks;
    stocks.reserve(STARTING_CATALOGUE.size());
    for (const Article& article : STARTING_CATALOGUE) {
        stocks.push_back(article.stock);
    }
    return stocks;
}
