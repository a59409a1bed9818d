// What tests compare the program's output with: text formatted plainly with printf, and a
// comparison of long outputs that says where they first differ.
#pragma once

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
    const auto differ = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
    if (differ.first == got.end() && differ.second == expected.end()) {
        return testing::AssertionSuccess();
    }
    const auto at = static_cast<std::size_t>(differ.first - got.begin());
    return testing::AssertionFailure()
           << got.size() << " bytes instead of " << expected.size()
           << ", the first difference at byte " << at << ": \"" << got.substr(at, 40)
           << "\" instead of \"" << expected.substr(at, 40) << "\"";
}
