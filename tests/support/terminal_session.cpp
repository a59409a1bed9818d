// The program at a pseudo-terminal under a stand-in shell, or between pipes, for the tests.
#include "terminal_session.h"

#include "first_difference.h"
#include "hold_descriptors.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <string_view>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utmp.h>

using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

namespace {

// One report of the stand-in shell on the job report pipe: a JobEvent, or the first report,
// STARTED, whose value is the job's pid.
struct Report {
    int kind;
    int value;
};
constexpr int STARTED = -1;

// Where util-linux keeps the command that starts a program in namespaces of its own, and the
// shell that runs the program as a job there.
constexpr const char* UNSHARE = "/usr/bin/unshare";
constexpr const char* BASH = "/bin/bash";

// A forked child that cannot set itself up ends at once with a status of its own, which the
// test's report of the program's end or of the shell's start then shows: 127 the program not
// run, 126 no terminal, 125 no fork of the job, 124 no output file, 123 no signal mask, 122 no
// session, 121 no fork of the program from the subshell, 120 its pid not told, 118 a
// descriptor not put in place, 117 no process group, 116 no foreground.
[[noreturn]] void fail_setup(int status) {
    _exit(status);
}

// Puts from in place of to in a forked child, or ends it.
void put_descriptor(int from, int to) {
    if (dup2(from, to) < 0) {
        fail_setup(118);
    }
}

// Closes every descriptor of a forked child but its standard three and those it names, so that
// no end of another process's pipe or terminal is held here: an end of file then comes when
// its own holders are done, not when the test ends.
void keep_only(std::initializer_list<int> own) {
    std::vector<int> kept = {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
    kept.insert(kept.end(), own.begin(), own.end());
    std::sort(kept.begin(), kept.end());
    unsigned int from = 0;
    for (const int fd : kept) {
        if (fd < 0 || static_cast<unsigned int>(fd) < from) {
            continue;
        }
        if (static_cast<unsigned int>(fd) > from) {
            (void)close_range(from, static_cast<unsigned int>(fd) - 1, 0);
        }
        from = static_cast<unsigned int>(fd) + 1;
    }
    (void)close_range(from, ~0U, 0);
}

// In the child: default signal handling, as at a shell prompt, but for the signals that the
// launch ignores; no core files from SIGQUIT; no descriptor but its own; then the program.
[[noreturn]] void exec_program(const Launch& launch) {
    if (launch.hold != Hold::none) {
        keep_only({HOLD_REPORT_FD, HOLD_RELEASE_FD});
    } else {
        keep_only({});
    }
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
    sigset_t blocked{};
    sigemptyset(&blocked);
    for (const int signal : launch.blocked) {
        sigaddset(&blocked, signal);
    }
    if (sigprocmask(SIG_SETMASK, &blocked, nullptr) != 0) {
        fail_setup(123);
    }
    // In the sanitizer builds the fault signals keep their default action, as in any other
    // build, instead of AddressSanitizer's report and exit.
    std::string sanitizer = "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:";
    if (launch.hold != Hold::none) {
        setenv("LD_PRELOAD", ESTRAVOLINE_HOOKS_LIBRARY, 1);
        setenv("ESTRAVOLINE_TEST_HOLD", hold_name(launch.hold), 1);
        // A sanitizer's run-time library wants to be loaded first; the hooks library has none.
        sanitizer += "verify_asan_link_order=0:";
    }
    if (launch.no_open_files) {
        // LeakSanitizer's check at the end opens files; the program allocates nothing.
        sanitizer += "detect_leaks=0:";
    }
    if (!sanitizer.empty()) {
        setenv("ASAN_OPTIONS", sanitizer.c_str(), 1);
    }
    if (launch.pid_namespace) {
        // bash, the namespace's first process, runs the program as a job of its own, in a
        // group of its own there, in the foreground, and outlives it while it is a job, stopped
        // or going on: the namespace ends with its first process.
        execl(UNSHARE, UNSHARE, "--pid", "--fork", BASH, "-c",
              "set -m; \"$0\"; s=$?; while [ -n \"$(jobs -p)\" ]; do sleep 0.05; done; exit $s",
              ESTRAVOLINE_PROGRAM, static_cast<char*>(nullptr));
    } else {
        execl(ESTRAVOLINE_PROGRAM, ESTRAVOLINE_PROGRAM, static_cast<char*>(nullptr));
    }
    fail_setup(127);
}

void report(int fd, int kind, int value) {
    const Report made{kind, value};
    // The test notices a report that does not come; there is nothing else to do here.
    const ssize_t written = write(fd, &made, sizeof made);
    (void)written;
}

// The stand-in shell, once it has started its job: it carries out the test's commands and
// reports every stop, continuation and the end of the job, as a shell's wait would see them.
// It ignores SIGHUP, as after disown, so that a closed terminal reaches the job alone. With
// stay, it outlives the job, a subshell whose own child goes on, and takes the foreground back
// once the job is done; it then ends when the test goes.
[[noreturn]] void run_shell(pid_t job, int commands, int reports, bool stay) {
    report(reports, STARTED, job);
    for (bool job_done = false;;) {
        if (job_done) {
            char what = 0;
            if (read(commands, &what, 1) != 1) {
                _exit(0);
            }
            continue;
        }
        pollfd command{commands, POLLIN, 0};
        char what = 0;
        if (poll(&command, 1, 5) > 0) {
            if (read(commands, &what, 1) != 1) {
                close(commands);
                commands = -1; // the test has gone; the job's end is still reported
            }
        }
        if (what == 'f' || what == 't' || what == 'b') {
            // The report carries the errno value of a call that failed, 0 when none did.
            int failed = tcsetpgrp(STDIN_FILENO, what == 'f' ? job : getpgrp()) == 0 ? 0 : errno;
            if (failed == 0 && what != 't' && kill(-job, SIGCONT) != 0) {
                failed = errno;
            }
            report(reports, JobEvent::command_done, failed);
        }
        int status = 0;
        if (waitpid(job, &status, WNOHANG | WUNTRACED | WCONTINUED) != job) {
            continue;
        }
        if (WIFSTOPPED(status)) {
            report(reports, JobEvent::stopped, WSTOPSIG(status));
        } else if (WIFCONTINUED(status)) {
            report(reports, JobEvent::continued, 0);
        } else {
            if (stay && tcsetpgrp(STDIN_FILENO, getpgrp()) != 0) {
                _exit(1); // the test sees no report of the job's end
            }
            report(reports, JobEvent::ended, status);
            if (!stay) {
                _exit(0);
            }
            job_done = true;
        }
    }
}

// The shell's next report, waiting at most PATIENCE for it.
bool read_report(const Session& session, JobEvent& event) {
    Report got{};
    if (session.job_report < 0 || !read_exactly(session.job_report, &got, sizeof got)) {
        return false;
    }
    event = JobEvent{static_cast<JobEvent::Kind>(got.kind), got.value};
    return true;
}

// The next event of the job, first those already read and set aside.
bool next_event(Session& session, JobEvent& event) {
    if (!session.events.empty()) {
        event = session.events.front();
        session.events.pop_front();
        return true;
    }
    return read_report(session, event);
}

// Calls done until it gives true, a millisecond apart, for at most PATIENCE; true when it did.
template <typename Done> bool within_patience(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Reads what fd holds into into, waiting at most timeout for the first bytes: how many bytes
// came, or -1 when nothing more can come, the end of file or EIO from a terminal that nobody
// holds any more.
long read_more(int fd, std::string& into, std::chrono::milliseconds timeout) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(timeout.count())) == 0) {
        return 0;
    }
    char chunk[65536];
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got <= 0) {
        return -1;
    }
    into.append(chunk, static_cast<std::size_t>(got));
    return got;
}

