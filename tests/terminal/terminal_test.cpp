// The program at a real terminal (a pseudo-terminal) and between two pipes: every prompt is
// there before the program waits, the key wait at the end, the terminal's settings, signals,
// descriptors in non-blocking mode.
#include "estravoline_config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <limits>
#include <poll.h>
#include <pty.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <utmp.h>
#include <vector>

namespace {

using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

// Long enough for a loaded two-core machine running several suites side by side: a wait
// that runs out means the program is stuck, not slow.
constexpr auto PATIENCE = std::chrono::seconds(60);
// How long a program that must stay waiting is watched.
constexpr auto STILL_WAITING = std::chrono::milliseconds(300);

const std::string PASSWORD = std::to_string(initial_password);
// A password that differs from the one in force.
const std::string OTHER_PASSWORD = std::to_string(
    initial_password == std::numeric_limits<std::int32_t>::max() ? initial_password - 1
                                                                 : initial_password + 1);

const std::string MENU_END = "0 - esci dal sistema\r\n\r\n \t -->";
const std::string PASSWORD_PROMPT = "\r\n\r\n\r\n\t Dammi la password-->";
const std::string CLOSING_LINE = "\r\n\r\n\r\n FINE DEL PROGRAMMA\r\n\r\n";
const std::string KEY_PROMPT = "Premere un tasto per continuare . . . ";
// What the screen shows from the end of the password prompt once the right password has been
// typed: only the line break of the hidden answer, then the maintenance header.
const std::string HIDDEN_THEN_MAINTENANCE = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n  **MANUTENZIONE**";

// Where the program, preloaded with the hold library, reports that it holds, and where it
// waits to be let go (the numbers the library uses).
constexpr int HOLD_REPORT_FD = 20;
constexpr int HOLD_RELEASE_FD = 21;

// How the program is started.
struct Launch {
    std::vector<int> ignored;   // signals ignored from the start, as nohup or trap '' leave them
    const char* hold = nullptr; // "echo_off" or "echo_on": hold right after that change
};

// A running program and the ends the test talks to it through.
struct Session {
    pid_t pid = -1;
    pid_t shell = -1;      // at a terminal: the stand-in shell that started it as a job
    int to_program = -1;   // what the test types
    int from_program = -1; // what the program writes
    int terminal = -1;     // the terminal's own side, kept open to read its settings
    int job_report = -1;   // where the shell reports the program's pid and then its status
    int hold_report = -1;  // with a hold: where the program says it holds
    int hold_release = -1; // with a hold: where the test lets it go
    int status = -1;       // the wait status, once the program has ended
    std::string seen;      // everything read so far
    std::size_t matched = 0;
};

// In the child: default signal handling, as at a shell prompt, but for the signals that the
// launch ignores; no core files from SIGQUIT; then the program.
[[noreturn]] void exec_program(const Launch& launch) {
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    sigset_t none{};
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int signal = 1; signal < NSIG; ++signal) {
        (void)std::signal(signal, SIG_DFL);
    }
    for (const int signal : launch.ignored) {
        (void)std::signal(signal, SIG_IGN);
    }
    if (launch.hold != nullptr) {
        setenv("LD_PRELOAD", ESTRAVOLINE_HOLD_LIBRARY, 1);
        setenv("ESTRAVOLINE_TEST_HOLD", launch.hold, 1);
        // A sanitizer's run-time library wants to be loaded first; the hold library has none.
        setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 1);
    }
    execl(ESTRAVOLINE_PROGRAM, ESTRAVOLINE_PROGRAM, static_cast<char*>(nullptr));
    _exit(127);
}

