// Console services on POSIX systems: the standard descriptors, and the terminal's settings
// changed for a hidden password and for the key wait, and given back on every way out.
#include "console/platform.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr std::string_view KEY_PROMPT = "Premere un tasto per continuare . . . ";

// The catchable signals whose default action ends the program: at a changed terminal each
// gives the terminal back before it takes its course. The real-time signals, whose numbers
// are known only when the program runs, are added to them.
constexpr int ENDING_SIGNALS[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS, SIGFPE,    SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGSYS, SIGVTALRM, SIGPROF,
#ifdef __linux__
    SIGSTKFLT, SIGPOLL, SIGPWR,
#endif
};
// The signals whose default action stops the program: Ctrl+Z, and a background read or write.
constexpr int STOPPING_SIGNALS[] = {SIGTSTP, SIGTTIN, SIGTTOU};

// What each signal did before a read with the terminal's settings changed. The handlers only
// note a signal; everything else, giving the settings back among it, happens on the read's own
// path with the signals held off, so that no signal can change the terminal again once the
// read has given it back.
struct SignalActions {
    struct sigaction previous[NSIG];
    bool caught[NSIG]; // a handler of the read's is in force; false where ignored, as it stays
};

SignalActions actions;
volatile std::sig_atomic_t noted[NSIG]; // the signals that came while the read waited

extern "C" void note_signal(int signal) {
    noted[signal] = 1;
}

// Calls visit for every signal that a changed terminal watches for.
template <typename Visit> void for_each_watched_signal(Visit visit) {
    for (const int signal : ENDING_SIGNALS) {
        visit(signal);
    }
    for (const int signal : STOPPING_SIGNALS) {
        visit(signal);
    }
#if defined(SIGRTMIN) && defined(SIGRTMAX)
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
        visit(signal);
    }
#endif
}

// Waits until fd is ready for events; false when poll itself fails.
bool wait_until_ready(int fd, short events) {
    pollfd ready{fd, events, 0};
    for (;;) {
        if (::poll(&ready, 1, -1) >= 0) {
            return true;
        }
        if (errno != EINTR && errno != EAGAIN) {
            return false;
        }
    }
}

bool would_wait(const InputRead& got) {
    return got.error == EAGAIN || got.error == EWOULDBLOCK;
}

// One read(2) that does not wait where the descriptor is in non-blocking mode: then it gives
// EAGAIN or EWOULDBLOCK as its error. A signal means read again.
InputRead try_read(int fd, char* buffer, std::size_t capacity) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, capacity);
        if (got >= 0) {
            return InputRead{static_cast<std::size_t>(got), 0};
        }
        if (errno != EINTR) {
            return InputRead{0, errno};
        }
    }
}

// One read(2): a descriptor in non-blocking mode is waited for and read again.
InputRead read_once(int fd, char* buffer, std::size_t capacity) {
    for (;;) {
        const InputRead got = try_read(fd, buffer, capacity);
        if (!would_wait(got) || !wait_until_ready(fd, POLLIN)) {
            return got;
        }
    }
}

// write(2) until everything is out; false on a real error.
bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written >= 0) {
            data += written;
            size -= static_cast<std::size_t>(written);
            continue;
        }
        if (errno == EINTR) {
            continue;
        }
        if ((errno != EAGAIN && errno != EWOULDBLOCK) || !wait_until_ready(fd, POLLOUT)) {
            return false;
        }
    }
    return true;
}

// Holds off every watched signal, then puts the read's handler in force for each one that is
// not ignored. Returns the signal mask as it was before.
sigset_t catch_signals() {
    sigset_t watched{};
    (void)::sigemptyset(&watched);
    for_each_watched_signal([&](int signal) { (void)::sigaddset(&watched, signal); });
    sigset_t before{};
    (void)::sigprocmask(SIG_BLOCK, &watched, &before);
    for_each_watched_signal([](int signal) {
        noted[signal] = 0;
        actions.caught[signal] = false;
        // Signals that the C library keeps for itself are refused here, and left alone.
        if (::sigaction(signal, nullptr, &actions.previous[signal]) != 0 ||
            actions.previous[signal].sa_handler == SIG_IGN) {
            return;
        }
        struct sigaction action {};
        action.sa_handler = note_signal;
        (void)::sigemptyset(&action.sa_mask);
        action.sa_flags = 0; // no SA_RESTART: the signal ends the wait
        actions.caught[signal] = ::sigaction(signal, &action, nullptr) == 0;
    });
    return before;
}

// Puts back what each signal did before, then the signal mask: a signal that came after the
// wait takes its course now, with the terminal already given back.
void release_signals(const sigset_t& before) {
    for_each_watched_signal([](int signal) {
        if (actions.caught[signal]) {
            (void)::sigaction(signal, &actions.previous[signal], nullptr);
            actions.caught[signal] = false;
        }
    });
    (void)::sigprocmask(SIG_SETMASK, &before, nullptr);
}