// The fields of /proc/PID/stat after "pid (name) ", the state first; "" once pid is gone.
std::string stat_fields(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The name stands in parentheses, and may hold blanks and parentheses itself.
    const std::size_t name_end = line.rfind(')');
    return name_end == std::string::npos ? "" : line.substr(std::min(line.size(), name_end + 2));
}

// The state letter of process pid (R, S, T, Z...); 0 once it is gone.
char process_state(pid_t pid) {
    const std::string fields = stat_fields(pid);
    return fields.empty() ? '\0' : fields[0];
}

// Whether the process pid, asleep, is in a system call that waits for the outside. Where the
// system does not show the call (/proc/PID/syscall), sleeping is taken for waiting.
bool in_a_wait(pid_t pid) {
    std::ifstream shown("/proc/" + std::to_string(pid) + "/syscall");
    long call = -1;
    if (!(shown >> call)) {
        return !shown.is_open();
    }
    for (const long waiting : {long{SYS_ppoll}, long{SYS_read}, long{SYS_write}, long{SYS_pselect6},
                               long{SYS_rt_sigsuspend}}) {
        if (call == waiting) {
            return true;
        }
    }
#ifdef SYS_poll
    return call == SYS_poll; // where the C library's poll(2) is a call of its own
#else
    return false;
#endif
}

