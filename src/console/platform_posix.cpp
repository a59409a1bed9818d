// Console services on POSIX systems: the standard descriptors, and the terminal's settings
// changed for a hidden password and for the key wait, and restored on every way out.
#include "console/platform.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr std::string_view KEY_PROMPT = "Premere un tasto per continuare . . . ";

// Which of the terminal's settings a read changes, and so the only ones that it restores.
struct TerminalChange {
    tcflag_t cleared;  // local flags turned off
    tcflag_t set;      // local flags turned on
    bool single_bytes; // VMIN 1 and VTIME 0: a read returns as soon as one byte is there
    bool whole_burst;  // one read is one key press: what it sent beyond the first byte (the
                       // rest of an escape sequence, a second byte of UTF-8) is dropped
};

// A secret: no echo (-ECHO), but the line feed that ends it is echoed (ECHONL), so the screen
// looks as it would with the answer blanked out.
constexpr TerminalChange HIDDEN_TYPING{ECHO, ECHONL, false, false};
// The key wait: non-canonical input, one key at a time (-ICANON, VMIN 1, VTIME 0), and no echo.
// ISIG stays on, so Ctrl+C still ends the program.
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

// True where what change touches is the same in a and b: the read's own settings are still in
// force, whatever else someone has changed meanwhile (stty -ixon from elsewhere).
bool same_for(const termios& a, const termios& b, const TerminalChange& change) {
    const tcflag_t touched = change.cleared | change.set;
    if ((a.c_lflag & touched) != (b.c_lflag & touched)) {
        return false;
    }
    return !change.single_bytes || (a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME]);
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

// True for the errno values that mean "not now" rather than failure: a signal ended the call
// (EINTR), or a descriptor in non-blocking mode has nothing to give or no room (EAGAIN,
// EWOULDBLOCK). The call is made again, after a wait where there is one to make.
bool means_wait(int error) {
    return error == EINTR || error == EAGAIN || error == EWOULDBLOCK;
}

// True when fd is a terminal that has hung up (its pty master closed, the line dropped): a read
// of it then gives 0 bytes, as at the end of the input, and only its settings tell the two
// apart.
bool hung_up(int fd) {
    termios settings{};
    return ::tcgetattr(fd, &settings) != 0 && errno == EIO;
}

bool in_foreground() {
    return ::tcgetpgrp(STDIN_FILENO) == ::getpgrp();
}

// True where standard input is a terminal with no job control for this program: not its
// controlling terminal (setsid, or a terminal named by its path from another one). Nobody
// else's foreground stands in the way, so the read changes and restores it freely.
bool without_job_control() {
    return ::tcgetpgrp(STDIN_FILENO) < 0 && errno == ENOTTY;
}

// True where the terminal is this job's: in the foreground process group, or with no job
// control. Then what is typed there is the job's input, to be dropped where a read ends early,
// and the job may take back a change of the settings that it made. A job in the background
// leaves both to the foreground's program, whose settings they now are, also where SIGTTOU
// would let the change through.
bool terminal_is_ours() {
    return in_foreground() || without_job_control();
}

// The catchable signals whose default action ends the program: at a changed terminal each
// restores the terminal before its default action. The real-time signals, whose numbers are
// known only when the program runs, are added to them. The synchronous fault signals (SIGILL,
// SIGTRAP, SIGBUS, SIGFPE, SIGSEGV, SIGSYS) are here for kill(1); their handler returns, which
// is safe because every watched signal is unblocked only around a single system call, where no
// fault of the program's own can raise one.
constexpr int ENDING_SIGNALS[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS, SIGFPE,    SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGSYS, SIGVTALRM, SIGPROF,
#ifdef __linux__
    SIGSTKFLT, SIGPOLL, SIGPWR,
#endif
};
// The signals whose default action stops the program: Ctrl+Z (SIGTSTP), a background job's
// read or change of the terminal (SIGTTIN, SIGTTOU). SIGCONT comes after any stop, SIGSTOP's
// among them, which no handler sees; it makes the read look whether the shell has put its own
// settings in force meanwhile.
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