// Reads exactly size bytes from fd, waiting at most PATIENCE in all.
bool read_exactly(int fd, void* data, std::size_t size) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
        const ssize_t got = read(fd, bytes, size);
        if (got <= 0) {
            return false;
        }
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// The program as a shell with job control starts it: a process group of its own in the
// foreground of a new pseudo-terminal, with its parent, the stand-in shell, in the same
// session. Only then can Ctrl+Z stop it: the system drops stop signals for an orphaned group.
AssertionResult start_at_terminal(Session& session, const Launch& launch) {
    int controller = -1;
    int terminal = -1;
    int report[2];
    int hold_report[2] = {-1, -1};
    int hold_release[2] = {-1, -1};
    if (openpty(&controller, &terminal, nullptr, nullptr, nullptr) != 0 || pipe(report) != 0 ||
        (launch.hold != nullptr && (pipe(hold_report) != 0 || pipe(hold_release) != 0))) {
        return AssertionFailure() << "openpty or pipe: " << std::strerror(errno);
    }
    session.shell = fork();
    if (session.shell == 0) {
        close(controller);
        close(report[0]);
        if (login_tty(terminal) != 0) {
            _exit(126);
        }
        const pid_t job = fork();
        if (job == 0) {
            close(report[1]);
            if (launch.hold != nullptr) {
                dup2(hold_report[1], HOLD_REPORT_FD);
                dup2(hold_release[0], HOLD_RELEASE_FD);
            }
            setpgid(0, 0);
            (void)std::signal(SIGTTOU, SIG_IGN); // taking the foreground from the background
            tcsetpgrp(STDIN_FILENO, getpid());
            exec_program(launch);
        }
        setpgid(job, job);
        int status = 0;
        // The test notices a report that does not come; there is nothing else to do here.
        const ssize_t pid_reported = write(report[1], &job, sizeof job);
        while (waitpid(job, &status, 0) < 0 && errno == EINTR) {
        }
        const ssize_t status_reported = write(report[1], &status, sizeof status);
        _exit(pid_reported == sizeof job && status_reported == sizeof status ? 0 : 1);
    }
    close(report[1]);
    session.to_program = controller;
    session.from_program = controller;
    session.terminal = terminal;
    session.job_report = report[0];
    if (launch.hold != nullptr) {
        close(hold_report[1]);
        close(hold_release[0]);
        session.hold_report = hold_report[0];
        session.hold_release = hold_release[1];
    }
    if (!read_exactly(report[0], &session.pid, sizeof session.pid)) {
        return AssertionFailure() << "the stand-in shell did not report the program's pid";
    }
    return AssertionSuccess();
}

// The program between two pipes; with the flag, a pipe's end is in non-blocking mode, as a
// parent can leave the descriptors it hands down.
AssertionResult start_with_pipes(Session& session, bool nonblocking_input,
                                 bool nonblocking_output) {
    int input[2];
    int output[2];
    if (pipe(input) != 0 || pipe(output) != 0) {
        return AssertionFailure() << "pipe: " << std::strerror(errno);
    }
    if (nonblocking_input) {
        fcntl(input[0], F_SETFL, fcntl(input[0], F_GETFL) | O_NONBLOCK);
    }
    if (nonblocking_output) {
        fcntl(output[1], F_SETFL, fcntl(output[1], F_GETFL) | O_NONBLOCK);
    }
    session.pid = fork();
    if (session.pid == 0) {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        for (const int fd : {input[0], input[1], output[0], output[1]}) {
            close(fd);
        }
        exec_program(Launch{});
    }
    close(input[0]);
    close(output[1]);
    session.to_program = input[1];
    session.from_program = output[0];
    return AssertionSuccess();
}

// Reads what the program has written so far, waiting at most timeout for the first bytes.
// False when nothing more can come: the program and every other holder of the terminal or
// the pipe have gone.
bool read_more(Session& session, std::chrono::milliseconds timeout) {
    pollfd ready{session.from_program, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(timeout.count())) == 0) {
        return true;
    }
    char chunk[65536];
    const ssize_t got = read(session.from_program, chunk, sizeof chunk);
    if (got <= 0) {
        return false; // end of file, or EIO from a terminal that nobody holds any more
    }
    session.seen.append(chunk, static_cast<std::size_t>(got));
    return true;
}

// Reads what the program writes until text appears after the last match.
AssertionResult wait_for(Session& session, const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    for (;;) {
        const std::size_t at = session.seen.find(text, session.matched);
        if (at != std::string::npos) {
            session.matched = at + text.size();
            return AssertionSuccess();
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !read_more(session, left)) {
            return AssertionFailure() << "never saw \"" << text << "\"; the screen so far:\n"
                                      << session.seen;
        }
    }
}

// What the program writes within STILL_WAITING, read into session.seen.
void read_for_a_while(Session& session) {
    const auto until = std::chrono::steady_clock::now() + STILL_WAITING;
    while (std::chrono::steady_clock::now() < until &&
           read_more(session, std::chrono::milliseconds(20))) {
    }
}

