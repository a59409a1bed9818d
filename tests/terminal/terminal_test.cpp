// The program at a real terminal (a pseudo-terminal) and between two pipes: every prompt is
// there before the program waits, the key wait at the end, the terminal's settings, signals
// and job control at the reads that change them, a terminal that hangs up, descriptors in
// non-blocking mode.
#include "estravoline_config.h"
#include "first_difference.h"
#include "hold_descriptors.h"
#include "plain_dialogue.h"
#include "plain_text.h"
#include "terminal_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <limits>
#include <netinet/in.h>
#include <ostream>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const std::string PASSWORD = std::to_string(initial_password);
// A password that differs from the one in force.
const std::string OTHER_PASSWORD = std::to_string(
    initial_password == std::numeric_limits<std::int32_t>::max() ? initial_password - 1
                                                                 : initial_password + 1);
// Half a password, typed without Enter before a signal comes.
const std::string HALF_TYPED = "86420";

// A text of the model's as the screen shows it where standard output is the terminal: each
// line feed arrives as CR LF.
std::string at_terminal(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        shown += c == '\n' ? "\r\n" : std::string(1, c);
    }
    return shown;
}

// The first line of a text of the model's that is not empty: the same at a terminal and
// through a pipe.
std::string line_of(std::string_view text) {
    const std::size_t begin = text.find_first_not_of('\n');
    const std::size_t end = text.find('\n', begin);
    return std::string(text.substr(begin, end == std::string_view::npos ? end : end - begin));
}

const std::string MENU_END = at_terminal(plain::MENU_LAST_LINE);
// The same where standard output is a pipe, not the terminal.
const std::string MENU_END_IN_PIPE = plain::MENU_LAST_LINE;
const std::string MENU_LINE = line_of(plain::MENU_LAST_LINE);
const std::string PASSWORD_PROMPT = at_terminal(plain::PASSWORD_PROMPT);
const std::string PASSWORD_LINE = line_of(plain::PASSWORD_PROMPT);
const std::string OLD_PASSWORD_LINE = line_of(plain::OLD_PASSWORD_PROMPT);
const std::string NEW_PASSWORD_LINE = line_of(plain::NEW_PASSWORD_PROMPT);
const std::string MAINTENANCE_LINE = line_of(plain::MAINTENANCE);
const std::string CLOSING_LINE = at_terminal(plain::CLOSING_LINE);
const std::string CLOSING_LINE_IN_PIPE = plain::CLOSING_LINE;
const std::string CLOSING_WORDS = line_of(plain::CLOSING_LINE);
const std::string KEY_PROMPT = plain::KEY_PROMPT;
// What the screen shows from the end of the password prompt once the right password has been
// typed: only the line break of the hidden answer, then the maintenance header.
const std::string HIDDEN_THEN_MAINTENANCE = [] {
    const std::string shown = at_terminal(plain::MAINTENANCE);
    return "\r\n" + shown.substr(0, shown.find(MAINTENANCE_LINE) + MAINTENANCE_LINE.size());
}();
const std::string READ_ERROR = printf_text(plain::READ_ERROR, std::strerror(EIO));

const std::vector<Step> WHOLE_SESSION = {
    {MENU_LINE, "1\n"},
    {line_of(plain::ROOM_PROMPT), "ufficio\n"},
    {line_of(plain::CODE_PROMPT), "10009\n"},
    {line_of(printf_text(plain::QUESTION, 10009)), "4\n"},
    {line_of(plain::CODE_PROMPT), "30006 2\n"}, // code and quantity on one line
    {line_of(printf_text(plain::ABOVE_STOCK, 2, 1)), ""},
    {line_of(plain::CODE_PROMPT), "0\n"},
    {line_of(printf_text(plain::TOTALS, 8LL, 140LL)), ""},
    {line_of(plain::ASK_FOR_A_KEY), "\n"},
    {MENU_LINE, "2\n"},
    {PASSWORD_LINE, PASSWORD + "\n"},
    {MAINTENANCE_LINE, ""},
    {MENU_LINE, "3\n"},
    {OLD_PASSWORD_LINE, PASSWORD + "\n"},
    {NEW_PASSWORD_LINE, OTHER_PASSWORD + "\n"},
    {line_of(plain::PASSWORD_CHANGED), ""},
    {MENU_LINE, "0\n"},
    {CLOSING_WORDS, ""},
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
    "old password", {{MENU_END, "3\n"}, {OLD_PASSWORD_LINE, ""}}, false};
const ChangedRead NEW_PASSWORD = {
    "new password",
    {{MENU_END, "3\n"}, {OLD_PASSWORD_LINE, PASSWORD + "\n"}, {NEW_PASSWORD_LINE, ""}},
    false};
const ChangedRead KEY_WAIT = {"key wait at the end", {{MENU_END, "0\n"}, {KEY_PROMPT, ""}}, true};

const std::string& prompt_of(const ChangedRead& read) {
    return read.steps.back().prompt;
}

// How many times text stands in screen.
std::size_t count_of(const std::string& screen, const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = screen.find(text); at != std::string::npos;
         at = screen.find(text, at + 1)) {
        ++count;
    }
    return count;
}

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
        ASSERT_TRUE(wait_for(session, launch.output_to_pipes ? MENU_END_IN_PIPE : MENU_END));
        ASSERT_TRUE(read_settings(session, before));
        session.matched = 0;
    }

    // Goes from the first menu to the read, and waits until its settings are in force; the
    // prompt must show only once they are.
    void reach(const ChangedRead& read) {
        ASSERT_TRUE(run_steps(session, read.steps));
        EXPECT_TRUE(settings_have(
            session, [&](const termios& now) { return changed_for(read, now); },
            "the read's settings before its prompt"));
    }

    // The terminal as the shell left it, and nothing typed left over for the shell to read.
    void expect_terminal_as_before() {
        EXPECT_TRUE(settings_are(session, before)) << "the settings were not restored";
        EXPECT_TRUE(unread_is(session, "")) << "typed bytes were left for the shell";
    }

    // Types the password in force at the maintenance prompt just seen: it must be accepted,
    // and the screen must show only its line break.
    void type_hidden_password() {
        const std::size_t prompt_end = session.matched;
        ASSERT_TRUE(type(session, PASSWORD + "\n"));
        ASSERT_TRUE(wait_for(session, MAINTENANCE_LINE));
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
        ASSERT_NO_FATAL_FAILURE(press_the_key());
    }

    // At the key wait: one key ends the program with status 0 and the terminal restored.
    void press_the_key() {
        ASSERT_TRUE(type(session, "x"));
        ASSERT_TRUE(wait_for_end(session));
        EXPECT_TRUE(exited_with(session, 0));
        EXPECT_TRUE(settings_are(session, before)) << "the settings were not restored";
    }

    // Answers the read whose prompt was just seen, a key at the key wait or the password in
    // force, and ends the program as usual.
    void answer_and_leave(const ChangedRead& read) {
        if (read.one_key) {
            ASSERT_NO_FATAL_FAILURE(press_the_key());
            return;
        }
        ASSERT_NO_FATAL_FAILURE(type_hidden_password());
        ASSERT_NO_FATAL_FAILURE(leave_at_the_menu());
    }

    // Starts the program, brings it to the read and stops it there with SIGSTOP, which no
    // handler sees; the shell takes the foreground back, as it does when a job stops.
    void stopped_by_sigstop_at(const ChangedRead& read) {
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_NO_FATAL_FAILURE(reach(read));
        kill(session.pid, SIGSTOP);
        ASSERT_TRUE(wait_for_stop(session, SIGSTOP));
        ASSERT_TRUE(shell_command(session, "take"));
    }

    // With standard output a pipe, at the maintenance prompt just seen: types the password in
    // force once echo is off, then leaves at the menu and presses the key.
    void answer_and_leave_through_a_pipe() {
        ASSERT_TRUE(wait_for_settings(session, echo_off, "echo off"));
        ASSERT_TRUE(type(session, PASSWORD + "\n"));
        ASSERT_TRUE(wait_for(session, MAINTENANCE_LINE));
        ASSERT_TRUE(run_steps(session, {{MENU_END_IN_PIPE, "0\n"}, {KEY_PROMPT, ""}}));
        ASSERT_NO_FATAL_FAILURE(press_the_key());
    }

    // After the read was ended by a stop and the program has the foreground again: it asks
    // anew, prompt and all, with its settings in force, and takes its answer.
    void asked_anew_then_answer(const ChangedRead& read) {
        ASSERT_TRUE(wait_for(session, prompt_of(read))) << "the prompt was not written again";
        ASSERT_TRUE(wait_for_settings(
            session, [&](const termios& now) { return changed_for(read, now); },
            "the read's settings again"));
        ASSERT_NO_FATAL_FAILURE(answer_and_leave(read));
    }

    Session session;
    termios before{};
};

TEST_F(Terminal, EveryPromptIsShownBeforeTheProgramWaitsThenOneKeyEndsIt) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(run_steps(session, WHOLE_SESSION));
    ASSERT_TRUE(wait_for(session, KEY_PROMPT));
    // The wait takes single keys without echo, with Ctrl+C still on, from before the prompt.
    termios waiting{};
    ASSERT_TRUE(read_settings(session, waiting));
    EXPECT_TRUE(single_keys(waiting));
    EXPECT_NE(waiting.c_lflag & ISIG, 0U);
    ASSERT_TRUE(wait_until_idle(session.pid));
    EXPECT_TRUE(still_running(session)) << "the program did not wait for a key";

    ASSERT_NO_FATAL_FAILURE(press_the_key()); // one key, no Enter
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
    EXPECT_TRUE(settings_have(session, echo_off, "echo off"))
        << "the prompt showed while echo was on";
    ASSERT_NO_FATAL_FAILURE(type_hidden_password());
    ASSERT_NO_FATAL_FAILURE(leave_at_the_menu());
}

TEST_F(Terminal, CtrlCAtTheMenuEndsTheProgramBySigint) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(wait_for(session, MENU_END));
    ASSERT_TRUE(type(session, "\x03"));
    ASSERT_TRUE(wait_for_end(session));
    EXPECT_TRUE(killed_by(session, SIGINT));
    EXPECT_EQ(rest_of_session(session).find(CLOSING_WORDS), std::string::npos);
}

// When a signal comes to a read at a changed terminal.
enum class Moment {
    waiting,       // while the read waits; at a password, with half of it typed
    change_begins, // held right after the terminal was changed, before the prompt
    change_ends,   // held right after the terminal was restored, the answer read
};

struct SignalCase {
    const ChangedRead* read;
    int signal;
    const char* typed = nullptr; // the key that sends it, or nullptr to send it with kill
    Moment moment = Moment::waiting;
    tcflag_t local_flags = 0; // NOFLSH: the terminal keeps what was typed at Ctrl+C, Ctrl+Z
    int times = 1;            // a stop again after each fg
};

std::string name_of(const SignalCase& row) {
    const char* moments[] = {"waiting", "as the change begins", "as the change ends"};
    return std::string(row.read->note) + ", " + strsignal(row.signal) +
           (row.typed != nullptr ? " typed" : " sent") + ", " +
           moments[static_cast<int>(row.moment)] +
           ((row.local_flags & NOFLSH) != 0 ? ", noflsh" : "") +
           (row.times > 1 ? ", " + std::to_string(row.times) + " times" : "");
}

// Signals whose default action ends the program: it ends by the signal, without its closing
// line.
std::vector<SignalCase> ending_cases() {
    std::vector<SignalCase> rows = {
        {&MAINTENANCE, SIGINT, "\x03"},
        {&OLD_PASSWORD, SIGINT, "\x03"},
        {&NEW_PASSWORD, SIGINT, "\x03"},
        {&KEY_WAIT, SIGINT, "\x03"},
        {&MAINTENANCE, SIGQUIT, "\x1c"},
        {&KEY_WAIT, SIGQUIT, "\x1c"},
        // The terminal drops what was typed only where it sends the signal with flushing on.
        {&MAINTENANCE, SIGINT, "\x03", Moment::waiting, NOFLSH},
        // At the very moment the terminal is restored, the answer read.
        {&MAINTENANCE, SIGTERM, nullptr, Moment::change_ends},
    };
    // Every signal of the system's own list, the real-time ones included, sent with kill, but
    // for those whose default action is not to end the program: to stop it or nothing, or
    // that no program can catch; and those between the classic and the real-time ones, which
    // the GNU C library keeps for itself (the manual page says so).
    const int not_ending[] = {SIGKILL, SIGSTOP, SIGTSTP, SIGTTIN, SIGTTOU,
                              SIGCONT, SIGCHLD, SIGURG,  SIGWINCH};
    for (const ChangedRead* read : {&MAINTENANCE, &KEY_WAIT}) {
        for (int signal = 1; signal <= SIGRTMAX; ++signal) {
            const bool library_own = signal > SIGSYS && signal < SIGRTMIN;
            if (!library_own && std::find(std::begin(not_ending), std::end(not_ending), signal) ==
                                    std::end(not_ending)) {
                rows.push_back({read, signal});
            }
        }
    }
    return rows;
}

