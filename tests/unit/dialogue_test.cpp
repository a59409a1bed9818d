// Whole runs of the dialogue in process, compared with the plain model of the dialogue.
#include "catalogue/catalogue.h"
#include "console/console.h"
#include "console/writer.h"
#include "dialogue_states.h"
#include "estravoline_config.h"
#include "menu/menu.h"
#include "plain_dialogue.h"
#include "plain_text.h"
#include "roomlist/roomlist.h"
#include "scripted_console.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A long run of lists, with quantities that draw the stock down to 0, raise it above 999, are
// refused above it and fill the list past its ten lines, the password changed between them:
// every byte is the plain model's, in reads of every size from one byte to many lines.
TEST(Dialogue, ALongRunIsThePlainDialogueByteForByte) {
    const std::int32_t quantities[] = {0, 1, -1, 2, -3, 7, 40, -995, 13, 500};
    const std::int32_t codes[] = {10001, 10009, 20003, 30006, 30021, 40010, 12345, -7};
    std::string input;
    std::size_t turn = 0;
    for (int list = 0; list < 300; ++list) {
        input += "1\nstanza" + std::to_string(list) + "\n";
        for (int line = 0; line < list % (MAX_LIST_LINES + 3); ++line, ++turn) {
            input += std::to_string(codes[turn % std::size(codes)]) + " " +
                     std::to_string(quantities[turn % std::size(quantities)]) + "\n";
        }
        input += "0\n\n";
        if (list % 50 == 0) {
            input += "3\n" + std::to_string(initial_password) + "\n" +
                     std::to_string(initial_password) + "\n2\n" + std::to_string(initial_password) +
                     "\n";
        }
    }
    input += "0\n";
    const PlainRun expected = plain_dialogue(input, initial_password);
    for (const std::size_t chunk :
         {std::size_t{1}, std::size_t{7}, std::size_t{4096}, input.size()}) {
        SCOPED_TRACE("reads of " + std::to_string(chunk) + " bytes");
        start_run(input, chunk);
        EXPECT_EQ(run_main_menu(), 0);
        EXPECT_TRUE(same_output(scripted_output(), expected.output));
        EXPECT_EQ(scripted_key_waits(), 1);
    }
}

// A report that begins at every distance from the end of the output buffer, up to more than a
// report takes, so that each of its rows and its totals in turn meets the buffer's end: every
// byte is the plain model's report.
TEST(Dialogue, AReportAtEveryDistanceFromTheEndOfTheOutputBufferIsWrittenWhole) {
    // a full list, every line accepted, of wide and narrow figures and a total past 32 bits
    std::string input = "1\nr\n";
    const std::int32_t quantities[] = {-2147480000, 1, 0, -1, -300000, 2, -99, 1, -12345, -5};
    // The line's article, every fourth of the catalogue's, and its quantity, for any list size.
    const auto article_of = [](int line) {
        return catalogue[static_cast<std::size_t>(line * 4 % CATALOGUE_SIZE)].code;
    };
    const auto quantity_of = [&](int line) {
        return quantities[static_cast<std::size_t>(line) % std::size(quantities)];
    };
    for (int line = 0; line < MAX_LIST_LINES; ++line) {
        input += std::to_string(article_of(line)) + " " + std::to_string(quantity_of(line)) + "\n";
    }
    input += "0\n\n0\n";
    const std::string dialogue = plain_dialogue(input, initial_password).output;
    const std::size_t report_at = dialogue.find(printf_text(plain::LINE_COUNT, MAX_LIST_LINES));
    ASSERT_NE(report_at, std::string::npos); // every line taken
    const std::size_t report_end = dialogue.find(plain::ASK_FOR_A_KEY, report_at);
    ASSERT_NE(report_end, std::string::npos);
    const std::string report =
        dialogue.substr(report_at, report_end + std::strlen(plain::ASK_FOR_A_KEY) - report_at);
    Mismatches mismatches;
    for (std::size_t short_of_full = 0; short_of_full <= report.size() + 8; ++short_of_full) {
        start_run("");
        room_list.line_count = MAX_LIST_LINES;
        for (int line = 0; line < MAX_LIST_LINES; ++line) {
            room_list.line_codes[line] = article_of(line);
            room_list.line_quantities[line] = quantity_of(line);
        }
        const std::string before(OUTPUT_BUFFER_SIZE - short_of_full, '.');
        print_text(before);
        print_room_report();
        flush_output();
        note(mismatches,
             "the report begun " + std::to_string(short_of_full) + " bytes before the buffer's end",
             same_output(scripted_output(), before + report));
    }
    EXPECT_TRUE(no_mismatch(mismatches));
}

