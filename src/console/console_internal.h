// What the console's own files share with each other and not with their callers.
#pragma once

#include <string_view>

// Writes text to standard error at once, best effort: a failure there has nowhere to be told.
void write_error(std::string_view text);

// Drops the pending output unwritten; the output side of reset_console.
void discard_pending_output();

// The code of the read of standard input that failed, or 0 while none has.
int input_read_error();

// Writes "estravoline: what: " and the reason for error, a code from the platform
// (console/platform.h), on standard error, as one line.
void write_failure(std::string_view what, int error);