AssertionResult type(Session& session, const std::string& keys) {
    if (write(session.to_program, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
        return AssertionFailure() << "could not type \"" << keys << "\"";
    }
    return AssertionSuccess();
}

// Waits for the program to end and keeps its wait status in session.status.
AssertionResult wait_for_end(Session& session) {
    int status = 0;
    if (session.job_report >= 0) {
        if (!read_exactly(session.job_report, &status, sizeof status)) {
            return AssertionFailure() << "the program did not end";
        }
        session.status = status;
        return AssertionSuccess();
    }
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(session.pid, &status, WNOHANG) == session.pid) {
            session.status = status;
            session.pid = -1; // reaped
            return AssertionSuccess();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return AssertionFailure() << "the program did not end";
}

AssertionResult exited_with(const Session& session, int code) {
    if (WIFEXITED(session.status) && WEXITSTATUS(session.status) == code) {
        return AssertionSuccess();
    }
    return AssertionFailure() << "wait status " << session.status << ", expected exit " << code;
}

AssertionResult killed_by(const Session& session, int signal) {
    if (WIFSIGNALED(session.status) && WTERMSIG(session.status) == signal) {
        return AssertionSuccess();
    }
    return AssertionFailure() << "wait status " << session.status << ", expected death by "
                              << strsignal(signal);
}

// Once the program has ended: everything it wrote after the last match, read until the
// terminal or the pipe gives end of file. The terminal's own side is closed for that, so its
// settings must have been read before.
std::string rest_of_session(Session& session) {
    if (session.terminal >= 0) {
        close(session.terminal);
        session.terminal = -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (std::chrono::steady_clock::now() < deadline && read_more(session, PATIENCE)) {
    }
    return session.seen.substr(session.matched);
}

bool still_running(const Session& session) {
    if (session.job_report >= 0) {
        pollfd reported{session.job_report, POLLIN, 0};
        return poll(&reported, 1, 0) == 0; // the shell has not reported a status
    }
    int status = 0;
    return waitpid(session.pid, &status, WNOHANG) == 0;
}

// Ends a session that is still running, reaps its processes and closes every descriptor it
// holds, whatever state a failed test left it in.
void end_session(Session& session) {
    if (session.pid > 0 && session.status == -1) {
        kill(session.pid, SIGKILL);
        kill(session.pid, SIGCONT);
        if (session.shell < 0) {
            waitpid(session.pid, nullptr, 0);
        }
    }
    if (session.shell > 0) {
        waitpid(session.shell, nullptr, 0);
    }
    if (session.to_program != session.from_program && session.to_program >= 0) {
        close(session.to_program);
    }
    for (const int fd : {session.from_program, session.terminal, session.job_report,
                         session.hold_report, session.hold_release}) {
        if (fd >= 0) {
            close(fd);
        }
    }
    session = Session{};
}

termios settings(const Session& session) {
    termios now{};
    EXPECT_EQ(tcgetattr(session.terminal, &now), 0);
    return now;
}

bool same_settings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

bool echo_off(const termios& now) {
    return (now.c_lflag & ECHO) == 0;
}

bool single_keys(const termios& now) {
    return echo_off(now) && (now.c_lflag & ICANON) == 0;
}

// Waits until the terminal's settings satisfy wanted.
AssertionResult wait_for_settings(const Session& session,
                                  const std::function<bool(const termios&)>& wanted,
                                  const char* what) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (std::chrono::steady_clock::now() < deadline) {
        if (wanted(settings(session))) {
            return AssertionSuccess();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return AssertionFailure() << "the terminal never got " << what;
}

// The process state letter from /proc: T while stopped.
char process_state(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t end = line.rfind(')');
    return end == std::string::npos || end + 2 >= line.size() ? '?' : line[end + 2];
}

AssertionResult wait_for_state(pid_t pid, char state) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (std::chrono::steady_clock::now() < deadline) {
        if (process_state(pid) == state) {
            return AssertionSuccess();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return AssertionFailure() << "process state " << process_state(pid) << ", expected " << state;
}

// Each answer of a dialogue is typed only once its prompt is on the screen.
struct Step {
    std::string prompt;
    std::string answer;
};

AssertionResult run_steps(Session& session, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        AssertionResult seen = wait_for(session, step.prompt);
        if (!seen) {
            return seen;
        }
        AssertionResult typed = type(session, step.answer);
        if (!typed) {
            return typed;
        }
    }
    return AssertionSuccess();
}

const std::vector<Step> WHOLE_SESSION = {
    {"0 - esci dal sistema", "1\n"},
    {"dammi il nome della stanza (max 14 car)", "ufficio\n"},
    {"(0 per uscire): -->", "10009\n"},
    {"Hai scelto il codice 10009, quanti ne vuoi?  ", "4\n"},
    {"(0 per uscire): -->", "30006 2\n"}, // code and quantity on one line
    {"superiore a magazzino di 1", ""},
    {"(0 per uscire): -->", "0\n"},
    {"Per un totale di Kg 8 alprezzo di EUR 140", ""},
    {"Batti un carattere per continuare", "\n"},
    {"0 - esci dal sistema", "2\n"},
    {"Dammi la password-->", PASSWORD + "\n"},
    {"**MANUTENZIONE**", ""},
    {"0 - esci dal sistema", "3\n"},
    {"dammi la vecchia password-->", PASSWORD + "\n"},
    {"dammi la nuova password-->", OTHER_PASSWORD + "\n"},
    {"PASSWORD CAMBIATA REGOLARMENTE", ""},
    {"0 - esci dal sistema", "0\n"},
    {"FINE DEL PROGRAMMA", ""},
};

// The reads that change the terminal's settings, and how to get there from the first menu.
struct ChangedRead {
    const char* note;
    std::vector<Step> steps; // up to and including the read's prompt
    bool one_key;            // the key wait: single keys; otherwise a hidden password
};

// True when the terminal has the settings that read changes it to.
bool changed_for(const ChangedRead& read, const termios& now) {
    return read.one_key ? single_keys(now) : echo_off(now);
}

const ChangedRead MAINTENANCE = {
    "maintenance password", {{MENU_END, "2\n"}, {PASSWORD_PROMPT, ""}}, false};
const ChangedRead OLD_PASSWORD = {
    "old password", {{MENU_END, "3\n"}, {"vecchia password-->", ""}}, false};
const ChangedRead NEW_PASSWORD = {
    "new password",
    {{MENU_END, "3\n"}, {"vecchia password-->", PASSWORD + "\n"}, {"nuova password-->", ""}},
    false};
const ChangedRead KEY_WAIT = {"key wait at the end", {{MENU_END, "0\n"}, {KEY_PROMPT, ""}}, true};

// One program at a terminal per test, ended and cleaned up whatever happens.
class Terminal : public testing::Test {
  protected:
    void TearDown() override {
        end_session(session);
    }

    // Starts the program and waits for the first menu; before holds the terminal's settings
    // then, and the screen is read again from the start.
    void open(const Launch& launch = {}) {
        end_session(session);
        ASSERT_TRUE(start_at_terminal(session, launch));
        ASSERT_TRUE(wait_for(session, MENU_END));
        before = settings(session);
        session.matched = 0;
    }

    // Goes from the first menu to the read, and waits until its settings are in force; the
    // prompt must show only once they are.
    void reach(const ChangedRead& read) {
        ASSERT_TRUE(run_steps(session, read.steps));
        EXPECT_TRUE(changed_for(read, settings(session)))
            << "the prompt showed before the terminal was changed";
    }

    // Types the password in force at the maintenance prompt just seen: it must be accepted,
    // and the screen must show only its line break.
    void type_hidden_password() {
        const std::size_t prompt_end = session.matched;
        ASSERT_TRUE(type(session, PASSWORD + "\n"));
        ASSERT_TRUE(wait_for(session, "**MANUTENZIONE**"));
        EXPECT_EQ(session.seen.substr(prompt_end, session.matched - prompt_end),
                  HIDDEN_THEN_MAINTENANCE)
            << "the password was echoed, or its line break was not, or it was asked twice";
    }

    // Waits for the next menu, chooses 0, presses the key at the end and expects exit status
    // 0 with the terminal's settings as they were at the start.
    void leave_at_the_menu() {
        ASSERT_TRUE(wait_for(session, MENU_END));
        leave_at_this_menu();
    }

    // The same at the menu just seen.
    void leave_at_this_menu() {
        ASSERT_TRUE(type(session, "0\n"));
        ASSERT_TRUE(wait_for(session, KEY_PROMPT));
        ASSERT_TRUE(wait_for_settings(session, single_keys, "single keys"));
        ASSERT_TRUE(type(session, "x"));
        ASSERT_TRUE(wait_for_end(session));
        EXPECT_TRUE(exited_with(session, 0));
        EXPECT_TRUE(same_settings(before, settings(session))) << "the settings were not restored";
    }

    // Answers the read whose prompt was just seen, a key at the key wait or the password in
    // force, and ends the program as usual.
    void answer_and_leave(const ChangedRead& read) {
        if (!read.one_key) {
            ASSERT_NO_FATAL_FAILURE(type_hidden_password());
            ASSERT_NO_FATAL_FAILURE(leave_at_the_menu());
            return;
        }
        ASSERT_TRUE(type(session, "x"));
        ASSERT_TRUE(wait_for_end(session));
        EXPECT_TRUE(exited_with(session, 0));
        EXPECT_TRUE(same_settings(before, settings(session)));
    }

    // Stops the program with a typed key or a signal sent, checks that it is stopped with the
    // settings given back, and lets it go on as fg does.
    void stop_and_go_on(int signal, const char* typed) {
        if (typed != nullptr) {
            ASSERT_TRUE(type(session, typed));
        } else {
            kill(session.pid, signal);
        }
        ASSERT_TRUE(wait_for_state(session.pid, 'T')) << "the program did not stop";
        EXPECT_TRUE(same_settings(before, settings(session)))
            << "the terminal stayed changed while the program was stopped";
        kill(session.pid, SIGCONT);
    }

    Session session;
    termios before{};
};

TEST_F(Terminal, EveryPromptIsShownBeforeTheProgramWaitsThenOneKeyEndsIt) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(run_steps(session, WHOLE_SESSION));
    ASSERT_TRUE(wait_for(session, KEY_PROMPT));
    // The wait takes single keys without echo, with Ctrl+C still on, from before the prompt.
    const termios waiting = settings(session);
    EXPECT_TRUE(single_keys(waiting));
    EXPECT_NE(waiting.c_lflag & ISIG, 0U);
    std::this_thread::sleep_for(STILL_WAITING);
    EXPECT_TRUE(still_running(session)) << "the program did not wait for a key";

    ASSERT_TRUE(type(session, "x")); // one key, no Enter
    ASSERT_TRUE(wait_for_end(session));
    EXPECT_TRUE(exited_with(session, 0));
    EXPECT_TRUE(same_settings(before, settings(session))) << "the settings were not restored";
    // From the closing line on, the terminal gets the prompt and the line feed after the key,
    // and nothing else: no echo of the key, no stray byte.
    const std::string screen = session.seen.substr(0, session.matched) + rest_of_session(session);
    const std::size_t closing = screen.rfind(CLOSING_LINE);
    ASSERT_NE(closing, std::string::npos);
    EXPECT_EQ(screen.substr(closing), CLOSING_LINE + KEY_PROMPT + "\r\n");
}

TEST_F(Terminal, PasswordsAreNotEchoedButTheChoiceIs) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(wait_for(session, MENU_END));
    ASSERT_TRUE(type(session, "2\n"));
    ASSERT_TRUE(wait_for(session, "2\r\n")); // the choice is echoed as usual
    ASSERT_TRUE(wait_for(session, PASSWORD_PROMPT));
    EXPECT_TRUE(echo_off(settings(session))) << "the prompt showed while echo was on";
    ASSERT_NO_FATAL_FAILURE(type_hidden_password());
    ASSERT_NO_FATAL_FAILURE(leave_at_the_menu());
}

TEST_F(Terminal, CtrlCAtTheMenuEndsTheProgramBySigint) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(wait_for(session, MENU_END));
    ASSERT_TRUE(type(session, "\x03"));
    ASSERT_TRUE(wait_for_end(session));
    EXPECT_TRUE(killed_by(session, SIGINT));
    EXPECT_EQ(rest_of_session(session).find("FINE DEL PROGRAMMA"), std::string::npos);
}