// How GoogleTest shows a row, in the name of its test among them.
void PrintTo(const SignalCase& row, std::ostream* out) {
    *out << name_of(row);
}

// A test name for a row: letters, digits and underscores.
std::string test_name_of(const SignalCase& row) {
    std::string name = name_of(row) + " " + std::to_string(row.signal);
    for (char& c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            c = '_';
        }
    }
    return name;
}

// Signals that stop the program before the answer is read: once in the foreground again it
// asks anew.
const std::vector<SignalCase> ASKING_AGAIN_CASES = {
    {&MAINTENANCE, SIGTSTP, "\x1a"},
    {&MAINTENANCE, SIGTSTP, "\x1a", Moment::waiting, 0, 2},
    {&MAINTENANCE, SIGTSTP, "\x1a", Moment::waiting, NOFLSH},
    {&MAINTENANCE, SIGTSTP},
    {&MAINTENANCE, SIGTTIN},
    {&MAINTENANCE, SIGTTOU},
    {&KEY_WAIT, SIGTSTP, "\x1a"},
    // At the very moment the terminal is changed, before the prompt.
    {&MAINTENANCE, SIGTSTP, nullptr, Moment::change_begins},
    {&KEY_WAIT, SIGTSTP, nullptr, Moment::change_begins},
};

// A stop at the very moment the terminal is restored, the answer read: once in the foreground
// again the program goes on with that answer.
const std::vector<SignalCase> ANSWER_KEPT_CASES = {
    {&MAINTENANCE, SIGTSTP, nullptr, Moment::change_ends},
    {&KEY_WAIT, SIGTSTP, nullptr, Moment::change_ends},
};

// The program at a read that changes the terminal, ready for the signal of row: started (held
// at the moment where row asks), brought to the read, and, at a password, with half of it or
// all of it typed.
class SignalAtChangedRead : public Terminal {
  protected:
    void arrive(const SignalCase& row) {
        const ChangedRead& read = *row.read;
        hold = row.moment == Moment::change_begins ? Hold::echo_off
               : row.moment == Moment::change_ends ? Hold::echo_on
                                                   : Hold::none;
        ASSERT_NO_FATAL_FAILURE(open(Launch{.hold = hold, .local_flags = row.local_flags}));
        if (row.moment == Moment::change_begins) {
            ASSERT_TRUE(run_steps(session, {read.steps.begin(), read.steps.end() - 1}));
        } else {
            ASSERT_NO_FATAL_FAILURE(reach(read));
        }
        if (row.moment == Moment::change_ends) {
            ASSERT_TRUE(type(session, read.one_key ? "x" : PASSWORD + "\n"));
        } else if (row.moment == Moment::waiting && !read.one_key) {
            ASSERT_TRUE(type_half_a_password());
        }
        if (hold != Hold::none) {
            ASSERT_TRUE(read_exactly(session.hold_report, &held, 1)) << "the program never held";
        }
    }

    // Types the key of row or sends its signal; a program that was held goes on from there.
    void send(const SignalCase& row) {
        if (row.typed != nullptr) {
            ASSERT_TRUE(type(session, row.typed));
        } else {
            kill(session.pid, row.signal);
        }
        if (hold != Hold::none) {
            ASSERT_TRUE(release_hold(session));
            hold = Hold::none;
        }
    }

    testing::AssertionResult type_half_a_password() {
        testing::AssertionResult typed = type(session, HALF_TYPED);
        return typed ? let_typing_arrive(session) : typed;
    }

    // Stopped by the signal: the terminal is as before, nothing typed is left for the shell,
    // and fg lets the program go on.
    void stopped_then_fg(const SignalCase& row) {
        ASSERT_TRUE(wait_for_stop(session, row.signal));
        ASSERT_NO_FATAL_FAILURE(expect_terminal_as_before());
        ASSERT_TRUE(shell_command(session, "fg"));
    }

    Hold hold = Hold::none;
    char held = 0;
};

// A signal at a read that changes the terminal: whatever it does, the terminal has its
// settings back while the program is stopped or once it has ended, and what was typed of a
// password is gone from the terminal's input, so that the shell never gets it.
// Each ending signal a test of its own, so that one failure hides none of the others.
class EndingSignalAtChangedRead : public SignalAtChangedRead,
                                  public testing::WithParamInterface<SignalCase> {};

TEST_P(EndingSignalAtChangedRead, RestoresTheTerminalThenEndsTheProgram) {
    const SignalCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(arrive(row));
    ASSERT_NO_FATAL_FAILURE(send(row));
    ASSERT_TRUE(wait_for_end(session));
    EXPECT_TRUE(killed_by(session, row.signal));
    ASSERT_NO_FATAL_FAILURE(expect_terminal_as_before());
    EXPECT_EQ(rest_of_session(session).find(CLOSING_WORDS), std::string::npos)
        << "the program wrote its closing line";
}

INSTANTIATE_TEST_SUITE_P(EverySignal, EndingSignalAtChangedRead, testing::ValuesIn(ending_cases()),
                         [](const testing::TestParamInfo<SignalCase>& param) {
                             return test_name_of(param.param);
                         });

TEST_F(SignalAtChangedRead, AStopBeforeTheAnswerRestoresTheTerminalAndAsksAnewAfterFg) {
    for (const SignalCase& row : ASKING_AGAIN_CASES) {
        SCOPED_TRACE(name_of(row));
        ASSERT_NO_FATAL_FAILURE(arrive(row));
        for (int time = 1; time <= row.times; ++time) {
            ASSERT_NO_FATAL_FAILURE(send(row));
            ASSERT_NO_FATAL_FAILURE(stopped_then_fg(row));
            ASSERT_TRUE(wait_for(session, prompt_of(*row.read))) << "not asked anew";
            ASSERT_TRUE(wait_for_settings(
                session, [&](const termios& now) { return changed_for(*row.read, now); },
                "the read's settings again"));
            if (time < row.times) {
                ASSERT_TRUE(type_half_a_password());
            }
        }
        ASSERT_NO_FATAL_FAILURE(answer_and_leave(*row.read));
    }
}

TEST_F(SignalAtChangedRead, AStopOnceTheAnswerIsReadKeepsTheAnswer) {
    for (const SignalCase& row : ANSWER_KEPT_CASES) {
        SCOPED_TRACE(name_of(row));
        ASSERT_NO_FATAL_FAILURE(arrive(row));
        ASSERT_NO_FATAL_FAILURE(send(row));
        ASSERT_NO_FATAL_FAILURE(stopped_then_fg(row));
        if (row.read->one_key) {
            ASSERT_TRUE(wait_for_end(session));
            EXPECT_TRUE(exited_with(session, 0));
            EXPECT_TRUE(settings_are(session, before));
            continue;
        }
        ASSERT_TRUE(wait_for(session, MAINTENANCE_LINE));
        EXPECT_EQ(count_of(session.seen, PASSWORD_PROMPT), 1U) << "asked twice";
        ASSERT_NO_FATAL_FAILURE(leave_at_the_menu());
    }
}

