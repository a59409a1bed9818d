// Inputs that bring the dialogue to each state that it can change to, and inputs that then try
// each refusal and odd answer: for the tests that hold every pairing against the plain model,
// and for the fuzzer's seeds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An input with a name to tell it by.
struct NamedInput {
    std::string name;
    std::string input;
};

// Each change that the dialogue can make, typed from the first menu and ending back at the
// menu: the password changed (to 0, a negative number, the int32 limits, and back), stocks drawn
// to 0 and raised, to the int32 limit, a full list and one refused past full. password is the
// password in force at the start.
std::vector<NamedInput> changed_states(std::int32_t password);

// Typed at the menu after any state: each refusal at each prompt and each odd answer, a listing
// shown again after its stocks moved, and what follows the final 0 of a list on its own line
// before the key; each ends back at the menu. password is the one in force at the start.
std::vector<NamedInput> probes(std::int32_t password);

// Typed at the menu, each leaves the dialogue at one of its prompts: the menu itself, the
// maintenance password, the old and the new password, the room name, the code, the quantity
// and the key.
std::vector<NamedInput> prompts(std::int32_t password);

// What can stand as the very last bytes of the input at a prompt: a sign, a lone character, a
// part of a number, white space.
std::vector<NamedInput> last_bytes();