// Every catchable signal whose default action ends the program, typed or sent at each read
// that changes the terminal: the program ends by that signal, as it would anywhere else, and
// the terminal has its settings back.
TEST_F(Terminal, EndingSignalsAtAChangedTerminalRestoreItFirst) {
    const struct {
        int signal;
        const char* typed; // the key that sends it, or nullptr to send it with kill
    } endings[] = {
        {SIGINT, "\x03"},    {SIGQUIT, "\x1c"},   {SIGTERM, nullptr},   {SIGHUP, nullptr},
        {SIGPIPE, nullptr},  {SIGALRM, nullptr},  {SIGUSR1, nullptr},   {SIGUSR2, nullptr},
        {SIGXCPU, nullptr},  {SIGXFSZ, nullptr},  {SIGVTALRM, nullptr}, {SIGPROF, nullptr},
        {SIGRTMIN, nullptr}, {SIGRTMAX, nullptr},
    };
    for (const ChangedRead* read : {&MAINTENANCE, &OLD_PASSWORD, &NEW_PASSWORD, &KEY_WAIT}) {
        for (const auto& ending : endings) {
            // The two password change reads are the maintenance read's code; Ctrl+C will do.
            const bool every_signal = read == &MAINTENANCE || read == &KEY_WAIT;
            if (ending.signal != SIGINT && !every_signal) {
                continue;
            }
            SCOPED_TRACE(std::string(read->note) + ", signal " + strsignal(ending.signal));
            ASSERT_NO_FATAL_FAILURE(open());
            ASSERT_NO_FATAL_FAILURE(reach(*read));
            if (ending.typed != nullptr) {
                ASSERT_TRUE(type(session, ending.typed));
            } else {
                kill(session.pid, ending.signal);
            }
            ASSERT_TRUE(wait_for_end(session));
            EXPECT_TRUE(killed_by(session, ending.signal));
            EXPECT_TRUE(same_settings(before, settings(session)))
                << "the terminal's settings were not restored";
            EXPECT_EQ(rest_of_session(session).find("FINE DEL PROGRAMMA"), std::string::npos)
                << "the program wrote its closing line";
        }
    }
}

