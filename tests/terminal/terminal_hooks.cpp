// Preloaded into the program by the terminal tests: holds it right after one change of the
// terminal's settings, so that a test can send a signal at that very moment, or makes its
// reads of the terminal fail.
//
// ESTRAVOLINE_TEST_HOLD names what to do: "echo_off" holds after the first call that turns echo
// off, "echo_on" after the first that turns it back on; once that call is done, one byte is
// written to HOLD_REPORT_FD and the program waits for one byte on HOLD_RELEASE_FD.
// "read_error" makes every read of standard input fail with EIO while echo is off, as a read
// of a terminal that a background job has lost fails.
#include "hold_descriptors.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <termios.h>
#include <unistd.h>

namespace {

bool held = false;

} // namespace

// The C library's own declaration names its parameters with reserved names.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int tcsetattr(int fd, int actions, const termios* settings) {
    using Call = int (*)(int, int, const termios*);
    static const auto real = reinterpret_cast<Call>(dlsym(RTLD_NEXT, "tcsetattr"));
    const int result = real(fd, actions, settings);
    const char* hold = std::getenv("ESTRAVOLINE_TEST_HOLD");
    if (hold != nullptr && !held) {
        const bool echo = (settings->c_lflag & ECHO) != 0;
        if (std::strcmp(hold, echo ? "echo_on" : "echo_off") == 0) {
            held = true;
            // A test that gets no report, or cannot let go, fails on its own time limit.
            char byte = 'h';
            if (write(HOLD_REPORT_FD, &byte, 1) == 1) {
                const ssize_t released = read(HOLD_RELEASE_FD, &byte, 1);
                (void)released;
            }
        }
    }
    return result;
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" ssize_t read(int fd, void* buffer, size_t size) {
    using Call = ssize_t (*)(int, void*, size_t);
    static const auto real = reinterpret_cast<Call>(dlsym(RTLD_NEXT, "read"));
    const char* hold = std::getenv("ESTRAVOLINE_TEST_HOLD");
    termios now{};
    if (fd == STDIN_FILENO && hold != nullptr && std::strcmp(hold, "read_error") == 0 &&
        tcgetattr(fd, &now) == 0 && (now.c_lflag & ECHO) == 0) {
        errno = EIO;
        return -1;
    }
    return real(fd, buffer, size);
}