// A signal that was ignored when the program started (nohup, trap '') stays ignored at each
// changed read: the read goes on, hidden, and takes its answer.
TEST_F(Terminal, ASignalIgnoredAtTheStartStaysIgnored) {
    for (const ChangedRead* read : {&MAINTENANCE, &KEY_WAIT}) {
        SCOPED_TRACE(read->note);
        ASSERT_NO_FATAL_FAILURE(open(Launch{.ignored = {SIGHUP, SIGINT}}));
        ASSERT_NO_FATAL_FAILURE(reach(*read));
        kill(session.pid, SIGHUP);
        ASSERT_TRUE(type(session, "\x03"));
        read_for_a_while(session);
        EXPECT_TRUE(still_running(session)) << "an ignored signal ended the program";
        EXPECT_TRUE(settings_have(
            session, [&](const termios& now) { return changed_for(*read, now); },
            "the read's settings"));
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
    ASSERT_TRUE(type(session, "\x1a"));
    ASSERT_TRUE(wait_for_stop(session, SIGTSTP));
    ASSERT_TRUE(shell_command(session, "fg"));
    EXPECT_TRUE(settings_are(session, before)) << "echo is off at the menu";
    ASSERT_NO_FATAL_FAILURE(leave_at_this_menu());
}

// Ctrl+Z, then bg: a job in the background neither changes the terminal under the shell nor
// takes what is typed to the shell, before bg or after it. It stops as a background job that wants
// the terminal does (SIGTTOU), and once fg gives it the foreground it asks anew.
TEST_F(Terminal, BgAfterCtrlZStopsTheJobUntilFgWithoutTouchingTheTerminal) {
    for (const ChangedRead* read : {&MAINTENANCE, &KEY_WAIT}) {
        SCOPED_TRACE(read->note);
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_NO_FATAL_FAILURE(reach(*read));
        ASSERT_TRUE(type(session, "\x1a"));
        ASSERT_TRUE(wait_for_stop(session, SIGTSTP));
        ASSERT_TRUE(shell_command(session, "take"));
        // Typed ahead for the shell before bg, and the rest of the line after the job stops.
        const std::string typed_ahead = "echo typed ";
        const std::string command = typed_ahead + "to the shell\n";
        ASSERT_TRUE(type(session, typed_ahead));
        ASSERT_TRUE(let_typing_arrive(session));
        ASSERT_TRUE(shell_command(session, "bg"));
        ASSERT_TRUE(wait_for_stop(session, SIGTTOU)) << "the job did not stop for tty output";
        ASSERT_TRUE(type(session, command.substr(typed_ahead.size())));
        EXPECT_TRUE(still_running(session));
        EXPECT_TRUE(settings_are(session, before))
            << "the job changed the terminal from the background";
        EXPECT_TRUE(unread_is(session, command)) << "the job took the shell's input";
        ASSERT_TRUE(shell_command(session, "fg"));
        ASSERT_NO_FATAL_FAILURE(asked_anew_then_answer(*read));
    }
}

// A program started with "&" stops at its first read, or with tostop at its first write,
// and once in the foreground runs the dialogue, hidden reads and all.
TEST_F(Terminal, AJobStartedInTheBackgroundStopsUntilFg) {
    const struct {
        tcflag_t local_flags;
        int stop;
    } starts[] = {{0, SIGTTIN}, {TOSTOP, SIGTTOU}};
    for (const auto& start : starts) {
        SCOPED_TRACE(strsignal(start.stop));
        end_session(session);
        ASSERT_TRUE(start_at_terminal(
            session, Launch{.background = true, .local_flags = start.local_flags}));
        ASSERT_TRUE(wait_for_stop(session, start.stop));
        ASSERT_TRUE(read_settings(session, before));
        ASSERT_TRUE(shell_command(session, "fg"));
        ASSERT_NO_FATAL_FAILURE(reach(MAINTENANCE));
        ASSERT_NO_FATAL_FAILURE(type_hidden_password());
        ASSERT_NO_FATAL_FAILURE(leave_at_the_menu());
    }
}

// SIGSTOP, which no handler sees, then fg: the shell has put its own settings in force
// meanwhile, as bash does when a job stops. The read notices that it was continued and asks
// anew with its settings in force again, so that the typing stays hidden.
TEST_F(Terminal, SigstopThenFgPutsTheReadsSettingsBack) {
    for (const ChangedRead* read : {&MAINTENANCE, &KEY_WAIT}) {
        SCOPED_TRACE(read->note);
        ASSERT_NO_FATAL_FAILURE(stopped_by_sigstop_at(*read));
        ASSERT_TRUE(set_settings(session, before));
        ASSERT_TRUE(shell_command(session, "fg"));
        ASSERT_NO_FATAL_FAILURE(asked_anew_then_answer(*read));
    }
}

// SIGSTOP, then the shell takes the foreground and something there reads hidden (read -s in
// bash, stty -echo), and the stopped program is continued from outside (kill -CONT, a job
// manager): in the background it changes nothing, the restore included, so that the other
// program's typing stays hidden. It stops as a background job that wants the terminal does,
// and once fg gives it the foreground it asks anew.
TEST_F(Terminal, AJobContinuedInTheBackgroundLeavesTheTerminalAlone) {
    for (const ChangedRead* read : {&MAINTENANCE, &KEY_WAIT}) {
        SCOPED_TRACE(read->note);
        ASSERT_NO_FATAL_FAILURE(stopped_by_sigstop_at(*read));
        termios hidden_elsewhere = before;
        hidden_elsewhere.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ASSERT_TRUE(set_settings(session, hidden_elsewhere));
        kill(session.pid, SIGCONT);
        ASSERT_TRUE(wait_for_stop(session, SIGTTOU)) << "the job did not stop for tty output";
        EXPECT_TRUE(settings_are(session, hidden_elsewhere))
            << "the job changed the terminal from the background";
        ASSERT_TRUE(set_settings(session, before));
        ASSERT_TRUE(shell_command(session, "fg"));
        ASSERT_NO_FATAL_FAILURE(asked_anew_then_answer(*read));
    }
}

// A terminal that is not the program's controlling one (setsid, or a terminal named by its path
// from another): there is no job control on it, so the reads change it and put it back
// themselves, after a password as after the key wait. An arrow at the key wait is one press,
// and a SIGTERM after half a password leaves none of it for the next program that reads.
TEST_F(Terminal, ATerminalThatIsNotTheControllingOneIsPutBack) {
    for (const ChangedRead* read : {&MAINTENANCE, &KEY_WAIT}) {
        SCOPED_TRACE(read->note);
        ASSERT_NO_FATAL_FAILURE(open(Launch{.not_controlling = true}));
        ASSERT_NO_FATAL_FAILURE(reach(*read));
        if (!read->one_key) {
            ASSERT_NO_FATAL_FAILURE(type_hidden_password());
            ASSERT_TRUE(wait_for(session, MENU_END));
            EXPECT_TRUE(settings_are(session, before)) << "echo stayed off after the password";
        }
        ASSERT_NO_FATAL_FAILURE(read->one_key ? press_the_key() : leave_at_this_menu());
    }
    {
        SCOPED_TRACE("an arrow at the key wait");
        ASSERT_NO_FATAL_FAILURE(open(Launch{.not_controlling = true}));
        ASSERT_NO_FATAL_FAILURE(reach(KEY_WAIT));
        ASSERT_TRUE(type(session, "\x1b[A"));
        ASSERT_TRUE(wait_for_end(session));
        EXPECT_TRUE(exited_with(session, 0));
        ASSERT_NO_FATAL_FAILURE(expect_terminal_as_before());
    }
    {
        SCOPED_TRACE("SIGTERM after half a password");
        ASSERT_NO_FATAL_FAILURE(open(Launch{.not_controlling = true}));
        ASSERT_NO_FATAL_FAILURE(reach(MAINTENANCE));
        ASSERT_TRUE(type(session, PASSWORD.substr(0, PASSWORD.size() / 2)));
        ASSERT_TRUE(let_typing_arrive(session));
        ASSERT_EQ(kill(session.pid, SIGTERM), 0);
        ASSERT_TRUE(wait_for_end(session));
        EXPECT_TRUE(killed_by(session, SIGTERM));
        ASSERT_NO_FATAL_FAILURE(expect_terminal_as_before());
    }
}

// SIGTTOU blocked from the start would let a job in the background change the terminal under
// the shell, as it being ignored would: after Ctrl+Z and bg the read changes nothing, its read
// stops it for the terminal's input (SIGTTIN), and once fg gives it the foreground it asks anew.
TEST_F(Terminal, BgWithSigttouBlockedChangesNothingAndStopsAtTheRead) {
    ASSERT_NO_FATAL_FAILURE(open(Launch{.blocked = {SIGTTOU}}));
    ASSERT_NO_FATAL_FAILURE(reach(MAINTENANCE));
    ASSERT_TRUE(type(session, "\x1a"));
    ASSERT_TRUE(wait_for_stop(session, SIGTSTP));
    ASSERT_TRUE(shell_command(session, "take"));
    ASSERT_TRUE(shell_command(session, "bg"));
    ASSERT_TRUE(wait_for_stop(session, SIGTTIN)) << "the job did not stop for tty input";
    EXPECT_TRUE(settings_are(session, before)) << "the job left the shell's terminal changed";
    ASSERT_TRUE(shell_command(session, "fg"));
    ASSERT_NO_FATAL_FAILURE(asked_anew_then_answer(MAINTENANCE));
}

// The shell takes the terminal while the job waits at a password, without stopping it (as a
// program that runs it may, with tcsetpgrp): the job is in the background in the middle of a
// changed read. A line typed then is the shell's: the job stops for it (SIGTTIN), leaves it
// unread, and asks anew after fg. A SIGINT ends it with its change taken back. A SIGTSTP stops
// it once, and after fg it asks anew.
TEST_F(Terminal, AJobPutInTheBackgroundWithoutAStop) {
    enum class Then { line_for_the_shell, sigint, sigtstp };
    for (const Then then : {Then::line_for_the_shell, Then::sigint, Then::sigtstp}) {
        SCOPED_TRACE(then == Then::line_for_the_shell ? "a line for the shell"
                     : then == Then::sigint           ? "SIGINT"
                                                      : "SIGTSTP");
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_NO_FATAL_FAILURE(reach(MAINTENANCE));
        ASSERT_TRUE(shell_command(session, "take"));
        if (then == Then::sigint) {
            ASSERT_EQ(kill(session.pid, SIGINT), 0);
            ASSERT_TRUE(wait_for_end(session));
            EXPECT_TRUE(killed_by(session, SIGINT));
            EXPECT_TRUE(settings_are(session, before)) << "the job left its change in force";
            continue;
        }
        if (then == Then::line_for_the_shell) {
            const std::string line = "echo for the shell\n";
            ASSERT_TRUE(type(session, line));
            ASSERT_TRUE(wait_for_stop(session, SIGTTIN));
            EXPECT_TRUE(unread_is(session, line)) << "the job took the shell's line";
        } else {
            ASSERT_EQ(kill(session.pid, SIGTSTP), 0);
            ASSERT_TRUE(wait_for_stop(session, SIGTSTP));
            // From the background the job leaves its change to the shell, whose own
            // settings come back when it takes a stopped job's terminal.
            EXPECT_TRUE(settings_have(session, echo_off, "the job's echo off"));
        }
        ASSERT_TRUE(shell_command(session, "fg"));
        // A second stop would keep the prompt from coming.
        ASSERT_NO_FATAL_FAILURE(asked_anew_then_answer(MAINTENANCE));
    }
}

// SIGTTIN and SIGTTOU ignored from the start (trap '' TTIN TTOU): the terminal can stop the job
// neither at a change nor at a read. Where the shell takes the terminal while the job waits at
// a password, the job's read of the next line fails (EIO): that is told once, after one
// prompt, the change taken back and the line left to the shell, and the status is 1. After
// Ctrl+Z and bg the job waits in the background, writing and changing nothing, until fg; then
// it asks anew and goes on.
TEST_F(Terminal, SigttinAndSigttouIgnoredFromTheStart) {
    {
        SCOPED_TRACE("the shell takes the terminal");
        ASSERT_NO_FATAL_FAILURE(
            open(Launch{.ignored = {SIGTTIN, SIGTTOU}, .output_to_pipes = true}));
        ASSERT_TRUE(run_steps(session, {{MENU_END_IN_PIPE, "2\n"}, {PASSWORD_LINE, ""}}));
        ASSERT_TRUE(wait_for_settings(session, echo_off, "echo off"));
        ASSERT_TRUE(shell_command(session, "take"));
        const std::string line = "echo for the shell\n";
        ASSERT_TRUE(type(session, line));
        ASSERT_TRUE(wait_for_end(session));
        EXPECT_TRUE(exited_with(session, 1));
        EXPECT_TRUE(settings_are(session, before)) << "the job left its change in force";
        EXPECT_TRUE(unread_is(session, line)) << "the job took the shell's line";
        EXPECT_EQ(session_errors(session), READ_ERROR);
        const std::string screen = session.seen + rest_of_session(session);
        EXPECT_EQ(count_of(screen, PASSWORD_LINE), 1U) << escaped(screen);
    }
    {
        SCOPED_TRACE("Ctrl+Z, bg, fg");
        ASSERT_NO_FATAL_FAILURE(open(Launch{.ignored = {SIGTTIN, SIGTTOU}}));
        ASSERT_NO_FATAL_FAILURE(reach(MAINTENANCE));
        ASSERT_TRUE(type(session, "\x1a"));
        ASSERT_TRUE(wait_for_stop(session, SIGTSTP));
        ASSERT_TRUE(shell_command(session, "take"));
        ASSERT_TRUE(shell_command(session, "bg"));
        ASSERT_TRUE(wait_until_idle(session.pid));
        read_for_a_while(session);
        EXPECT_TRUE(still_running(session)) << "the job ended in the background";
        EXPECT_EQ(count_of(session.seen, PASSWORD_PROMPT), 1U) << "asked from the background";
        EXPECT_TRUE(settings_are(session, before))
            << "the job changed the terminal from the background";
        ASSERT_TRUE(shell_command(session, "fg"));
        ASSERT_NO_FATAL_FAILURE(asked_anew_then_answer(MAINTENANCE));
    }
}

// The program in a pid namespace of its own (unshare --pid --fork), a job of a shell there with
// SIGTTOU ignored, whose group loses the foreground to one outside the namespace, which the
// system shows it as group 0. After SIGSTOP and SIGCONT, a line typed for the other group stops
// it at its read, and so does every SIGCONT after that, with the line left unread, the
// terminal as that group has it, and no spin.
TEST_F(Terminal, AReadInAPidNamespaceStopsAgainInTheBackground) {
    // Making a pid namespace needs CAP_SYS_ADMIN.
    const pid_t probe = fork();
    ASSERT_GE(probe, 0);
    if (probe == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        (void)dup2(quiet, STDERR_FILENO);
        execl("/usr/bin/unshare", "unshare", "--pid", "--fork", "/bin/true",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int probed = 0;
    ASSERT_EQ(waitpid(probe, &probed, 0), probe);
    if (!WIFEXITED(probed) || WEXITSTATUS(probed) != 0) {
        GTEST_SKIP() << "unshare cannot make a pid namespace here";
    }
    ASSERT_NO_FATAL_FAILURE(open(Launch{.ignored = {SIGTTOU}, .pid_namespace = true}));
    ASSERT_NO_FATAL_FAILURE(reach(MAINTENANCE));
    termios hidden{};
    ASSERT_TRUE(read_settings(session, hidden));
    ASSERT_TRUE(shell_command(session, "take"));
    ASSERT_EQ(kill(session.pid, SIGSTOP), 0);
    ASSERT_EQ(kill(session.pid, SIGCONT), 0);
    const std::string line = "echo for the shell\n";
    ASSERT_TRUE(type(session, line));
    ASSERT_TRUE(wait_until_stopped(session.pid)) << "at its read";
    // Continued in the background once more, it stops at its read again.
    ASSERT_EQ(kill(session.pid, SIGCONT), 0);
    const long ticks = processor_ticks(session.pid);
    std::this_thread::sleep_for(STILL_WAITING); // long enough for a spin to show
    EXPECT_LE(processor_ticks(session.pid) - ticks, 5) << "the program spins";
    ASSERT_TRUE(wait_until_stopped(session.pid)) << "at its read, once more";
    EXPECT_TRUE(unread_is(session, line)) << "the job took the other group's line";
    EXPECT_TRUE(settings_are(session, hidden))
        << "the job changed the terminal from the background";
}

// SIGCONT ignored (trap '' CONT) or blocked from the start: a continue does what it does all
// the same, so after SIGSTOP and fg the read still sees it, and asks anew, hidden.
TEST_F(Terminal, SigstopThenFgAsksAnewWithSigcontIgnoredOrBlocked) {
    for (const Launch& launch : {Launch{.ignored = {SIGCONT}}, Launch{.blocked = {SIGCONT}}}) {
        SCOPED_TRACE(launch.ignored.empty() ? "SIGCONT blocked" : "SIGCONT ignored");
        ASSERT_NO_FATAL_FAILURE(open(launch));
        ASSERT_NO_FATAL_FAILURE(reach(MAINTENANCE));
        kill(session.pid, SIGSTOP);
        ASSERT_TRUE(wait_for_stop(session, SIGSTOP));
        ASSERT_TRUE(shell_command(session, "take"));
        ASSERT_TRUE(set_settings(session, before)); // as bash does when a job stops
        ASSERT_TRUE(shell_command(session, "fg"));
        ASSERT_NO_FATAL_FAILURE(asked_anew_then_answer(MAINTENANCE));
    }
}

// SIGTSTP, and a SIGCONT that comes once the stop has been caught and before the read sends it
// again (held here in the restore of the settings): the continue cancels the stop, as it would
// under the stop's default action, so the program is not left stopped, and it asks anew.
TEST_F(Terminal, ASigcontRightAfterSigtstpNeverLeavesTheProgramStopped) {
    ASSERT_NO_FATAL_FAILURE(open(Launch{.hold = Hold::echo_on}));
    ASSERT_NO_FATAL_FAILURE(reach(MAINTENANCE));
    ASSERT_EQ(kill(session.pid, SIGTSTP), 0);
    char held = 0;
    ASSERT_TRUE(read_exactly(session.hold_report, &held, 1)) << "the program never held";
    ASSERT_EQ(kill(session.pid, SIGCONT), 0);
    // The handler takes the continue. That ends the hold where the hold's wait had begun; one
    // that begins after it waits for the byte.
    ASSERT_TRUE(wait_until_delivered(session.pid, SIGCONT));
    ASSERT_TRUE(release_hold(session));
    // A stop that outlives the continue shows here, or keeps the prompt from coming.
    const testing::AssertionResult waiting = wait_until_idle(session.pid);
    EXPECT_TRUE(waiting) << "a stop outlived the continue after it";
    if (!waiting) {
        ASSERT_EQ(kill(session.pid, SIGCONT), 0); // so that the rest of the test still runs
    }
    ASSERT_NO_FATAL_FAILURE(asked_anew_then_answer(MAINTENANCE));
}

// A stop at a changed read, then stty -ixon erase ^H at the shell, then fg: the new attempt
// changes only what it changes, on top of the user's settings, and puts back only that, so
// both the attempt and the terminal after the program keep the user's change. After Ctrl+Z the
// read has put its change back before the stop; after SIGSTOP, which no handler sees, the
// shell here leaves the read's change in force, and the user changes the rest on top of it.
TEST_F(Terminal, SettingsChangedAtTheShellDuringAStopStay) {
    for (const int stop : {SIGTSTP, SIGSTOP}) {
        for (const ChangedRead* read : {&MAINTENANCE, &KEY_WAIT}) {
            SCOPED_TRACE(std::string(read->note) + ", " + strsignal(stop));
            ASSERT_NO_FATAL_FAILURE(open());
            ASSERT_NO_FATAL_FAILURE(reach(*read));
            ASSERT_EQ(kill(session.pid, stop), 0);
            ASSERT_TRUE(wait_for_stop(session, stop));
            ASSERT_TRUE(shell_command(session, "take"));
            termios users{};
            ASSERT_TRUE(read_settings(session, users));
            users.c_iflag &= ~static_cast<tcflag_t>(IXON);
            users.c_cc[VERASE] = '\b';
            ASSERT_TRUE(set_settings(session, users));
            before.c_iflag &= ~static_cast<tcflag_t>(IXON);
            before.c_cc[VERASE] = '\b';
            ASSERT_TRUE(shell_command(session, "fg"));
            EXPECT_TRUE(wait_for_settings(
                session,
                [&](const termios& now) {
                    return changed_for(*read, now) && (now.c_iflag & IXON) == 0 &&
                           now.c_cc[VERASE] == '\b';
                },
                "the read's settings on top of the user's"));
            if (stop == SIGTSTP) {
                ASSERT_TRUE(wait_for(session, prompt_of(*read))) << "it did not ask anew";
                ASSERT_NO_FATAL_FAILURE(answer_and_leave(*read)); // then the user's settings
            } else if (read->one_key) {
                ASSERT_NO_FATAL_FAILURE(press_the_key());
            } else {
                ASSERT_TRUE(type(session, PASSWORD + "\n"));
                ASSERT_TRUE(wait_for(session, MAINTENANCE_LINE));
                ASSERT_NO_FATAL_FAILURE(leave_at_the_menu());
            }
        }
    }
}

// Part of the password sent before a stop (Ctrl+D hands it over without Enter), then Ctrl+Z
// and fg: the prompt comes again, and the answer is typed anew, whole; what came before the
// stop does not count, half the digits or a lone minus.
TEST_F(Terminal, DigitsSentBeforeAStopDoNotCountAfterTheReadAsksAnew) {
    for (const std::string& sent : {PASSWORD.substr(0, PASSWORD.size() / 2), std::string("-")}) {
        SCOPED_TRACE(testing::PrintToString(sent) + " and Ctrl+D");
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_NO_FATAL_FAILURE(reach(MAINTENANCE));
        ASSERT_TRUE(type(session, sent + "\x04"));
        ASSERT_TRUE(wait_until_taken(session)) << "the digits never reached the program";
        ASSERT_TRUE(wait_until_idle(session.pid)); // in the read of the rest of the answer
        ASSERT_TRUE(type(session, "\x1a"));
        ASSERT_TRUE(wait_for_stop(session, SIGTSTP));
        ASSERT_TRUE(shell_command(session, "fg"));
        ASSERT_TRUE(wait_for(session, PASSWORD_PROMPT)) << "the prompt was not written again";
        ASSERT_TRUE(wait_for_settings(session, echo_off, "echo off again"));
        ASSERT_TRUE(type(session, PASSWORD + "\n"));
        ASSERT_TRUE(wait_for(session, MAINTENANCE_LINE)) << "what came before the stop counted";
        ASSERT_NO_FATAL_FAILURE(leave_at_the_menu());
    }
}

// After an empty line, or blanks ended by Ctrl+D, the hidden read still waits for the
// password, unprompted; a stop then brings the prompt back once the program has the
// foreground again, whichever read of the answer it is.
TEST_F(Terminal, AStopAfterABlankLineAtAHiddenPromptAsksAnew) {
    for (const std::string blank : {"\n", "  \x04"}) {
        SCOPED_TRACE(testing::PrintToString(blank));
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_NO_FATAL_FAILURE(reach(MAINTENANCE));
        ASSERT_TRUE(type(session, blank));
        read_for_a_while(session);
        EXPECT_EQ(count_of(session.seen, PASSWORD_PROMPT), 1U) << "asked again unstopped";
        ASSERT_TRUE(type(session, "\x1a"));
        ASSERT_TRUE(wait_for_stop(session, SIGTSTP));
        ASSERT_TRUE(shell_command(session, "fg"));
        ASSERT_NO_FATAL_FAILURE(asked_anew_then_answer(MAINTENANCE));
    }
}

// A SIGCONT that follows no stop (kill -CONT of a running program) is a reason to look, not
// to start again: the settings in force are still the read's own, so what was typed before it
// still counts, and nothing is written again; the same for a second and a third.
TEST_F(Terminal, ASigcontWithoutAStopKeepsWhatWasTyped) {
    const struct {
        const ChangedRead* read;
        bool unrelated_change;
        int continues; // how many SIGCONT, one after the other
    } cases[] = {
        {&MAINTENANCE, false, 1}, {&KEY_WAIT, false, 1},    {&MAINTENANCE, true, 1},
        {&KEY_WAIT, true, 1},     {&MAINTENANCE, false, 2}, {&MAINTENANCE, false, 3},
        {&KEY_WAIT, false, 3},
    };
    for (const auto& row : cases) {
        const ChangedRead* const read = row.read;
        const bool unrelated_change = row.unrelated_change;
        // Another program may have changed a setting that the read does not touch (stty -ixon
        // from elsewhere): the read's own settings are still in force, and that is what counts.
        SCOPED_TRACE(std::string(read->note) + (unrelated_change ? ", after stty -ixon" : "") +
                     ", " + std::to_string(row.continues) + " SIGCONT");
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_NO_FATAL_FAILURE(reach(*read));
        const std::size_t half = PASSWORD.size() / 2;
        if (!read->one_key) {
            ASSERT_TRUE(type(session, PASSWORD.substr(0, half)));
            ASSERT_TRUE(let_typing_arrive(session));
        }
        if (unrelated_change) {
            termios now{};
            ASSERT_TRUE(read_settings(session, now));
            now.c_iflag &= ~static_cast<tcflag_t>(IXON);
            ASSERT_TRUE(set_settings(session, now));
            before.c_iflag &= ~static_cast<tcflag_t>(IXON); // the change stays after the read
        }
        for (int sent = 0; sent < row.continues; ++sent) {
            ASSERT_EQ(kill(session.pid, SIGCONT), 0);
            ASSERT_TRUE(wait_until_delivered(session.pid, SIGCONT));
            ASSERT_TRUE(wait_until_idle(session.pid)) << "the read did not go on waiting";
        }
        read_for_a_while(session);
        EXPECT_TRUE(still_running(session));
        EXPECT_EQ(count_of(session.seen, prompt_of(*read)), 1U) << "the prompt came again";
        EXPECT_TRUE(settings_have(
            session, [&](const termios& now) { return changed_for(*read, now); },
            "the read's settings"));
        if (read->one_key) {
            ASSERT_NO_FATAL_FAILURE(press_the_key());
            continue;
        }
        ASSERT_TRUE(type(session, PASSWORD.substr(half) + "\n"));
        ASSERT_TRUE(wait_for(session, MAINTENANCE_LINE)) << "what was typed first was lost";
        ASSERT_NO_FATAL_FAILURE(leave_at_the_menu());
    }
}

// A SIGCONT while the read makes its change (held right after it), the menu choice and the
// password typed ahead on two lines: the settings in force are the read's own, so the typed
// password is taken, and the prompt is written once.
TEST_F(Terminal, ASigcontWhileTheChangeIsMadeKeepsThePasswordTypedAhead) {
    ASSERT_NO_FATAL_FAILURE(open(Launch{.hold = Hold::echo_off}));
    ASSERT_TRUE(type(session, "2\n" + PASSWORD + "\n"));
    char held = 0;
    ASSERT_TRUE(read_exactly(session.hold_report, &held, 1)) << "the program never held";
    ASSERT_EQ(kill(session.pid, SIGCONT), 0);
    ASSERT_TRUE(wait_until_delivered(session.pid, SIGCONT));
    ASSERT_TRUE(release_hold(session));
    ASSERT_TRUE(wait_for(session, MAINTENANCE_LINE)) << "the password typed ahead was lost";
    EXPECT_EQ(count_of(session.seen, PASSWORD_PROMPT), 1U) << "asked again";
    ASSERT_NO_FATAL_FAILURE(leave_at_the_menu());
}

// VMIN changed from another terminal (stty min 5, stty min 3) while a read waits, then a
// SIGCONT: the key wait still ends on one key, and at a password, whose change leaves VMIN
// alone, what was typed before still counts.
TEST_F(Terminal, AMinimumSetElsewhereThenASigcont) {
    for (const ChangedRead* read : {&KEY_WAIT, &MAINTENANCE}) {
        SCOPED_TRACE(read->note);
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_NO_FATAL_FAILURE(reach(*read));
        const std::size_t half = PASSWORD.size() / 2;
        if (!read->one_key) {
            ASSERT_TRUE(type(session, PASSWORD.substr(0, half)));
            ASSERT_TRUE(let_typing_arrive(session));
        }
        termios now{};
        ASSERT_TRUE(read_settings(session, now));
        now.c_cc[VMIN] = read->one_key ? 5 : 3;
        ASSERT_TRUE(set_settings(session, now));
        ASSERT_EQ(kill(session.pid, SIGCONT), 0);
        ASSERT_TRUE(wait_until_delivered(session.pid, SIGCONT));
        ASSERT_TRUE(wait_until_idle(session.pid));
        if (read->one_key) {
            ASSERT_TRUE(type(session, "x"));
            ASSERT_TRUE(wait_for_end(session)) << "one key did not end the key wait";
            EXPECT_TRUE(exited_with(session, 0));
            continue;
        }
        ASSERT_TRUE(type(session, PASSWORD.substr(half) + "\n"));
        ASSERT_TRUE(wait_for(session, MAINTENANCE_LINE)) << "what was typed first was lost";
        before.c_cc[VMIN] = 3; // set by the other terminal, it stays
        ASSERT_NO_FATAL_FAILURE(leave_at_the_menu());
    }
}

// A terminal that refuses the change with EIO: the read goes on without it, and the signals'
// dispositions are its own again afterwards: a SIGTERM at the prompt ends the program, and so
// does Ctrl+C at the menu after the password.
TEST_F(Terminal, AfterARefusedChangeSignalsStillEndTheProgram) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        ASSERT_NO_FATAL_FAILURE(open(Launch{.hold = Hold::change_refused}));
        ASSERT_TRUE(run_steps(session, MAINTENANCE.steps));
        ASSERT_TRUE(wait_until_idle(session.pid));
        if (signal == SIGTERM) {
            ASSERT_EQ(kill(session.pid, SIGTERM), 0);
        } else {
            ASSERT_TRUE(type(session, PASSWORD + "\n"));
            ASSERT_TRUE(wait_for(session, MAINTENANCE_LINE));
            ASSERT_TRUE(wait_for(session, MENU_END));
            ASSERT_TRUE(wait_until_idle(session.pid));
            ASSERT_TRUE(type(session, "\x03"));
        }
        ASSERT_TRUE(wait_for_end(session));
        EXPECT_TRUE(killed_by(session, signal));
        EXPECT_TRUE(settings_are(session, before));
    }
}

// A hidden prompt whose write failed with EIO, then Ctrl+Z: after fg, or after bg with SIGTTOU
// ignored, where the read stops for the terminal's input and changes nothing, and then fg, the
// read asks anew and the password is typed hidden.
TEST_F(Terminal, APasswordAskedAnewAfterARefusedPromptIsHidden) {
    for (const bool through_bg : {false, true}) {
        SCOPED_TRACE(through_bg ? "Ctrl+Z, bg with SIGTTOU ignored, fg" : "Ctrl+Z, fg");
        Launch launch{.hold = Hold::prompt_refused};
        if (through_bg) {
            launch.ignored = {SIGTTOU};
        }
        ASSERT_NO_FATAL_FAILURE(open(launch));
        ASSERT_TRUE(type(session, "2\n"));
        ASSERT_TRUE(wait_for_settings(session, echo_off, "echo off"));
        ASSERT_TRUE(wait_until_idle(session.pid));
        ASSERT_TRUE(type(session, "\x1a"));
        ASSERT_TRUE(wait_for_stop(session, SIGTSTP));
        if (through_bg) {
            ASSERT_TRUE(shell_command(session, "take"));
            ASSERT_TRUE(shell_command(session, "bg"));
            ASSERT_TRUE(wait_for_stop(session, SIGTTIN));
            EXPECT_TRUE(settings_are(session, before)) << "changed from the background";
        }
        ASSERT_TRUE(shell_command(session, "fg"));
        ASSERT_NO_FATAL_FAILURE(asked_anew_then_answer(MAINTENANCE));
    }
}

// ECHO locked on (TIOCSLCKTRMIOS, as a console may keep it): the change cannot take, and the
// read still waits for the password without spinning and takes it.
TEST_F(Terminal, EchoLockedOnTakesThePasswordWithoutSpinning) {
    ASSERT_NO_FATAL_FAILURE(open());
    termios lock{};
    lock.c_lflag = ECHO;
    if (ioctl(session.terminal, TIOCSLCKTRMIOS, &lock) != 0) {
        GTEST_SKIP() << "TIOCSLCKTRMIOS: " << std::strerror(errno) << " (it needs CAP_SYS_ADMIN)";
    }
    ASSERT_TRUE(run_steps(session, MAINTENANCE.steps));
    ASSERT_TRUE(wait_until_idle(session.pid));
    const long ticks = processor_ticks(session.pid);
    std::this_thread::sleep_for(STILL_WAITING); // long enough for a spin to show
    EXPECT_LE(processor_ticks(session.pid) - ticks, 5) << "the read spins";
    ASSERT_TRUE(type(session, PASSWORD + "\n"));
    ASSERT_TRUE(wait_for(session, MAINTENANCE_LINE));
    const termios unlocked{};
    ASSERT_EQ(ioctl(session.terminal, TIOCSLCKTRMIOS, &unlocked), 0);
    ASSERT_NO_FATAL_FAILURE(leave_at_the_menu());
}

// Standard output a pipe that nobody drains (a pager waiting for a key): the prompt of a
// hidden read cannot be written, and still every signal has its default action with the terminal
// restored first.
TEST_F(Terminal, AStalledPromptLetsEverySignalThrough) {
    const struct {
        const char* typed;
        int signal;
        bool ends; // or stops, and asks anew after fg
    } signals[] = {
        {"\x03", SIGINT, true},
        {nullptr, SIGTERM, true},
        {nullptr, SIGHUP, true},
        {"\x1a", SIGTSTP, false},
    };
    for (const auto& row : signals) {
        SCOPED_TRACE(strsignal(row.signal));
        ASSERT_NO_FATAL_FAILURE(open(Launch{.output_to_pipes = true}));
        // One page of pipe, filled up through a description of its own, non-blocking.
        ASSERT_GE(fcntl(session.output_fill, F_SETPIPE_SZ, 4096), 0);
        const std::string path = "/proc/self/fd/" + std::to_string(session.output_fill);
        const int filler = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        ASSERT_GE(filler, 0);
        const std::string page(4096, 'z');
        while (write(filler, page.data(), page.size()) > 0) {
        }
        close(filler);
        ASSERT_TRUE(type(session, "2\n"));
        ASSERT_TRUE(wait_for_settings(session, echo_off, "echo off"));
        ASSERT_TRUE(wait_until_idle(session.pid)); // in the write, which the full pipe holds
        if (row.typed != nullptr) {
            ASSERT_TRUE(type(session, row.typed));
        } else {
            kill(session.pid, row.signal);
        }
        if (row.ends) {
            ASSERT_TRUE(wait_for_end(session));
            EXPECT_TRUE(killed_by(session, row.signal));
            EXPECT_TRUE(settings_are(session, before));
            continue;
        }
        ASSERT_TRUE(wait_for_stop(session, row.signal));
        EXPECT_TRUE(settings_are(session, before));
        ASSERT_TRUE(shell_command(session, "fg"));
        ASSERT_TRUE(wait_for(session, PASSWORD_LINE)); // drains the pipe
        ASSERT_NO_FATAL_FAILURE(answer_and_leave_through_a_pipe());
    }
}

// The terminal hangs up (its controlling side is closed) while no signal reaches the program,
// as when the shell was disowned or killed: at the menu and at a password that is a read
// error; the dialogue ends as at the end of input, with the closing line, the error is told,
// and the status is 1. At the key wait, which stands in for "pause", whose result does not
// count, the program ends as after the key, but with nothing more written: status 0, and
// nothing said.
TEST_F(Terminal, ATerminalThatHangsUpIsAReadErrorButAtTheKeyWait) {
    const struct {
        const char* note;
        std::vector<Step> steps;
        bool stopped; // stopped by Ctrl+Z there, then continued once the terminal is gone
        int status;
        std::string errors;
        std::string rest; // what the program writes after the hang-up
    } places[] = {
        {"at the menu", {{MENU_END_IN_PIPE, ""}}, false, 1, READ_ERROR, CLOSING_LINE_IN_PIPE},
        {"at the hidden password",
         {{MENU_END_IN_PIPE, "2\n"}, {PASSWORD_LINE, ""}},
         false,
         1,
         READ_ERROR,
         CLOSING_LINE_IN_PIPE},
        {"at the key wait", {{MENU_END_IN_PIPE, "0\n"}, {KEY_PROMPT, ""}}, false, 0, "", ""},
        // within the wait for the rest of a key press: the key counts, and nothing spins
        {"at the key wait, right after Esc",
         {{MENU_END_IN_PIPE, "0\n"}, {KEY_PROMPT, "\x1b"}},
         false,
         0,
         "",
         "\n"},
        {"at the menu, stopped",
         {{MENU_END_IN_PIPE, ""}},
         true,
         1,
         READ_ERROR,
         CLOSING_LINE_IN_PIPE},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.note);
        ASSERT_NO_FATAL_FAILURE(open(Launch{.output_to_pipes = true}));
        ASSERT_TRUE(run_steps(session, place.steps));
        ASSERT_TRUE(wait_until_taken(session)); // what the row typed, an Esc, is read
        ASSERT_TRUE(wait_until_idle(session.pid));
        if (place.stopped) {
            ASSERT_TRUE(type(session, "\x1a"));
            ASSERT_TRUE(wait_for_stop(session, SIGTSTP));
        }
        close(session.controller);
        session.controller = -1;
        session.to_program = -1;
        if (place.stopped) {
            kill(session.pid, SIGCONT);
        }
        ASSERT_TRUE(wait_for_end(session));
        EXPECT_TRUE(exited_with(session, place.status));
        EXPECT_EQ(session_errors(session), place.errors);
        EXPECT_EQ(escaped(rest_of_session(session)), escaped(place.rest));
    }
}

