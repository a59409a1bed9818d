// The program's entry: the main menu loop, the start-up reset and the maintenance password.
#pragma once

#include <cstdint>

// What run_command_line gives when no option has acted: the dialogue runs.
constexpr int NO_OPTION = -1;

// A command line with arguments, argv[0] the program's name and argc at least 2: where an
// option acts, it writes its text to standard output and the result is 0; otherwise the result
// is NO_OPTION.
int run_command_line(int argc, const char* const* argv);

// Runs the whole program: the reset, then the menu until choice 0 or the end of input, which
// both end it with the closing line. Returns the exit status: 0, or 1 when standard input
// could not be read, which is then told on standard error. An answer that is not a menu
// choice is refused and the menu comes again.
int run_main_menu();

// Puts all of the program's state back as at its start, before the first menu: the console's
// buffers, the catalogue and its stock, the list, and the texts prepared from them.
void reset_at_start();

// The maintenance dialogue of menu choice 2: asks for the password and enters maintenance
// when the answer equals current_password. A wrong answer, or one that is not a number, is
// refused without showing either number; at the end of input it returns without a word.
// Nothing changes.
void ask_for_maintenance(std::int32_t current_password);

// Writes the maintenance header; reads and changes nothing.
void enter_maintenance();

// Menu choice 3: asks for the password in force, then the new one, and returns the password
// in force afterwards. A wrong old password, a new one equal to it, an answer that is not a
// number and the end of input all leave it unchanged.
std::int32_t change_password(std::int32_t current_password);