// What the watched signals did before a read at a changed terminal, and the mask then.
struct SignalGuard {
    struct sigaction saved[NSIG]; // each watched signal's disposition
    bool handled[NSIG];           // the read's handler is in force; false where ignored
    sigset_t watched;
    sigset_t mask;                // the mask before the read, put back after it
    sigset_t wait_mask;           // the same without SIGCONT, in force during the read's waits
    bool sigttou_let_through;     // SIGTTOU was ignored or blocked before the read
    const TerminalChange* change; // what the read changes
};

SignalGuard guard;
// The signals that came during the read, each with when it came: 1 for the first, 2 for the
// next; 0 for none.
volatile std::sig_atomic_t caught[NSIG];
volatile std::sig_atomic_t signals_caught;

extern "C" void catch_signal(int signal) {
    signals_caught = signals_caught + 1;
    caught[signal] = signals_caught;
}

// Blocks every watched signal, then puts a handler that catches it in force for each one that
// is not ignored, as it stays. From here on a signal is delivered only while it is unblocked,
// and all else, restoring the terminal among it, happens on the read's own path. SIGCONT is
// watched whatever its disposition and mask: a continue does what it does all the same, and the
// read must see it to ask anew. SIGTTOU is caught whatever its disposition, as readpassphrase(3)
// catches it, and not only where the job looks to be in the background: a stop can always come
// between the look at the foreground and the change. Both get their disposition and mask back
// after the read.
void catch_signals() {
    (void)::sigemptyset(&guard.watched);
    for_each_watched_signal([](int signal) { (void)::sigaddset(&guard.watched, signal); });
    (void)::sigprocmask(SIG_BLOCK, &guard.watched, &guard.mask);
    guard.wait_mask = guard.mask;
    (void)::sigdelset(&guard.wait_mask, SIGCONT);
    signals_caught = 0;
    guard.sigttou_let_through = ::sigismember(&guard.mask, SIGTTOU) == 1;
    for_each_watched_signal([](int signal) {
        caught[signal] = 0;
        guard.handled[signal] = false;
        if (::sigaction(signal, nullptr, &guard.saved[signal]) != 0) {
            return;
        }
        const bool ignored = guard.saved[signal].sa_handler == SIG_IGN;
        if (signal == SIGTTOU && ignored) {
            guard.sigttou_let_through = true;
        }
        if (ignored && signal != SIGCONT && signal != SIGTTOU) {
            return;
        }
        struct sigaction action {};
        action.sa_handler = catch_signal;
        (void)::sigemptyset(&action.sa_mask);
        action.sa_flags = 0; // no SA_RESTART: the signal ends the wait
        guard.handled[signal] = ::sigaction(signal, &action, nullptr) == 0;
    });
    // Where SIGTTOU let a background job's writes through, it still does during the waits;
    // only the changes of the settings unblock it (change_settings).
    if (guard.sigttou_let_through) {
        (void)::sigaddset(&guard.wait_mask, SIGTTOU);
    }
}

// Puts back what each signal did before, then the mask. A caught signal is no longer pending:
// resend_caught_signals sends it again. A SIGCONT still pending, blocked, came after every
// signal caught: it is counted as caught last, so that it still cancels the stops before it.
void restore_signals() {
    sigset_t pending{};
    if (::sigpending(&pending) == 0 && ::sigismember(&pending, SIGCONT) == 1) {
        signals_caught = signals_caught + 1;
        caught[SIGCONT] = signals_caught;
    }
    for_each_watched_signal([](int signal) {
        if (guard.handled[signal]) {
            (void)::sigaction(signal, &guard.saved[signal], nullptr);
        }
    });
    (void)::sigprocmask(SIG_SETMASK, &guard.mask, nullptr);
}

