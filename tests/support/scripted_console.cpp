// The platform layer for in-process tests: a fresh run, input from a script, output into a string.
#include "scripted_console.h"

#include "catalogue/catalogue.h"
#include "console/console.h"
#include "console/platform.h"
#include "menu/menu.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace {

std::string input;
std::size_t input_taken = 0;
std::size_t input_chunk = 0;
std::vector<std::size_t> chunk_sizes; // when not empty: the size of each read in turn, cycled
std::size_t reads = 0;
std::string output;
std::vector<std::size_t> write_sizes;
std::vector<ScriptedRead> reads_made;
int hidden_reads = 0;
int key_waits = 0;
int input_error = 0;
bool hung_up = false; // writes fail too once the input has failed
bool input_failed = false;
std::string errors;
// Each buffer that a read filled, and how far the reads into it reached at most.
std::vector<std::pair<const char*, std::size_t>> read_buffers;

} // namespace

void script_hang_up(int error) {
    input_error = error;
    hung_up = true;
}

void script_input_error(int error) {
    input_error = error;
}

void script_chunk_sizes(std::vector<std::size_t> sizes) {
    for (std::size_t& size : sizes) {
        // A size of 0 would make a read give no bytes, which stands for the end of input or the
        // scripted error, with script still left.
        size = std::max<std::size_t>(size, 1);
    }
    chunk_sizes = std::move(sizes);
}

void start_run(std::string_view bytes, std::size_t chunk) {
    // The program's own reset, as at its start; run_main_menu does it again.
    reset_at_start();
    input.assign(bytes);
    input_taken = 0;
    input_chunk = chunk == 0 ? 1 : chunk;
    chunk_sizes.clear();
    reads = 0;
    output.clear();
    write_sizes.clear();
    reads_made.clear();
    hidden_reads = 0;
    key_waits = 0;
    input_error = 0;
    hung_up = false;
    input_failed = false;
    errors.clear();
    read_buffers.clear();
}

const std::string& scripted_output() {
    return output;
}

int scripted_write_calls() {
    return static_cast<int>(write_sizes.size());
}

const std::vector<std::size_t>& scripted_write_sizes() {
    return write_sizes;
}

const std::vector<ScriptedRead>& scripted_reads() {
    return reads_made;
}

int scripted_key_waits() {
    return key_waits;
}

int scripted_hidden_reads() {
    return hidden_reads;
}

const std::string& scripted_errors() {
    return errors;
}

std::string scripted_read_buffers() {
    std::string filled;
    for (const auto& [buffer, size] : read_buffers) {
        filled.append(buffer, size);
    }
    return filled;
}

std::string_view platform_error_reason(int error, char* /*text*/, std::size_t /*capacity*/) {
    return std::strerror(error);
}

InputRead platform_read_input(char* buffer, std::size_t capacity) {
    const std::size_t chunk =
        chunk_sizes.empty() ? input_chunk : chunk_sizes[reads++ % chunk_sizes.size()];
    const std::size_t count = std::min({capacity, chunk, input.size() - input_taken});
    reads_made.push_back(ScriptedRead{input_taken, output.size()});
    input.copy(buffer, count, input_taken);
    input_taken += count;
    const auto same = std::find_if(read_buffers.begin(), read_buffers.end(),
                                   [&](const auto& seen) { return seen.first == buffer; });
    if (same == read_buffers.end()) {
        read_buffers.emplace_back(buffer, count);
    } else {
        same->second = std::max(same->second, count);
    }
    input_failed = input_failed || (count == 0 && input_error != 0);
    return InputRead{count, count == 0 ? input_error : 0};
}

InputRead platform_read_secret(char* buffer, std::size_t capacity, std::string_view prompt,
                               bool show_prompt) {
    ++hidden_reads;
    // Added before the read, so that the read's output_before already counts the prompt.
    if (show_prompt) {
        output.append(prompt);
    }
    return platform_read_input(buffer, capacity);
}

int platform_write_output(const char* data, std::size_t size) {
    // Writes succeed until a read has met the error; a refused write is in neither output nor
    // write_sizes.
    if (hung_up && input_failed) {
        return input_error;
    }
    output.append(data, size);
    write_sizes.push_back(size);
    return 0;
}

void platform_write_error(const char* data, std::size_t size) {
    errors.append(data, size);
    if (hung_up) {
        // A write error ends the program at once: a death test sees the message here.
        (void)std::fwrite(data, 1, size, stderr);
    }
}

void platform_wait_for_key() {
    ++key_waits;
}
