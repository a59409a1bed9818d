// Bytes written so that every one of them shows, and where two outputs first differ, told with
// the bytes around that place: for the tests, the fuzzer and the transcript writer.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// bytes in a transcript's escapes (tests/Transcripts.cmake): \n, \t, \r and \\, and \xHH for
// any other byte that is not printable ASCII, for ';', which CMake's lists split at, and for a
// blank at the end, which an editor could drop.
inline std::string escaped(std::string_view bytes) {
    std::string shown;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        const auto byte = static_cast<unsigned char>(c);
        char hex[8];
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\\') {
            shown += "\\\\";
        } else if (byte < 0x20 || byte >= 0x7F || c == ';' ||
                   (c == ' ' && at + 1 == bytes.size())) {
            (void)std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            shown += hex;
        } else {
            shown += c;
        }
    }
    return shown;
}

// "" when got and expected are equal; otherwise where they first differ, with some bytes of
// each around that place, escaped so that tabs and line breaks show.
inline std::string first_difference(std::string_view got, std::string_view expected) {
    std::size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at]) {
        ++at;
    }
    if (at == got.size() && at == expected.size()) {
        return "";
    }
    constexpr std::size_t CONTEXT = 60;
    const std::size_t from = at > CONTEXT ? at - CONTEXT : 0;
    return std::to_string(got.size()) + " bytes instead of " + std::to_string(expected.size()) +
           ", the first difference at byte " + std::to_string(at) + ":\n  before it: \"" +
           escaped(got.substr(from, at - from)) + "\"\n  got:       \"" +
           escaped(got.substr(at, CONTEXT)) + "\"\n  expected:  \"" +
           escaped(expected.substr(at, CONTEXT)) + "\"";
}