// Ctrl+Z, or a stop signal sent with kill, while a changed read waits: the terminal is given
// back while the program is stopped, and once it goes on the read is asked anew, prompt and
// all, with its settings in force again and what was typed before the stop dropped; it still
// takes its answer, hidden.
TEST_F(Terminal, AStopWhileAReadWaitsAsksAnewOnceTheProgramGoesOn) {
    const struct {
        const char* note;
        const ChangedRead* read;
        std::vector<int> signals; // one stop after another, each followed by fg
        const char* typed;        // the key that sends them, or nullptr to send them with kill
    } stops[] = {
        {"Ctrl+Z", &MAINTENANCE, {SIGTSTP}, "\x1a"},
        {"Ctrl+Z twice", &MAINTENANCE, {SIGTSTP, SIGTSTP}, "\x1a"},
        {"SIGTTIN", &MAINTENANCE, {SIGTTIN}, nullptr},
        {"SIGTTOU", &MAINTENANCE, {SIGTTOU}, nullptr},
        {"Ctrl+Z at the key wait", &KEY_WAIT, {SIGTSTP}, "\x1a"},
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.note);
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_NO_FATAL_FAILURE(reach(*stop.read));
        const std::string& prompt = stop.read->steps.back().prompt;
        for (const int signal : stop.signals) {
            if (!stop.read->one_key) { // half a password, which the stop must drop
                ASSERT_TRUE(type(session, "99"));
            }
            ASSERT_NO_FATAL_FAILURE(stop_and_go_on(signal, stop.typed));
            ASSERT_TRUE(wait_for(session, prompt)) << "the prompt was not written again";
            EXPECT_TRUE(changed_for(*stop.read, settings(session)))
                << "the read goes on without its settings";
        }
        ASSERT_NO_FATAL_FAILURE(answer_and_leave(*stop.read));
    }
}

