// Console services on POSIX systems: the standard descriptors, and the terminal's settings
// changed for a hidden password and for the key wait, and restored on every way out.
#include "console/platform.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr std::string_view KEY_PROMPT = "Premere un tasto per continuare . . . ";

// Which of the terminal's settings a read changes. Restoring puts back these and nothing
// else, so that a change made meanwhile by someone else (stty from another window) stays.
struct TerminalChange {
    tcflag_t cleared;  // local flags turned off
    tcflag_t set;      // local flags turned on
    bool single_bytes; // VMIN 1 and VTIME 0: a read returns as soon as one byte is there
    bool whole_burst;  // one read is one key press: what it sent beyond the first byte (the
                       // rest of an escape sequence, a second byte of UTF-8) is dropped
};

// A secret: typing is not echoed, but the line feed that ends it is, so the screen looks as
// it would with the answer blanked out.
constexpr TerminalChange HIDDEN_TYPING{ECHO, ECHONL, false, false};
// The key wait: a key reaches the program as it is pressed, unechoed. ISIG stays on, so
// Ctrl+C still ends the program.
constexpr TerminalChange SINGLE_KEYS{ICANON | ECHO, 0, true, true};

termios changed_settings(termios settings, const TerminalChange& change) {
    settings.c_lflag = (settings.c_lflag & ~change.cleared) | change.set;
    if (change.single_bytes) {
        settings.c_cc[VMIN] = 1;
        settings.c_cc[VTIME] = 0;
    }
    return settings;
}

// The settings now in force with what change touches taken back from saved.
termios restored_settings(termios now, const termios& saved, const TerminalChange& change) {
    const tcflag_t touched = change.cleared | change.set;
    now.c_lflag = (now.c_lflag & ~touched) | (saved.c_lflag & touched);
    if (change.single_bytes) {
        now.c_cc[VMIN] = saved.c_cc[VMIN];
        now.c_cc[VTIME] = saved.c_cc[VTIME];
    }
    return now;
}

bool same_settings(const termios& a, const termios& b) {
    if (a.c_iflag != b.c_iflag || a.c_oflag != b.c_oflag || a.c_cflag != b.c_cflag ||
        a.c_lflag != b.c_lflag) {
        return false;
    }
    for (std::size_t i = 0; i < NCCS; ++i) {
        if (a.c_cc[i] != b.c_cc[i]) {
            return false;
        }
    }
    return true;
}

// True when fd is a terminal that has gone away (hung up, its pty master closed): a read of it
// then gives 0 bytes, as at the end of input, and only its settings tell the two apart.
bool terminal_gone(int fd) {
    termios settings{};
    return ::tcgetattr(fd, &settings) != 0 && errno == EIO;
}

bool in_foreground() {
    return ::tcgetpgrp(STDIN_FILENO) == ::getpgrp();
}

// The catchable signals whose default action ends the program: at a changed terminal each
// restores the terminal before it takes its course. The real-time signals, whose numbers
// are known only when the program runs, are added to them.
constexpr int ENDING_SIGNALS[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS, SIGFPE,    SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGSYS, SIGVTALRM, SIGPROF,
#ifdef __linux__
    SIGSTKFLT, SIGPOLL, SIGPWR,
#endif
};
// The signals whose default action stops the program: Ctrl+Z (SIGTSTP), a background job's
// read or change of the terminal (SIGTTIN, SIGTTOU). SIGCONT comes after any stop, SIGSTOP's
// among them, which no handler sees: the shell may have put its own settings in force
// meanwhile.
constexpr int STOPPING_SIGNALS[] = {SIGTSTP, SIGTTIN, SIGTTOU, SIGCONT};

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

// What each watched signal did before a read at a changed terminal, and the mask then.
struct SignalGuard {
    struct sigaction previous[NSIG];
    bool caught[NSIG]; // the read's handler is in force; false where ignored, as it stays
    sigset_t watched;
    sigset_t before; // the mask before the read, in force during its waits
};

SignalGuard guard;
volatile std::sig_atomic_t noted[NSIG]; // the signals that came during the read

extern "C" void note_signal(int signal) {
    noted[signal] = 1;
}

// Blocks every watched signal, then puts a handler that only notes it in force for each one
// that is not ignored. From here on a signal is delivered only while the read waits, and all
// else, restoring the terminal among it, happens on the read's own path.
void block_signals() {
    (void)::sigemptyset(&guard.watched);
    for_each_watched_signal([](int signal) { (void)::sigaddset(&guard.watched, signal); });
    (void)::sigprocmask(SIG_BLOCK, &guard.watched, &guard.before);
    for_each_watched_signal([](int signal) {
        noted[signal] = 0;
        guard.caught[signal] = false;
        if (::sigaction(signal, nullptr, &guard.previous[signal]) != 0 ||
            guard.previous[signal].sa_handler == SIG_IGN) {
            return;
        }
        struct sigaction action {};
        action.sa_handler = note_signal;
        (void)::sigemptyset(&action.sa_mask);
        action.sa_flags = 0; // no SA_RESTART: the signal ends the wait
        guard.caught[signal] = ::sigaction(signal, &action, nullptr) == 0;
    });
}