// The mask of a line "Name:\thex" of /proc/PID/status, 0 where there is none.
std::uint64_t status_mask(pid_t pid, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, name.size() + 1, name + ":") == 0) {
            return std::stoull(line.substr(name.size() + 1), nullptr, 16);
        }
    }
    return 0;
}

// Whether the program has ended, without reaping it: its status is known, the shell has
// reported its end, or, as the test process's own child, it waits to be reaped. What the shell
// reported meanwhile stays for the waits that follow.
bool has_ended(Session& session) {
    if (session.status != -1) {
        return true;
    }
    if (session.job_report >= 0 && !session.orphaned) {
        pollfd reported{session.job_report, POLLIN, 0};
        JobEvent event{};
        while (poll(&reported, 1, 0) > 0 && read_report(session, event)) {
            session.events.push_back(event);
        }
        return std::any_of(session.events.begin(), session.events.end(),
                           [](const JobEvent& seen) { return seen.kind == JobEvent::ended; });
    }
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(session.pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == session.pid;
}

// Whether the program, alive, can write nothing more until the test acts: it sleeps in a wait
// for input or for a signal, or is stopped, no signal of its is pending, and nothing typed is
// waiting for it to read.
bool settled(const Session& session) {
    const char state = process_state(session.pid);
    if (!(state == 'T' || state == 't' || (state == 'S' && in_a_wait(session.pid)))) {
        return false;
    }
    if ((status_mask(session.pid, "ShdPnd") | status_mask(session.pid, "SigPnd")) != 0) {
        return false;
    }
    int queued = 0;
    if (session.terminal >= 0) {
        pollfd arrive{session.terminal, POLLIN, 0};
        (void)poll(&arrive, 1, 0); // lets what was typed reach the input queue
        if (ioctl(session.terminal, TIOCINQ, &queued) == 0 && queued > 0) {
            return false;
        }
    }
    return true;
}

// How long a look at the program's output waits before it asks whether more can come.
constexpr auto GLANCE = std::chrono::milliseconds(20);

// When the program was first seen settled, in a run of looks that all found it so; empty while
// it is not.
using SettledSince = std::optional<std::chrono::steady_clock::time_point>;

// Looks once more whether the program is settled, quiet telling that nothing came from it
// since the look before: true once it has stayed settled for SETTLED.
bool settled_for_long(const Session& session, bool quiet, SettledSince& since) {
    if (!quiet || !settled(session)) {
        since.reset();
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!since) {
        since = now;
    }
    return now - *since >= SETTLED;
}

// Reads fd until its end of file, or until the program has ended and fd holds nothing more:
// another process that still holds the other end cannot make the wait last.
std::string read_to_the_end(Session& session, int fd) {
    std::string read;
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    for (long got = 0; fd >= 0 && std::chrono::steady_clock::now() < deadline;) {
        got = read_more(fd, read, GLANCE);
        if (got < 0 || (got == 0 && has_ended(session) && read_more(fd, read, GLANCE) == 0)) {
            break;
        }
    }
    return read;
}

void close_fd(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

// Looks at the program's output with more, which takes what has come within a glance and
// says how many bytes that was (-1 at the end of the output), until found says that the awaited
// text is there: nullptr then, or why it can no longer come. It can no longer come once the
// output or the program has ended, or once the program has stayed settled for SETTLED.
template <typename More, typename Found>
const char* watch_output(Session& session, More more, Found found) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    SettledSince since;
    while (!found()) {
        const long got = more();
        if (got < 0) {
            return "the output has ended";
        }
        if (got == 0 && has_ended(session)) {
            if (more() == 0 && !found()) {
                return "the program has ended";
            }
            continue;
        }
        if (settled_for_long(session, got == 0, since)) {
            return "the program waits for input or a signal, and all it wrote has been read";
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return "the wait ran out";
        }
    }
    return nullptr;
}

} // namespace

