// The console reader and writer on tricky input, fed whole and a byte at a time.
#include "console/console.h"
#include "scripted_console.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t INT32_MIN_VALUE = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t INT32_MAX_VALUE = std::numeric_limits<std::int32_t>::max();

// Every reader is tried with the whole input in one read and with one byte per read, so that
// an item split across refills is caught.
const std::size_t CHUNKS[] = {1U << 20U, 1};

// The byte that the next read_char must see; -1 for the end of input.
void expect_next_byte(int next) {
    const CharRead after = read_char();
    if (next < 0) {
        EXPECT_EQ(after.status, ReadStatus::ended);
    } else {
        ASSERT_EQ(after.status, ReadStatus::ok);
        EXPECT_EQ(static_cast<unsigned char>(after.value), next);
    }
}

struct IntCase {
    const char* note;
    std::string input;
    ReadStatus status;
    std::int32_t value;
    int next; // the byte that the following read_char must see, -1 for the end of input
};

const std::vector<IntCase> INT_CASES = {
    // plain number, the line feed stays for the next read
    {"plain", "42\n", ReadStatus::ok, 42, '\n'},
    // every kind of white space is skipped, a sign directly followed by digits is taken
    {"white space and plus", " \t\r\v\f\n+7x", ReadStatus::ok, 7, 'x'},
    {"minus zero", "-0\n", ReadStatus::ok, 0, '\n'},
    {"leading zeros", "0000000042 ", ReadStatus::ok, 42, ' '},
    {"int32 maximum", "2147483647\n", ReadStatus::ok, INT32_MAX_VALUE, '\n'},
    {"int32 minimum", "-2147483648\n", ReadStatus::ok, INT32_MIN_VALUE, '\n'},
    // digits then letters: the number is read, the letters wait
    {"number then letters", "12abc", ReadStatus::ok, 12, 'a'},
    {"number at end of input", "7", ReadStatus::ok, 7, -1},
    // refusals drop the rest of their line, line feed included
    {"one past maximum", "2147483648 9\nz", ReadStatus::not_a_number, 0, 'z'},
    {"one past minimum", "-2147483649\nz", ReadStatus::not_a_number, 0, 'z'},
    {"far too long", "99999999999999999999999999\nz", ReadStatus::not_a_number, 0, 'z'},
    {"letters", "abc def\nz", ReadStatus::not_a_number, 0, 'z'},
    {"bare plus", "+\nz", ReadStatus::not_a_number, 0, 'z'},
    {"sign then blank", "- 5\nz", ReadStatus::not_a_number, 0, 'z'},
    {"refusal at end of input", "x", ReadStatus::not_a_number, 0, -1},
    {"NUL and high bytes", std::string("\0\xff\n", 3) + "z", ReadStatus::not_a_number, 0, 'z'},
    // nothing but white space, or nothing at all
    {"empty", "", ReadStatus::ended, 0, -1},
    {"only white space", "  \n\n\t", ReadStatus::ended, 0, -1},
};

TEST(ReadInt, ReadsAndRefusesAsTheTableSays) {
    for (const std::size_t chunk : CHUNKS) {
        for (const IntCase& c : INT_CASES) {
            SCOPED_TRACE(std::string(c.note) + ", chunk " + std::to_string(chunk));
            script_input(c.input, chunk);
            const IntRead got = read_int();
            EXPECT_EQ(got.status, c.status);
            if (c.status == ReadStatus::ok) {
                EXPECT_EQ(got.value, c.value);
            }
            expect_next_byte(c.next);
        }
    }
}

TEST(ReadInt, AMillionLeadingZerosAreOneNumber) {
    script_input(std::string(1000000, '0') + "5\n", 4096);
    const IntRead got = read_int();
    ASSERT_EQ(got.status, ReadStatus::ok);
    EXPECT_EQ(got.value, 5);
}

TEST(ReadInt, TheEndIsRememberedOnlyOnceAReadMeetsIt) {
    script_input("3");
    EXPECT_EQ(read_int().value, 3);
    EXPECT_FALSE(input_has_ended());
    EXPECT_EQ(read_int().status, ReadStatus::ended);
    EXPECT_TRUE(input_has_ended());
}

struct WordCase {
    const char* note;
    std::string input;
    ReadStatus status;
    std::string word;
    int next; // the byte that the following read_char must see, -1 for the end of input
};

const std::vector<WordCase> WORD_CASES = {
    // the first word only; the blank after it stays
    {"two words", "  sala riunioni\n", ReadStatus::ok, "sala", ' '},
    {"word at end of input", "bagno", ReadStatus::ok, "bagno", -1},
    {"exactly fourteen", "abcdefghijklmn\n", ReadStatus::ok, "abcdefghijklmn", '\n'},
    // a longer word keeps 14 bytes and the rest of it is dropped, not left for the next read
    {"too long", "abcdefghijklmnopqrstuvwxyz 9", ReadStatus::ok, "abcdefghijklmn", ' '},
    // a two-byte character across the limit is dropped whole
    {"cut a-grave", "abcdefghijklm\xc3\xa0 ", ReadStatus::ok, "abcdefghijklm", ' '},
    // a three-byte character across the limit is dropped whole
    {"cut euro sign", "abcdefghijkl\xe2\x82\xac\n", ReadStatus::ok, "abcdefghijkl", '\n'},
    // characters that end exactly at the limit stay
    {"whole a-grave at limit", "camera\xc3\xa0\xc3\xa0\xc3\xa0\xc3\xa0\xc3\xa0\n", ReadStatus::ok,
     "camera\xc3\xa0\xc3\xa0\xc3\xa0\xc3\xa0", '\n'},
    // single-byte text that is not UTF-8 is cut at 14 bytes
    {"latin-1", "abcdefghijklmn\xe8\xe8\n", ReadStatus::ok, "abcdefghijklmn", '\n'},
    {"nothing", " \n ", ReadStatus::ended, "", -1},
};

