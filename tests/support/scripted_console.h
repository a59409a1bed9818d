// In-process runs for tests: a fresh start, scripted standard input, captured output.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Starts a run as the program starts, every module back in its state then and the start-up
// reset done, whose input will be bytes, handed out at most chunk bytes per read (a terminal
// hands out a line at a time); output so far is dropped. A test may run run_main_menu on it,
// which resets once more, or call the modules directly.
void start_run(std::string_view bytes, std::size_t chunk = 1U << 20U);

// Hands the input out in reads of these sizes, one after the other and then again from the
// first, instead of the chunk that start_run was given; call it after start_run.
void script_chunk_sizes(std::vector<std::size_t> sizes);

// Makes the read after the script's last byte fail with error (an errno value) instead of
// giving the end of input; call it after start_run.
void script_input_error(int error);

// The same, and every write to standard output fails with error from then on, as at a
// terminal that has hung up, and standard error goes to the test's own as well, since the
// write error ends the program at once; call it after start_run.
void script_hang_up(int error);

// Everything written to standard output since start_run.
const std::string& scripted_output();

// Everything written to standard error since start_run.
const std::string& scripted_errors();

// What every buffer that a read since start_run filled holds now, as far as any read filled
// it, one after the other: the console's input buffer, and the raw buffer of a UTF-16 input.
std::string scripted_read_buffers();

// Each read of standard input since start_run: where in the input it began, and how much
// output had been written by then.
struct ScriptedRead {
    std::size_t input_at;
    std::size_t output_before;
};
const std::vector<ScriptedRead>& scripted_reads();

// How many times the console layer wrote to standard output, waited for a key, and read
// with the typing hidden (the hidden read's prompt counts as part of the output, not as a
// write).
int scripted_write_calls();
// The size of each of those writes, in order.
const std::vector<std::size_t>& scripted_write_sizes();
int scripted_key_waits();
int scripted_hidden_reads();
