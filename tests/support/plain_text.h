// What tests compare the program's output with: text formatted plainly with printf, a
// comparison of long outputs that says where they first differ, and a table of such
// comparisons that tells its first difference once.
#pragma once

#include "first_difference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

// The text that snprintf makes of format and values; at most 255 bytes.
template <typename... Values> std::string printf_text(const char* format, Values... values) {
    char text[256];
    const int size = std::snprintf(text, sizeof text, format, values...);
    return std::string(text, static_cast<std::size_t>(std::clamp(size, 0, 255)));
}

// Two outputs that may be megabytes long: equal, or where they first differ.
inline testing::AssertionResult same_output(const std::string& got, const std::string& expected) {
    const std::string difference = first_difference(got, expected);
    if (difference.empty()) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << difference;
}

// The runs of a table of cases, each compared with what it should give: the first that differed,
// told whole, and how many others differed after it, so that one fault shared by many cases
// is told once.
struct Mismatches {
    std::string first; // the case of the first run that differed, and how it differed
    int others = 0;    // the runs that differed after it
};

// Notes the comparison of the run that where names: a difference is kept whole when it is the
// first, and counted otherwise.
inline void note(Mismatches& mismatches, const std::string& where,
                 const testing::AssertionResult& compared) {
    if (compared) {
        return;
    }
    if (mismatches.first.empty()) {
        mismatches.first = where + ": " + compared.message();
    } else {
        ++mismatches.others;
    }
}

// Success when no run differed; otherwise the first difference and the count of the others.
inline testing::AssertionResult no_mismatch(const Mismatches& mismatches) {
    if (mismatches.first.empty()) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << mismatches.first << "\n... and " << mismatches.others
                                       << " other runs of the table differ";
}
