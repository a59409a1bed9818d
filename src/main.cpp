// ESTRAVOLINE: furnishing lists for a room from a fixed catalogue, at the console.
#include "menu/menu.h"

[[gnu::hot]] int main(int argc, char** argv) {
    if (argc > 1) {
        const int status = run_command_line(argc, argv);
        if (status != NO_OPTION) {
            return status;
        }
    }
    return run_main_menu();
}
