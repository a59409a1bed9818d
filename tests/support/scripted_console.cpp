// The platform layer for in-process tests: input from a script, output into a string.
#include "scripted_console.h"

#include "console/console.h"
#include "console/platform.h"

#include <algorithm>
#include <cstring>

namespace {

std::string input;
std::size_t input_taken = 0;
std::size_t input_chunk = 0;
std::string output;
int write_calls = 0;
int hidden_reads = 0;
int key_waits = 0;

} // namespace

void script_input(std::string_view bytes, std::size_t chunk) {
    reset_console();
    input.assign(bytes);
    input_taken = 0;
    input_chunk = chunk == 0 ? 1 : chunk;
    output.clear();
    write_calls = 0;
    hidden_reads = 0;
    key_waits = 0;
}

const std::string& scripted_output() {
    return output;
}

int scripted_write_calls() {
    return write_calls;
}

int scripted_key_waits() {
    return key_waits;
}

int scripted_hidden_reads() {
    return hidden_reads;
}

std::size_t platform_read_input(char* buffer, std::size_t capacity, bool hide_typing) {
    hidden_reads += hide_typing ? 1 : 0;
    const std::size_t count = std::min({capacity, input_chunk, input.size() - input_taken});
    std::memcpy(buffer, input.data() + input_taken, count);
    input_taken += count;
    return count;
}

bool platform_write_output(const char* data, std::size_t size) {
    output.append(data, size);
    ++write_calls;
    return true;
}

void platform_write_error(const char* /*data*/, std::size_t /*size*/) {}

void platform_wait_for_key() {
    ++key_waits;
}
