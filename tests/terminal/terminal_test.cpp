// The program at a real terminal (a pseudo-terminal) and between two pipes: every prompt is
// there before the program waits, the key wait at the end, the terminal's settings, signals.
#include "estravoline_config.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <limits>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <utmp.h>
#include <vector>

namespace {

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

const std::string CLOSING_LINE = "\r\n\r\n\r\n FINE DEL PROGRAMMA\r\n\r\n";
const std::string KEY_PROMPT = "Premere un tasto per continuare . . . ";
// What the screen shows from the end of the password prompt once the right password has been
// typed: only the line break of the hidden answer, then the maintenance header.
const std::string HIDDEN_THEN_MAINTENANCE = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n  **MANUTENZIONE**";

// A running program and the two ends the test talks to it through.
struct Session {
    pid_t pid = -1;
    int to_program = -1;   // what the test types
    int from_program = -1; // what the program writes
    int terminal = -1;     // the terminal's own side, kept open to read its settings
    pid_t shell = -1;      // for a job: the stand-in shell that started it
    int job_report = -1;   // for a job: where the shell reports the program's pid and status
    std::string seen;      // everything read so far
    std::size_t matched = 0;
};

// In the child: default signal handling, as at a shell prompt, no core files from SIGQUIT,
// then the program.
[[noreturn]] void exec_program() {
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    for (const int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGTTOU}) {
        std::signal(signal, SIG_DFL);
    }
    execl(ESTRAVOLINE_PROGRAM, ESTRAVOLINE_PROGRAM, static_cast<char*>(nullptr));
    _exit(127);
}

Session start_in_terminal() {
    Session session;
    int controller = -1;
    int terminal = -1;
    if (openpty(&controller, &terminal, nullptr, nullptr, nullptr) != 0) {
        ADD_FAILURE() << "openpty: " << std::strerror(errno);
        return session;
    }
    session.pid = fork();
    if (session.pid == 0) {
        close(controller);
        if (login_tty(terminal) != 0) {
            _exit(126);
        }
        exec_program();
    }
    session.to_program = controller;
    session.from_program = controller;
    session.terminal = terminal;
    return session;
}

// Reads exactly size bytes from fd, waiting at most PATIENCE in all.
bool read_report(int fd, void* data, std::size_t size) {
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
// foreground of the terminal, with its parent, the stand-in shell, in the same session. Only
// then can Ctrl+Z stop it: the system drops stop signals sent to an orphaned group.
Session start_as_job() {
    Session session;
    int controller = -1;
    int terminal = -1;
    int report[2];
    if (openpty(&controller, &terminal, nullptr, nullptr, nullptr) != 0 || pipe(report) != 0) {
        ADD_FAILURE() << "openpty or pipe: " << std::strerror(errno);
        return session;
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
            setpgid(0, 0);
            std::signal(SIGTTOU, SIG_IGN); // taking the foreground from the background
            tcsetpgrp(STDIN_FILENO, getpid());
            exec_program();
        }
        setpgid(job, job);
        int status = 0;
        (void)!write(report[1], &job, sizeof job);
        while (waitpid(job, &status, 0) < 0 && errno == EINTR) {
        }
        (void)!write(report[1], &status, sizeof status);
        _exit(0);
    }
    close(report[1]);
    if (!read_report(report[0], &session.pid, sizeof session.pid)) {
        ADD_FAILURE() << "the stand-in shell did not report the program's pid";
    }
    session.to_program = controller;
    session.from_program = controller;
    session.terminal = terminal;
    session.job_report = report[0];
    return session;
}

Session start_with_pipes() {
    Session session;
    int input[2];
    int output[2];
    if (pipe(input) != 0 || pipe(output) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return session;
    }
    session.pid = fork();
    if (session.pid == 0) {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        close(input[0]);
        close(input[1]);
        close(output[0]);
        close(output[1]);
        exec_program();
    }
    close(input[0]);
    close(output[1]);
    session.to_program = input[1];
    session.from_program = output[0];
    return session;
}

// Reads what the program has written so far, waiting at most timeout for the first bytes.
// False when nothing more can come: the program has gone.
bool read_more(Session& session, std::chrono::milliseconds timeout) {
    pollfd ready{session.from_program, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) {
        return true;
    }
    char chunk[4096];
    const ssize_t got = read(session.from_program, chunk, sizeof chunk);
    if (got <= 0) {
        return false;
    }
    session.seen.append(chunk, static_cast<std::size_t>(got));
    return true;
}

// Reads everything the program has written, until nothing more comes for a moment.
void drain(Session& session) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    std::size_t size = 0;
    do {
        size = session.seen.size();
    } while (std::chrono::steady_clock::now() < deadline &&
             read_more(session, std::chrono::milliseconds(100)) && session.seen.size() > size);
}

// Reads what the program writes until text appears after the last match. False when it does
// not come in time: the program waits without having shown it.
bool wait_for(Session& session, const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    for (;;) {
        const std::size_t at = session.seen.find(text, session.matched);
        if (at != std::string::npos) {
            session.matched = at + text.size();
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !read_more(session, left)) {
            return false;
        }
    }
}

