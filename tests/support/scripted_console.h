// A console for in-process tests: scripted standard input, captured standard output.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Starts a new run: the console layer forgets its buffers, input will be bytes, handed out at
// most chunk bytes per read (a terminal hands out a line at a time), and output so far is
// dropped.
void script_input(std::string_view bytes, std::size_t chunk = 1U << 20U);

// Everything written to standard output since script_input.
const std::string& scripted_output();

// How many times the console layer wrote to standard output, waited for a key, and read
// with the typing hidden.
int scripted_write_calls();
int scripted_key_waits();
int scripted_hidden_reads();
