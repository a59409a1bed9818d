// Writes a file to standard output, a pipe, a few bytes at a time, each piece only once the
// reader has taken the one before, so that every answer of a transcript reaches the program in
// several reads, hidden ones included.
//   trickle_input FILE
// The pieces are of 1, 2, 3 and 5 bytes in turn. Where the reader takes no more for a while
// (it has ended, or reads no further), the rest goes on without waiting; a reader that has
// gone ends the writing quietly, as the end of its input would.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace {

// How long the reader may leave a piece in the pipe before the writing stops waiting for it.
constexpr auto READER_PATIENCE = std::chrono::milliseconds(200);

// Waits until the pipe on fd holds nothing, for at most READER_PATIENCE; false when it still
// holds bytes then, or the pipe cannot tell.
bool wait_until_taken(int fd) {
    const auto deadline = std::chrono::steady_clock::now() + READER_PATIENCE;
    for (;;) {
        int queued = 0;
        if (ioctl(fd, FIONREAD, &queued) != 0) {
            return false;
        }
        if (queued == 0) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        (void)std::fputs("usage: trickle_input FILE\n", stderr);
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        (void)std::fprintf(stderr, "trickle_input: cannot read %s\n", argv[1]);
        return 2;
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    (void)std::signal(SIGPIPE, SIG_IGN);
    constexpr std::size_t SIZES[] = {1, 2, 3, 5};
    bool waiting = true;
    for (std::size_t at = 0, turn = 0; at < bytes.size(); ++turn) {
        const std::size_t size = std::min(SIZES[turn % std::size(SIZES)], bytes.size() - at);
        const ssize_t written = write(STDOUT_FILENO, bytes.data() + at, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return errno == EPIPE ? 0 : 1;
        }
        at += static_cast<std::size_t>(written);
        waiting = waiting && wait_until_taken(STDOUT_FILENO);
    }
    return 0;
}