const char* hold_name(Hold hold) {
    switch (hold) {
    case Hold::none:
        return "";
    case Hold::before_look:
        return "before_look";
    case Hold::after_look:
        return "after_look";
    case Hold::echo_off:
        return "echo_off";
    case Hold::answer_read:
        return "answer_read";
    case Hold::before_restore:
        return "before_restore";
    case Hold::echo_on:
        return "echo_on";
    case Hold::prompt_written:
        return "prompt_written";
    case Hold::read_error:
        return "read_error";
    case Hold::change_refused:
        return "change_refused";
    case Hold::short_writes:
        return "short_writes";
    case Hold::prompt_refused:
        return "prompt_refused";
    }
    return "";
}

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

// A write to a program or a shell that has gone fails with EPIPE, which the test then reports,
// instead of ending the test process. The program itself starts with every signal's default.
void ignore_broken_pipes() {
    (void)std::signal(SIGPIPE, SIG_IGN);
}

AssertionResult start_at_terminal(Session& session, const Launch& launch) {
    ignore_broken_pipes();
    int controller = -1;
    int terminal = -1;
    int reports[2];
    int commands[2];
    int hold_report[2] = {-1, -1};
    int hold_release[2] = {-1, -1};
    int output[2] = {-1, -1};
    int errors[2] = {-1, -1};
    int leave[2] = {-1, -1};
    int program_pid[2] = {-1, -1};
    if (openpty(&controller, &terminal, nullptr, nullptr, nullptr) != 0 || pipe(reports) != 0 ||
        pipe(commands) != 0 ||
        (launch.parent_leaves && (pipe(leave) != 0 || pipe(program_pid) != 0)) ||
        (launch.hold != Hold::none && (pipe(hold_report) != 0 || pipe(hold_release) != 0)) ||
        ((launch.output_to_pipes || launch.output_file != nullptr) && pipe(errors) != 0) ||
        (launch.output_to_pipes && pipe(output) != 0)) {
        return AssertionFailure() << "openpty or pipe: " << std::strerror(errno);
    }
    termios start{};
    if (tcgetattr(terminal, &start) != 0) {
        return AssertionFailure() << "tcgetattr: " << std::strerror(errno);
    }
    start.c_lflag |= launch.local_flags;
    if (tcsetattr(terminal, TCSANOW, &start) != 0) {
        return AssertionFailure() << "tcsetattr: " << std::strerror(errno);
    }
    session.controller = controller;
    session.terminal = terminal;
    session.shell = fork();
    if (session.shell < 0) {
        return AssertionFailure() << "fork of the stand-in shell: " << std::strerror(errno);
    }
    if (session.shell == 0) {
        close(controller);
        close(reports[0]);
        close(commands[1]);
        (void)std::signal(SIGHUP, SIG_IGN);
        (void)std::signal(SIGTTOU, SIG_IGN); // taking the foreground back from the background
        if (login_tty(terminal) != 0) {
            fail_setup(126);
        }
        const pid_t job = fork();
        if (job < 0) {
            fail_setup(125); // no report comes: the test says that the shell did not start its job
        }
        if (job == 0) {
            close(reports[1]);
            close(commands[0]);
            if (launch.hold != Hold::none) {
                put_descriptor(hold_report[1], HOLD_REPORT_FD);
                put_descriptor(hold_release[0], HOLD_RELEASE_FD);
            }
            if (launch.output_to_pipes) {
                put_descriptor(output[1], STDOUT_FILENO);
                put_descriptor(errors[1], STDERR_FILENO);
            }
            if (launch.output_file != nullptr) {
                const int file = ::open(launch.output_file, O_WRONLY | O_CREAT | O_TRUNC, 0600);
                if (file < 0) {
                    fail_setup(124);
                }
                put_descriptor(file, STDOUT_FILENO);
                put_descriptor(errors[1], STDERR_FILENO);
            }
            if (launch.parent_leaves) {
                // The subshell: it starts the program as the shell would, says its pid, and
                // ends when the test says.
                const pid_t program = fork();
                if (program < 0) {
                    fail_setup(121);
                }
                if (program != 0) {
                    keep_only({leave[0], program_pid[1]});
                    // Both sides make the group, as a shell does; whichever comes second finds
                    // it made.
                    if (setpgid(program, program) != 0 && getpgid(program) != program) {
                        fail_setup(117);
                    }
                    if (write(program_pid[1], &program, sizeof program) != sizeof program) {
                        fail_setup(120);
                    }
                    // Whatever the read gives, the test has said to go, or has gone.
                    char byte = 0;
                    const ssize_t told = read(leave[0], &byte, 1);
                    _exit(told == 1 ? 0 : 1);
                }
            }
            if (launch.not_controlling) {
                if (setsid() < 0) {
                    fail_setup(122);
                }
            } else {
                if (setpgid(0, 0) != 0) {
                    fail_setup(117);
                }
                if (!launch.background && tcsetpgrp(STDIN_FILENO, getpid()) != 0) {
                    fail_setup(116);
                }
            }
            exec_program(launch);
        }
        if (!launch.not_controlling && setpgid(job, job) != 0 && getpgid(job) != job) {
            _exit(117); // no report comes: the test says that the shell did not start its job
        }
        keep_only({commands[0], reports[1]});
        run_shell(job, commands[0], reports[1], launch.parent_leaves);
    }
    close(reports[1]);
    close(commands[0]);
    session.to_program = controller;
    session.from_program = controller;
    session.job_report = reports[0];
    session.shell_commands = commands[1];
    if (launch.hold != Hold::none) {
        close(hold_report[1]);
        close(hold_release[0]);
        session.hold_report = hold_report[0];
        session.hold_release = hold_release[1];
    }
    if (launch.output_to_pipes) {
        session.from_program = output[0];
        session.output_fill = output[1];
    }
    if (launch.output_to_pipes || launch.output_file != nullptr) {
        close(errors[1]);
        session.errors = errors[0];
    }
    Report started{};
    if (!read_exactly(session.job_report, &started, sizeof started) || started.kind != STARTED) {
        return AssertionFailure() << "the stand-in shell did not start the program";
    }
    session.pid = started.value;
    if (launch.pid_namespace) {
        // The program is the grandchild of unshare, once bash has started it.
        pid_t program = session.pid;
        if (!within_patience([&] {
                program = session.pid;
                for (int generation = 0; generation < 2 && program > 0; ++generation) {
                    std::string children = "/proc/";
                    children += std::to_string(program) + "/task/";
                    children += std::to_string(program) + "/children";
                    std::ifstream listed(children);
                    program = listed >> program ? program : 0;
                }
                char exe[4096] = {};
                const std::string link = "/proc/" + std::to_string(program) + "/exe";
                return program > 0 && readlink(link.c_str(), exe, sizeof exe - 1) > 0 &&
                       std::string_view(exe) == ESTRAVOLINE_PROGRAM;
            })) {
            return AssertionFailure() << "unshare and bash started no program";
        }
        session.pid = program;
    }
    if (launch.parent_leaves) {
        close(leave[0]);
        close(program_pid[1]);
        session.leave = leave[1];
        pid_t program = -1;
        const bool told = read_exactly(program_pid[0], &program, sizeof program);
        close(program_pid[0]);
        if (!told) {
            return AssertionFailure() << "the subshell did not start the program";
        }
        session.pid = program;
    }
    return AssertionSuccess();
}