// True where a watched signal has come and waits, blocked, to be caught: since the signals
// were blocked, the job may have been stopped and continued (a SIGCONT waits then).
bool any_signal_pending() {
    sigset_t pending{};
    if (::sigpending(&pending) != 0) {
        return false;
    }
    bool any = false;
    for_each_watched_signal([&](int signal) { any = any || ::sigismember(&pending, signal) == 1; });
    return any;
}

bool any_signal_caught() {
    bool any = false;
    for_each_watched_signal([&](int signal) { any = any || caught[signal] != 0; });
    return any;
}

// Forgets the caught signals that are not to be sent again. A SIGCONT has done its part, and it
// cancels a stop signal caught before it, as it would under the stop's default action.
void forget_spent_signals() {
    const std::sig_atomic_t continued = caught[SIGCONT];
    for (const int signal : STOPPING_SIGNALS) {
        if (continued != 0 && caught[signal] != 0 && caught[signal] < continued) {
            caught[signal] = 0;
        }
    }
    caught[SIGCONT] = 0;
    // A SIGTTOU that the program let through before was caught only because the read catches
    // it: it refused a change from the background, and sent again it would stay pending.
    if (guard.sigttou_let_through) {
        caught[SIGTTOU] = 0;
    }
}

// Sends each caught signal again, now that its disposition is back: an ending one ends the
// program here, a stopping one stops it until it goes on.
void resend_caught_signals() {
    forget_spent_signals();
    for_each_watched_signal([](int signal) {
        if (caught[signal] != 0) {
            caught[signal] = 0;
            (void)::raise(signal);
        }
    });
}

// Makes one system call with the watched signals unblocked, for a call that may raise one itself
// (a background job's read raises SIGTTIN, a write to a pipe that nobody reads SIGPIPE) or
// wait: a caught signal then ends the call with EINTR. errno is the call's.
template <typename Call> auto with_signals_unblocked(Call call) {
    (void)::sigprocmask(SIG_SETMASK, &guard.wait_mask, nullptr);
    const auto result = call();
    const int error = errno;
    (void)::sigprocmask(SIG_BLOCK, &guard.watched, nullptr);
    errno = error;
    return result;
}

// Puts wanted in force with the watched signals unblocked, and SIGTTOU with them whatever the
// mask before the read, so that from the background the system refuses the change. True when
// the change was made; errno is the call's.
bool change_settings(const termios& wanted) {
    sigset_t mask = guard.wait_mask;
    (void)::sigdelset(&mask, SIGTTOU);
    (void)::sigprocmask(SIG_SETMASK, &mask, nullptr);
    const bool made = ::tcsetattr(STDIN_FILENO, TCSANOW, &wanted) == 0;
    const int error = errno;
    (void)::sigprocmask(SIG_BLOCK, &guard.watched, nullptr);
    errno = error;
    return made;
}

// After a signal was caught during a read at a changed terminal: true when the read must stop
// there. A SIGCONT alone is a reason to look, not to start again: while the settings in force
// are still ours, the read goes on with what was typed, and the SIGCONT is forgotten. Only
// when someone has changed what the read changed (a shell after SIGSTOP) does the read stop
// and ask anew; a change to any other setting is no reason.
bool read_interrupted(const termios& ours) {
    bool other_than_sigcont = false;
    for_each_watched_signal([&](int signal) {
        other_than_sigcont = other_than_sigcont || (signal != SIGCONT && caught[signal] != 0);
    });
    termios now{};
    if (other_than_sigcont || ::tcgetattr(STDIN_FILENO, &now) != 0 ||
        !same_for(now, ours, *guard.change)) {
        return true;
    }
    caught[SIGCONT] = 0;
    return false;
}