// Puts back what each signal did before, then the mask. A signal that the handler noted is no
// longer pending: raise_noted_signals sends it again.
void release_signals() {
    for_each_watched_signal([](int signal) {
        if (guard.caught[signal]) {
            (void)::sigaction(signal, &guard.previous[signal], nullptr);
            guard.caught[signal] = false;
        }
    });
    (void)::sigprocmask(SIG_SETMASK, &guard.before, nullptr);
}

bool any_signal_noted() {
    bool any = false;
    for_each_watched_signal([&](int signal) { any = any || noted[signal] != 0; });
    return any;
}

// Lets each signal that came during the read take its course, as it would have without the
// read: an ending one ends the program here, a stopping one stops it until it goes on.
void raise_noted_signals() {
    for_each_watched_signal([](int signal) {
        if (noted[signal] != 0) {
            noted[signal] = 0;
            (void)::raise(signal);
        }
    });
}

// Makes one call with the watched signals let through, for a call that may raise one itself
// (a background job's tcsetattr raises SIGTTOU, its read SIGTTIN, a write to a pipe that
// nobody reads SIGPIPE) or wait: the signal then ends the call with EINTR. errno is the call's.
template <typename Call> auto with_signals_let_through(Call call) {
    (void)::sigprocmask(SIG_SETMASK, &guard.before, nullptr);
    const auto result = call();
    const int error = errno;
    (void)::sigprocmask(SIG_BLOCK, &guard.watched, nullptr);
    errno = error;
    return result;
}

// Waits until fd is ready for events with the watched signals let through: ppoll sets the mask
// and waits in one step, so no signal can come between the two unseen. False when a watched
// signal came. A poll that fails in itself (no descriptor may be open) returns true: the call
// that follows waits in its stead, with the signals let through as well.
bool wait_watching(int fd, short events) {
    pollfd ready{fd, events, 0};
    for (;;) {
        const int result = ::ppoll(&ready, 1, nullptr, &guard.before);
        if (any_signal_noted()) {
            return false;
        }
        if (result >= 0 || (errno != EINTR && errno != EAGAIN)) {
            return true;
        }
    }
}

// Writes the prompt of a read at a changed terminal. False when a watched signal came first,
// also while standard output could take nothing (a pipe that nobody drains). A failure to
// write is not told here: standard output fails the same way at the next write.
bool write_prompt(std::string_view prompt) {
    const char* data = prompt.data();
    std::size_t size = prompt.size();
    while (size > 0) {
        if (!wait_watching(STDOUT_FILENO, POLLOUT)) {
            return false;
        }
        const ssize_t written =
            with_signals_let_through([&] { return ::write(STDOUT_FILENO, data, size); });
        if (any_signal_noted()) {
            return false;
        }
        if (written >= 0) {
            data += written;
            size -= static_cast<std::size_t>(written);
        } else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
            return true;
        }
    }
    return true;
}

// Waits with poll(2) until fd is ready for events, a descriptor in non-blocking mode. Returns
// 0, also when a signal ended the wait, or the errno value of a poll that cannot wait.
int wait_until_ready(int fd, short events) {
    pollfd ready{fd, events, 0};
    return ::poll(&ready, 1, -1) < 0 && errno != EINTR && errno != EAGAIN ? errno : 0;
}

// One read(2), waited for: a descriptor in non-blocking mode gives EAGAIN or EWOULDBLOCK and
// is read again once poll(2) says so, and a signal means read again. 0 bytes from a terminal
// that has gone away are a read error, EIO, not the end of the input.
InputRead read_once(int fd, char* buffer, std::size_t capacity) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, capacity);
        if (got > 0) {
            return InputRead{static_cast<std::size_t>(got), 0};
        }
        if (got == 0) {
            return InputRead{0, terminal_gone(fd) ? EIO : 0};
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            return InputRead{0, errno};
        }
        const int error = wait_until_ready(fd, POLLIN);
        if (error != 0) {
            return InputRead{0, error}; // poll cannot wait: told, never spun on
        }
    }
}