AssertionResult leave_parent(Session& session) {
    // The program, its parent gone, becomes the test process's child, so that the test can
    // still reap it.
    if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        return AssertionFailure() << "prctl: " << std::strerror(errno);
    }
    const char byte = 'l';
    if (write(session.leave, &byte, 1) != 1) {
        return AssertionFailure() << "could not tell the subshell to go";
    }
    close_fd(session.leave);
    JobEvent event{};
    while (next_event(session, event)) {
        if (event.kind == JobEvent::ended) {
            session.orphaned = true;
            return AssertionSuccess();
        }
    }
    return AssertionFailure() << "the subshell did not end";
}

AssertionResult start_with_pipes(Session& session, bool nonblocking_input, bool nonblocking_output,
                                 const Launch& launch) {
    ignore_broken_pipes();
    int input[2];
    int output[2];
    int errors[2];
    if (pipe(input) != 0 || pipe(output) != 0 || pipe(errors) != 0) {
        return AssertionFailure() << "pipe: " << std::strerror(errno);
    }
    for (const auto& [wanted, fd] :
         {std::pair{nonblocking_input, input[0]}, std::pair{nonblocking_output, output[1]}}) {
        if (wanted && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) {
            return AssertionFailure() << "fcntl: " << std::strerror(errno);
        }
    }
    session.pid = fork();
    if (session.pid < 0) {
        return AssertionFailure() << "fork: " << std::strerror(errno);
    }
    if (session.pid == 0) {
        put_descriptor(launch.input >= 0 ? launch.input : input[0], STDIN_FILENO);
        put_descriptor(output[1], STDOUT_FILENO);
        put_descriptor(errors[1], STDERR_FILENO);
        exec_program(launch);
    }
    close(input[0]);
    close(output[1]);
    close(errors[1]);
    session.to_program = input[1];
    if (launch.input >= 0) {
        close_fd(session.to_program);
    }
    session.from_program = output[0];
    session.errors = errors[0];
    return AssertionSuccess();
}

