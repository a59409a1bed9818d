// Console services on POSIX systems: plain read and write on the standard descriptors.
#include "console/platform.h"

#include <cerrno>
#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr char KEY_PROMPT[] = "Premere un tasto per continuare . . . ";

// The signals that can come while the terminal is changed and would leave it so: Ctrl+C,
// Ctrl+\, kill and a closed terminal window end the program, Ctrl+Z stops it.
constexpr int HANDLED_SIGNALS[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP};
constexpr int HANDLED_COUNT = sizeof HANDLED_SIGNALS / sizeof HANDLED_SIGNALS[0];

// The terminal's settings while one read runs with settings of its own: the ones to give back
// and the ones the read needs. The signal handlers read them, so they are set before the
// handlers are put in force and not touched until the handlers are gone.
struct TerminalChange {
    termios saved;
    termios changed;
    struct sigaction previous[HANDLED_COUNT]; // what each handled signal did before
    bool handled[HANDLED_COUNT];              // false where it was ignored and stays so
};

TerminalChange change;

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

// Gives the terminal its saved settings back. SIGTTOU is held off meanwhile, so that this
// works also when the program has just been put in the background. Async-signal-safe.
void give_terminal_back() {
    sigset_t hold{};
    sigset_t before{};
    (void)::sigemptyset(&hold);
    (void)::sigaddset(&hold, SIGTTOU);
    (void)::sigprocmask(SIG_BLOCK, &hold, &before);
    (void)::tcsetattr(STDIN_FILENO, TCSANOW, &change.saved);
    (void)::sigprocmask(SIG_SETMASK, &before, nullptr);
}

// Puts handler in force for signal; a read it interrupts goes on. Async-signal-safe.
void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    (void)::sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    (void)::sigaction(signal, &action, nullptr);
}

// Lets signal take its default action now: ends or stops the program. Async-signal-safe.
void take_default_action(int signal) {
    handle(signal, SIG_DFL);
    sigset_t just_this{};
    (void)::sigemptyset(&just_this);
    (void)::sigaddset(&just_this, signal);
    (void)::sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
    (void)::raise(signal);
}

extern "C" void on_ending_signal(int signal) {
    give_terminal_back();
    take_default_action(signal); // does not come back: the program ends by this signal
}

// Ctrl+Z: the shell gets its terminal back while the program is stopped; once it goes on
// (fg), the read that was waiting gets its own settings again.
extern "C" void on_stop_signal(int signal) {
    const int saved_errno = errno;
    give_terminal_back();
    take_default_action(signal); // stops here until SIGCONT
    handle(signal, on_stop_signal);
    (void)::tcsetattr(STDIN_FILENO, TCSANOW, &change.changed);
    errno = saved_errno;
}

void put_previous_handlers_back() {
    for (int i = 0; i < HANDLED_COUNT; ++i) {
        if (change.handled[i]) {
            (void)::sigaction(HANDLED_SIGNALS[i], &change.previous[i], nullptr);
        }
    }
}

// Puts the changed settings in force for one read, with handlers that give the saved ones
// back on every way out. A signal that was ignored stays ignored. False when the terminal
// refused the change; nothing is then in force.
bool change_terminal() {
    for (int i = 0; i < HANDLED_COUNT; ++i) {
        const int signal = HANDLED_SIGNALS[i];
        (void)::sigaction(signal, nullptr, &change.previous[i]);
        change.handled[i] = change.previous[i].sa_handler != SIG_IGN;
        if (change.handled[i]) {
            handle(signal, signal == SIGTSTP ? on_stop_signal : on_ending_signal);
        }
    }
    if (::tcsetattr(STDIN_FILENO, TCSANOW, &change.changed) == 0) {
        return true;
    }
    put_previous_handlers_back();
    return false;
}

// Gives the saved settings back, then takes the handlers away again.
void restore_terminal() {
    (void)::tcsetattr(STDIN_FILENO, TCSANOW, &change.saved);
    put_previous_handlers_back();
}

// True when standard input is a terminal; then its settings are in change.saved and, as a
// start, in change.changed.
bool read_terminal_settings() {
    if (::isatty(STDIN_FILENO) == 0 || ::tcgetattr(STDIN_FILENO, &change.saved) != 0) {
        return false;
    }
    change.changed = change.saved;
    return true;
}

} // namespace

std::size_t platform_read_input(char* buffer, std::size_t capacity, bool hide_typing) {
    // A secret typed at a terminal is not echoed; the line feed that ends it still is, so
    // the screen looks as it would with the answer blanked out.
    bool hidden = false;
    if (hide_typing && read_terminal_settings()) {
        change.changed.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        change.changed.c_lflag |= ECHONL;
        hidden = change_terminal();
    }
    ssize_t got = 0;
    do {
        got = ::read(STDIN_FILENO, buffer, capacity);
    } while (got < 0 && errno == EINTR);
    if (hidden) {
        restore_terminal();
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
    if (!read_terminal_settings()) {
        return;
    }
    change.changed.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    change.changed.c_cc[VMIN] = 1;
    change.changed.c_cc[VTIME] = 0;

    // The terminal takes single keys before the prompt shows, so that a key pressed as soon as
    // the prompt is seen is neither echoed nor held back until Enter.
    const bool one_key = change_terminal();
    (void)write_all(STDOUT_FILENO, KEY_PROMPT, sizeof KEY_PROMPT - 1);
    if (one_key) {
        char key = 0;
        while (::read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
        }
        restore_terminal();
    }
    (void)write_all(STDOUT_FILENO, "\n", 1);
}