void type(Session& session, const std::string& keys) {
    ASSERT_EQ(write(session.to_program, keys.data(), keys.size()),
              static_cast<ssize_t>(keys.size()));
}

// Waits for the program to end; returns its wait status, or -1 if it is still running.
int wait_for_end(Session& session) {
    int status = 0;
    if (session.job_report >= 0) {
        return read_report(session.job_report, &status, sizeof status) ? status : -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(session.pid, &status, WNOHANG) == session.pid) {
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(session.pid, SIGKILL);
    waitpid(session.pid, nullptr, 0);
    return -1;
}

bool still_running(const Session& session) {
    int status = 0;
    return waitpid(session.pid, &status, WNOHANG) == 0;
}

// Ends a session that is still running and closes every descriptor it holds.
void close_session(Session& session) {
    if (session.pid > 0 && kill(session.pid, 0) == 0) {
        kill(session.pid, SIGKILL);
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
    for (const int fd : {session.from_program, session.terminal, session.job_report}) {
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

// The program prompts before its read begins, so the terminal changes a moment after the
// prompt shows: waits until the settings satisfy wanted.
bool wait_for_settings(const Session& session, const std::function<bool(const termios&)>& wanted) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (std::chrono::steady_clock::now() < deadline) {
        if (wanted(settings(session))) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// The process state letter from /proc: T while stopped.
char process_state(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t end = line.rfind(')');
    return end == std::string::npos || end + 2 >= line.size() ? '?' : line[end + 2];
}

bool wait_for_state(pid_t pid, char state) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (std::chrono::steady_clock::now() < deadline) {
        if (process_state(pid) == state) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// Each answer of a dialogue is typed only once its prompt is on the screen.
struct Step {
    std::string prompt;
    std::string answer;
};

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

void run_steps(Session& session, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        ASSERT_TRUE(wait_for(session, step.prompt))
            << "never saw \"" << step.prompt << "\"; the screen so far:\n"
            << session.seen;
        type(session, step.answer);
    }
}

// Types the password in force at the maintenance prompt that ended at prompt_end: it must be
// accepted, and the screen must show only its line break.
void type_hidden_password(Session& session, std::size_t prompt_end) {
    type(session, PASSWORD + "\n");
    ASSERT_TRUE(wait_for(session, "**MANUTENZIONE**")) << "the password was not accepted";
    EXPECT_EQ(session.seen.substr(prompt_end, session.matched - prompt_end),
              HIDDEN_THEN_MAINTENANCE)
        << "the password was echoed, or its line break was not";
}

// Chooses 0 at the next menu and presses the key at the end; returns the wait status.
int leave_at_the_menu(Session& session) {
    type(session, "0\n");
    if (!wait_for(session, KEY_PROMPT)) {
        ADD_FAILURE() << "no key prompt at the end";
        return -1;
    }
    type(session, "x");
    return wait_for_end(session);
}

TEST(Terminal, EveryPromptIsShownBeforeTheProgramWaitsThenOneKeyEndsIt) {
    Session session = start_in_terminal();
    ASSERT_GT(session.pid, 0);
    ASSERT_TRUE(wait_for(session, "0 - esci dal sistema"));
    const termios before = settings(session);
    session.matched = 0;

    run_steps(session, WHOLE_SESSION);
    ASSERT_TRUE(wait_for(session, KEY_PROMPT));
    // The wait takes single keys without echo, with Ctrl+C still on, from before the prompt.
    const termios waiting = settings(session);
    EXPECT_EQ(waiting.c_lflag & ICANON, 0U);
    EXPECT_EQ(waiting.c_lflag & ECHO, 0U);
    EXPECT_NE(waiting.c_lflag & ISIG, 0U);
    std::this_thread::sleep_for(STILL_WAITING);
    EXPECT_TRUE(still_running(session)) << "the program did not wait for a key";

    type(session, "x"); // one key, no Enter
    const int status = wait_for_end(session);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(same_settings(before, settings(session)))
        << "the terminal's settings were not restored";
    // From the closing line on, the terminal gets the prompt and the line feed after the key,
    // and nothing else: no echo of the key, no stray byte.
    drain(session);
    const std::size_t closing = session.seen.rfind(CLOSING_LINE);
    ASSERT_NE(closing, std::string::npos);
    EXPECT_EQ(session.seen.substr(closing), CLOSING_LINE + KEY_PROMPT + "\r\n");
    close_session(session);
}

TEST(Terminal, PasswordsAreNotEchoedButTheChoiceIs) {
    Session session = start_in_terminal();
    ASSERT_GT(session.pid, 0);
    ASSERT_TRUE(wait_for(session, "0 - esci dal sistema\r\n\r\n \t -->"));
    type(session, "2\n");
    ASSERT_TRUE(wait_for(session, "2\r\n")); // the choice is echoed as usual
    ASSERT_TRUE(wait_for(session, "Dammi la password-->"));
    const std::size_t prompt_end = session.matched;
    ASSERT_TRUE(wait_for_settings(session, echo_off));
    type_hidden_password(session, prompt_end);
    const int status = leave_at_the_menu(session);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    close_session(session);
}

TEST(Terminal, CtrlCAtTheMenuEndsTheProgramBySigint) {
    Session session = start_in_terminal();
    ASSERT_GT(session.pid, 0);
    ASSERT_TRUE(wait_for(session, "0 - esci dal sistema\r\n\r\n \t -->"));
    type(session, "\x03");
    const int status = wait_for_end(session);
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    EXPECT_EQ(session.seen.find("FINE DEL PROGRAMMA"), std::string::npos);
    close_session(session);
}

// The reads that change the terminal's settings, how to get there, and what they change.
struct ChangedRead {
    const char* note;
    std::vector<Step> steps; // from the first menu to the read
    bool one_key;            // the key wait: single keys; otherwise a hidden password
    bool every_signal;       // tried with every ending signal, not only Ctrl+C
};

const std::vector<ChangedRead> CHANGED_READS = {
    {"maintenance password",
     {{"0 - esci dal sistema", "2\n"}, {"Dammi la password-->", ""}},
     false,
     true},
    {"old password", {{"0 - esci dal sistema", "3\n"}, {"vecchia password-->", ""}}, false, false},
    {"new password",
     {{"0 - esci dal sistema", "3\n"},
      {"vecchia password-->", PASSWORD + "\n"},
      {"nuova password-->", ""}},
     false,
     false},
    {"key wait at the end", {{"0 - esci dal sistema", "0\n"}, {KEY_PROMPT, ""}}, true, true},
};

bool is_changed(const termios& now, bool one_key) {
    return echo_off(now) && (!one_key || (now.c_lflag & ICANON) == 0);
}

// Ctrl+C, kill and the others end the program by the signal, as they would anywhere else,
// and the terminal gets its settings back first.
TEST(Terminal, EndingSignalsAtAChangedTerminalRestoreItFirst) {
    const struct {
        int signal;
        const char* typed; // the key that sends it, or nullptr to send it with kill
    } endings[] = {{SIGINT, "\x03"}, {SIGQUIT, "\x1c"}, {SIGTERM, nullptr}, {SIGHUP, nullptr}};
    for (const ChangedRead& read : CHANGED_READS) {
        for (const auto& ending : endings) {
            if (ending.signal != SIGINT && !read.every_signal) {
                continue;
            }
            SCOPED_TRACE(std::string(read.note) + ", signal " + strsignal(ending.signal));
            Session session = start_in_terminal();
            ASSERT_GT(session.pid, 0);
            ASSERT_TRUE(wait_for(session, "0 - esci dal sistema"));
            const termios before = settings(session);
            session.matched = 0;
            run_steps(session, read.steps);
            ASSERT_TRUE(wait_for_settings(
                session, [&](const termios& now) { return is_changed(now, read.one_key); }));
            const std::size_t written = session.seen.size();
            if (ending.typed != nullptr) {
                type(session, ending.typed);
            } else {
                kill(session.pid, ending.signal);
            }
            const int status = wait_for_end(session);
            ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
            EXPECT_EQ(WTERMSIG(status), ending.signal);
            EXPECT_TRUE(same_settings(before, settings(session)))
                << "the terminal's settings were not restored";
            drain(session);
            EXPECT_EQ(session.seen.find("FINE DEL PROGRAMMA", read.one_key ? written : 0),
                      std::string::npos)
                << "the program wrote its closing line";
            close_session(session);
        }
    }
}

TEST(Terminal, CtrlZAtAHiddenReadGivesTheTerminalBackUntilTheProgramGoesOn) {
    Session session = start_as_job();
    ASSERT_GT(session.pid, 0);
    ASSERT_TRUE(wait_for(session, "0 - esci dal sistema"));
    const termios before = settings(session);
    type(session, "2\n");
    ASSERT_TRUE(wait_for(session, "Dammi la password-->"));
    const std::size_t prompt_end = session.matched;
    ASSERT_TRUE(wait_for_settings(session, echo_off));

    type(session, "\x1a"); // Ctrl+Z
    ASSERT_TRUE(wait_for_state(session.pid, 'T')) << "the program did not stop";
    EXPECT_TRUE(same_settings(before, settings(session)))
        << "the terminal stayed changed while the program was stopped";

    kill(session.pid, SIGCONT); // what fg sends
    ASSERT_TRUE(wait_for_settings(session, echo_off)) << "the read is no longer hidden";
    type_hidden_password(session, prompt_end);
    const int status = leave_at_the_menu(session);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(same_settings(before, settings(session)));
    close_session(session);
}

TEST(Pipes, TheDialogueNeverStallsAndEndsWithoutAKeyWait) {
    Session session = start_with_pipes();
    ASSERT_GT(session.pid, 0);
    run_steps(session, WHOLE_SESSION);
    close(session.to_program);
    session.to_program = -1;
    // Standard input is not a terminal: after the closing line nothing more is written.
    drain(session); // until the program has gone and its end of the pipe is closed
    EXPECT_EQ(session.seen.substr(session.matched), "\n\n");
    const int status = wait_for_end(session);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    close_session(session);
}

} // namespace
