// What tests compare the program's output with: text formatted plainly with printf, and a
// comparison of long outputs that says where they first differ.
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
