// Console services on POSIX systems: plain read and write on the standard descriptors.
#include "console/platform.h"

#include <cerrno>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr char KEY_PROMPT[] = "Premere un tasto per continuare . . . ";

// write(2) until everything is out; false on a real error.
bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

std::size_t platform_read_input(char* buffer, std::size_t capacity, bool hide_typing) {
    // A secret typed at a terminal is not echoed; the line feed that ends it still is, so
    // the screen looks as it would with the answer blanked out.
    termios saved{};
    bool hidden = false;
    if (hide_typing && ::isatty(STDIN_FILENO) != 0 && ::tcgetattr(STDIN_FILENO, &saved) == 0) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        quiet.c_lflag |= ECHONL;
        hidden = ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet) == 0;
    }
    ssize_t got = 0;
    do {
        got = ::read(STDIN_FILENO, buffer, capacity);
    } while (got < 0 && errno == EINTR);
    if (hidden) {
        (void)::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    }
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

bool platform_write_output(const char* data, std::size_t size) {
    return write_all(STDOUT_FILENO, data, size);
}

void platform_write_error(const char* data, std::size_t size) {
    (void)write_all(STDERR_FILENO, data, size);
}

// There is no "pause" command here. At a terminal the program asks for a key and waits for
// one press, with the terminal switched to byte-at-a-time input without echo just for that
// wait; signals stay on, so Ctrl+C still ends the program. A pipe or a file has no key to
// give, so then nothing is written and nothing awaited.
void platform_wait_for_key() {
    if (::isatty(STDIN_FILENO) == 0) {
        return;
    }
    termios saved{};
    if (::tcgetattr(STDIN_FILENO, &saved) != 0) {
        return;
    }
    termios one_key = saved;
    one_key.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    one_key.c_cc[VMIN] = 1;
    one_key.c_cc[VTIME] = 0;

    (void)write_all(STDOUT_FILENO, KEY_PROMPT, sizeof KEY_PROMPT - 1);
    if (::tcsetattr(STDIN_FILENO, TCSANOW, &one_key) == 0) {
        char key = 0;
        while (::read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
        }
        (void)::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    }
    (void)write_all(STDOUT_FILENO, "\n", 1);
}