AssertionResult shell_command(Session& session, const std::string& command) {
    if (command != "fg" && command != "bg" && command != "take") {
        return AssertionFailure() << "the stand-in shell knows no \"" << command << "\"";
    }
    const char what = command[0];
    if (write(session.shell_commands, &what, 1) != 1) {
        return AssertionFailure() << "could not tell the shell " << command;
    }
    std::deque<JobEvent> meanwhile;
    JobEvent event{};
    while (next_event(session, event)) {
        if (event.kind == JobEvent::command_done) {
            session.events.insert(session.events.begin(), meanwhile.begin(), meanwhile.end());
            if (event.value != 0) {
                return AssertionFailure()
                       << "the shell's " << command << " failed: " << std::strerror(event.value);
            }
            return AssertionSuccess();
        }
        meanwhile.push_back(event);
    }
    return AssertionFailure() << "the shell did not do " << command;
}

AssertionResult release_hold(const Session& session) {
    const char byte = 'r';
    if (session.hold_release < 0 || write(session.hold_release, &byte, 1) == 1 || errno == EPIPE) {
        return AssertionSuccess();
    }
    return AssertionFailure() << "could not release the hold: " << std::strerror(errno);
}

AssertionResult wait_for_stop(Session& session, int signal) {
    JobEvent event{};
    while (next_event(session, event)) {
        if (event.kind == JobEvent::stopped) {
            if (event.value == signal) {
                return AssertionSuccess();
            }
            return AssertionFailure()
                   << "stopped by " << strsignal(event.value) << ", expected " << strsignal(signal);
        }
        if (event.kind == JobEvent::ended) {
            session.status = event.value;
            return AssertionFailure()
                   << "ended with wait status " << event.value << " instead of stopping";
        }
    }
    return AssertionFailure() << "the program did not stop";
}

AssertionResult wait_for_stop_or_end(Session& session, bool& stopped) {
    JobEvent event{};
    while (next_event(session, event)) {
        if (event.kind == JobEvent::stopped || event.kind == JobEvent::ended) {
            stopped = event.kind == JobEvent::stopped;
            if (!stopped) {
                session.events.push_front(event);
            }
            return AssertionSuccess();
        }
    }
    return AssertionFailure() << "the program neither stopped nor ended";
}

AssertionResult wait_for(Session& session, const std::string& text) {
    const char* never = watch_output(
        session, [&] { return read_more(session.from_program, session.seen, GLANCE); },
        [&] {
            const std::size_t at = session.seen.find(text, session.matched);
            if (at != std::string::npos) {
                session.matched = at + text.size();
            }
            return at != std::string::npos;
        });
    if (never != nullptr) {
        return AssertionFailure() << "never saw \"" << escaped(text) << "\": " << never
                                  << "; the screen since the last match, escaped:\n"
                                  << escaped(session.seen.substr(session.matched));
    }
    return AssertionSuccess();
}

AssertionResult wait_for_in_file(Session& session, const char* path, const std::string& text,
                                 std::string& contents) {
    const char* never = watch_output(
        session,
        [&] {
            std::this_thread::sleep_for(GLANCE);
            std::ifstream file(path, std::ios::binary);
            const std::size_t before = contents.size();
            contents.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            return static_cast<long>(contents.size() - std::min(before, contents.size()));
        },
        [&] { return contents.find(text) != std::string::npos; });
    if (never != nullptr) {
        return AssertionFailure() << path << " never held \"" << escaped(text) << "\": " << never
                                  << "; it holds, escaped:\n"
                                  << escaped(contents);
    }
    return AssertionSuccess();
}

void read_for_a_while(Session& session) {
    const auto until = std::chrono::steady_clock::now() + STILL_WAITING;
    while (std::chrono::steady_clock::now() < until &&
           read_more(session.from_program, session.seen, GLANCE) >= 0) {
    }
}