// A signal at the very moment a read changes the terminal or gives it back: the program is
// held right after that change (by a preloaded tcsetattr), the signal is sent, and then the
// program is let go. Whatever the moment, a stop never leaves the terminal changed once the
// read is over: before the read has its answer it is asked anew after fg, after that the
// answer is kept and nothing is asked twice.
TEST_F(Terminal, ASignalJustAsAReadChangesTheTerminalOrGivesItBack) {
    const struct {
        const char* note;
        const ChangedRead* read;
        const char* hold;
        int signal;
    } moments[] = {
        {"Ctrl+Z as the password read begins", &MAINTENANCE, "echo_off", SIGTSTP},
        {"Ctrl+Z as the password read ends", &MAINTENANCE, "echo_on", SIGTSTP},
        {"kill as the password read ends", &MAINTENANCE, "echo_on", SIGTERM},
        {"Ctrl+Z as the key wait begins", &KEY_WAIT, "echo_off", SIGTSTP},
        {"Ctrl+Z as the key wait ends", &KEY_WAIT, "echo_on", SIGTSTP},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.note);
        ASSERT_NO_FATAL_FAILURE(open(Launch{{}, moment.hold}));
        const bool at_start = std::strcmp(moment.hold, "echo_off") == 0;
        const std::vector<Step>& steps = moment.read->steps;
        const std::string& prompt = steps.back().prompt;
        ASSERT_TRUE(run_steps(session, {steps.begin(), steps.end() - 1}));
        if (!at_start) {
            ASSERT_TRUE(wait_for(session, prompt));
            ASSERT_TRUE(type(session, moment.read->one_key ? "x" : PASSWORD + "\n"));
        }
        char byte = 0;
        ASSERT_TRUE(read_exactly(session.hold_report, &byte, 1)) << "the program never held";
        if (at_start) {
            read_for_a_while(session);
            EXPECT_EQ(session.seen.find(prompt, session.matched), std::string::npos)
                << "the prompt showed before the terminal was changed";
        }
        kill(session.pid, moment.signal);
        ASSERT_EQ(write(session.hold_release, &byte, 1), 1);
        if (moment.signal != SIGTSTP) {
            ASSERT_TRUE(wait_for_end(session));
            EXPECT_TRUE(killed_by(session, moment.signal));
            EXPECT_TRUE(same_settings(before, settings(session)));
            continue;
        }
        ASSERT_TRUE(wait_for_state(session.pid, 'T')) << "the program did not stop";
        EXPECT_TRUE(same_settings(before, settings(session)))
            << "the terminal stayed changed while the program was stopped";
        if (at_start) { // the prompt was written before the wait that the stop ended
            ASSERT_TRUE(wait_for(session, prompt));
        }
        kill(session.pid, SIGCONT);
        if (at_start) { // asked anew, hidden again
            ASSERT_TRUE(wait_for(session, prompt));
            ASSERT_TRUE(wait_for_settings(
                session, [&](const termios& now) { return changed_for(*moment.read, now); },
                "the read's settings"));
            ASSERT_TRUE(type(session, moment.read->one_key ? "x" : PASSWORD + "\n"));
        }
        if (moment.read->one_key) {
            ASSERT_TRUE(wait_for_end(session));
            EXPECT_TRUE(exited_with(session, 0));
            EXPECT_TRUE(same_settings(before, settings(session)))
                << "the terminal was changed again after the read";
            continue;
        }
        ASSERT_TRUE(wait_for(session, "**MANUTENZIONE**")); // the menu comes in the same write
        EXPECT_TRUE(same_settings(before, settings(session)))
            << "the menu runs with the terminal changed";
        const std::size_t prompts = [&] {
            std::size_t count = 0;
            for (std::size_t at = session.seen.find(prompt); at != std::string::npos;
                 at = session.seen.find(prompt, at + 1)) {
                ++count;
            }
            return count;
        }();
        EXPECT_EQ(prompts, at_start ? 2U : 1U) << session.seen;
        ASSERT_NO_FATAL_FAILURE(leave_at_the_menu());
    }
}

