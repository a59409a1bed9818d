// The descriptors through which the preloaded hold library and a terminal test talk.
#pragma once

// Where the held program reports that it holds (one byte), and where it waits for one byte
// that lets it go on.
constexpr int HOLD_REPORT_FD = 20;
constexpr int HOLD_RELEASE_FD = 21;