AssertionResult type(Session& session, const std::string& keys) {
    if (write(session.to_program, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
        return AssertionFailure() << "could not type \"" << keys << "\"";
    }
    return AssertionSuccess();
}

AssertionResult let_typing_arrive(const Session& session) {
    // A poll that finds no input makes the terminal take in what its worker still holds.
    pollfd ready{session.terminal, POLLIN, 0};
    if (poll(&ready, 1, 0) < 0) {
        return AssertionFailure() << "poll of the terminal: " << std::strerror(errno);
    }
    return AssertionSuccess();
}

AssertionResult wait_until_taken(const Session& session) {
    AssertionResult arrived = let_typing_arrive(session);
    if (!arrived) {
        return arrived;
    }
    int queued = 0;
    if (!within_patience(
            [&] { return ioctl(session.terminal, TIOCINQ, &queued) != 0 || queued == 0; }) ||
        queued != 0) {
        return AssertionFailure() << queued << " typed bytes were never read";
    }
    return AssertionSuccess();
}

AssertionResult wait_for_end(Session& session) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    SettledSince since;
    while (!has_ended(session)) {
        if (settled_for_long(session, true, since)) {
            return AssertionFailure() << "the program did not end: it waits for input or a signal";
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return AssertionFailure() << "the program did not end";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (session.status != -1) {
        return AssertionSuccess();
    }
    if (session.job_report >= 0 && !session.orphaned) {
        // The shell's reports up to the end are spent; those after it stay.
        while (!session.events.empty()) {
            const JobEvent event = session.events.front();
            session.events.pop_front();
            if (event.kind == JobEvent::ended) {
                session.status = event.value;
                return AssertionSuccess();
            }
        }
        return AssertionFailure() << "the shell reported no end";
    }
    int status = 0;
    if (waitpid(session.pid, &status, 0) != session.pid) {
        return AssertionFailure() << "waitpid: " << std::strerror(errno);
    }
    session.status = status;
    session.pid = -1; // reaped
    return AssertionSuccess();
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

std::string rest_of_session(Session& session) {
    // The test's own ends of what the program writes to are closed, so that the end of file
    // comes once the program's are.
    if (session.from_program == session.controller) {
        close_fd(session.terminal);
    }
    close_fd(session.output_fill);
    session.seen += read_to_the_end(session, session.from_program);
    return session.seen.substr(session.matched);
}

std::string session_errors(Session& session) {
    return read_to_the_end(session, session.errors);
}

bool still_running(Session& session) {
    return !has_ended(session);
}

AssertionResult wait_until_idle(pid_t pid) {
    char state = 0;
    const bool settled = within_patience([&] {
        state = process_state(pid);
        return state == 0 || state == 'Z' || state == 'T' || (state == 'S' && in_a_wait(pid));
    });
    if (state == 'T') {
        return AssertionFailure() << "the program is stopped";
    }
    if (!settled) {
        return AssertionFailure() << "the program never waited; its state: " << state;
    }
    return AssertionSuccess();
}

AssertionResult wait_until_stopped(pid_t pid) {
    const auto since = std::chrono::steady_clock::now();
    char state = 0;
    within_patience([&] {
        state = process_state(pid);
        return state == 0 || state == 'Z' || state == 'T' ||
               (state == 'S' && in_a_wait(pid) &&
                std::chrono::steady_clock::now() - since >= SETTLED);
    });
    if (state == 'T') {
        return AssertionSuccess();
    }
    return AssertionFailure() << "the program did not stop; its state: "
                              << (state == 0 ? '-' : state);
}

AssertionResult wait_until_delivered(pid_t pid, int signal) {
    const std::uint64_t bit = std::uint64_t{1} << (signal - 1);
    if (!within_patience([&] {
            return ((status_mask(pid, "ShdPnd") | status_mask(pid, "SigPnd")) & bit) == 0;
        })) {
        return AssertionFailure() << strsignal(signal) << " stayed pending";
    }
    return AssertionSuccess();
}

long processor_ticks(pid_t pid) {
    // After "pid (name) ", utime and stime are the 12th and 13th fields.
    std::istringstream fields(stat_fields(pid));
    std::string field;
    long ticks = 0;
    for (int number = 1; number <= 13 && fields >> field; ++number) {
        if (number >= 12) {
            ticks += std::stol(field);
        }
    }
    return ticks;
}

AssertionResult allow_no_open_files(pid_t pid) {
    const rlimit none{0, 0};
    if (prlimit(pid, RLIMIT_NOFILE, &none, nullptr) != 0) {
        return AssertionFailure() << "prlimit: " << std::strerror(errno);
    }
    return AssertionSuccess();
}

AssertionResult limit_file_size(pid_t pid, rlim_t bytes) {
    const rlimit most{bytes, bytes};
    if (prlimit(pid, RLIMIT_FSIZE, &most, nullptr) != 0) {
        return AssertionFailure() << "prlimit: " << std::strerror(errno);
    }
    return AssertionSuccess();
}

void end_session(Session& session) {
    if (session.pid > 0 && session.status == -1) {
        // The whole job where it has a group of its own: unshare, stopped, would keep the
        // shell waiting for it.
        const pid_t group = getpgid(session.pid);
        if (group > 0 && group != getpgrp()) {
            kill(-group, SIGKILL);
            kill(-group, SIGCONT);
        }
        kill(session.pid, SIGKILL);
        kill(session.pid, SIGCONT);
        if (session.shell < 0 || session.orphaned) {
            waitpid(session.pid, nullptr, 0);
        }
    }
    close_fd(session.leave);
    close_fd(session.shell_commands);
    if (session.shell > 0) {
        waitpid(session.shell, nullptr, 0);
    }
    if (session.to_program != session.controller) {
        close_fd(session.to_program);
    }
    if (session.from_program != session.controller) {
        close_fd(session.from_program);
    }
    for (int* fd :
         {&session.controller, &session.terminal, &session.job_report, &session.hold_report,
          &session.hold_release, &session.errors, &session.output_fill}) {
        close_fd(*fd);
    }
    session = Session{};
}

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

AssertionResult read_settings(const Session& session, termios& now) {
    if (tcgetattr(session.terminal, &now) != 0) {
        return AssertionFailure() << "tcgetattr of the terminal: " << std::strerror(errno);
    }
    return AssertionSuccess();
}

AssertionResult set_settings(const Session& session, const termios& wanted) {
    if (tcsetattr(session.terminal, TCSANOW, &wanted) != 0) {
        return AssertionFailure() << "tcsetattr of the terminal: " << std::strerror(errno);
    }
    return AssertionSuccess();
}

AssertionResult settings_are(const Session& session, const termios& expected) {
    termios now{};
    AssertionResult read = read_settings(session, now);
    if (!read) {
        return read;
    }
    if (!same_settings(now, expected)) {
        return AssertionFailure() << "the settings differ: local flags " << std::hex << now.c_lflag
                                  << " instead of " << expected.c_lflag << ", input flags "
                                  << now.c_iflag << " instead of " << expected.c_iflag;
    }
    return AssertionSuccess();
}

AssertionResult settings_have(const Session& session, const SettingsTest& wanted,
                              const char* what) {
    termios now{};
    AssertionResult read = read_settings(session, now);
    if (!read) {
        return read;
    }
    if (!wanted(now)) {
        return AssertionFailure() << "the terminal does not have " << what;
    }
    return AssertionSuccess();
}

AssertionResult unread_is(const Session& session, const std::string& expected) {
    AssertionResult arrived = let_typing_arrive(session);
    if (!arrived) {
        return arrived;
    }
    // A line not yet ended is no input in canonical mode: the queue is read byte by byte.
    termios was{};
    AssertionResult read = read_settings(session, was);
    if (!read) {
        return read;
    }
    termios bytes = was;
    bytes.c_lflag &= ~static_cast<tcflag_t>(ICANON);
    bytes.c_cc[VMIN] = 0;
    bytes.c_cc[VTIME] = 0;
    AssertionResult changed = set_settings(session, bytes);
    if (!changed) {
        return changed;
    }
    std::string unread;
    char chunk[256];
    for (ssize_t got = 0; (got = ::read(session.terminal, chunk, sizeof chunk)) > 0;) {
        unread.append(chunk, static_cast<std::size_t>(got));
    }
    AssertionResult restored = set_settings(session, was);
    if (!restored) {
        return restored;
    }
    if (unread != expected) {
        return AssertionFailure() << "left unread for the shell: " << testing::PrintToString(unread)
                                  << ", expected " << testing::PrintToString(expected);
    }
    return AssertionSuccess();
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

AssertionResult wait_for_settings(const Session& session, const SettingsTest& wanted,
                                  const char* what) {
    AssertionResult read = AssertionSuccess();
    const bool got = within_patience([&] {
        termios now{};
        read = read_settings(session, now);
        return !read || wanted(now);
    });
    if (!read) {
        return read;
    }
    if (!got) {
        return AssertionFailure() << "the terminal never got " << what;
    }
    return AssertionSuccess();
}

// Mappings of a gigabyte or more are passed over: only a sanitizer's shadow memory is that
// large, reserved and mostly never touched.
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