// A signal that was ignored when the program started (nohup, trap '') stays ignored at each
// changed read: the read goes on, hidden, and takes its answer.
TEST_F(Terminal, ASignalIgnoredAtTheStartStaysIgnored) {
    for (const ChangedRead* read : {&MAINTENANCE, &KEY_WAIT}) {
        SCOPED_TRACE(read->note);
        ASSERT_NO_FATAL_FAILURE(open(Launch{{SIGHUP, SIGINT}, nullptr}));
        ASSERT_NO_FATAL_FAILURE(reach(*read));
        kill(session.pid, SIGHUP);
        ASSERT_TRUE(type(session, "\x03"));
        read_for_a_while(session);
        EXPECT_TRUE(still_running(session)) << "an ignored signal ended the program";
        EXPECT_TRUE(changed_for(*read, settings(session)));
        ASSERT_NO_FATAL_FAILURE(answer_and_leave(*read));
    }
}

// Once a hidden read is over its handlers are gone: Ctrl+Z at the menu stops the program as
// usual, and after fg the menu still echoes.
TEST_F(Terminal, CtrlZAtTheMenuAfterAHiddenReadKeepsEchoOn) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(reach(MAINTENANCE));
    ASSERT_NO_FATAL_FAILURE(type_hidden_password());
    // The whole menu is read first: Ctrl+Z makes the terminal drop output not yet read.
    ASSERT_TRUE(wait_for(session, MENU_END));
    ASSERT_NO_FATAL_FAILURE(stop_and_go_on(SIGTSTP, "\x1a"));
    ASSERT_TRUE(wait_for_state(session.pid, 'S'));
    EXPECT_TRUE(same_settings(before, settings(session))) << "echo is off at the menu";
    ASSERT_NO_FATAL_FAILURE(leave_at_this_menu());
}

// Two outputs that may be megabytes long: equal, or where they first differ.
AssertionResult same_output(const std::string& got, const std::string& expected) {
    const auto differ = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
    if (differ.first == got.end() && differ.second == expected.end()) {
        return AssertionSuccess();
    }
    const auto at = static_cast<std::size_t>(differ.first - got.begin());
    return AssertionFailure() << got.size() << " bytes instead of " << expected.size()
                              << ", the first difference at byte " << at << ": \""
                              << got.substr(at, 40) << "\" instead of \"" << expected.substr(at, 40)
                              << "\"";
}

// The program between two pipes, one program per test.
class Pipes : public testing::Test {
  protected:
    void TearDown() override {
        end_session(session);
    }

    // Runs the whole of input through the program, the input given in pieces with a pause
    // before each and the output read only after a pause; returns what it wrote.
    std::string run(const std::vector<std::string>& pieces, bool nonblocking_input,
                    bool nonblocking_output) {
        end_session(session);
        EXPECT_TRUE(start_with_pipes(session, nonblocking_input, nonblocking_output));
        for (const std::string& piece : pieces) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            EXPECT_TRUE(type(session, piece));
        }
        close(session.to_program);
        session.to_program = -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::string output = rest_of_session(session);
        EXPECT_TRUE(wait_for_end(session));
        EXPECT_TRUE(exited_with(session, 0));
        return output;
    }

    Session session;
};

TEST_F(Pipes, TheDialogueNeverStallsAndEndsWithoutAKeyWait) {
    ASSERT_TRUE(start_with_pipes(session, false, false));
    ASSERT_TRUE(run_steps(session, WHOLE_SESSION));
    close(session.to_program);
    session.to_program = -1;
    // Standard input is not a terminal: after the closing line nothing more is written.
    EXPECT_EQ(rest_of_session(session), "\n\n");
    ASSERT_TRUE(wait_for_end(session));
    EXPECT_TRUE(exited_with(session, 0));
}