// Waits until fd is ready for events with the watched signals unblocked: ppoll sets the mask
// and waits in one step, so no signal can come between the two unseen. False when the read
// must stop for a caught signal. A poll that fails in itself (no descriptor may be open)
// returns true: the call that follows waits in its stead, with the signals unblocked as well.
bool wait_watching(int fd, short events, const termios& ours) {
    pollfd ready{fd, events, 0};
    for (;;) {
        const int result = ::ppoll(&ready, 1, nullptr, &guard.wait_mask);
        const int error = errno;
        if (any_signal_caught() && read_interrupted(ours)) {
            return false;
        }
        if (result > 0 || (result < 0 && !means_wait(error))) {
            return true;
        }
    }
}

// Writes the prompt of a read at a changed terminal. False when the read must stop for a
// caught signal, also while standard output could take nothing (a pipe that nobody drains). A
// failure to write is not told here: standard output fails the same way at the next write.
bool write_prompt(std::string_view prompt, const termios& ours) {
    const char* data = prompt.data();
    std::size_t size = prompt.size();
    while (size > 0) {
        if (!wait_watching(STDOUT_FILENO, POLLOUT, ours)) {
            return false;
        }
        const ssize_t written =
            with_signals_unblocked([&] { return ::write(STDOUT_FILENO, data, size); });
        const int error = errno;
        if (any_signal_caught() && read_interrupted(ours)) {
            return false;
        }
        if (written >= 0) {
            data += written;
            size -= static_cast<std::size_t>(written);
        } else if (!means_wait(error)) {
            return true;
        }
    }
    return true;
}

// Waits with poll(2) until fd is ready for events, a descriptor in non-blocking mode. Returns
// 0, also when a signal ended the wait, or the errno value of a poll that cannot wait.
int wait_until_ready(int fd, short events) {
    pollfd ready{fd, events, 0};
    return ::poll(&ready, 1, -1) < 0 && !means_wait(errno) ? errno : 0;
}

// One read(2), waited for: a descriptor in non-blocking mode is read again once poll(2) says
// so, and a signal means read again. 0 bytes from a terminal that has hung up are a read error,
// EIO, not the end of the input.
InputRead read_once(int fd, char* buffer, std::size_t capacity) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, capacity);
        if (got > 0) {
            return InputRead{static_cast<std::size_t>(got), 0};
        }
        if (got == 0) {
            return InputRead{0, hung_up(fd) ? EIO : 0};
        }
        if (!means_wait(errno)) {
            return InputRead{0, errno};
        }
        if (errno == EINTR) {
            continue;
        }
        const int error = wait_until_ready(fd, POLLIN);
        if (error != 0) {
            return InputRead{0, error}; // poll cannot wait: told, never spun on
        }
    }
}

// read_once for a read at a changed terminal: the wait unblocks the watched signals. False
// when the read must stop for a caught signal before it had its bytes.
// With wait_first false the first read is made at once, without a wait for input: a job in
// the background is then stopped by the terminal (SIGTTIN) rather than left waiting.
bool read_watching(char* buffer, std::size_t capacity, const termios& ours, InputRead& got,
                   bool wait_first) {
    for (bool wait = wait_first;; wait = true) {
        if (wait && !wait_watching(STDIN_FILENO, POLLIN, ours)) {
            return false;
        }
        const ssize_t count =
            with_signals_unblocked([&] { return ::read(STDIN_FILENO, buffer, capacity); });
        const int error = errno;
        if (count > 0) {
            got = InputRead{static_cast<std::size_t>(count), 0};
            return true;
        }
        if (count == 0) {
            got = InputRead{0, hung_up(STDIN_FILENO) ? EIO : 0};
            return true;
        }
        if (any_signal_caught() && read_interrupted(ours)) {
            return false;
        }
        if (!means_wait(error)) {
            got = InputRead{0, error};
            return true;
        }
    }
}

// Waits with the watched signals unblocked until one of them is caught: for a job in the
// background that the terminal can stop neither at a change nor at a read, fg's SIGCONT ends
// the wait, and so does any signal that ends or stops the job.
void wait_for_a_signal() {
    while (!any_signal_caught()) {
        (void)::sigsuspend(&guard.wait_mask);
    }
}