// A password asked right after a menu answer deep in a full buffer: the buffer is refilled in
// the middle of the secret's white space, and the wipe touches nothing but the secret. The
// dialogue is exactly that of the same answers without the blanks.
TEST(Dialogue, TheWipeAtARefillTouchesNothingButTheSecret) {
    constexpr std::size_t FULL_READ = std::size_t{64} * 1024;
    const std::string answers = std::to_string(initial_password) + "\n1\nsala\n10009 1\n0\n\n0\n";
    start_run("2\n" + answers);
    EXPECT_EQ(run_main_menu(), 0);
    // What follows the secret is intact: maintenance, no refused menu answer, the one line.
    // A copy: the next start_run empties the output.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::string expected = scripted_output();
    ASSERT_NE(expected.find(plain::MAINTENANCE), std::string::npos);
    EXPECT_EQ(expected.find(plain::REFUSED_CHOICE), std::string::npos);
    EXPECT_NE(expected.find(printf_text(plain::TOTALS, 2LL, 35LL)), std::string::npos);

    std::string deep(12000, ' ');
    deep += "2";
    deep += std::string(FULL_READ - deep.size(), ' ');
    start_run(deep + answers, FULL_READ);
    EXPECT_EQ(run_main_menu(), 0);
    EXPECT_TRUE(same_output(scripted_output(), expected));
    EXPECT_EQ(scripted_hidden_reads(), 1); // the refill came in the middle of the secret
}

} // namespace

