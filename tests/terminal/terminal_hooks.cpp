// Preloaded into the program by the terminal tests: holds it at one moment of its first read at
// a changed terminal, so that a test can deliver an event at that very moment, or makes its
// reads of the terminal fail.
//
// ESTRAVOLINE_TEST_HOLD names what to do. A hold writes one byte to HOLD_REPORT_FD and waits for
// one byte on HOLD_RELEASE_FD, once, at the first of these moments:
//   before_look     before the read's first look at the settings (the program's first tcgetattr)
//   after_look      right after that look
//   echo_off        right after the change that turns echo off
//   prompt_written  right after the first write to standard output with echo off (the prompt)
//   answer_read     right after a read of standard input has taken bytes with echo off
//   before_restore  right before the change that turns echo back on
//   echo_on         right after it
// Others hold nowhere but change what the calls do:
//   read_error      every read of standard input fails with EIO while echo is off, as a read
//                   of a terminal that a background job has lost fails
//   change_refused  every change that turns echo off fails with EIO, as a change from an
//                   orphaned group's background fails
//   short_writes    standard output takes at most 5 bytes per write, as a slow device may
//   prompt_refused  the first write to standard output with echo off (the prompt) fails with
//                   EIO, as a write to a terminal that refuses it does; the writes after it go
//                   through
//
// A signal that the program catches while it is held ends the wait for the release byte, as it
// ends any call the program makes with that signal unblocked; the program then goes on at once.
#include "hold_descriptors.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <termios.h>
#include <unistd.h>

namespace {

bool held = false;
bool looked = false; // the program has looked at the settings once

using TcgetattrCall = int (*)(int, termios*);
using TcsetattrCall = int (*)(int, int, const termios*);
using ReadCall = ssize_t (*)(int, void*, size_t);
using WriteCall = ssize_t (*)(int, const void*, size_t);

TcgetattrCall real_tcgetattr() {
    static const auto real = reinterpret_cast<TcgetattrCall>(dlsym(RTLD_NEXT, "tcgetattr"));
    return real;
}

ReadCall real_read() {
    static const auto real = reinterpret_cast<ReadCall>(dlsym(RTLD_NEXT, "read"));
    return real;
}

WriteCall real_write() {
    static const auto real = reinterpret_cast<WriteCall>(dlsym(RTLD_NEXT, "write"));
    return real;
}

// Whether the test asked for what, a hold or a change of what the calls do.
bool asked_for(const char* what) {
    const char* hold = std::getenv("ESTRAVOLINE_TEST_HOLD");
    return hold != nullptr && std::strcmp(hold, what) == 0;
}

// Whether the hold asked for is moment, not yet held.
bool holds_at(const char* moment) {
    return !held && asked_for(moment);
}

// Says that the program holds, then waits for the release. A test that gets no report, or
// cannot let go, fails on its own time limit.
void hold_here() {
    held = true;
    char byte = 'h';
    if (real_write()(HOLD_REPORT_FD, &byte, 1) == 1) {
        (void)real_read()(HOLD_RELEASE_FD, &byte, 1);
    }
}

bool echo_now_off(int fd) {
    termios now{};
    return real_tcgetattr()(fd, &now) == 0 && (now.c_lflag & ECHO) == 0;
}

} // namespace

// The C library's own declarations name their parameters with reserved names.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int tcgetattr(int fd, termios* settings) {
    const bool first = fd == STDIN_FILENO && !looked;
    looked = looked || fd == STDIN_FILENO;
    if (first && holds_at("before_look")) {
        hold_here();
    }
    const int result = real_tcgetattr()(fd, settings);
    if (first && holds_at("after_look")) {
        const int error = errno;
        hold_here();
        errno = error;
    }
    return result;
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int tcsetattr(int fd, int actions, const termios* settings) {
    static const auto real = reinterpret_cast<TcsetattrCall>(dlsym(RTLD_NEXT, "tcsetattr"));
    const bool echo = (settings->c_lflag & ECHO) != 0;
    if (echo && echo_now_off(fd) && holds_at("before_restore")) {
        hold_here();
    }
    if (!echo && asked_for("change_refused")) {
        errno = EIO;
        return -1;
    }
    const int result = real(fd, actions, settings);
    const int error = errno;
    if (holds_at(echo ? "echo_on" : "echo_off")) {
        hold_here();
    }
    errno = error;
    return result;
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" ssize_t read(int fd, void* buffer, size_t size) {
    if (fd == STDIN_FILENO && asked_for("read_error") && echo_now_off(fd)) {
        errno = EIO;
        return -1;
    }
    const ssize_t got = real_read()(fd, buffer, size);
    if (fd == STDIN_FILENO && got > 0 && holds_at("answer_read") && echo_now_off(fd)) {
        const int error = errno;
        hold_here();
        errno = error;
    }
    return got;
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" ssize_t write(int fd, const void* buffer, size_t size) {
    if (fd == STDOUT_FILENO && asked_for("short_writes") && size > 5) {
        size = 5;
    }
    if (fd == STDOUT_FILENO && holds_at("prompt_refused") && echo_now_off(STDIN_FILENO)) {
        held = true; // once
        errno = EIO;
        return -1;
    }
    const ssize_t written = real_write()(fd, buffer, size);
    if (fd == STDOUT_FILENO && written > 0 && holds_at("prompt_written") &&
        echo_now_off(STDIN_FILENO)) {
        const int error = errno;
        hold_here();
        errno = error;
    }
    return written;
}
