// The built program run at a pseudo-terminal as a job of a stand-in shell, or between two
// pipes, for tests that type at it, signal it, and read what it wrote and what it left.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>
#include <vector>

// Long enough for a loaded two-core machine running several suites side by side: a wait
// that runs out means the program is stuck, not slow.
constexpr auto PATIENCE = std::chrono::seconds(60);
// How long a program that must stay waiting is watched.
constexpr auto STILL_WAITING = std::chrono::milliseconds(300);
// How long a program must wait for input or a signal, all it wrote read, before a wait for its
// output gives up: past a key's rest time, so that what the key wait writes after it still
// comes.
constexpr auto SETTLED = std::chrono::milliseconds(500);

// Where the preloaded hooks (tests/terminal/terminal_hooks.cpp) hold the program, at its first
// read at a changed terminal, or how they make its calls fail or fall short.
enum class Hold {
    none,
    before_look,    // before the read's first look at the settings
    after_look,     // right after it
    echo_off,       // right after the change that turns echo off
    prompt_written, // right after the first write with echo off: the prompt, before the wait
    answer_read,    // right after a read has taken bytes with echo off
    before_restore, // right before the change that turns echo back on
    echo_on,        // right after it
    read_error,     // no hold: every read fails with EIO while echo is off
    change_refused, // no hold: every change that turns echo off fails with EIO
    short_writes,   // no hold: standard output takes at most 5 bytes per write
    prompt_refused, // no hold: the first write with echo off, the prompt, fails with EIO
};

// The name that the hooks know a hold by; "" for none.
const char* hold_name(Hold hold);

// How the program is started; a test names the options it sets (Launch{.background = true}).
struct Launch {
    std::vector<int> ignored = {};     // signals ignored from the start (nohup, trap '')
    std::vector<int> blocked = {};     // signals blocked from the start
    bool not_controlling = false;      // in a session of its own (setsid): the terminal is not
                                       // its controlling one, and has no job control for it
    Hold hold = Hold::none;            // where to hold, or how to fail the reads
    bool background = false;           // started with "&": the shell keeps the foreground
    tcflag_t local_flags = 0;          // set on the terminal before the start (NOFLSH, TOSTOP)
    bool output_to_pipes = false;      // standard output and error are pipes, not the terminal
    bool no_open_files = false;        // the test will allow it no open files
    const char* output_file = nullptr; // standard output this file, standard error a pipe
    bool parent_leaves = false;        // started by a subshell of the shell's, which leaves when
                                       // the test says (leave_parent): its group is orphaned
    bool pid_namespace = false;        // in a pid namespace of its own (unshare --pid --fork), as a
                                       // job of bash there, in a group of its own inside it
    int input = -1; // with start_with_pipes: standard input this descriptor (a file, a socket)
                    // instead of a pipe; the test keeps its own and closes it
};

// What the stand-in shell saw of its job, in the order it happened.
struct JobEvent {
    enum Kind { stopped, continued, ended, command_done } kind; // command_done: fg, bg or take
    int value; // the stop signal of stopped, the wait status of ended, the errno value of a
               // command that failed; 0 otherwise
};

// A running program and the ends the test talks to it through.
struct Session {
    pid_t pid = -1;
    pid_t shell = -1;            // at a terminal: the stand-in shell that started it as a job
    int to_program = -1;         // what the test types
    int from_program = -1;       // what the program writes: the terminal, or a pipe
    int errors = -1;             // the program's standard error, where it is a pipe
    int output_fill = -1;        // with output_to_pipes: a second way into standard output's pipe
    int controller = -1;         // the terminal's controlling side, where the test types
    int terminal = -1;           // the terminal's own side, kept open to read its settings
    int job_report = -1;         // where the shell reports what became of its job
    int shell_commands = -1;     // where the test tells the shell what to do, as fg and bg do
    int hold_report = -1;        // with a hold: where the program says it holds
    int hold_release = -1;       // with a hold: where the test lets it go
    int leave = -1;              // with parent_leaves: where the test tells the subshell to go
    bool orphaned = false;       // the subshell has gone; the test process reaps the program
    int status = -1;             // the wait status, once the program has ended
    std::deque<JobEvent> events; // reported by the shell, not yet looked at
    std::string seen;            // everything read so far from from_program
    std::size_t matched = 0;
};

// Starts the program as a shell with job control does: a process group of its own, in the
// foreground of a new pseudo-terminal unless launch says background, with its parent, the
// stand-in shell, in the same session. Only then can SIGTSTP stop it: the system drops stop
// signals for an orphaned group.
testing::AssertionResult start_at_terminal(Session& session, const Launch& launch);

// Starts the program between two pipes, its standard error a third; with a flag, that pipe's
// end is in non-blocking mode, as a parent can leave the descriptors it hands down. With
// launch.input, standard input is that descriptor, and session.to_program is -1.
testing::AssertionResult start_with_pipes(Session& session, bool nonblocking_input,
                                          bool nonblocking_output, const Launch& launch = {});

// Tells the stand-in shell what a user would: "fg" gives the job the foreground and lets it
// go on, "bg" lets it go on in the background, "take" takes the foreground back for the shell,
// as a shell does once its job has stopped. Returns when the shell has done it; any other word
// is refused, and nothing is told.
testing::AssertionResult shell_command(Session& session, const std::string& command);

// With parent_leaves: the subshell that started the program ends, the shell takes the
// foreground back, as it does when its job (the subshell) is done, and the program's group is
// orphaned: no stop signal stops it any more. The test process reaps it from then on.
testing::AssertionResult leave_parent(Session& session);

