// ESTRAVOLINE: furnishing lists for a room from a fixed catalogue, at the console.
#include "menu/menu.h"

int main(int argc, char** argv) {
    return run_program(argc, argv);
}