// Whether text stands anywhere in the writable memory of the process pid, read through
// /proc/PID/mem as a core dump would show it. Mappings of a gigabyte or more are passed over:
// only a sanitizer's shadow memory is that large, reserved and mostly never touched.
AssertionResult in_memory(pid_t pid, const std::string& text) {
    const std::string proc = "/proc/" + std::to_string(pid);
    std::ifstream maps(proc + "/maps");
    const int memory = open((proc + "/mem").c_str(), O_RDONLY);
    if (!maps || memory < 0) {
        return AssertionFailure() << "cannot read the memory of " << pid;
    }
    constexpr unsigned long TOO_LARGE = 1UL << 30U;
    constexpr std::size_t CHUNK = std::size_t{1} << 20U;
    std::string line;
    std::string bytes;
    bool found = false;
    while (!found && std::getline(maps, line)) {
        // "start-end perms ...", the addresses in hexadecimal
        char* after = nullptr;
        const unsigned long start = std::strtoul(line.c_str(), &after, 16);
        if (*after != '-') {
            continue;
        }
        const unsigned long end = std::strtoul(after + 1, &after, 16);
        if (after[0] != ' ' || after[1] != 'r' || after[2] != 'w' || end - start >= TOO_LARGE) {
            continue;
        }
        // In chunks that overlap by the text's length, so that no place is missed.
        for (unsigned long at = start; !found && at < end; at += CHUNK) {
            bytes.resize(std::min<unsigned long>(CHUNK + text.size(), end - at));
            const ssize_t got = pread(memory, bytes.data(), bytes.size(), static_cast<off_t>(at));
            found = got > 0 &&
                    std::string_view(bytes.data(), static_cast<std::size_t>(got)).find(text) !=
                        std::string_view::npos;
        }
    }
    close(memory);
    return found ? AssertionSuccess() << "\"" << text << "\" is in memory"
                 : AssertionFailure() << "\"" << text << "\" is nowhere in memory";
}

// The text of a typed password is nowhere in the running program once its number has been
// taken: not a wrong one, not the new one. The same digits typed as a menu choice stay in
// the input buffer, which shows that the search would find them.
TEST_F(Pipes, ATypedPasswordIsNowhereInMemoryOnceTaken) {
    // Digits that are neither the password in force nor in any other text of the program.
    const auto unlike_the_password = [](const std::string& digits) {
        return digits == PASSWORD ? digits + "1" : digits;
    };
    const std::string wrong = unlike_the_password("918273645");
    const std::string fresh = unlike_the_password("864213579");
    const std::string choice = unlike_the_password("735195284");
    ASSERT_TRUE(start_with_pipes(session, false, false));
    ASSERT_TRUE(run_steps(session, {{"0 - esci dal sistema", "2\n"},
                                    {"Dammi la password-->", wrong + "\n"},
                                    {"password errata", ""},
                                    {"0 - esci dal sistema", ""}}));
    EXPECT_FALSE(in_memory(session.pid, wrong));
    ASSERT_TRUE(run_steps(session, {{"", "3\n"},
                                    {"vecchia password-->", PASSWORD + "\n"},
                                    {"nuova password-->", fresh + "\n"},
                                    {"PASSWORD CAMBIATA", ""},
                                    {"0 - esci dal sistema", ""}}));
    EXPECT_FALSE(in_memory(session.pid, fresh));
    ASSERT_TRUE(run_steps(
        session, {{"", choice + "\n"}, {"le scelte sono solo", ""}, {"0 - esci dal sistema", ""}}));
    EXPECT_TRUE(in_memory(session.pid, choice)) << "the search does not see the input buffer";
    ASSERT_TRUE(type(session, "0\n"));
    close(session.to_program);
    session.to_program = -1;
    (void)rest_of_session(session);
    ASSERT_TRUE(wait_for_end(session));
    EXPECT_TRUE(exited_with(session, 0));
}

// A descriptor handed down in non-blocking mode is waited for: a full output pipe is no
// failure, and an input pipe with no answer yet is not the end.
TEST_F(Pipes, DescriptorsInNonBlockingModeAreWaitedFor) {
    std::string many_lists; // more than a megabyte of listings, far more than a pipe holds
    for (int list = 0; list < 400; ++list) {
        many_lists += "1\nx\n0\n\n";
    }
    const std::vector<std::string> long_session = {many_lists + "0\n"};
    const std::vector<std::string> late_answers = {"1\nufficio\n", "10009 4\n", "0\n\n0\n"};
    for (const auto* pieces : {&long_session, &late_answers}) {
        const std::string expected = run(*pieces, false, false);
        EXPECT_NE(expected.find("Per un totale di Kg"), std::string::npos);
        EXPECT_TRUE(same_output(run(*pieces, false, true), expected))
            << "with standard output non-blocking";
        EXPECT_TRUE(same_output(run(*pieces, true, false), expected))
            << "with standard input non-blocking";
    }
}

} // namespace