TEST(ReadWord, ReadsAndCutsAsTheTableSays) {
    for (const std::size_t chunk : CHUNKS) {
        for (const WordCase& c : WORD_CASES) {
            SCOPED_TRACE(std::string(c.note) + ", chunk " + std::to_string(chunk));
            script_input(c.input, chunk);
            char word[15] = "untouched";
            EXPECT_EQ(read_word(word, sizeof word), c.status);
            EXPECT_EQ(std::string(word), c.word);
            expect_next_byte(c.next);
        }
    }
}

TEST(ReadSecretInt, HidesTheTypingOnlyOfTheReadsThatWait) {
    script_input("1\n2 3\n", 2); // a read hands out "1\n", then "2 ", then "3\n"
    EXPECT_EQ(read_int().value, 1);
    EXPECT_EQ(scripted_hidden_reads(), 0);
    EXPECT_EQ(read_secret_int().value, 2); // had to read: hidden
    EXPECT_EQ(scripted_hidden_reads(), 1);
    EXPECT_EQ(read_int().value, 3); // the next plain read is not hidden
    EXPECT_EQ(scripted_hidden_reads(), 1);
}

struct CharCase {
    const char* note;
    std::string input;
    std::string taken; // what read_char gives, one call per byte, until the end of input
};

const std::vector<CharCase> CHAR_CASES = {
    // white space is taken, not skipped
    {"white space", "\n \t", "\n \t"},
    // NUL is a byte like any other, not the end
    {"NUL", std::string("a\0b", 3), std::string("a\0b", 3)},
    // a line end written on Windows is one line feed, also when split across two reads
    {"CR LF", "x\r\ny\r\n", "x\ny\n"},
    // a carriage return anywhere else stays one
    {"lone CR", "\rx\r", "\rx\r"},
    {"CR before CR LF", "\r\r\n", "\r\n"},
    {"LF CR", "\n\r", "\n\r"},
};

TEST(ReadChar, TakesEveryByteAndReadsCrLfAsALineFeed) {
    for (const std::size_t chunk : CHUNKS) {
        for (const CharCase& c : CHAR_CASES) {
            SCOPED_TRACE(std::string(c.note) + ", chunk " + std::to_string(chunk));
            script_input(c.input, chunk);
            std::string taken;
            for (CharRead got = read_char(); got.status == ReadStatus::ok; got = read_char()) {
                taken += got.value;
            }
            EXPECT_EQ(taken, c.taken);
            EXPECT_TRUE(input_has_ended());
        }
    }
}

TEST(ReadChar, ANumberOnACrLfLineLeavesOneLineFeed) {
    script_input("12\r\nk");
    EXPECT_EQ(read_int().value, 12);
    expect_next_byte('\n');
    expect_next_byte('k');
}

TEST(Output, PendingOutputIsWrittenBeforeWaitingAndNotBeforeABufferedAnswer) {
    script_input("1\n2\n", 2); // the second answer arrives in a read of its own
    write_text("first prompt");
    EXPECT_EQ(scripted_write_calls(), 0);
    EXPECT_EQ(read_int().value, 1); // had to read: the prompt went out first
    EXPECT_EQ(scripted_output(), "first prompt");
    write_text(" second prompt");
    EXPECT_EQ(read_int().value, 2); // had to read again
    EXPECT_EQ(scripted_output(), "first prompt second prompt");

    script_input("1\n2\n");
    write_text("a");
    EXPECT_EQ(read_int().value, 1);
    write_text("b");
    EXPECT_EQ(read_int().value, 2); // answered from the buffer: nothing written yet
    EXPECT_EQ(scripted_write_calls(), 1);
    flush_output();
    EXPECT_EQ(scripted_output(), "ab");
}

TEST(Output, LargeOutputGoesInFewBigWrites) {
    script_input("");
    const std::string line(100, 'x');
    for (int i = 0; i < 10000; ++i) { // a million bytes
        write_text(line);
    }
    flush_output();
    EXPECT_EQ(scripted_output().size(), 1000000U);
    EXPECT_LE(scripted_write_calls(), 1000000 / 16384 + 1);
}

struct IntFormatCase {
    std::int64_t value;
    int width;
    const char* text;
};

TEST(WriteInt, FormatsLikeDecimalFieldsOfAWidth) {
    const IntFormatCase cases[] = {
        {0, 0, "0"},                       // zero
        {5, 3, "  5"},                     // padded on the left
        {0, 3, "  0"},                     // zero in a field
        {7, 4, "   7"},                    // one column more than three
        {999, 3, "999"},                   // fills its field
        {-1, 3, " -1"},                    // negative in a field
        {1234, 3, "1234"},                 // wider than its field: whole
        {-5, 4, "  -5"},                   // the sign counts in the width
        {-25769796000, 0, "-25769796000"}, // beyond int32
        {std::numeric_limits<std::int64_t>::min(), 0, "-9223372036854775808"}, // no overflow
    };
    for (const IntFormatCase& c : cases) {
        script_input("");
        write_int(c.value, c.width);
        flush_output();
        EXPECT_EQ(scripted_output(), c.text);
    }
}

TEST(PrintRule, SeventyNineDashesAlone) {
    script_input("");
    print_rule();
    flush_output();
    EXPECT_EQ(scripted_output(), std::string(79, '-'));
}

} // namespace
