// The few services of the operating system that the console layer needs, one file per platform.
#pragma once

#include <cstddef>
#include <string_view>

// What one read of standard input gave.
struct InputRead {
    std::size_t size;        // bytes read; 0 when the input has ended or could not be read
    int error;               // 0, or the platform's code for why a read failed: errno, or on
                             // Windows the system error code
    bool asked_anew = false; // a hidden read asked again after a stop: the answer is typed
                             // anew, whole, and what came of it before no longer counts
};

// The reason for error, a code that a read or a write here gave, in the system's own words
// and language, as UTF-8 with no line break: strerror, or on Windows FormatMessageW. text has
// capacity bytes for it where the platform needs them; a reason that does not fit there, and
// an unknown code, give a reason all the same.
std::string_view platform_error_reason(int error, char* text, std::size_t capacity);

// Reads at most capacity bytes of standard input into buffer, waiting until at least one is
// there or the input has ended; a descriptor in non-blocking mode is waited for, not taken
// for the end. A read interrupted by a signal goes on. A terminal that has hung up, and a
// wait that poll(2) cannot make, are read errors.
InputRead platform_read_input(char* buffer, std::size_t capacity);

// platform_read_input for a secret typed at a console. Where standard input is a terminal:
//  - echo goes off before prompt is written, and comes back once the read is over; the line
//    break that ends the answer still shows;
//  - every signal that would end or stop the program during the wait, a stalled prompt
//    included, first restores the terminal and drops what was typed of the secret, then has
//    its default action; a signal ignored from the start stays ignored;
//  - a job that is not in the foreground process group makes no change: a tcsetattr from the
//    background raises SIGTTOU, which the read catches whatever its disposition, so that the
//    system refuses the change, and the job stops as a background job that wants the
//    terminal does (SIGTTOU); where SIGTTOU was ignored or blocked from the start, which would
//    let the change through, the job changes nothing and stops at its read (SIGTTIN), and
//    where SIGTTIN cannot stop it either, it waits, writing nothing, for a signal, fg's
//    SIGCONT among them. A stopped job leaves its change to the shell; where its read is over
//    for good in the background (a signal ends it, its read fails, or its group is orphaned,
//    so that nobody gives it the foreground again) it takes back its own change where that is
//    still in force. A terminal that refuses every change (EIO) makes the read a plain one;
//  - a terminal that is not the program's controlling one has no job control: the read
//    changes it and puts it back whatever the process groups;
//  - after a stop, once the program is in the foreground again, the prompt is written again
//    and the read begins anew, with the settings read again; a SIGCONT that finds the read's
//    own settings still in force lets the read go on with what was typed; SIGCONT is watched
//    whatever its disposition or mask at the start, which are put back afterwards, and a
//    SIGCONT that comes after a stop signal has been caught cancels that stop, as it would
//    under the stop's default action;
//  - only what the read changed is restored, so a change made meanwhile by someone else stays.
// prompt is written before the wait where show_prompt says so (an earlier read of the same
// answer has shown it otherwise), and after every stop whatever show_prompt says. Where
// standard input is no terminal, the prompt is written where show_prompt says so and the read
// is a plain one. A failure to write the prompt is not told here: standard output fails the
// same way at the next write.
InputRead platform_read_secret(char* buffer, std::size_t capacity, std::string_view prompt,
                               bool show_prompt);

// Writes all size bytes of data to standard output, waiting while it cannot take more (a
// descriptor in non-blocking mode). Returns 0, or the code of the error when standard output
// refuses them (a full disk, a closed file); some bytes may then have been written.
int platform_write_output(const char* data, std::size_t size);

// Writes a message to standard error, best effort: a failure there has nowhere to be told.
void platform_write_error(const char* data, std::size_t size);

// Waits for the user to press a key before the program ends, the way the platform's
// consoles do it; the whole of what one key press sends is taken. Where no key can come (no
// console, a terminal that has hung up, a read that fails) it returns at once: the wait stands
// in for "pause", whose result does not count.
void platform_wait_for_key();
