// The program at a real terminal (a pseudo-terminal) and between two pipes: every prompt is
// there before the program waits, the key wait at the end, the terminal's settings, Ctrl+C.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <utmp.h>

namespace {

constexpr auto PATIENCE = std::chrono::seconds(10);

// A running program and the two ends the test talks to it through.
struct Session {
    pid_t pid = -1;
    int to_program = -1;   // what the test types
    int from_program = -1; // what the program writes
    int terminal = -1;     // the terminal's own side, kept open to read its settings
    std::string seen;      // everything read so far
    std::size_t matched = 0;
};

// In the child: default signal handling, as at a shell prompt, then the program.
[[noreturn]] void exec_program() {
    std::signal(SIGINT, SIG_DFL);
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
        if (left.count() <= 0) {
            return false;
        }
        pollfd ready{session.from_program, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        char chunk[4096];
        const ssize_t got = read(session.from_program, chunk, sizeof chunk);
        if (got <= 0) {
            return false; // the program has gone without writing it
        }
        session.seen.append(chunk, static_cast<std::size_t>(got));
    }
}

void type(Session& session, const std::string& keys) {
    ASSERT_EQ(write(session.to_program, keys.data(), keys.size()),
              static_cast<ssize_t>(keys.size()));
}

// Waits for the program to end; returns its wait status, or -1 if it is still running.
int wait_for_end(Session& session) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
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

void close_session(Session& session) {
    for (const int fd : {session.to_program, session.from_program, session.terminal}) {
        if (fd >= 0) {
            close(fd);
            if (session.to_program == session.from_program) {
                break;
            }
        }
    }
}

bool same_settings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// The answers of a whole session, each typed only once its prompt is on the screen.
struct Step {
    const char* prompt;
    const char* answer;
};

const Step WHOLE_SESSION[] = {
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
    {"Dammi la password-->", "1234\n"},
    {"**MANUTENZIONE**", ""},
    {"0 - esci dal sistema", "3\n"},
    {"dammi la vecchia password-->", "1234\n"},
    {"dammi la nuova password-->", "4321\n"},
    {"PASSWORD CAMBIATA REGOLARMENTE", ""},
    {"0 - esci dal sistema", "0\n"},
    {"FINE DEL PROGRAMMA", ""},
};

void run_steps(Session& session) {
    for (const Step& step : WHOLE_SESSION) {
        ASSERT_TRUE(wait_for(session, step.prompt))
            << "never saw \"" << step.prompt << "\"; the screen so far:\n"
            << session.seen;
        type(session, step.answer);
    }
}

TEST(Terminal, EveryPromptIsShownBeforeTheProgramWaitsThenOneKeyEndsIt) {
    Session session = start_in_terminal();
    ASSERT_GT(session.pid, 0);
    termios before{};
    ASSERT_TRUE(wait_for(session, "0 - esci dal sistema"));
    ASSERT_EQ(tcgetattr(session.terminal, &before), 0);
    session.matched = 0;

    run_steps(session);
    ASSERT_TRUE(wait_for(session, "Premere un tasto per continuare . . . "));
    // The wait takes single keys without echo, with Ctrl+C still on.
    termios waiting{};
    ASSERT_EQ(tcgetattr(session.terminal, &waiting), 0);
    EXPECT_EQ(waiting.c_lflag & ICANON, 0U);
    EXPECT_EQ(waiting.c_lflag & ECHO, 0U);
    EXPECT_NE(waiting.c_lflag & ISIG, 0U);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(still_running(session)) << "the program did not wait for a key";

    type(session, "x"); // one key, no Enter
    const int status = wait_for_end(session);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    termios after{};
    ASSERT_EQ(tcgetattr(session.terminal, &after), 0);
    EXPECT_TRUE(same_settings(before, after)) << "the terminal's settings were not restored";
    close_session(session);
}

TEST(Terminal, PasswordsAreNotEchoedButTheChoiceIs) {
    Session session = start_in_terminal();
    ASSERT_GT(session.pid, 0);
    ASSERT_TRUE(wait_for(session, "0 - esci dal sistema"));
    type(session, "2\n");
    ASSERT_TRUE(wait_for(session, "2")); // the choice is echoed as usual
    ASSERT_TRUE(wait_for(session, "Dammi la password-->"));
    const std::size_t prompt_end = session.matched;
    type(session, "1234\n");
    ASSERT_TRUE(wait_for(session, "**MANUTENZIONE**"));
    EXPECT_EQ(session.seen.substr(prompt_end, session.matched - prompt_end).find("1234"),
              std::string::npos)
        << "the password was echoed";
    type(session, "0\n");
    ASSERT_TRUE(wait_for(session, "Premere un tasto per continuare . . . "));
    type(session, "x");
    EXPECT_NE(wait_for_end(session), -1);
    close_session(session);
}

TEST(Terminal, CtrlCAtTheMenuEndsTheProgramBySigint) {
    Session session = start_in_terminal();
    ASSERT_GT(session.pid, 0);
    ASSERT_TRUE(wait_for(session, "0 - esci dal sistema"));
    ASSERT_TRUE(wait_for(session, "-->"));
    type(session, "\x03");
    const int status = wait_for_end(session);
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    EXPECT_EQ(session.seen.find("FINE DEL PROGRAMMA"), std::string::npos);
    close_session(session);
}

TEST(Pipes, TheDialogueNeverStallsAndEndsWithoutAKeyWait) {
    Session session = start_with_pipes();
    ASSERT_GT(session.pid, 0);
    run_steps(session);
    close(session.to_program);
    session.to_program = -1;
    // Standard input is not a terminal: after the closing line nothing more is written.
    char rest[256];
    ssize_t got = 0;
    std::string after;
    while ((got = read(session.from_program, rest, sizeof rest)) > 0) {
        after.append(rest, static_cast<std::size_t>(got));
    }
    EXPECT_EQ(session.seen.substr(session.matched) + after, "\n\n");
    const int status = wait_for_end(session);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    session.to_program = -1;
    close(session.from_program);
}

} // namespace