// True where SIGTTOU was ignored or blocked before the read: the system would let a background
// job's change of the settings through, but for the read catching it (change_settings), so
// that from the background the read changes nothing in the first place.
bool sigttou_lets_changes_through() {
    return guard.sigttou_let_through;
}

// True for a job in the background of its controlling terminal.
bool in_background() {
    const pid_t foreground = ::tcgetpgrp(STDIN_FILENO);
    return foreground >= 0 && foreground != ::getpgrp();
}

// True where this job's process group is orphaned: its parent, the subshell that started it,
// has gone or is in another session. Nobody gives such a group the foreground, and the system
// neither stops it for the terminal nor lets it change the settings from the background.
bool orphaned() {
    return ::getsid(::getppid()) != ::getsid(0);
}

// True where the signals caught, the spent ones forgotten, will stop the job once sent again:
// a stop signal, in a group that the system stops (not an orphaned one).
bool stop_to_come() {
    for (const int signal : {SIGTSTP, SIGTTIN, SIGTTOU}) {
        if (caught[signal] != 0) {
            return !orphaned();
        }
    }
    return false;
}

// For a job in the background whose read is over for good (an orphaned one, which nobody
// gives the foreground again, or one that ends): takes back what change did where the
// settings in force are still the read's own (ours), so that those of a program that the
// shell runs meanwhile stay. The system lets the change through with SIGTTOU blocked, as it
// is outside the read's own calls. A job that is to stop leaves the terminal alone: the shell
// puts its own settings in force, and fg brings the job back to its read.
void restore_where_still_ours(const termios& saved, const TerminalChange& change,
                              const termios& ours) {
    termios now{};
    if (::tcgetattr(STDIN_FILENO, &now) != 0 || !same_for(now, ours, change)) {
        return;
    }
    const termios restored = restored_settings(now, saved, change);
    (void)::tcsetattr(STDIN_FILENO, TCSANOW, &restored);
}

// Takes back what change did, on top of the settings in force now; from the background it
// changes nothing (change_settings).
void restore_settings(const termios& saved, const TerminalChange& change) {
    termios now{};
    if (::tcgetattr(STDIN_FILENO, &now) != 0) {
        return;
    }
    const termios restored = restored_settings(now, saved, change);
    if (same_settings(restored, now)) {
        return; // nothing to take back: no call, so no change at all
    }
    (void)change_settings(restored);
}

// How long the rest of a key press may take to come after the byte before it, as terminal
// programs wait for the rest of an escape sequence (ncurses' ESCDELAY, vim's ttimeoutlen): over
// a serial line, ssh or a terminal multiplexer its bytes may come apart.
constexpr long KEY_REST_MILLISECONDS = 100;

// Whether the bytes of a key press so far, size of them, are its whole: an escape sequence
// runs to its final byte (CSI: ESC [ parameters, then a byte from @ to ~; SS3: ESC O and one
// more; ESC and any other byte, as Alt gives it), a UTF-8 character to its last byte.
bool whole_key_press(const unsigned char* bytes, std::size_t size) {
    const unsigned char first = bytes[0];
    if (first == 0x1B) {
        if (size == 1) {
            return false;
        }
        if (bytes[1] == '[') {
            return size > 2 && bytes[size - 1] >= 0x40 && bytes[size - 1] <= 0x7E;
        }
        return bytes[1] != 'O' || size >= 3;
    }
    const std::size_t length = first >= 0xF0 && first <= 0xF4   ? 4
                               : first >= 0xE0 && first <= 0xEF ? 3
                               : first >= 0xC2 && first <= 0xDF ? 2
                                                                : 1;
    return size >= length;
}

