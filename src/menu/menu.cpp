// The main menu loop and the start-up reset.
#include "menu/menu.h"

#include "catalogue/catalogue.h"
#include "console/console.h"
#include "console/writer.h"
#include "estravoline_config.h"
#include "roomlist/roomlist.h"

#include <string_view>

namespace {

// The menu's nine texts, in order.
constexpr std::string_view MENU_RULE =
    "\n\n _______________________________________________________\n";
constexpr std::string_view MENU_TITLE = "\n\n\t\t ESTRAVOLINE";
constexpr std::string_view MENU_ASK = "\n\n\t\t Esprimi la scelta tra le opzioni seguenti";
constexpr std::string_view MENU_END_HINT = "\n\t\t Quando vuoi terminare batti uno 0 (zero)\n\n";
constexpr std::string_view MENU_OPTION_1 = "\n\t\t 1 - Componi una lista per una stanza tipo";
constexpr std::string_view MENU_OPTION_2 = "\n\t\t 2 - Manutenzione";
constexpr std::string_view MENU_OPTION_3 = "\n\t\t 3 - Cambio della Password";
constexpr std::string_view MENU_OPTION_0 = "\n\n\n\t\t 0 - esci dal sistema\n\n \t -->";
constexpr std::string_view REFUSED_CHOICE = "\n ******** le scelte sono solo 0,1,2,3, ripetere";
constexpr std::string_view CLOSING_LINE = "\n\n\n FINE DEL PROGRAMMA\n\n";

// The nine texts in one step; the rule stands twice in the menu.
void write_menu() {
    print<MENU_RULE, MENU_TITLE, MENU_RULE, MENU_ASK, MENU_END_HINT, MENU_OPTION_1, MENU_OPTION_2,
          MENU_OPTION_3, MENU_OPTION_0>();
}

} // namespace

void reset_at_start() {
    reset_console();
    reset_catalogue();
    reset_room_list(); // its prepared texts come from the catalogue
}

int run_main_menu() {
    reset_at_start();
    std::int32_t current_password = initial_password;
    bool chose_exit = false;
    // Each option returns at once when the input ends, and then no answer can come any more:
    // the run ends as after choice 0, but with no key to wait for.
    while (!chose_exit && !input_has_ended()) {
        write_menu();
        const IntRead choice = read_int();
        if (choice.status == ReadStatus::ended) {
            break;
        }
        // An answer that is not a number is refused like a number that is no option.
        const int option = choice.status == ReadStatus::ok ? choice.value : -1;
        switch (option) {
        case 0:
            chose_exit = true;
            break;
        case 1:
            compose_room_list();
            break;
        case 2:
            ask_for_maintenance(current_password);
            break;
        case 3:
            current_password = change_password(current_password);
            break;
        default:
            print<REFUSED_CHOICE>();
            break;
        }
    }
    print<CLOSING_LINE>();
    if (chose_exit) {
        wait_for_key_at_end();
    }
    return finish_console();
}