// One key press at the key wait is the whole of what the key sent: an arrow's or a function
// key's escape sequence, Alt and a letter, a character of two, three or four bytes in UTF-8, a
// short paste, also where its bytes come apart. Nothing of it is left for the shell, nothing
// of it is echoed, and a key typed once the press is whole, within the key's rest time, is
// the shell's and not part of it; one typed while the press may still go on is part of it.
TEST_F(Terminal, TheKeyWaitTakesTheWholeKeyPress) {
    const struct {
        std::vector<std::string> parts; // the key's bytes, as they come, each part apart
        int pause_ms;                   // between the parts, as over a serial line, ssh or a
                                        // terminal multiplexer
        std::string next;               // typed 30 ms after the press; "" for none
        std::string left; // what the shell gets: next, or nothing where next was part of the
                          // press
    } presses[] = {
        {{"\x1b[A"}, 0, "y", "y"},                        // an arrow, at once
        {{"\x1bOP"}, 0, "y", "y"},                        // F1, an SS3 sequence
        {{"\x1bx"}, 0, "y", "y"},                         // Alt+x
        {{"\x1b"}, 0, "", ""},                            // Esc alone: the wait ends after
                                                          // the rest time
        {{"\x1b"}, 0, "y", ""},                           // Esc and a key within it: Alt
                                                          // and that key
        {{"\x1b[\x80"}, 0, "y", ""},                      // ESC [ and a byte that ends no
                                                          // sequence: the y is its end
        {{"\xc3\xa8"}, 0, "y", "y"},                      // a letter of two bytes in UTF-8
        {{"\xf0\x9f\x98\x80"}, 0, "y", "y"},              // an emoji, four bytes
        {{"\xf5"}, 0, "y", "y"},                          // a Latin-1 byte that begins no
                                                          // UTF-8
        {{"x"}, 0, "y", "y"},                             // a plain key, then the next one
        {{"ls"}, 0, "", ""},                              // a short paste
        {{"\x1b", "[A"}, 5, "y", "y"},                    // the arrow's ESC, then its [A
        {{"\x1b[1", "5~"}, 10, "y", "y"},                 // F5, the rest of its parameters
        {{"\x1bO", "P"}, 25, "y", "y"},                   // F1 as ESC O, then P
        {{"\xc3", "\xa8"}, 20, "y", "y"},                 // the two bytes of the letter
        {{"\xc2", "\xb0"}, 25, "y", "y"},                 // the degree sign
        {{"\xdf", "\xbf"}, 25, "y", "y"},                 // U+07FF, the last of two bytes
        {{"\xe2", "\x82\xac"}, 30, "y", "y"},             // the euro sign, E2 then 82 AC
        {{"\xe2", "\x82", "\xac"}, 25, "y", "y"},         // and a byte at a time
        {{"\xf0", "\x9f\x98\x80"}, 25, "y", "y"},         // the emoji's F0, then the rest
        {{"\xf0", "\x9f", "\x98", "\x80"}, 25, "y", "y"}, // and a byte at a time
        {{"\xf4", "\x8f", "\xbf", "\xbf"}, 25, "y", "y"}, // U+10FFFF, the last of plane 16
    };
    for (const auto& press : presses) {
        std::string key;
        for (const std::string& part : press.parts) {
            key += part;
        }
        SCOPED_TRACE(testing::PrintToString(key) + " in " + std::to_string(press.parts.size()) +
                     " parts " + std::to_string(press.pause_ms) + " ms apart");
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_NO_FATAL_FAILURE(reach(KEY_WAIT));
        for (std::size_t part = 0; part < press.parts.size(); ++part) {
            if (part > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(press.pause_ms));
            }
            ASSERT_TRUE(type(session, press.parts[part]));
        }
        if (!press.next.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            ASSERT_TRUE(type(session, press.next));
        }
        ASSERT_TRUE(wait_for_end(session));
        EXPECT_TRUE(exited_with(session, 0));
        EXPECT_TRUE(settings_are(session, before)) << "the settings were not restored";
        EXPECT_TRUE(unread_is(session, press.left));
        // The line break after the key; a key left for the shell, typed once echo is back,
        // shows.
        EXPECT_EQ(rest_of_session(session), "\r\n" + press.left);
    }
}

