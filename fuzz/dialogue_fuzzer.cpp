// libFuzzer harness: arbitrary bytes as standard input to the whole dialogue, run in process.
#include "console/console.h"
#include "menu/menu.h"
#include "scripted_console.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view CLOSING_LINE = "\n\n\n FINE DEL PROGRAMMA\n\n";

bool ends_with_closing_line(const std::string& text) {
    return text.size() >= CLOSING_LINE.size() &&
           std::string_view(text).substr(text.size() - CLOSING_LINE.size()) == CLOSING_LINE;
}

// Says which check broke, then aborts, so that libFuzzer keeps the input.
[[noreturn]] void fail(const char* what) {
    (void)std::fprintf(stderr, "dialogue_fuzzer: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every run starts from a fresh program, so that its result never depends on the inputs
    // before it. Odd sizes are handed out a byte per read, to cross the reader's refills
    // everywhere.
    start_run(std::string_view(reinterpret_cast<const char*>(data), size),
              size % 2 == 1 ? 1 : size + 1);
    const int status = run_main_menu();
    // The run ends with status 0 and the closing line; it waits for a key exactly when it
    // ended on choice 0, never when the input ran out.
    if (status != 0) {
        fail("the exit status is not 0");
    }
    if (!ends_with_closing_line(scripted_output())) {
        fail("the output does not end with the closing line");
    }
    if (input_has_ended() == (scripted_key_waits() == 1)) {
        fail(input_has_ended() ? "it waited for a key although the input had ended"
                               : "it ended on choice 0 without waiting for a key");
    }
    return 0;
}
