// The main menu loop and the start-up reset.
#include "menu/menu.h"

#include "catalogue/catalogue.h"
#include "catalogue/listing.h"
#include "console/console.h"
#include "estravoline_config.h"
#include "roomlist/roomlist.h"

namespace {

// The menu's nine texts, one after the other, in a single write.
void write_menu() {
    write_text("\n\n _______________________________________________________\n"
               "\n\n\t\t ESTRAVOLINE"
               "\n\n _______________________________________________________\n"
               "\n\n\t\t Esprimi la scelta tra le opzioni seguenti"
               "\n\t\t Quando vuoi terminare batti uno 0 (zero)\n\n"
               "\n\t\t 1 - Componi una lista per una stanza tipo"
               "\n\t\t 2 - Manutenzione"
               "\n\t\t 3 - Cambio della Password"
               "\n\n\n\t\t 0 - esci dal sistema\n\n \t -->");
}

} // namespace

void reset_at_start() {
    article_count = CATALOGUE_SIZE;
    prepare_lookup();
    prepare_listing();
    prepare_line_texts();
    prepare_report();
    reset_room_list();
}

[[gnu::hot, gnu::noinline]] int run_main_menu() {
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
            write_text("\n ******** le scelte sono solo 0,1,2,3, ripetere");
            break;
        }
    }
    write_text("\n\n\n FINE DEL PROGRAMMA\n\n");
    if (chose_exit) {
        wait_for_key_at_end();
    }
    return finish_console();
}