// At a terminal a wait that poll(2) cannot make is made by the read itself: the hidden prompt
// is written once and takes the typed answer, and the key wait still waits for one key.
TEST_F(Terminal, AReadAtATerminalWaitsWherePollCannot) {
    ASSERT_NO_FATAL_FAILURE(open(Launch{.no_open_files = true}));
    ASSERT_TRUE(allow_no_open_files(session.pid));
    ASSERT_NO_FATAL_FAILURE(reach(MAINTENANCE));
    ASSERT_NO_FATAL_FAILURE(type_hidden_password());
    EXPECT_EQ(count_of(session.seen, PASSWORD_PROMPT), 1U);
    ASSERT_TRUE(wait_for(session, MENU_END));
    ASSERT_TRUE(type(session, "0\n"));
    ASSERT_TRUE(wait_for(session, KEY_PROMPT));
    read_for_a_while(session);
    EXPECT_TRUE(still_running(session)) << "the key wait did not wait";
    EXPECT_EQ(count_of(session.seen, KEY_PROMPT), 1U);
    ASSERT_NO_FATAL_FAILURE(press_the_key());
}

// Settings changed by someone else while a read waits (stty from another window) stay: the
// read restores only what it changed itself.
TEST_F(Terminal, SettingsChangedByOthersDuringAReadStay) {
    for (const ChangedRead* read : {&MAINTENANCE, &KEY_WAIT}) {
        SCOPED_TRACE(read->note);
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_NO_FATAL_FAILURE(reach(*read));
        termios theirs{};
        ASSERT_TRUE(read_settings(session, theirs));
        theirs.c_iflag &= ~static_cast<tcflag_t>(IXON);
        theirs.c_cc[VERASE] = '\b';
        ASSERT_TRUE(set_settings(session, theirs));
        before.c_iflag &= ~static_cast<tcflag_t>(IXON);
        before.c_cc[VERASE] = '\b';
        ASSERT_NO_FATAL_FAILURE(answer_and_leave(*read));
    }
}

