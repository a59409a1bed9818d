// Reads of a console that the test plays through the console's calls: a read that Ctrl+C cut
// short is no end of the input but a wait for the control handler, UTF-16 comes out as UTF-8
// also where a surrogate pair is split between two reads, and Ctrl+Z then Enter is the end.
#include "console/console_calls_win32.h"
#include "console/platform.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One read of the played console: the units it gives, and the error that it leaves behind.
struct PlayedRead {
    std::wstring units;
    DWORD error;
};

std::vector<PlayedRead> played;
std::size_t next_read = 0;
DWORD last_error = 0;
int waits = 0;

BOOL WINAPI played_mode(HANDLE /*console*/, LPDWORD mode) {
    *mode = ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT;
    return TRUE;
}

BOOL WINAPI played_read(HANDLE /*console*/, LPVOID buffer, DWORD most, LPDWORD got,
                        LPVOID /*control*/) {
    if (next_read == played.size()) {
        *got = 0;
        last_error = 0;
        return TRUE;
    }
    const PlayedRead& read = played[next_read++];
    const auto count = static_cast<DWORD>(std::min<std::size_t>(most, read.units.size()));
    std::memcpy(buffer, read.units.data(), count * sizeof(wchar_t));
    *got = count;
    last_error = read.error;
    return TRUE;
}

DWORD WINAPI played_last_error() {
    return last_error;
}

VOID WINAPI played_sleep(DWORD /*milliseconds*/) {
    ++waits;
}

int failures = 0;

// Reads once and compares what came with expected and the waits for the control handler.
void expect_read(const std::vector<PlayedRead>& reads, const std::string& expected, int waited,
                 const char* what) {
    played = reads;
    next_read = 0;
    waits = 0;
    char buffer[256];
    const InputRead got = platform_read_input(buffer, sizeof buffer);
    if (std::string(buffer, got.size) != expected || got.error != 0 || waits != waited) {
        std::printf("FAILED: %s: %zu bytes, error %d, %d waits for the control handler\n", what,
                    got.size, got.error, waits);
        ++failures;
    }
}

} // namespace

int main() {
    console_calls = {played_mode, played_read, played_last_error, played_sleep};
    // Ctrl+C: nothing read and ERROR_OPERATION_ABORTED. The read waits for the handler, whose
    // default action ends the program; where it does not, the read goes on.
    expect_read({{L"", ERROR_OPERATION_ABORTED}, {L"7\r\n", 0}}, "7\r\n", 1,
                "a read that Ctrl+C cut");
    expect_read({{L"caff\u00e8\r\n", 0}}, "caff\xc3\xa8\r\n", 0, "a letter with an accent");
    expect_read({{L"x\xD83D", 0}}, "x", 0, "a high surrogate at a read's end");
    expect_read({{L"\xDE00\r\n", 0}}, "\xf0\x9f\x98\x80\r\n", 0, "its low surrogate after it");
    expect_read({{L"\x1a\r\n", 0}}, "", 0, "Ctrl+Z and Enter");
    expect_read({{L"8\r\n", 0}}, "", 0, "a read after the end");
    if (failures == 0) {
        std::printf("every read of the played console as expected\n");
    }
    return failures == 0 ? 0 : 1;
}