// With a hold: lets the held program go on. A program that was not held, or went on already,
// never reads the byte; one that an event has ended has closed its end, and the write's EPIPE
// then counts as done.
testing::AssertionResult release_hold(const Session& session);

// Waits until the shell reports that its job has stopped, and gives the stop signal.
testing::AssertionResult wait_for_stop(Session& session, int signal);

// Waits until the job stops, by any signal, or ends; stopped tells which. An end stays for
// wait_for_end.
testing::AssertionResult wait_for_stop_or_end(Session& session, bool& stopped);

// Reads exactly size bytes from fd, waiting at most PATIENCE in all.
bool read_exactly(int fd, void* data, std::size_t size);

// Reads what the program writes until text appears after the last match. Fails, showing the
// screen since that match, as soon as the text can no longer come: the program has ended, or
// has waited SETTLED for input or a signal with everything it wrote read.
testing::AssertionResult wait_for(Session& session, const std::string& text);

// The same for the file at path, where the program writes its output (Launch::output_file):
// contents is what the file holds once the text is there, or when the wait fails.
testing::AssertionResult wait_for_in_file(Session& session, const char* path,
                                          const std::string& text, std::string& contents);

// What the program writes within STILL_WAITING, read into session.seen.
void read_for_a_while(Session& session);

testing::AssertionResult type(Session& session, const std::string& keys);

// Makes what was typed so far arrive in the terminal's input queue: a pseudo-terminal hands
// what its controlling side gets on to the queue from a worker of the kernel's, and a poll(2)
// of the terminal's own side waits for that worker.
testing::AssertionResult let_typing_arrive(const Session& session);

// Waits until the program has read all that was typed: the input queue holds nothing it may
// read (in canonical mode, a line not yet ended is no input yet, and does not count).
testing::AssertionResult wait_until_taken(const Session& session);

// Waits until the process pid sleeps in a system call that waits for the outside (poll, read,
// write, sigsuspend), or has ended: a signal sent then meets it in that wait. A stopped one fails
// at once.
testing::AssertionResult wait_until_idle(pid_t pid);

// Waits until the process pid is stopped, for a process whose stops no shell of the test's
// reports (one started by another shell). Fails at once where it has ended, or has waited
// SETTLED in a wait for the outside instead.
testing::AssertionResult wait_until_stopped(pid_t pid);

// Waits until signal, sent to the process pid, is no longer pending: a handler has taken it.
testing::AssertionResult wait_until_delivered(pid_t pid, int signal);

// Waits for the program to end and keeps its wait status in session.status. Fails at once
// where it has waited SETTLED for input or a signal instead.
testing::AssertionResult wait_for_end(Session& session);
testing::AssertionResult exited_with(const Session& session, int code);
testing::AssertionResult killed_by(const Session& session, int signal);

// Once the program has ended: everything it wrote after the last match, read until the
// terminal or the pipe gives end of file, or holds nothing more now that the program has gone.
// The terminal's own side, and the test's way into the output pipe, are closed for that, so
// the settings and the input must have been read before.
std::string rest_of_session(Session& session);

// Everything the program wrote on standard error, once it has ended (between pipes, or with
// output_to_pipes or output_file), read as rest_of_session reads.
std::string session_errors(Session& session);

// Whether the program has not ended yet; what the shell reported meanwhile stays for the
// waits that follow.
bool still_running(Session& session);

// The processor time that the process pid has used so far, in clock ticks.
long processor_ticks(pid_t pid);

// Lowers the limit on open files of the running process pid to none, so that poll(2), which
// may watch no more descriptors than that, fails with EINVAL from then on.
testing::AssertionResult allow_no_open_files(pid_t pid);

// Lowers the limit on the size of the files that the running process pid writes to bytes, so
// that a write past it fails as on a full disk (with EFBIG, where SIGXFSZ is ignored).
testing::AssertionResult limit_file_size(pid_t pid, rlim_t bytes);

// Ends a session that is still running, reaps its processes and closes every descriptor it
// holds, whatever state a failed test left it in.
void end_session(Session& session);

// Each answer of a dialogue is typed only once its prompt has been written.
struct Step {
    std::string prompt;
    std::string answer;
};
testing::AssertionResult run_steps(Session& session, const std::vector<Step>& steps);

// The terminal's settings now, read into now, and changed to wanted.
testing::AssertionResult read_settings(const Session& session, termios& now);
testing::AssertionResult set_settings(const Session& session, const termios& wanted);
// The settings in force are expected, every flag and control character of them.
testing::AssertionResult settings_are(const Session& session, const termios& expected);
// The settings in force have what wanted looks for, now, or within PATIENCE.
using SettingsTest = std::function<bool(const termios&)>;
testing::AssertionResult settings_have(const Session& session, const SettingsTest& wanted,
                                       const char* what);
testing::AssertionResult wait_for_settings(const Session& session, const SettingsTest& wanted,
                                           const char* what);
// What the next program to read the terminal (the shell) would get, the bytes typed and not
// read, taken from its input queue, is expected.
testing::AssertionResult unread_is(const Session& session, const std::string& expected);
bool same_settings(const termios& a, const termios& b);
bool echo_off(const termios& now);
bool single_keys(const termios& now);

// Whether text stands anywhere in the writable memory of the process pid, read through
// /proc/PID/mem as a core dump would show it.
testing::AssertionResult in_memory(pid_t pid, const std::string& text);