// The key wait at a terminal that the user has set up: under stty -isig Ctrl+C is a key like
// any other, and a terminal in non-canonical mode with its own VMIN gets it back.
TEST_F(Terminal, TheKeyWaitKeepsTheUsersOwnSettings) {
    const struct {
        const char* note;
        tcflag_t cleared; // local flags the user turned off before the start
        cc_t vmin;        // and VMIN then, at -icanon
        std::string menu_answer;
        std::string key;
    } setups[] = {
        {"stty -isig, Ctrl+C as the key", ISIG, 0, "0\n", "\x03"},
        // A read returns only once five bytes are there: the choice comes with blanks.
        {"stty -icanon -echo min 5", ICANON | ECHO, 5, "0\n   ", "x"},
    };
    for (const auto& setup : setups) {
        SCOPED_TRACE(setup.note);
        ASSERT_NO_FATAL_FAILURE(open());
        termios users = before;
        users.c_lflag &= ~setup.cleared;
        if (setup.vmin != 0) {
            users.c_cc[VMIN] = setup.vmin;
            users.c_cc[VTIME] = 0;
        }
        ASSERT_TRUE(set_settings(session, users));
        before = users;
        ASSERT_TRUE(type(session, setup.menu_answer));
        ASSERT_TRUE(wait_for(session, KEY_PROMPT));
        ASSERT_TRUE(wait_for_settings(session, single_keys, "single keys"));
        ASSERT_TRUE(type(session, setup.key));
        ASSERT_TRUE(wait_for_end(session));
        EXPECT_TRUE(exited_with(session, 0));
        EXPECT_TRUE(settings_are(session, before)) << "the user's settings were not restored";
    }
}

// Two lines pasted at the hidden prompt: the first is the password, the second the next menu
// choice, which is kept for the menu.
TEST_F(Terminal, TwoLinesPastedAtAHiddenPromptAnswerTwoPrompts) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(reach(MAINTENANCE));
    ASSERT_TRUE(type(session, PASSWORD + "\n0\n"));
    ASSERT_TRUE(wait_for(session, MAINTENANCE_LINE));
    ASSERT_TRUE(wait_for(session, KEY_PROMPT)) << "the second line was lost";
    ASSERT_NO_FATAL_FAILURE(press_the_key());
}

// Standard output a non-blocking pipe with room for only part of the hidden prompt: the prompt
// waits, without spinning, and arrives whole and in order once the pipe is drained. (A write of
// a few bytes to a pipe is never split: it waits for room for all of them.)
TEST_F(Terminal, AHiddenPromptIntoAFullNonBlockingPipeWaitsThenArrivesWhole) {
    ASSERT_NO_FATAL_FAILURE(open(Launch{.output_to_pipes = true}));
    ASSERT_GE(fcntl(session.output_fill, F_SETPIPE_SZ, 4096), 0);
    const std::string filler(4096 - 5, 'z'); // five bytes of room left
    ASSERT_EQ(write(session.output_fill, filler.data(), filler.size()),
              static_cast<ssize_t>(filler.size()));
    ASSERT_EQ(fcntl(session.output_fill, F_SETFL, fcntl(session.output_fill, F_GETFL) | O_NONBLOCK),
              0);
    ASSERT_TRUE(type(session, "2\n"));
    ASSERT_TRUE(wait_for_settings(session, echo_off, "echo off"));
    ASSERT_TRUE(wait_until_idle(session.pid)); // the prompt waits for room
    const long ticks = processor_ticks(session.pid);
    std::this_thread::sleep_for(STILL_WAITING); // long enough for a spin to show
    EXPECT_LE(processor_ticks(session.pid) - ticks, 5) << "the prompt spins on a full pipe";
    ASSERT_TRUE(wait_for(session, PASSWORD_LINE));
    const std::string prompt = std::string(plain::PASSWORD_PROMPT);
    EXPECT_EQ(session.seen.substr(session.seen.find(filler)), filler + prompt);
    ASSERT_NO_FATAL_FAILURE(answer_and_leave_through_a_pipe());
}

// Standard output that takes a few bytes per write (a slow device): the hidden prompt comes out
// whole and in order, once.
TEST_F(Terminal, AHiddenPromptWrittenInPiecesArrivesWhole) {
    ASSERT_NO_FATAL_FAILURE(open(Launch{.hold = Hold::short_writes, .output_to_pipes = true}));
    ASSERT_TRUE(wait_for(session, MENU_END_IN_PIPE));
    const std::size_t menu_end = session.matched;
    ASSERT_TRUE(type(session, "2\n"));
    ASSERT_TRUE(wait_for(session, PASSWORD_LINE));
    EXPECT_EQ(escaped(session.seen.substr(menu_end, session.matched - menu_end)),
              escaped(std::string(plain::PASSWORD_PROMPT)));
    ASSERT_NO_FATAL_FAILURE(answer_and_leave_through_a_pipe());
}

// Standard output a file on a full disk from the hidden prompt on (a file-size limit, with
// SIGXFSZ ignored): the password is still read, and then the program ends with the write
// error, status 1, without spinning.
TEST_F(Terminal, AFullDiskAtTheHiddenPromptEndsWithTheWriteError) {
    char path[] = "/tmp/estravoline-output-XXXXXX";
    const int made = mkstemp(path);
    ASSERT_GE(made, 0);
    close(made);
    ASSERT_TRUE(start_at_terminal(session, Launch{.ignored = {SIGXFSZ}, .output_file = path}));
    std::string menu;
    ASSERT_TRUE(wait_for_in_file(session, path, MENU_END_IN_PIPE, menu));
    ASSERT_TRUE(limit_file_size(session.pid, menu.size()));
    ASSERT_TRUE(type(session, "2\n"));
    ASSERT_TRUE(wait_for_settings(session, echo_off, "echo off"));
    ASSERT_TRUE(wait_until_idle(session.pid));
    const long ticks = processor_ticks(session.pid);
    std::this_thread::sleep_for(STILL_WAITING); // long enough for a spin to show
    EXPECT_LE(processor_ticks(session.pid) - ticks, 5) << "the failed prompt spins";
    ASSERT_TRUE(type(session, PASSWORD + "\n"));
    ASSERT_TRUE(wait_for_end(session));
    EXPECT_TRUE(exited_with(session, 1));
    EXPECT_EQ(session_errors(session), printf_text(plain::WRITE_ERROR, std::strerror(EFBIG)));
    unlink(path);
}

// The end of the input at the hidden prompt (Ctrl+D on an empty line) ends the dialogue as at
// any other prompt: the closing line and status 0, with no phantom answer, no second prompt
// and nothing on standard error, also where the terminal refused the change. A read that
// fails there (EIO) is told once, with status 1.
TEST_F(Terminal, EndOfInputAndAReadErrorAtTheHiddenPrompt) {
    const struct {
        const char* note;
        Hold hold;
        const char* typed;
        int status;
        std::string errors;
    } cases[] = {
        {"Ctrl+D on an empty line", Hold::none, "\x04", 0, ""},
        {"a read error", Hold::read_error, "1\n", 1, READ_ERROR},
        // The terminal refused the change (EIO): the read is a plain one, and its end of input
        // is no read error left over from the refusal.
        {"Ctrl+D after a refused change", Hold::change_refused, "\x04", 0, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.note);
        ASSERT_NO_FATAL_FAILURE(open(Launch{.hold = row.hold, .output_to_pipes = true}));
        ASSERT_TRUE(run_steps(session, {{MENU_END_IN_PIPE, "2\n"}, {PASSWORD_LINE, row.typed}}));
        ASSERT_TRUE(wait_for_end(session));
        EXPECT_TRUE(exited_with(session, row.status));
        EXPECT_EQ(rest_of_session(session), CLOSING_LINE_IN_PIPE)
            << "more than the closing line after the prompt";
        EXPECT_EQ(count_of(session.seen, PASSWORD_LINE), 1U);
        EXPECT_EQ(session_errors(session), row.errors);
    }
}

// The program between two pipes, one program per test.
class Pipes : public testing::Test {
  protected:
    void TearDown() override {
        end_session(session);
    }

    // Runs the whole of input through the program, each piece of input given only once the
    // program waits, and the output read only once it waits again or has ended, and keeps what
    // it wrote in output.
    void run(const std::vector<std::string>& pieces, bool nonblocking_input,
             bool nonblocking_output, std::string& output) {
        end_session(session);
        ASSERT_TRUE(start_with_pipes(session, nonblocking_input, nonblocking_output));
        for (const std::string& piece : pieces) {
            ASSERT_TRUE(wait_until_idle(session.pid));
            ASSERT_TRUE(type(session, piece));
        }
        close(session.to_program);
        session.to_program = -1;
        ASSERT_TRUE(wait_until_idle(session.pid));
        output = rest_of_session(session);
        ASSERT_TRUE(wait_for_end(session));
        EXPECT_TRUE(exited_with(session, 0));
    }

    Session session;
};

// Text as a UTF-16 answers file holds it, little-endian, after its byte-order mark where mark
// says so.
std::string utf16_file(std::u16string_view text, bool mark = false) {
    std::string bytes = mark ? "\xFF\xFE" : "";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFFU);
        bytes += static_cast<char>(unit >> 8U);
    }
    return bytes;
}

// A UTF-16 answers file far larger than the raw input that one read decodes: a room name of
// sixty thousand accented letters, so that reads of the whole raw buffer follow one another,
// then lists after it. Read from a file and through a pipe, it runs to its end as the model
// says.
TEST_F(Pipes, ALargeUtf16AnswersFileRunsToItsEnd) {
    std::u16string answers = u"1\n" + std::u16string(60000, u'\u00e8') + u"\n10009 1\n0\n\n";
    answers += u"1\nsala\n30006 1\n0\n\n0\n";
    const std::string input = utf16_file(answers, true);
    const std::string expected = plain_dialogue(input, initial_password).output;
    ASSERT_NE(expected.find(printf_text(plain::TOTALS, 4LL, 45LL)), std::string::npos)
        << "the second list is not in the model's dialogue";
    char path[] = "/tmp/estravoline-answers-XXXXXX";
    const int file = mkstemp(path);
    ASSERT_GE(file, 0);
    ASSERT_EQ(write(file, input.data(), input.size()), static_cast<ssize_t>(input.size()));
    ASSERT_EQ(lseek(file, 0, SEEK_SET), 0);
    ASSERT_TRUE(start_with_pipes(session, false, false, Launch{.input = file}));
    close(file);
    unlink(path);
    EXPECT_TRUE(same_output(rest_of_session(session), expected)) << "from a file";
    ASSERT_TRUE(wait_for_end(session));
    EXPECT_TRUE(exited_with(session, 0));
    std::string piped;
    ASSERT_NO_FATAL_FAILURE(run({input}, false, false, piped));
    EXPECT_TRUE(same_output(piped, expected)) << "through a pipe";
}

