// Writes what the plain model of the dialogue writes for the whole of standard input, with the
// build's password setting in force: the output that bench holds the program's against.
#include "estravoline_config.h"
#include "plain_dialogue.h"

#include <iostream>
#include <iterator>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    const std::string input{std::istreambuf_iterator<char>(std::cin),
                            std::istreambuf_iterator<char>()};
    std::cout << plain_dialogue(input, initial_password).output;
    return std::cout.good() ? 0 : 1;
}
