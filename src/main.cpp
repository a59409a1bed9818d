// ESTRAVOLINE: furnishing lists for a room from a fixed catalogue, at the console.
#include "menu/menu.h"

int main() {
    return run_main_menu();
}