namespace {

// The session's answers in UTF-16, after its byte-order mark, in either byte order.
std::string utf16_of(std::string_view mark, const std::vector<std::uint16_t>& units) {
    std::string bytes(mark);
    const bool big_endian = mark == "\xFE\xFF";
    for (const std::uint16_t unit : units) {
        const auto high = static_cast<char>(unit >> 8U);
        const auto low = static_cast<char>(unit & 0xFFU);
        bytes += big_endian ? high : low;
        bytes += big_endian ? low : high;
    }
    return bytes;
}

std::vector<std::uint16_t> units_of(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

// The code units of ASCII before, then units, then ASCII after.
std::vector<std::uint16_t> with_units(std::string_view before,
                                      std::initializer_list<std::uint16_t> units,
                                      std::string_view after) {
    std::vector<std::uint16_t> all = units_of(before);
    all.insert(all.end(), units);
    const std::vector<std::uint16_t> tail = units_of(after);
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
}

// Inputs that begin with a byte-order mark, or with what looks like the start of one, in reads
// of every size from one byte: each dialogue is the plain model's, and the marked ones are the
// dialogue of the same answers in plain UTF-8.
TEST(Dialogue, AByteOrderMarkAndUtf16AreReadAsTheSameAnswers) {
    const std::string session = "1\nsala\n10009 4\n0\n\n0\n";
    std::vector<std::uint16_t> surrogates = units_of("1\ns");
    surrogates.insert(surrogates.end(), {0xD83D, 0xDE00, 0xDC00, 0x00E0, 0xD800}); // a pair, a
    const std::vector<std::uint16_t> rest = units_of("\n0\n\n0\n"); // lone low, a lone high
    surrogates.insert(surrogates.end(), rest.begin(), rest.end());
    const struct {
        const char* note;
        std::string input;
        std::string same_as; // plain UTF-8 answers with the same dialogue; empty where none
    } cases[] = {
        {"UTF-8 mark", "\xEF\xBB\xBF" + session, session},
        {"UTF-16 little-endian", utf16_of("\xFF\xFE", units_of(session)), session},
        {"UTF-16 big-endian", utf16_of("\xFE\xFF", units_of(session)), session},
        {"UTF-16 with a pair and lone surrogates", utf16_of("\xFF\xFE", surrogates),
         "1\ns\xF0\x9F\x98\x80\xEF\xBF\xBD\xC3\xA0\xEF\xBF\xBD\n0\n\n0\n"},
        {"UTF-16 ending in half a code unit", utf16_of("\xFE\xFF", units_of("1\nx\n0\n")) + "\x31",
         "1\nx\n0\n\xEF\xBF\xBD"},
        {"UTF-16 big-endian cut after a character's first byte",
         utf16_of("\xFE\xFF", units_of("1\nx\n0\n")) + "\x20", "1\nx\n0\n\xEF\xBF\xBD"},
        // characters of three bytes in UTF-8: the euro sign, Word's quotation marks and dash,
        // a CJK ideograph
        {"UTF-16 three-byte characters",
         utf16_of("\xFF\xFE",
                  with_units("1\n", {0x20AC, 0x2019, 0x201C, 0x2013, 0x4E2D}, "\n0\n\n0\n")),
         "1\n\xE2\x82\xAC\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x93\xE4\xB8\xAD\n0\n\n0\n"},
        // big-endian above U+00FF, where the high byte of each unit counts
        {"UTF-16 big-endian a-grave, L-stroke and euro sign",
         utf16_of("\xFE\xFF", with_units("1\nCitt", {0xE0, 0x141, 0x20AC}, "\n0\n\n0\n")),
         "1\nCitt\xC3\xA0\xC5\x81\xE2\x82\xAC\n0\n\n0\n"},
        // pairs whose low bits are set (U+1F601, U+E0100), the first pair (U+10000), and the
        // first two-byte and the first private-use character
        {"UTF-16 four-byte characters and the edges of the ranges",
         utf16_of("\xFF\xFE", with_units("1\n", {0xD83D, 0xDE01, 0xDB40, 0xDD00, 0xD800, 0xDC00},
                                         "\n0\n\n1\n")) +
             utf16_of("", with_units("", {0x80, 0xE000}, "\n0\n\n0\n")),
         "1\n\xF0\x9F\x98\x81\xF3\xA0\x84\x80\xF0\x90\x80\x80\n0\n\n1\n\xC2\x80\xEE\x80\x80\n0\n\n0"
         "\n"},
        // two low surrogates with no high one before them: a replacement character each
        {"UTF-16 two lone low surrogates",
         utf16_of("\xFF\xFE", with_units("1\n", {0xDC00, 0xDC00}, "\n0\n\n0\n")),
         "1\n\xEF\xBF\xBD\xEF\xBF\xBD\n0\n\n0\n"},
        {"the mark alone", "\xEF\xBB\xBF", ""},
        {"the UTF-16 mark alone", "\xFF\xFE", ""},
        {"the start of a mark, then an answer", "\xEF\xBB" + session, ""},
        {"a mark that is not one", "\xFE\xFE" + session, ""},
        {"a mark later in the input", session.substr(0, 2) + "\xEF\xBB\xBF" + session.substr(2),
         ""},
    };
    Mismatches mismatches;
    for (const auto& c : cases) {
        const PlainRun expected = plain_dialogue(c.input, initial_password);
        if (!c.same_as.empty()) {
            ASSERT_EQ(expected.output, plain_dialogue(c.same_as, initial_password).output)
                << c.note;
        }
        for (const std::size_t chunk :
             {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}, c.input.size()}) {
            start_run(c.input, chunk);
            EXPECT_EQ(run_main_menu(), 0) << c.note;
            note(mismatches, std::string(c.note) + ", reads of " + std::to_string(chunk) + " bytes",
                 same_output(scripted_output(), expected.output));
        }
    }
    EXPECT_TRUE(no_mismatch(mismatches));
}

// A typed password is wiped from the input buffer also where the buffer was refilled in the
// middle of it: at every size of read, once the wrong password has been refused, no digit of
// it is left there; the same where the answers begin with a UTF-8 byte-order mark, whose drop
// moves them, and in UTF-16, which the buffer held before it held their UTF-8.
TEST(Dialogue, APasswordSplitAcrossReadsIsWipedFromEveryPart) {
    const std::string wrong =
        std::to_string(initial_password) == "918273645" ? "918273644" : "918273645";
    const std::string answers = "2\n" + wrong + "\n0\n";
    std::vector<std::uint16_t> units(answers.begin(), answers.end());
    const struct {
        const char* note;
        std::string input;
    } inputs[] = {
        {"UTF-8", answers},
        {"UTF-8 after its mark", "\xEF\xBB\xBF" + answers},
        {"UTF-16", utf16_of("\xFF\xFE", units)},
    };
    for (const auto& in : inputs) {
        for (std::size_t chunk = 1; chunk <= in.input.size() + 1; ++chunk) {
            SCOPED_TRACE(std::string(in.note) + ", reads of " + std::to_string(chunk) + " bytes");
            start_run(in.input, chunk);
            EXPECT_EQ(run_main_menu(), 0);
            EXPECT_NE(scripted_output().find(plain::WRONG_PASSWORD), std::string::npos);
            // Every digit of the password but the 2, which the menu choice typed before it has.
            const std::string buffer = scripted_read_buffers();
            EXPECT_EQ(buffer.find_first_of("13456789"), std::string::npos)
                << "a digit of the password is left in " << testing::PrintToString(buffer);
        }
    }
}

// UTF-16 at the decoder's limits: a room name of three-byte characters so long that the second
// read of the raw input holds nothing else, at every length around the one whose UTF-8 fills
// the input buffer, once whole and once with a lone high surrogate as its last unit, where
// that read may end. Each run, in reads of 7 bytes and as large as the reader takes, is the
// model's.
TEST(Dialogue, Utf16AtTheDecodersLimitsIsTheModels) {
    constexpr std::size_t INPUT_BUFFER = std::size_t{64} * 1024; // as the reader sizes it
    constexpr std::size_t FILLING = INPUT_BUFFER / 3;            // units of three bytes each
    Mismatches mismatches;
    for (std::size_t units = 2 * FILLING - 16; units <= 2 * FILLING + 4; ++units) {
        for (const bool lone_high : {false, true}) {
            std::vector<std::uint16_t> all = units_of("1\n");
            all.insert(all.end(), units, 0x20AC);
            if (lone_high) {
                all.back() = 0xD800;
            }
            const std::vector<std::uint16_t> tail = units_of("\n0\n\n0\n");
            all.insert(all.end(), tail.begin(), tail.end());
            const std::string input = utf16_of("\xFF\xFE", all);
            const PlainRun expected = plain_dialogue(input, initial_password);
            for (const std::size_t chunk : {std::size_t{7}, input.size() + 1}) {
                start_run(input, chunk);
                const int status = run_main_menu();
                note(mismatches,
                     std::to_string(units) + " units" +
                         (lone_high ? ", the last a lone high" : "") + ", reads of " +
                         std::to_string(chunk) + " bytes",
                     status == 0 ? same_output(scripted_output(), expected.output)
                                 : testing::AssertionFailure() << "exit status " << status);
            }
        }
    }
    EXPECT_TRUE(no_mismatch(mismatches));
}

// The sizes of the reads that hand input out a line at a time, as a terminal does, so that each
// answer arrives in a read of its own and starts the input buffer.
std::vector<std::size_t> line_reads(const std::string& input) {
    std::vector<std::size_t> sizes;
    for (std::size_t at = 0; at < input.size();) {
        const std::size_t end = std::min(input.find('\n', at), input.size() - 1) + 1;
        sizes.push_back(end - at);
        at = end;
    }
    sizes.push_back(1);
    return sizes;
}

// The program against the model on input, in reads of one byte, of one line and as large as the
// input buffer: the same bytes, the status 0, and a key waited for exactly where the model
// waits. Each run that differs is noted under where and its reads.
void compare_with_the_model(const std::string& input, const std::string& where,
                            Mismatches& mismatches) {
    const PlainRun expected = plain_dialogue(input, initial_password);
    struct Reads {
        const char* name;
        std::size_t chunk; // 0 for a line a read
    };
    for (const Reads reads : {Reads{"reads of one byte", 1}, Reads{"reads of one line", 0},
                              Reads{"reads as large as can be", input.size() + 1}}) {
        start_run(input, reads.chunk);
        if (reads.chunk == 0) {
            script_chunk_sizes(line_reads(input));
        }
        const int status = run_main_menu();
        testing::AssertionResult compared = same_output(scripted_output(), expected.output);
        if (compared && status != 0) {
            compared = testing::AssertionFailure() << "exit status " << status << ", not 0";
        }
        if (compared && (scripted_key_waits() == 1) != expected.waited_for_key) {
            compared =
                testing::AssertionFailure()
                << (expected.waited_for_key ? "no key waited for at the end"
                                            : "a key waited for where the model waits for none");
        }
        note(mismatches, where + ", " + reads.name, compared);
    }
}

// Every refusal and odd answer at each prompt, met after each change that the dialogue can make
// to the password, the stock and the list, and then the menu's 0.
TEST(DialogueState, EveryRefusalAfterEveryChangeIsTheModels) {
    Mismatches mismatches;
    for (const NamedInput& state : changed_states(initial_password)) {
        for (const NamedInput& probe : probes(initial_password)) {
            compare_with_the_model(state.input + probe.input + "0\n",
                                   probe.name + ", " + state.name, mismatches);
        }
    }
    EXPECT_TRUE(no_mismatch(mismatches));
}

// The input ending at each prompt, after each change, on each kind of last byte: a sign, a lone
// character, a part of a number, white space.
TEST(DialogueState, TheInputsLastBytesAtEveryPromptAreTheModels) {
    Mismatches mismatches;
    for (const NamedInput& state : changed_states(initial_password)) {
        for (const NamedInput& prompt : prompts(initial_password)) {
            for (const NamedInput& last : last_bytes()) {
                compare_with_the_model(state.input + prompt.input + last.input,
                                       last.name + " as the last input at " + prompt.name + ", " +
                                           state.name,
                                       mismatches);
            }
        }
    }
    EXPECT_TRUE(no_mismatch(mismatches));
}

// Each kind of answer across the input buffer's end, cut after each of its bytes: a number at
// each prompt that takes one, a room name of one- and two-byte characters, a password, and the
// final 0 ended by CR LF, which is taken whole before the key. Blanks, which every reader but
// the key's skips, bring the answer to the buffer's end.
TEST(InputBufferEdge, AnAnswerCutAtTheBuffersEndIsTheModels) {
    constexpr std::size_t INPUT_BUFFER = std::size_t{64} * 1024; // as the reader sizes it
    const std::string password = std::to_string(initial_password);
    struct Case {
        const char* note;
        std::string before; // typed before the blanks
        std::string answer; // cut at the buffer's end after each of its bytes
        std::string after;  // typed after it, up to the end
    };
    const Case cases[] = {
        {"a menu choice", "", "12345\n", "0\n"},
        {"a negative menu choice", "", "-12345\n", "0\n"},
        {"a code", "1\nB\n", "10001 ", "1\n0\n\n0\n"},
        {"a quantity", "1\nB\n10001 ", "-13\n", "0\n\n0\n"},
        {"a room name", "1\n", "stanza\xC3\xA0X\n", "0\n\n0\n"},
        {"a room name at its limit", "1\n", "abcdefghijklm\xC3\xA0\n", "0\n\n0\n"},
        {"a password", "2\n", password + "\n", "0\n"},
        {"a new password", "3\n" + password + "\n", "-2147483648\n", "0\n"},
        {"the final 0 ended by CR LF, then a key", "1\nB\n10001 1\n", "0\r\nK", "\n0\n"},
    };
    Mismatches mismatches;
    for (const Case& c : cases) {
        for (std::size_t cut = 1; cut < c.answer.size(); ++cut) {
            ASSERT_LT(c.before.size() + cut, INPUT_BUFFER);
            const std::string blanks(INPUT_BUFFER - c.before.size() - cut, ' ');
            compare_with_the_model(
                c.before + blanks + c.answer + c.after,
                std::string(c.note) + ", cut after " + std::to_string(cut) + " bytes", mismatches);
        }
    }
    EXPECT_TRUE(no_mismatch(mismatches));
}

} // namespace
