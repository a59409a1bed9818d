// Console services on Windows: the C runtime's descriptors, and "pause".
#include "console/platform.h"

#include "console/console_calls_win32.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <iterator>
#include <windows.h>

ConsoleCalls console_calls = {::GetConsoleMode, ::ReadConsoleW, ::GetLastError, ::Sleep};

namespace {

// _write takes an unsigned count; large blocks go in pieces of this size.
constexpr std::size_t MAX_CHUNK = 1U << 30U;

// The system error code behind a C runtime call that failed, which the runtime keeps beside
// errno; where the runtime refused the call itself, the nearest code.
int system_error(DWORD fallback) {
    if (_doserrno != 0) {
        return static_cast<int>(_doserrno);
    }
    return static_cast<int>(errno == EBADF ? ERROR_INVALID_HANDLE : fallback);
}

// At a console, text goes in and out as UTF-16, the console's own form, whatever its code page;
// inside it is UTF-8, as on every platform. Pipes and files stay bytes.
bool is_console(HANDLE handle) {
    DWORD mode = 0;
    return console_calls.get_mode(handle, &mode) != 0;
}

// How long a read that Ctrl+C cut waits for the control handler, which runs on a thread of its
// own, to end the program, before it reads again: where Ctrl+C is ignored (a parent's
// SetConsoleCtrlHandler(NULL, TRUE)) nothing ends it.
constexpr DWORD CTRL_C_PATIENCE_MILLISECONDS = 2000;

// What a console write carries to the next: the first bytes of a UTF-8 character that it
// ended inside. One for standard output, one for standard error, by descriptor.
struct OutputCarry {
    char partial[4];
    std::size_t partial_size;
};

OutputCarry output_carry[3];

// What a console read carries to the next.
struct InputCarry {
    wchar_t high; // a high surrogate that the read ended on, or 0
    bool ended;   // a Ctrl+Z has ended the typed input
};

InputCarry input_carry;

// How many bytes the UTF-8 character that lead begins has; 1 for any other byte.
std::size_t utf8_length(unsigned char lead) {
    return lead >= 0xF0 && lead <= 0xF4  ? 4
           : lead >= 0xE0                ? 3
           : lead >= 0xC2 && lead < 0xE0 ? 2
                                         : 1;
}

// Writes UTF-8 to the console as UTF-16, each line feed as CR LF. The bytes of a character
// that a piece ends inside wait in carry for the rest, which the next piece or the next write
// brings. Returns 0, or the system error code of a write that failed.
int write_console(HANDLE console, OutputCarry& carry, const char* data, std::size_t size) {
    do {
        char bytes[2048];
        std::size_t count = carry.partial_size;
        std::memcpy(bytes, carry.partial, count);
        const std::size_t taken = std::min(size, sizeof bytes - count);
        std::memcpy(bytes + count, data, taken);
        count += taken;
        data += taken;
        size -= taken;
        // Where the piece ends inside a character, the character waits.
        std::size_t whole = count;
        for (std::size_t back = 1; back <= 3 && back <= count; ++back) {
            const auto byte = static_cast<unsigned char>(bytes[count - back]);
            if ((byte & 0xC0) != 0x80) {
                whole = utf8_length(byte) > back ? count - back : count;
                break;
            }
        }
        carry.partial_size = count - whole;
        std::memcpy(carry.partial, bytes + whole, carry.partial_size);
        // At most a unit a byte, a line feed two.
        wchar_t units[2 * sizeof bytes];
        std::size_t made = 0;
        for (std::size_t at = 0; at < whole;) {
            const std::size_t start = at;
            while (at < whole && bytes[at] != '\n') {
                ++at;
            }
            if (at > start) {
                made += static_cast<std::size_t>(
                    ::MultiByteToWideChar(CP_UTF8, 0, bytes + start, static_cast<int>(at - start),
                                          units + made, static_cast<int>(std::size(units) - made)));
            }
            if (at < whole) {
                units[made++] = L'\r';
                units[made++] = L'\n';
                ++at;
            }
        }
        for (std::size_t done = 0; done < made;) {
            DWORD written = 0;
            if (::WriteConsoleW(console, units + done, static_cast<DWORD>(made - done), &written,
                                nullptr) == 0 ||
                written == 0) {
                return static_cast<int>(::GetLastError());
            }
            done += written;
        }
    } while (size > 0);
    return 0;
}

// Returns 0, or the system error code of a write that failed.
int write_all(int fd, const char* data, std::size_t size) {
    HANDLE handle = ::GetStdHandle(fd == 2 ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (is_console(handle)) {
        return write_console(handle, output_carry[fd], data, size);
    }
    while (size > 0) {
        const unsigned chunk = static_cast<unsigned>(size < MAX_CHUNK ? size : MAX_CHUNK);
        _doserrno = 0;
        const int written = ::_write(fd, data, chunk);
        if (written <= 0) {
            return system_error(ERROR_WRITE_FAULT);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

// The console's input mode while a secret is read, for the Ctrl+C handler to give back: the
// console outlives the program, and the command interpreter would otherwise go on without
// echo. The handler runs on a thread of its own, so the fields are only read there.
struct HiddenRead {
    HANDLE console;
    DWORD saved_mode;
};

HiddenRead hidden_read;

// Ctrl+C, Ctrl+Break or a closed console window: the mode goes back, then the default
// handler ends the program as it would have.
BOOL WINAPI give_console_back(DWORD /*event*/) {
    (void)::SetConsoleMode(hidden_read.console, hidden_read.saved_mode);
    return FALSE;
}

bool input_mode_chosen = false;

// A script piped or redirected in is read byte for byte, as on other platforms: text mode
// would end it at a byte 0x1A. The reader turns CR LF into one line feed itself. A console
// stays in text mode, where Ctrl+Z and Enter end the input, as Windows users know it.
void choose_input_mode() {
    input_mode_chosen = true;
    if (::_isatty(0) == 0) {
        (void)::_setmode(0, _O_BINARY);
    }
}

// What the console gave to be read next: the UTF-8 of a line read as UTF-16. A line that
// begins with Ctrl+Z (Ctrl+Z and Enter) ends the input, as the C runtime's text mode has it.
InputRead read_console(HANDLE console, char* buffer, std::size_t capacity) {
    if (input_carry.ended) {
        return InputRead{0, 0};
    }
    wchar_t units[4096];
    // Every unit gives at most three bytes of UTF-8, a pair four.
    const auto most =
        static_cast<DWORD>(std::min<std::size_t>(std::size(units) - 1, (capacity - 4) / 3));
    for (;;) {
        std::size_t count = 0;
        if (input_carry.high != 0) {
            units[count++] = input_carry.high;
            input_carry.high = 0;
        }
        DWORD got = 0;
        if (console_calls.read(console, units + count, most - static_cast<DWORD>(count), &got,
                               nullptr) == 0) {
            return InputRead{0, static_cast<int>(console_calls.last_error())};
        }
        // Ctrl+C cuts the read short with nothing read, before the control handler has run;
        // that is no end of the input: the handler's default action ends the program.
        if (got == 0 && count == 0 && console_calls.last_error() == ERROR_OPERATION_ABORTED) {
            console_calls.sleep(CTRL_C_PATIENCE_MILLISECONDS);
            continue;
        }
        count += got;
        if (count == 0) {
            return InputRead{0, 0};
        }
        for (std::size_t at = 0; at < count; ++at) {
            if (units[at] == 0x1A && (at == 0 || units[at - 1] == L'\n')) {
                input_carry.ended = true;
                count = at;
                break;
            }
        }
        if (count > 0 && units[count - 1] >= 0xD800 && units[count - 1] <= 0xDBFF &&
            !input_carry.ended) {
            input_carry.high = units[--count]; // its low surrogate comes with the next read
        }
        const int size = ::WideCharToMultiByte(CP_UTF8, 0, units, static_cast<int>(count), buffer,
                                               static_cast<int>(capacity), nullptr, nullptr);
        if (size > 0 || input_carry.ended) {
            return InputRead{static_cast<std::size_t>(size > 0 ? size : 0), 0};
        }
    }
}

// One _read of standard input, of at most MAX_CHUNK bytes; at a console, read_console.
InputRead read_once(char* buffer, std::size_t capacity) {
    if (!input_mode_chosen) {
        choose_input_mode();
    }
    HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    if (is_console(input)) {
        return read_console(input, buffer, capacity);
    }
    const unsigned chunk = static_cast<unsigned>(capacity < MAX_CHUNK ? capacity : MAX_CHUNK);
    _doserrno = 0;
    const int got = ::_read(0, buffer, chunk);
    if (got < 0) {
        return InputRead{0, system_error(ERROR_READ_FAULT)};
    }
    return InputRead{static_cast<std::size_t>(got), 0};
}

} // namespace

std::string_view platform_error_reason(int error, char* text, std::size_t capacity) {
    // The system's text in UTF-16, its own form, then as the UTF-8 that the program writes.
    wchar_t reason[1024];
    DWORD units = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, static_cast<DWORD>(error), 0, reason,
                                   static_cast<DWORD>(std::size(reason)), nullptr);
    // The system's text ends with a full stop and a line break, which the one-line message
    // does not want.
    while (units > 0 && (reason[units - 1] == L'\r' || reason[units - 1] == L'\n' ||
                         reason[units - 1] == L'.' || reason[units - 1] == L' ')) {
        --units;
    }
    const int size = units == 0
                         ? 0
                         : ::WideCharToMultiByte(CP_UTF8, 0, reason, static_cast<int>(units), text,
                                                 static_cast<int>(capacity), nullptr, nullptr);
    if (size <= 0) {
        return "errore di sistema sconosciuto";
    }
    return std::string_view(text, static_cast<std::size_t>(size));
}

// At a console, text mode turns CR LF into LF, so a typed line reaches the reader ending in one
// line feed, as on every other platform.
InputRead platform_read_input(char* buffer, std::size_t capacity) {
    return read_once(buffer, capacity);
}

// The line break that ends a hidden answer, for the console's screen alone: the echo that the
// typing did not get. Standard output may be a file, whose bytes are the dialogue's.
void end_hidden_line_on_screen() {
    HANDLE screen = ::CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
    if (screen == INVALID_HANDLE_VALUE) {
        return;
    }
    DWORD written = 0;
    (void)::WriteConsoleA(screen, "\r\n", 2, &written, nullptr);
    (void)::CloseHandle(screen);
}

// A secret typed at a console is not echoed; the echo goes off before the prompt shows, and
// the line break is shown on the screen after the answer, so the screen looks as it would
// with the answer blanked out. A console has no stop signal, so a read once begun is never
// asked anew, and show_prompt alone says whether the prompt is written.
InputRead platform_read_secret(char* buffer, std::size_t capacity, std::string_view prompt,
                               bool show_prompt) {
    HANDLE console = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD saved = 0;
    bool hidden = false;
    if (::GetConsoleMode(console, &saved) != 0) {
        hidden_read = HiddenRead{console, saved};
        (void)::SetConsoleCtrlHandler(give_console_back, TRUE);
        hidden = ::SetConsoleMode(console, saved & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) != 0;
        if (!hidden) {
            (void)::SetConsoleCtrlHandler(give_console_back, FALSE);
        }
    }
    if (show_prompt) {
        (void)write_all(1, prompt.data(), prompt.size());
    }
    const InputRead got = read_once(buffer, capacity);
    if (hidden) {
        (void)::SetConsoleMode(console, saved);
        (void)::SetConsoleCtrlHandler(give_console_back, FALSE);
        end_hidden_line_on_screen();
    }
    return got;
}

int platform_write_output(const char* data, std::size_t size) {
    return write_all(1, data, size);
}

void platform_write_error(const char* data, std::size_t size) {
    (void)write_all(2, data, size);
}

// The command interpreter's "pause" asks for a key and waits for it; its result does not
// matter, the program ends all the same. "pause" takes one key event; what else the key press
// sent stays in the console's input buffer for the command interpreter: the rest of a short
// paste, or of an escape sequence where the console passes keys as sequences (virtual
// terminal input, over ssh). That is dropped, also what comes of it apart, within
// KEY_REST_MILLISECONDS of the event before, as terminal programs wait for the rest of a
// sequence.
void platform_wait_for_key() {
    // The one command, a constant: no outside input reaches the command interpreter.
    (void)std::system("pause"); // NOLINT(cert-env33-c)
    HANDLE console = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (::GetConsoleMode(console, &mode) == 0) {
        return; // no console: "pause" read no key
    }
    constexpr DWORD KEY_REST_MILLISECONDS = 100;
    do {
        (void)::FlushConsoleInputBuffer(console);
    } while (::WaitForSingleObject(console, KEY_REST_MILLISECONDS) == WAIT_OBJECT_0);
}