// Lets each signal that came during the wait take its course, as it would have without the
// read: an ending one ends the program here, a stopping one stops it until it goes on.
void raise_noted_signals() {
    for_each_watched_signal([](int signal) {
        if (noted[signal] != 0) {
            noted[signal] = 0;
            (void)::raise(signal);
        }
    });
}

// Waits until standard input has something to read, with the watched signals let through
// only during the wait itself. False when a watched signal came first.
bool wait_for_input(const sigset_t& during_wait) {
    pollfd ready{STDIN_FILENO, POLLIN, 0};
    for (;;) {
        if (::ppoll(&ready, 1, nullptr, &during_wait) >= 0) {
            return true;
        }
        bool any_noted = false;
        for_each_watched_signal([&](int signal) { any_noted = any_noted || noted[signal] != 0; });
        if (any_noted || (errno != EINTR && errno != EAGAIN)) {
            return !any_noted;
        }
    }
}

// Reads standard input once with the terminal changed by make_change, and writes prompt once
// the change is in force. A signal that would end or stop the program during the wait gives
// the terminal back first; after a stop, once the program goes on, the read begins anew, with
// the settings read again (the shell may have changed them meanwhile), the input typed before
// the stop dropped, and the prompt written again. Returns false, having changed nothing and
// read nothing, when standard input is no terminal.
template <typename MakeChange>
bool read_at_changed_terminal(char* buffer, std::size_t capacity, std::string_view prompt,
                              MakeChange make_change, InputRead& got) {
    for (bool again = false;; again = true) {
        termios saved{};
        if (::isatty(STDIN_FILENO) == 0 || ::tcgetattr(STDIN_FILENO, &saved) != 0) {
            if (!again) {
                return false;
            }
            // The terminal went away while the program was stopped.
            got = read_once(STDIN_FILENO, buffer, capacity);
            return true;
        }
        termios changed = saved;
        make_change(changed);
        // SIGTTOU is held off with the rest, so that the settings can be given back also when
        // the program has just been put in the background.
        const sigset_t before = catch_signals();
        const bool is_changed =
            ::tcsetattr(STDIN_FILENO, again ? TCSAFLUSH : TCSANOW, &changed) == 0;
        (void)write_all(STDOUT_FILENO, prompt.data(), prompt.size());
        bool ready = wait_for_input(before);
        // A descriptor in non-blocking mode that had nothing after all is waited for again,
        // with the signals let through.
        while (ready && would_wait(got = try_read(STDIN_FILENO, buffer, capacity))) {
            ready = wait_for_input(before);
        }
        if (is_changed) {
            (void)::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        }
        release_signals(before);
        raise_noted_signals();
        // A signal that came once the line was read keeps the answer. One that came during the
        // wait and has not ended the program, a stop now over, leaves a read to do again.
        if (ready) {
            return true;
        }
    }
}

} // namespace

InputRead platform_read_input(char* buffer, std::size_t capacity) {
    return read_once(STDIN_FILENO, buffer, capacity);
}

// A secret typed at a terminal is not echoed; the line feed that ends it still is, so the
// screen looks as it would with the answer blanked out.
InputRead platform_read_secret(char* buffer, std::size_t capacity, std::string_view prompt) {
    InputRead got{};
    const auto hide_typing = [](termios& settings) {
        settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        settings.c_lflag |= ECHONL;
    };
    if (read_at_changed_terminal(buffer, capacity, prompt, hide_typing, got)) {
        return got;
    }
    (void)write_all(STDOUT_FILENO, prompt.data(), prompt.size());
    return read_once(STDIN_FILENO, buffer, capacity);
}

bool platform_write_output(const char* data, std::size_t size) {
    return write_all(STDOUT_FILENO, data, size);
}

void platform_write_error(const char* data, std::size_t size) {
    (void)write_all(STDERR_FILENO, data, size);
}

// There is no "pause" command here. At a terminal the program asks for a key and waits for
// one press, with the terminal switched to byte-at-a-time input without echo just for that
// wait, from before the prompt shows; signals stay on, so Ctrl+C still ends the program. A pipe
// or a file has no key to give, so then nothing is written and nothing awaited.
void platform_wait_for_key() {
    const auto single_keys = [](termios& settings) {
        settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        settings.c_cc[VMIN] = 1;
        settings.c_cc[VTIME] = 0;
    };
    char key = 0;
    InputRead got{};
    if (read_at_changed_terminal(&key, 1, KEY_PROMPT, single_keys, got)) {
        (void)write_all(STDOUT_FILENO, "\n", 1);
    }
}