// The same as above for a password in a UTF-16 answers file, typed whole with its menu choice
// before the first read, and typed in two pieces split inside a code unit: once taken, no
// piece of it is in memory, neither as the UTF-16 that was read nor as the UTF-8 that the
// reader took. A menu choice of the same kind stays in the input buffer.
TEST_F(Pipes, AUtf16PasswordIsNowhereInMemoryOnceTaken) {
    const std::string wrong = PASSWORD == "918273645" ? "918273646" : "918273645";
    const std::string choice = "735195284";
    const auto utf16_of_ascii = [](const std::string& ascii) {
        return utf16_file(std::u16string(ascii.begin(), ascii.end()));
    };
    // The two pieces of the second way: the first five digits and half of the sixth's unit,
    // then the rest; each reaches the program in a read of its own.
    const std::string typed = utf16_of_ascii(wrong + "\n");
    const std::size_t cut = 11;
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "whole, with the menu choice" : "in two pieces");
        end_session(session);
        ASSERT_TRUE(start_with_pipes(session, false, false));
        if (whole) {
            ASSERT_TRUE(type(session, "\xFF\xFE" + utf16_of_ascii("2\n") + typed));
        } else {
            ASSERT_TRUE(type(session, "\xFF\xFE" + utf16_of_ascii("2\n")));
            ASSERT_TRUE(wait_for(session, PASSWORD_LINE));
            ASSERT_TRUE(wait_until_idle(session.pid));
            ASSERT_TRUE(type(session, typed.substr(0, cut)));
            ASSERT_TRUE(wait_until_idle(session.pid));
            ASSERT_TRUE(type(session, typed.substr(cut)));
        }
        ASSERT_TRUE(run_steps(session, {{line_of(plain::WRONG_PASSWORD), ""}, {MENU_LINE, ""}}));
        for (const std::string& piece : {wrong.substr(0, 5), wrong.substr(5)}) {
            EXPECT_FALSE(in_memory(session.pid, piece));
            EXPECT_FALSE(in_memory(session.pid, utf16_of_ascii(piece)));
        }
        ASSERT_TRUE(type(session, utf16_of_ascii(choice + "\n")));
        ASSERT_TRUE(run_steps(session, {{line_of(plain::REFUSED_CHOICE), ""}, {MENU_LINE, ""}}));
        EXPECT_TRUE(in_memory(session.pid, choice)) << "the search does not see the input buffer";
        ASSERT_TRUE(type(session, utf16_of_ascii("0\n")));
        close(session.to_program);
        session.to_program = -1;
        (void)rest_of_session(session);
        ASSERT_TRUE(wait_for_end(session));
        EXPECT_TRUE(exited_with(session, 0));
    }
}

// Standard input a socket that sends UTF-16 "1" and a line break and is then reset: the reset
// is a read error, told with its reason, and the status is 1.
TEST_F(Pipes, ASocketResetAfterUtf16AnswersIsAReadError) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const int program_end = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(program_end, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const int test_end = accept(listener, nullptr, nullptr);
    close(listener);
    ASSERT_GE(test_end, 0);
    ASSERT_TRUE(start_with_pipes(session, false, false, Launch{.input = program_end}));
    close(program_end);
    const std::string answer = utf16_file(u"1\n", true);
    ASSERT_EQ(write(test_end, answer.data(), answer.size()), static_cast<ssize_t>(answer.size()));
    ASSERT_TRUE(wait_for(session, line_of(plain::ROOM_PROMPT)));
    ASSERT_TRUE(wait_until_idle(session.pid));
    const linger reset{1, 0}; // a close that resets the connection
    ASSERT_EQ(setsockopt(test_end, SOL_SOCKET, SO_LINGER, &reset, sizeof reset), 0);
    close(test_end);
    ASSERT_TRUE(wait_for_end(session));
    EXPECT_TRUE(exited_with(session, 1));
    EXPECT_EQ(session_errors(session), printf_text(plain::READ_ERROR, std::strerror(ECONNRESET)));
}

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
    ASSERT_TRUE(run_steps(session, {{MENU_LINE, "2\n"},
                                    {PASSWORD_LINE, wrong + "\n"},
                                    {line_of(plain::WRONG_PASSWORD), ""},
                                    {MENU_LINE, ""}}));
    EXPECT_FALSE(in_memory(session.pid, wrong));
    ASSERT_TRUE(run_steps(session, {{"", "3\n"},
                                    {OLD_PASSWORD_LINE, PASSWORD + "\n"},
                                    {NEW_PASSWORD_LINE, fresh + "\n"},
                                    {line_of(plain::PASSWORD_CHANGED), ""},
                                    {MENU_LINE, ""}}));
    EXPECT_FALSE(in_memory(session.pid, fresh));
    ASSERT_TRUE(run_steps(
        session, {{"", choice + "\n"}, {line_of(plain::REFUSED_CHOICE), ""}, {MENU_LINE, ""}}));
    EXPECT_TRUE(in_memory(session.pid, choice)) << "the search does not see the input buffer";
    ASSERT_TRUE(type(session, "0\n"));
    close(session.to_program);
    session.to_program = -1;
    (void)rest_of_session(session);
    ASSERT_TRUE(wait_for_end(session));
    EXPECT_TRUE(exited_with(session, 0));
}

// A non-blocking standard output drained slowly, a few thousand bytes at a time with pauses,
// so that the program's writes come out partial: every byte arrives, once and in order.
TEST_F(Pipes, ASlowlyDrainedNonBlockingOutputGetsEveryByteOnce) {
    std::string sixty_lists;
    for (int list = 0; list < 60; ++list) {
        sixty_lists += "1\nufficio\n10009 1\n30006 2\n40010 -1\n0\n\n";
    }
    const std::vector<std::string> pieces = {sixty_lists + "0\n"};
    std::string expected;
    ASSERT_NO_FATAL_FAILURE(run(pieces, false, false, expected));
    end_session(session);
    ASSERT_TRUE(start_with_pipes(session, false, true));
    ASSERT_TRUE(type(session, pieces.front()));
    close(session.to_program);
    session.to_program = -1;
    std::string got;
    char sip[3000];
    for (ssize_t size = 0; (size = read(session.from_program, sip, sizeof sip)) > 0;) {
        got.append(sip, static_cast<std::size_t>(size));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(wait_for_end(session));
    EXPECT_TRUE(exited_with(session, 0));
    EXPECT_GT(expected.size(), std::size_t{3} * 65536); // many times what the pipe holds
    EXPECT_TRUE(same_output(got, expected));
}

// A wait that poll(2) cannot make (no descriptor may be open any more) on a non-blocking
// standard input is a read error, told, never a spin nor a hang; and waiting costs no
// processor time.
TEST_F(Pipes, AWaitThatPollCannotMakeIsAReadError) {
    ASSERT_TRUE(start_with_pipes(session, true, false, Launch{.no_open_files = true}));
    ASSERT_TRUE(wait_for(session, MENU_END_IN_PIPE));
    ASSERT_TRUE(wait_until_idle(session.pid));
    const long before = processor_ticks(session.pid);
    std::this_thread::sleep_for(STILL_WAITING); // long enough for a spin to show
    EXPECT_LE(processor_ticks(session.pid) - before, 5) << "the wait spins";
    ASSERT_TRUE(allow_no_open_files(session.pid));
    ASSERT_TRUE(type(session, "1\n")); // wakes the wait; the next one fails
    ASSERT_TRUE(wait_for_end(session));
    EXPECT_TRUE(exited_with(session, 1));
    EXPECT_NE(rest_of_session(session).find(CLOSING_WORDS), std::string::npos);
    EXPECT_EQ(session_errors(session), printf_text(plain::READ_ERROR, std::strerror(EINVAL)));
}

// The same on a non-blocking standard output in the middle of a session, once the pipe is
// full: the write error is told and the status is 1; the output is never cut short silently.
TEST_F(Pipes, AWaitForOutputThatPollCannotMakeIsAWriteError) {
    ASSERT_TRUE(start_with_pipes(session, false, true, Launch{.no_open_files = true}));
    ASSERT_TRUE(wait_for(session, MENU_END_IN_PIPE));
    ASSERT_TRUE(allow_no_open_files(session.pid));
    std::string many_lists; // far more output than the pipe holds, which nobody drains
    for (int list = 0; list < 100; ++list) {
        many_lists += "1\nx\n0\n\n";
    }
    ASSERT_TRUE(type(session, many_lists + "0\n"));
    ASSERT_TRUE(wait_for_end(session));
    EXPECT_TRUE(exited_with(session, 1));
    EXPECT_EQ(session_errors(session), printf_text(plain::WRITE_ERROR, std::strerror(EINVAL)));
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
        std::string expected;
        ASSERT_NO_FATAL_FAILURE(run(*pieces, false, false, expected));
        std::string answers;
        for (const std::string& piece : *pieces) {
            answers += piece;
        }
        EXPECT_TRUE(same_output(expected, plain_dialogue(answers, initial_password).output));
        for (const bool input : {false, true}) {
            SCOPED_TRACE(input ? "standard input non-blocking" : "standard output non-blocking");
            std::string got;
            ASSERT_NO_FATAL_FAILURE(run(*pieces, input, !input, got));
            EXPECT_TRUE(same_output(got, expected));
        }
    }
}

// The subshell that started the program ends while it waits at a hidden prompt, and the shell
// takes the terminal: the program's group is orphaned, so a SIGTSTP no longer stops it, and
// from the background every change of the terminal fails (EIO). The read puts its own change
// back all the same, since nobody will give it the foreground again; its read from the
// background then fails, and the program ends with the read error.
TEST_F(Terminal, AnOrphanedReadPutsTheTerminalBack) {
    ASSERT_NO_FATAL_FAILURE(open(Launch{.output_to_pipes = true, .parent_leaves = true}));
    ASSERT_TRUE(run_steps(session, {{MENU_END_IN_PIPE, "2\n"}, {PASSWORD_LINE, ""}}));
    ASSERT_TRUE(wait_for_settings(session, echo_off, "echo off"));
    ASSERT_TRUE(leave_parent(session));
    ASSERT_EQ(kill(session.pid, SIGTSTP), 0);
    ASSERT_TRUE(wait_for_end(session));
    EXPECT_TRUE(exited_with(session, 1));
    EXPECT_EQ(session_errors(session), READ_ERROR);
    EXPECT_TRUE(settings_are(session, before)) << "the orphaned read left its settings";
}

// Every event at every step of the hidden read and of the key wait, under every way of
// starting: a table whose every row checks the three promises. Afterwards the settings are as
// they were, apart from a change made from outside; nothing typed reaches the shell or the
// screen; and the exit status is the one promised.

// Where the event comes.
enum class EventStep {
    before_look,  // before the read's first look at the settings
    after_look,   // right after it, before the signals are caught
    after_change, // right after the change, before the prompt
    before_wait,  // right after the prompt's write, before the wait for the answer
    waiting,      // in the wait for the answer, the prompt shown, nothing typed
    answer_read,  // right after the answer has been read
    at_restore,   // right before the settings are put back
};

enum class Event {
    tstp_then_fg,          // SIGTSTP (Ctrl+Z), then fg
    stop_then_fg,          // SIGSTOP, the shell resets its settings, then fg
    stop_behind_other,     // SIGSTOP, a continue in the background while another program reads
                           // hidden in the foreground, then fg
    cont,                  // SIGCONT alone
    change_from_elsewhere, // another program turns IXON off
    sigint,                // SIGINT
    hang_up,               // the terminal hangs up
};

enum class Start {
    foreground,
    not_controlling, // setsid: no job control
    sigttou_ignored,
    sigttou_blocked,
    sigcont_ignored,
};

struct EventCase {
    Start start;
    EventStep step;
    Event event;
    const ChangedRead* read;
};

std::string name_of(const EventCase& row) {
    const char* starts[] = {"foreground", "not_controlling", "sigttou_ignored", "sigttou_blocked",
                            "sigcont_ignored"};
    const char* steps[] = {"before_look", "after_look",  "after_change", "before_wait",
                           "waiting",     "answer_read", "at_restore"};
    const char* events[] = {"tstp_then_fg", "stop_then_fg",          "stop_behind_other",
                            "cont",         "change_from_elsewhere", "sigint",
                            "hang_up"};
    return std::string(starts[static_cast<int>(row.start)]) + "_" +
           steps[static_cast<int>(row.step)] + "_" + events[static_cast<int>(row.event)] + "_" +
           (row.read->one_key ? "key_wait" : "password");
}

