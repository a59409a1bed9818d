// libFuzzer harness: arbitrary bytes as standard input to the whole dialogue, run in process and
// compared byte for byte with the plain model of the dialogue.
#include "console/console.h"
#include "estravoline_config.h"
#include "first_difference.h"
#include "menu/menu.h"
#include "plain_dialogue.h"
#include "scripted_console.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Says which check broke, with the input that broke it, then aborts, so that libFuzzer keeps
// the input.
[[noreturn]] void fail(std::string_view input, const std::string& what) {
    (void)std::fprintf(stderr, "dialogue_fuzzer: %s\ninput (%zu bytes): \"%s\"\n", what.c_str(),
                       input.size(), escaped(input).c_str());
    std::abort();
}

// The sizes of the reads that hand the input out, random but the same for the same input: most
// of a few bytes, so that the reader's refills fall everywhere, some of a whole line or more,
// and some as large as the input buffer or larger, so that the output fills its buffer between
// two reads, as with a file.
std::vector<std::size_t> read_sizes(std::string_view input) {
    std::uint64_t state = 14695981039346656037ULL; // FNV-1a of the input, the generator's seed
    for (const char c : input) {
        state = (state ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    std::vector<std::size_t> sizes;
    for (int read = 0; read < 16; ++read) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto draw = static_cast<std::size_t>(state >> 33U);
        constexpr std::size_t INPUT_BUFFER = std::size_t{64} * 1024;
        switch (draw % 8) {
        case 0:
        case 1:
            sizes.push_back(1 + draw % 300);
            break;
        case 2:
            sizes.push_back(draw % 16 == 2 ? 2 * INPUT_BUFFER : INPUT_BUFFER);
            break;
        default:
            sizes.push_back(1 + draw % 8);
            break;
        }
    }
    return sizes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const PlainRun expected = plain_dialogue(input, initial_password);
    // Every run starts from a fresh program, so that its result never depends on the inputs
    // before it.
    start_run(input);
    script_chunk_sizes(read_sizes(input));
    const int status = run_main_menu();
    if (status != 0) {
        fail(input, "the exit status is " + std::to_string(status) + ", not 0");
    }
    const std::string difference = first_difference(scripted_output(), expected.output);
    if (!difference.empty()) {
        fail(input, "the output is not the plain dialogue's: " + difference);
    }
    // It waits for a key exactly when it ended on choice 0, never when the input ran out.
    if ((scripted_key_waits() == 1) != expected.waited_for_key) {
        fail(input, expected.waited_for_key ? "it ended on choice 0 without waiting for a key"
                                            : "it waited for a key although the input had ended");
    }
    return 0;
}
