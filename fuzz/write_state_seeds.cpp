// Writes the fuzzer's seeds that start from each state the dialogue can change to: every
// change of state followed by every probe, one file each, into the folder given.
#include "dialogue_states.h"
#include "estravoline_config.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        (void)std::fprintf(stderr, "usage: write_state_seeds FOLDER\n");
        return 2;
    }
    int count = 0;
    for (const NamedInput& state : changed_states(initial_password)) {
        for (const NamedInput& probe : probes(initial_password)) {
            const std::string path = std::string(argv[1]) + "/state_" + std::to_string(count++);
            std::ofstream seed(path, std::ios::binary);
            seed << state.input << probe.input << "0\n";
            if (!seed.flush()) {
                (void)std::fprintf(stderr, "write_state_seeds: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    }
    return 0;
}