void PrintTo(const EventCase& row, std::ostream* out) {
    *out << name_of(row);
}

// Every row that can arise. Those that cannot:
// - a start in the background: the job stops at the first menu's read (SIGTTIN), before any
//   changed read, until fg puts it in the foreground (AJobStartedInTheBackgroundStopsUntilFg);
//   from there on it is the foreground's row;
// - without job control, a stop behind another program: nobody is in the foreground to be
//   behind, and fg has nothing to give;
// - a change from elsewhere between a look at the settings and the write made of it, right after
//   the read's first look or right before the restore's write: nothing can see such a change,
//   which is lost as it is with stty or any program that changes one setting; for the same
//   reason a stop there by SIGSTOP, which no handler sees, loses a change made while stopped;
// - at the key wait, the answer read and its restore: the key is the whole answer, so a stop
//   there is the stop of a program about to end, held by the rows of the password.
std::vector<EventCase> every_event_case() {
    std::vector<EventCase> rows;
    for (const Start start : {Start::foreground, Start::not_controlling, Start::sigttou_ignored,
                              Start::sigttou_blocked, Start::sigcont_ignored}) {
        for (const EventStep step :
             {EventStep::before_look, EventStep::after_look, EventStep::after_change,
              EventStep::before_wait, EventStep::waiting, EventStep::answer_read,
              EventStep::at_restore}) {
            for (const Event event :
                 {Event::tstp_then_fg, Event::stop_then_fg, Event::stop_behind_other, Event::cont,
                  Event::change_from_elsewhere, Event::sigint, Event::hang_up}) {
                for (const ChangedRead* read : {&MAINTENANCE, &KEY_WAIT}) {
                    const bool taken =
                        step == EventStep::answer_read || step == EventStep::at_restore;
                    const bool between_look_and_write =
                        step == EventStep::after_look || step == EventStep::at_restore;
                    if ((start == Start::not_controlling && event == Event::stop_behind_other) ||
                        (between_look_and_write && event == Event::change_from_elsewhere) ||
                        (read->one_key && taken)) {
                        continue;
                    }
                    rows.push_back({start, step, event, read});
                }
            }
        }
    }
    return rows;
}

class EveryEvent : public Terminal, public testing::WithParamInterface<EventCase> {
  protected:
    static Launch launch_for(const EventCase& row) {
        Launch launch;
        launch.not_controlling = row.start == Start::not_controlling;
        if (row.start == Start::sigttou_ignored) {
            launch.ignored = {SIGTTOU};
        } else if (row.start == Start::sigcont_ignored) {
            launch.ignored = {SIGCONT};
        } else if (row.start == Start::sigttou_blocked) {
            launch.blocked = {SIGTTOU};
        }
        const Hold holds[] = {Hold::before_look,    Hold::after_look, Hold::echo_off,
                              Hold::prompt_written, Hold::none,       Hold::answer_read,
                              Hold::before_restore};
        launch.hold = holds[static_cast<int>(row.step)];
        // A terminal that hangs up takes the program's output with it: that goes to a pipe.
        launch.output_to_pipes = row.event == Event::hang_up;
        return launch;
    }

    // The answer that the read takes: the password in force, or a key.
    static std::string answer_of(const EventCase& row) {
        return row.read->one_key ? "x" : PASSWORD + "\n";
    }

    // From the first menu to the step of row, held there where the step has a hold.
    void arrive(const EventCase& row, const Launch& launch) {
        ASSERT_TRUE(run_steps(session, {{MENU_END_IN_PIPE.substr(MENU_END_IN_PIPE.rfind('\n') + 1),
                                         row.read->one_key ? "0\n" : "2\n"}}));
        const bool before_prompt = row.step == EventStep::before_look ||
                                   row.step == EventStep::after_look ||
                                   row.step == EventStep::after_change;
        if (!before_prompt) {
            ASSERT_TRUE(wait_for(session, row.read->one_key ? KEY_PROMPT : PASSWORD_LINE));
            ASSERT_TRUE(wait_for_settings(
                session, [&](const termios& now) { return changed_for(*row.read, now); },
                "the read's settings"));
        }
        if (row.step == EventStep::waiting) {
            ASSERT_TRUE(wait_until_idle(session.pid));
        }
        if (row.step == EventStep::answer_read || row.step == EventStep::at_restore) {
            ASSERT_TRUE(type(session, answer_of(row)));
        }
        if (launch.hold != Hold::none) {
            char held = 0;
            ASSERT_TRUE(read_exactly(session.hold_report, &held, 1)) << "the program never held";
        }
    }

    // Lets a held program go on, right after the event: a signal caught just before the
    // hold's wait began does not end that wait, and a stop keeps the byte waiting until the
    // program goes on.
    void release() {
        ASSERT_TRUE(release_hold(session));
    }

    // After a stop: the shell takes the foreground back, the settings are the shell's (for
    // SIGSTOP, which no handler sees, the shell puts them back, as bash does), nothing typed is
    // left for it; then fg, or SIGCONT where there is no job control.
    void stopped_then_on(const EventCase& row, int signal) {
        ASSERT_NO_FATAL_FAILURE(release());
        ASSERT_TRUE(wait_for_stop(session, signal));
        if (row.start != Start::not_controlling) {
            ASSERT_TRUE(shell_command(session, "take"));
        }
        if (signal == SIGSTOP) {
            ASSERT_TRUE(set_settings(session, before));
        }
        EXPECT_TRUE(settings_are(session, before)) << "the settings while stopped";
        EXPECT_TRUE(unread_is(session, "")) << "typed bytes were left for the shell";
        // The user changes a setting at the shell (stty -ixon): it stays, during the read and
        // after it; not where SIGSTOP came between the restore's look and its write.
        if (signal != SIGSTOP || row.step != EventStep::at_restore) {
            before.c_iflag &= ~static_cast<tcflag_t>(IXON);
            ASSERT_TRUE(set_settings(session, before));
        }
        if (row.start == Start::not_controlling) {
            ASSERT_EQ(kill(session.pid, SIGCONT), 0);
        } else {
            ASSERT_TRUE(shell_command(session, "fg"));
        }
    }

    // SIGSTOP; another program reads hidden in the foreground and the job is continued
    // meanwhile: it changes nothing of the other program's settings, whether it then stops for
    // the terminal or ends; once the other program is done, fg.
    void stopped_behind_other() {
        ASSERT_NO_FATAL_FAILURE(release());
        ASSERT_TRUE(wait_for_stop(session, SIGSTOP));
        ASSERT_TRUE(shell_command(session, "take"));
        termios hidden_elsewhere = before;
        hidden_elsewhere.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ASSERT_TRUE(set_settings(session, hidden_elsewhere));
        ASSERT_EQ(kill(session.pid, SIGCONT), 0);
        bool stopped = false;
        ASSERT_TRUE(wait_for_stop_or_end(session, stopped));
        EXPECT_TRUE(settings_are(session, hidden_elsewhere))
            << "the job changed the terminal from the background";
        ASSERT_TRUE(set_settings(session, before));
        ended_behind_other = !stopped;
        if (stopped) {
            ASSERT_TRUE(shell_command(session, "fg"));
        }
    }

    bool ended_behind_other = false; // the job ended in the background, its answer read

    // The dialogue goes on to its end: the answer typed where the read has not taken it yet,
    // once its settings are in force, and for a password, the maintenance entry, then 0 and
    // a key. The password is never on the screen: only its line break follows the last
    // prompt.
    void goes_on(const EventCase& row) {
        const bool taken = row.step == EventStep::answer_read || row.step == EventStep::at_restore;
        // The prompt comes first where it was not written yet, and again after a stop; a user
        // types once it shows.
        const bool prompt_to_come =
            row.step == EventStep::before_look || row.step == EventStep::after_look ||
            row.step == EventStep::after_change || row.event == Event::tstp_then_fg ||
            row.event == Event::stop_then_fg || row.event == Event::stop_behind_other;
        if (!taken && prompt_to_come) {
            ASSERT_TRUE(wait_for(session, row.read->one_key ? KEY_PROMPT : PASSWORD_LINE));
        }
        if (!taken) {
            ASSERT_TRUE(wait_for_settings(
                session, [&](const termios& now) { return changed_for(*row.read, now); },
                "the read's settings again"));
        }
        if (row.read->one_key) {
            ASSERT_NO_FATAL_FAILURE(press_the_key());
        } else {
            if (!taken) {
                ASSERT_TRUE(type(session, answer_of(row)));
            }
            ASSERT_TRUE(wait_for(session, MAINTENANCE_LINE));
            EXPECT_TRUE(session.seen.find(PASSWORD_PROMPT + HIDDEN_THEN_MAINTENANCE) !=
                        std::string::npos)
                << "the password was echoed, or its line break was not; the screen, escaped:\n"
                << escaped(session.seen);
            ASSERT_NO_FATAL_FAILURE(leave_at_the_menu());
        }
        const std::size_t key_prompt = session.seen.rfind(KEY_PROMPT);
        EXPECT_EQ(session.seen.find('x', key_prompt), std::string::npos) << "the key was echoed";
    }
};

TEST_P(EveryEvent, KeepsTheThreePromises) {
    const EventCase& row = GetParam();
    const Launch launch = launch_for(row);
    ASSERT_NO_FATAL_FAILURE(open(launch));
    ASSERT_NO_FATAL_FAILURE(arrive(row, launch));
    switch (row.event) {
    case Event::tstp_then_fg:
        ASSERT_EQ(kill(session.pid, SIGTSTP), 0);
        if (row.start == Start::not_controlling) {
            // No job control: the system does not stop an orphaned group for SIGTSTP, and the
            // read, having put the settings back, asks anew.
            ASSERT_NO_FATAL_FAILURE(release());
        } else {
            ASSERT_NO_FATAL_FAILURE(stopped_then_on(row, SIGTSTP));
        }
        ASSERT_NO_FATAL_FAILURE(goes_on(row));
        break;
    case Event::stop_then_fg:
        ASSERT_EQ(kill(session.pid, SIGSTOP), 0);
        ASSERT_NO_FATAL_FAILURE(stopped_then_on(row, SIGSTOP));
        ASSERT_NO_FATAL_FAILURE(goes_on(row));
        break;
    case Event::stop_behind_other:
        ASSERT_EQ(kill(session.pid, SIGSTOP), 0);
        ASSERT_NO_FATAL_FAILURE(stopped_behind_other());
        if (!ended_behind_other) {
            ASSERT_NO_FATAL_FAILURE(goes_on(row));
        } else {
            ASSERT_TRUE(wait_for_end(session));
            EXPECT_TRUE(exited_with(session, 0));
        }
        break;
    case Event::cont:
        ASSERT_EQ(kill(session.pid, SIGCONT), 0);
        ASSERT_NO_FATAL_FAILURE(release());
        ASSERT_NO_FATAL_FAILURE(goes_on(row));
        break;
    case Event::change_from_elsewhere: {
        termios now{};
        ASSERT_TRUE(read_settings(session, now));
        now.c_iflag &= ~static_cast<tcflag_t>(IXON);
        ASSERT_TRUE(set_settings(session, now));
        before.c_iflag &= ~static_cast<tcflag_t>(IXON); // the change stays after the read
        ASSERT_NO_FATAL_FAILURE(release());
        ASSERT_NO_FATAL_FAILURE(goes_on(row));
        break;
    }
    case Event::sigint:
        ASSERT_EQ(kill(session.pid, SIGINT), 0);
        ASSERT_NO_FATAL_FAILURE(release());
        ASSERT_TRUE(wait_for_end(session));
        EXPECT_TRUE(killed_by(session, SIGINT));
        break;
    case Event::hang_up:
        // Only the program's exit can be seen once the terminal is gone: a read error at a
        // password, read or not yet, since the menu's next read fails too; nothing at the key
        // wait, which ends as where no key can come.
        close(session.controller);
        session.controller = -1;
        session.to_program = -1;
        ASSERT_NO_FATAL_FAILURE(release());
        ASSERT_TRUE(wait_for_end(session));
        EXPECT_TRUE(exited_with(session, row.read->one_key ? 0 : 1));
        EXPECT_EQ(session_errors(session), row.read->one_key ? "" : READ_ERROR);
        return;
    }
    EXPECT_TRUE(settings_are(session, before)) << "the settings afterwards";
    EXPECT_TRUE(unread_is(session, "")) << "typed bytes were left for the shell";
}

INSTANTIATE_TEST_SUITE_P(EveryStep, EveryEvent, testing::ValuesIn(every_event_case()),
                         [](const testing::TestParamInfo<EventCase>& param) {
                             return name_of(param.param);
                         });

} // namespace