// read_once for a read at a changed terminal: the wait lets the watched signals through.
// False when a watched signal came before the read had its bytes.
bool read_watching(char* buffer, std::size_t capacity, InputRead& got) {
    for (;;) {
        if (!wait_watching(STDIN_FILENO, POLLIN)) {
            return false;
        }
        const ssize_t count =
            with_signals_let_through([&] { return ::read(STDIN_FILENO, buffer, capacity); });
        if (count > 0) {
            got = InputRead{static_cast<std::size_t>(count), 0};
            return true;
        }
        if (count == 0) {
            got = InputRead{0, terminal_gone(STDIN_FILENO) ? EIO : 0};
            return true;
        }
        if (any_signal_noted()) {
            return false;
        }
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
            got = InputRead{0, errno};
            return true;
        }
    }
}

// What a read at a changed terminal found.
enum class Terminal {
    none,    // standard input is no terminal: nothing was changed, written or read
    gone,    // standard input is a terminal that has gone away
    answered // got holds what the read gave
};

struct ChangedRead {
    Terminal terminal;
    InputRead got;
};

// Reads standard input once with the terminal changed as change says, writing prompt once the
// change is in force. Each attempt runs in this order:
//  1. block the watched signals and put the handlers in force that only note them;
//  2. change the settings (in the background that raises SIGTTOU, and the job stops before it
//     has changed anything);
//  3. write the prompt, and wait for input and read it, with the signals let through during
//     each wait;
//  4. where a signal ended the wait, drop what was typed but not read, so that half a password
//     never reaches the next program that reads the terminal;
//  5. restore what step 2 changed, then the handlers and the mask;
//  6. raise the noted signals: an ending one ends the program there, with the terminal
//     restored; after a stop (SIGTSTP, SIGTTIN, SIGTTOU, SIGSTOP) the next attempt asks anew,
//     with the settings read again, since the shell may have changed them.
// A signal that comes once the bytes are read takes its course as well, and the answer stays.
ChangedRead read_at_changed_terminal(char* buffer, std::size_t capacity, std::string_view prompt,
                                     const TerminalChange& change) {
    for (;;) {
        termios saved{};
        if (::tcgetattr(STDIN_FILENO, &saved) != 0) {
            return ChangedRead{errno == EIO ? Terminal::gone : Terminal::none, InputRead{}};
        }
        const termios changed = changed_settings(saved, change);
        block_signals();
        const bool is_changed = with_signals_let_through(
            [&] { return ::tcsetattr(STDIN_FILENO, TCSANOW, &changed) == 0; });
        InputRead got{};
        const bool answered =
            !any_signal_noted() && write_prompt(prompt) && read_watching(buffer, capacity, got);
        if ((!answered || (change.whole_burst && got.size > 0)) && in_foreground()) {
            (void)::tcflush(STDIN_FILENO, TCIFLUSH);
        }
        termios now{};
        if (is_changed && ::tcgetattr(STDIN_FILENO, &now) == 0) {
            const termios restored = restored_settings(now, saved, change);
            if (!same_settings(restored, now)) {
                (void)::tcsetattr(STDIN_FILENO, TCSANOW, &restored);
            }
        }
        release_signals();
        raise_noted_signals();
        if (answered) {
            return ChangedRead{Terminal::answered, got};
        }
    }
}

// write(2) until everything is out, a descriptor in non-blocking mode waited for with
// poll(2). Returns 0, or the errno value of a real error.
int write_all(int fd, const char* data, std::size_t size) {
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
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            return errno;
        }
        const int error = wait_until_ready(fd, POLLOUT);
        if (error != 0) {
            return error;
        }
    }
    return 0;
}

} // namespace

InputRead platform_read_input(char* buffer, std::size_t capacity) {
    return read_once(STDIN_FILENO, buffer, capacity);
}

InputRead platform_read_secret(char* buffer, std::size_t capacity, std::string_view prompt) {
    const ChangedRead read = read_at_changed_terminal(buffer, capacity, prompt, HIDDEN_TYPING);
    if (read.terminal == Terminal::answered) {
        return read.got;
    }
    (void)write_all(STDOUT_FILENO, prompt.data(), prompt.size());
    return read_once(STDIN_FILENO, buffer, capacity);
}

int platform_write_output(const char* data, std::size_t size) {
    return write_all(STDOUT_FILENO, data, size);
}

void platform_write_error(const char* data, std::size_t size) {
    (void)write_all(STDERR_FILENO, data, size);
}

// There is no "pause" command here. At a terminal the program asks for a key and waits for
// one press, with the terminal switched to byte-at-a-time input without echo just for that
// wait, from before the prompt shows. A pipe or a file has no key to give, so then nothing is
// written and nothing awaited.
int platform_wait_for_key() {
    char key = 0;
    const ChangedRead read = read_at_changed_terminal(&key, 1, KEY_PROMPT, SINGLE_KEYS);
    switch (read.terminal) {
    case Terminal::none:
        return 0;
    case Terminal::gone:
        return EIO;
    case Terminal::answered:
        break;
    }
    if (read.got.size > 0) {
        (void)write_all(STDOUT_FILENO, "\n", 1);
    }
    return read.got.error;
}
