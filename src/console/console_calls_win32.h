// The Windows console's calls that the platform layer reads answers with, as a table that a
// test fills with stand-ins of its own to play a console that no test can type at.
#pragma once

#include <windows.h>

// Each the type of the system's call that it stands for.
struct ConsoleCalls {
    decltype(&::GetConsoleMode) get_mode;
    decltype(&::ReadConsoleW) read;
    decltype(&::GetLastError) last_error;
    decltype(&::Sleep) sleep;
};

// The calls in use: the system's own, but in a test.
extern ConsoleCalls console_calls;