// Takes the rest of the key press that began with first, as it comes, each byte within
// KEY_REST_MILLISECONDS of the one before; a caught signal ends the wait, as the read's own.
void take_rest_of_key_press(char first) {
    unsigned char bytes[32] = {static_cast<unsigned char>(first)};
    std::size_t size = 1;
    while (size < sizeof bytes && !whole_key_press(bytes, size)) {
        pollfd ready{STDIN_FILENO, POLLIN, 0};
        const timespec rest{0, KEY_REST_MILLISECONDS * 1000000L};
        if (::ppoll(&ready, 1, &rest, &guard.wait_mask) <= 0 || any_signal_caught()) {
            return;
        }
        const ssize_t got =
            with_signals_unblocked([&] { return ::read(STDIN_FILENO, bytes + size, 1); });
        if (got <= 0) {
            return;
        }
        size += static_cast<std::size_t>(got);
    }
}

// What a read at a changed terminal found.
enum class TerminalOutcome {
    not_changed, // standard input is no terminal, or one that has hung up or that this job can
                 // no longer change (an orphaned group's): nothing was read, and what a read
                 // of standard input gives tells what there is
    answered     // got holds what the read gave
};

struct TerminalRead {
    TerminalOutcome outcome;
    InputRead got;
};

// Reads standard input once with the terminal changed as change says: platform_read_secret
// (console/platform.h) says what the user sees. prompt is written at the first attempt where
// show_prompt says so, and at every attempt after it.
TerminalRead read_at_changed_terminal(char* buffer, std::size_t capacity, std::string_view prompt,
                                      bool show_prompt, const TerminalChange& change) {
    // What one attempt leaves to the next: the settings to go back to (kept where the next
    // attempt finds the last one's change still in force), the settings as the last attempt
    // put them in force, and whether it changed them at all.
    struct CarriedOver {
        termios saved;
        termios ours;
        bool made;
    } carried{};
    for (bool first = true;; first = false) {
        // 1. Block the watched signals and catch them, before the settings are looked at: a
        //    stop from here on is seen by this attempt, which then begins anew. Where standard
        //    input is no terminal, nothing of this is needed.
        if (first && ::isatty(STDIN_FILENO) == 0) {
            return {TerminalOutcome::not_changed, {}};
        }
        guard.change = &change;
        catch_signals();
        // 2. Read the settings in force. Where the read's own are still among them (the job
        //    was stopped and nobody reset them), what to go back to stays what it was before.
        //    The change goes on top of the settings in force.
        termios now{};
        if (::tcgetattr(STDIN_FILENO, &now) != 0) {
            restore_signals();
            resend_caught_signals();
            return {TerminalOutcome::not_changed, {}};
        }
        if (!carried.made || !same_for(now, carried.ours, change)) {
            carried.saved = now;
        }
        const termios changed = changed_settings(now, change);
        // 3. Change the settings with the signals unblocked: from the background the job
        //    stops before it has changed anything. Where SIGTTOU would let the change through
        //    under the shell, a job in the background changes nothing (step 6 stops it, or
        //    waits). A signal that came since the look ends the attempt before the change:
        //    after a stop the settings looked at may no longer be those in force (stty at the
        //    shell).
        const bool held_back = in_background() && sigttou_lets_changes_through();
        const bool signalled = any_signal_pending();
        carried.made = !held_back && !signalled && change_settings(changed);
        // A terminal that has hung up, or one that an orphaned group may not change (nobody
        // can stop it to wait for the foreground), refuses with EIO: no attempt can change it.
        if (!held_back && !signalled && !carried.made && errno == EIO) {
            restore_signals();
            resend_caught_signals();
            return {TerminalOutcome::not_changed, {}};
        }
        // The settings as the system put them in force are the read's own; where the look
        // shows something else, a stop came between the change and the look, and what is in
        // force is someone else's.
        termios looked{};
        const bool change_shown = carried.made && ::tcgetattr(STDIN_FILENO, &looked) == 0 &&
                                  same_for(looked, changed, change);
        carried.ours = change_shown ? looked : carried.made ? changed : now;
        // 4. A signal caught during the change ends the attempt, and so does a SIGCONT where
        //    the settings in force do not show the change: the shell put its own settings
        //    back while the job was stopped.
        bool going_on = !signalled && (!any_signal_caught() || ((held_back || change_shown) &&
                                                                !read_interrupted(carried.ours)));
        // 5. Write the prompt: at the first attempt unless an earlier read of the same answer
        //    showed it, and after every stop; not from the background, where the job waits
        //    for the foreground, and the attempt after it asks anew.
        if (going_on && !held_back && (show_prompt || !first)) {
            going_on = write_prompt(prompt, carried.ours);
        }
        // 6. Wait for the answer and read it, with the signals unblocked during each wait.
        //    From the background the read is made at once, and the terminal stops the job
        //    (SIGTTIN); where SIGTTIN cannot stop it either (ignored or blocked from the start),
        //    the job waits for a signal instead, fg's SIGCONT among them.
        const bool read_stops_job =
            guard.handled[SIGTTIN] && ::sigismember(&guard.mask, SIGTTIN) == 0;
        InputRead got{};
        bool answered = false;
        if (going_on && held_back && !read_stops_job) {
            wait_for_a_signal();
        } else if (going_on) {
            answered = read_watching(buffer, capacity, carried.ours, got, !held_back);
        }
        // 7. Where a signal ended the read, drop what was typed but not read, so that half a
        //    password never reaches the next program that reads the terminal; only where the
        //    terminal is this job's, whose input it is.
        const bool ours = terminal_is_ours();
        if (!answered && ours) {
            (void)::tcflush(STDIN_FILENO, TCIFLUSH);
        }
        // 8. At the key wait, take the rest of the key press, an escape sequence or the
        //    bytes of a UTF-8 character, also where they come apart, and drop what else came
        //    with it.
        if (answered && change.whole_burst && got.size > 0 && ours) {
            take_rest_of_key_press(buffer[0]);
            (void)::tcflush(STDIN_FILENO, TCIFLUSH);
        }
        // 9. Restore what step 3 changed where the terminal may be changed; from the
        //    background, only where the read is over for good and its settings are still in
        //    force.
        forget_spent_signals();
        if (carried.made && ours) {
            restore_settings(carried.saved, change);
        } else if (carried.made && !stop_to_come()) {
            restore_where_still_ours(carried.saved, change, carried.ours);
        }
        // 10. Put back the signals' dispositions and the mask.
        restore_signals();
        // 11. Resend the caught signals: an ending one ends the program here, the terminal
        //     restored; after a stop the next attempt asks anew.
        resend_caught_signals();
        if (answered) {
            got.asked_anew = !first; // every attempt after the first has asked anew
            return {TerminalOutcome::answered, got};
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
        if (!means_wait(errno)) {
            return errno;
        }
        if (errno == EINTR) {
            continue;
        }
        const int error = wait_until_ready(fd, POLLOUT);
        if (error != 0) {
            return error;
        }
    }
    return 0;
}

} // namespace

std::string_view platform_error_reason(int error, char* /*text*/, std::size_t /*capacity*/) {
    return std::strerror(error);
}

InputRead platform_read_input(char* buffer, std::size_t capacity) {
    return read_once(STDIN_FILENO, buffer, capacity);
}

InputRead platform_read_secret(char* buffer, std::size_t capacity, std::string_view prompt,
                               bool show_prompt) {
    const TerminalRead read =
        read_at_changed_terminal(buffer, capacity, prompt, show_prompt, HIDDEN_TYPING);
    if (read.outcome == TerminalOutcome::answered) {
        return read.got;
    }
    if (show_prompt) {
        (void)write_all(STDOUT_FILENO, prompt.data(), prompt.size());
    }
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
// written and nothing awaited; nor from a terminal that has hung up.
void platform_wait_for_key() {
    char key = 0;
    const TerminalRead read = read_at_changed_terminal(&key, 1, KEY_PROMPT, true, SINGLE_KEYS);
    if (read.outcome == TerminalOutcome::answered && read.got.size > 0) {
        (void)write_all(STDOUT_FILENO, "\n", 1);
    }
}
