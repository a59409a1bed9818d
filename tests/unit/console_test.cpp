// The console reader and writer on tricky input, fed whole and a byte at a time.
#include "console/console.h"
#include "console/writer.h"
#include "menu/menu.h"
#include "plain_dialogue.h"
#include "plain_text.h"
#include "scripted_console.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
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
    // nine digits after a sign, the most that cannot overflow, and ten that hold a small value
    {"minus nine digits", "-999999999 ", ReadStatus::ok, -999999999, ' '},
    {"plus ten digits", "+0000000012;", ReadStatus::ok, 12, ';'},
    // digits then letters: the number is read, the letters wait
    {"number then letters", "12abc", ReadStatus::ok, 12, 'a'},
    // the bytes just outside 0..9 end a number like any other: "0:" at the menu is choice 0
    {"number then the byte after 9", "0:", ReadStatus::ok, 0, ':'},
    {"number then the byte before 0", "12/3", ReadStatus::ok, 12, '/'},
    // the same bytes alone and right after a sign are no number: neither is a digit
    {"the byte before 0 alone", "/\nz", ReadStatus::not_a_number, 0, 'z'},
    {"the byte after 9 alone", ":\nz", ReadStatus::not_a_number, 0, 'z'},
    {"plus then the byte before 0", "+/\nz", ReadStatus::not_a_number, 0, 'z'},
    {"minus then the byte after 9", "-:\nz", ReadStatus::not_a_number, 0, 'z'},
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

// The quick path for a number ended inside the buffer and the slow one for the rest, on the
// same table: each input whole and split at every byte.
TEST(ReadInt, ReadsAndRefusesAsTheTableSays) {
    for (const IntCase& c : INT_CASES) {
        for (std::size_t chunk = 1; chunk <= c.input.size() + 1; ++chunk) {
            SCOPED_TRACE(std::string(c.note) + ", chunk " + std::to_string(chunk));
            start_run(c.input, chunk);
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
    start_run(std::string(1000000, '0') + "5\n", 4096);
    const IntRead got = read_int();
    ASSERT_EQ(got.status, ReadStatus::ok);
    EXPECT_EQ(got.value, 5);
}

TEST(ReadInt, TheEndIsRememberedOnlyOnceAReadMeetsIt) {
    start_run("3");
    EXPECT_EQ(read_int().value, 3);
    EXPECT_FALSE(input_has_ended());
    EXPECT_EQ(read_int().status, ReadStatus::ended);
    EXPECT_TRUE(input_has_ended());
}

// The room name's limit in characters, which the word tables are written for.
constexpr std::size_t ROOM = 14;

// text, count times over.
std::string times(const std::string& text, int count) {
    std::string all;
    for (int n = 0; n < count; ++n) {
        all += text;
    }
    return all;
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
    // a longer word keeps 14 characters and the rest of it is dropped, not left for the next
    // read
    {"too long", "abcdefghijklmnopqrstuvwxyz 9", ReadStatus::ok, "abcdefghijklmn", ' '},
    // a character of two, three or four bytes counts as one: 14 characters stay whole
    {"a-grave as the 14th", "abcdefghijklm\xc3\xa0 ", ReadStatus::ok, "abcdefghijklm\xc3\xa0", ' '},
    {"euro sign as the 14th", "abcdefghijklm\xe2\x82\xac\n", ReadStatus::ok,
     "abcdefghijklm\xe2\x82\xac", '\n'},
    {"emoji as the 14th", "abcdefghijklm\xf0\x9f\x98\x80\n", ReadStatus::ok,
     "abcdefghijklm\xf0\x9f\x98\x80", '\n'},
    // sixteen e-graves keep fourteen, and a 15th character of any length is dropped whole
    {"sixteen e-graves", times("\xc3\xa8", 16) + " ", ReadStatus::ok, times("\xc3\xa8", 14), ' '},
    {"euro sign as the 15th", "abcdefghijklmn\xe2\x82\xac ", ReadStatus::ok, "abcdefghijklmn", ' '},
    // a UTF-8 lead byte that begins the 15th character: Latin-1 text is cut at 14 bytes
    {"latin-1", "abcdefghijklmn\xe8\xe8\n", ReadStatus::ok, "abcdefghijklmn", '\n'},
    // a continuation byte with no lead before it counts as a character of its own
    {"stray continuation", "abcdefghijklm\x80\x80\x80 ", ReadStatus::ok, "abcdefghijklm\x80", ' '},
    {"whole u-grave then stray continuation", "abcdefghijkl\xc3\xb9\x80\x80 ", ReadStatus::ok,
     "abcdefghijkl\xc3\xb9\x80", ' '},
    // a lead byte with no continuation after it is one character
    {"lone lead byte", "abcdefghijklm\xc3zz ", ReadStatus::ok, "abcdefghijklm\xc3", ' '},
    // a lead byte with fewer continuation bytes than it takes, then a letter: two characters
    {"short sequence", "abcdefghijkl\xe2\x82zz ", ReadStatus::ok, "abcdefghijkl\xe2\x82z", ' '},
    // nothing but continuation bytes: each one a character
    {"only continuation bytes", std::string(20, '\x80') + "\n", ReadStatus::ok,
     std::string(14, '\x80'), '\n'},
    // a three-byte character among the 14, then two letters
    {"euro sign then letters", "abcdefghijk\xe2\x82\xaczz ", ReadStatus::ok,
     "abcdefghijk\xe2\x82\xaczz", ' '},
    // the lowest three-byte lead, 0xE0
    {"E0 character as the 13th", "abcdefghijkl\xe0\xa4\x85 ", ReadStatus::ok,
     "abcdefghijkl\xe0\xa4\x85", ' '},
    // a stray continuation byte after a whole three-byte character is a character of its own
    {"stray continuation after euro sign", "abcdefghijk\xe2\x82\xac\x80zz ", ReadStatus::ok,
     "abcdefghijk\xe2\x82\xac\x80z", ' '},
    {"stray continuation after ASCII", "abcdefghijklmn\x80 ", ReadStatus::ok, "abcdefghijklmn",
     ' '},
    {"five continuation bytes at the cut", "abcdefghij\x80\x80\x80\x80\x80 ", ReadStatus::ok,
     "abcdefghij\x80\x80\x80\x80", ' '},
    // a byte that begins no UTF-8 character (C0 and C1 would be overlong, F5 to FF lie past
    // U+10FFFF) is a character of its own: as the 14th it stays, and the cut drops what follows
    {"C0 as the 14th byte", "abcdefghijklm\xc0\x80 ", ReadStatus::ok, "abcdefghijklm\xc0", ' '},
    {"C1 as the 14th byte", "abcdefghijklm\xc1\x80 ", ReadStatus::ok, "abcdefghijklm\xc1", ' '},
    {"F5 as the 14th byte", "abcdefghijklm\xf5\x80 ", ReadStatus::ok, "abcdefghijklm\xf5", ' '},
    {"FF as the 14th byte", "abcdefghijklm\xff\x80 ", ReadStatus::ok, "abcdefghijklm\xff", ' '},
    // NUL is a byte of the word, not its end nor the end of input, also as its first byte
    {"NUL inside", std::string("ab\0cd e", 7), ReadStatus::ok, std::string("ab\0cd", 5), ' '},
    {"NUL first", std::string("\0ab c", 5), ReadStatus::ok, std::string("\0ab", 3), ' '},
    {"nothing", " \n ", ReadStatus::ended, "", -1},
};

TEST(ReadWord, ReadsAndCutsAsTheTableSays) {
    for (const std::size_t chunk : CHUNKS) {
        for (const WordCase& c : WORD_CASES) {
            SCOPED_TRACE(std::string(c.note) + ", chunk " + std::to_string(chunk));
            start_run(c.input, chunk);
            char word[ROOM * 4 + 1] = "untouched";
            EXPECT_EQ(read_word(word, sizeof word, ROOM), c.status);
            // the word and its terminating zero, NUL bytes inside it included
            EXPECT_EQ(std::string(word, c.word.size() + 1), c.word + '\0');
            expect_next_byte(c.next);
        }
    }
}

// Characters of each UTF-8 length, their continuation bytes with the low bit set and clear.
const std::string CHARACTERS[] = {
    "\xc3\xb9",         // u-grave
    "\xc3\xa0",         // a-grave
    "\xe2\x82\xac",     // euro sign
    "\xe2\x80\x9c",     // left double quotation mark
    "\xf0\x9f\x98\x80", // grinning face
    "\xf0\x9d\x84\x9e", // G clef
};

TEST(ReadWord, KeepsACharacterThatFitsAndDropsOneThatCrossesTheLimit) {
    for (const std::size_t chunk : CHUNKS) {
        for (const std::string& character : CHARACTERS) {
            // from ending well before the limit to starting right at it
            for (std::size_t start = ROOM - character.size() - 2; start <= ROOM; ++start) {
                SCOPED_TRACE(std::to_string(character.size()) + "-byte character at byte " +
                             std::to_string(start) + ", chunk " + std::to_string(chunk));
                start_run(std::string(start, 'a') + character + "zzzzzz 9", chunk);
                const bool fits = start + character.size() <= ROOM;
                const std::string expected =
                    fits ? std::string(start, 'a') + character +
                               std::string(ROOM - start - character.size(), 'z')
                         : std::string(start, 'a');
                char word[ROOM + 1]; // ROOM bytes, which bind before the characters do
                EXPECT_EQ(read_word(word, sizeof word, sizeof word), ReadStatus::ok);
                EXPECT_EQ(std::string(word), expected);
                expect_next_byte(' ');
            }
        }
    }
}

TEST(ReadSecretInt, WritesItsPromptOnceAndHidesOnlyTheReadsThatWait) {
    start_run("1 2\n3\n", 4); // a read hands out "1 2\n", then "3\n"
    print_text("menu>");
    EXPECT_EQ(read_int().value, 1);
    EXPECT_EQ(read_secret_int(" first>").value, 2); // answered from the buffer: no wait
    EXPECT_EQ(scripted_hidden_reads(), 0);
    print_text(" between");
    EXPECT_EQ(read_secret_int(" second>").value, 3); // had to wait: hidden
    EXPECT_EQ(scripted_hidden_reads(), 1);
    EXPECT_EQ(read_int().status, ReadStatus::ended); // the next plain read is not hidden
    EXPECT_EQ(scripted_hidden_reads(), 1);
    flush_output();
    EXPECT_EQ(scripted_output(), "menu> first> between second>");
}

// The password 96385 between answers with none of its digits, in reads of every size: once
// the number has been taken, no digit of it is left anywhere in the input buffer, while what
// follows it on the line still answers the next read.
TEST(ReadSecretInt, WipesTheTypedPasswordFromTheInputBuffer) {
    const struct {
        const char* note;
        std::string input;
        ReadStatus status;
    } cases[] = {
        {"right after the choice", "2 96385 7\n", ReadStatus::ok},
        {"on a line of its own", "2\n96385\n7\n", ReadStatus::ok},
        {"refused, the rest of its line dropped", "2\nx96385 00\n7\n", ReadStatus::not_a_number},
    };
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{4}, CHUNKS[0]}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.note) + ", chunk " + std::to_string(chunk));
            start_run(c.input, chunk);
            EXPECT_EQ(read_int().value, 2);
            EXPECT_EQ(read_secret_int(">").status, c.status);
            EXPECT_EQ(scripted_read_buffers().find_first_of("96385"), std::string::npos)
                << "left in the buffer: " << scripted_read_buffers();
            EXPECT_EQ(read_int().value, 7);
        }
    }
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
            start_run(c.input, chunk);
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
    start_run("12\r\nk");
    EXPECT_EQ(read_int().value, 12);
    expect_next_byte('\n');
    expect_next_byte('k');
}

// A read that fails ends the input like its end, and the run says so and fails; the end
// itself is no failure.
TEST(FinishConsole, TellsAReadErrorAndNotTheEnd) {
    start_run("5\n");
    EXPECT_EQ(read_int().value, 5);
    EXPECT_EQ(read_int().status, ReadStatus::ended);
    print_text("closing");
    EXPECT_EQ(finish_console(), 0);
    EXPECT_EQ(scripted_output(), "closing");
    EXPECT_EQ(scripted_errors(), "");

    start_run("5\n");
    script_input_error(EISDIR);
    EXPECT_EQ(read_int().value, 5);
    EXPECT_EQ(read_int().status, ReadStatus::ended);
    EXPECT_TRUE(input_has_ended());
    print_text("closing");
    EXPECT_EQ(finish_console(), 1);
    EXPECT_EQ(scripted_output(), "closing"); // written before the error is told
    EXPECT_EQ(scripted_errors(), printf_text(plain::READ_ERROR, std::strerror(EISDIR)));
}

// A terminal that hangs up at a password: the read fails first, then every write. The line on
// standard error tells the read's failure, which came first, not the write's.
TEST(FinishConsoleDeathTest, AHangUpIsToldAsTheReadErrorThatCameFirst) {
    EXPECT_EXIT(
        {
            start_run("2\n");
            script_hang_up(EIO);
            (void)run_main_menu();
        },
        testing::ExitedWithCode(1), "^" + printf_text(plain::READ_ERROR, std::strerror(EIO)) + "$");
}

TEST(Output, PendingOutputIsWrittenBeforeWaitingAndNotBeforeABufferedAnswer) {
    start_run("1\n2\n", 2); // the second answer arrives in a read of its own
    print_text("first prompt");
    EXPECT_EQ(scripted_write_calls(), 0);
    EXPECT_EQ(read_int().value, 1); // had to read: the prompt went out first
    EXPECT_EQ(scripted_output(), "first prompt");
    print_text(" second prompt");
    EXPECT_EQ(read_int().value, 2); // had to read again
    EXPECT_EQ(scripted_output(), "first prompt second prompt");

    start_run("1\n2\n");
    print_text("a");
    EXPECT_EQ(read_int().value, 1);
    print_text("b");
    EXPECT_EQ(read_int().value, 2); // answered from the buffer: nothing written yet
    EXPECT_EQ(scripted_write_calls(), 1);
    flush_output();
    EXPECT_EQ(scripted_output(), "ab");
}

TEST(Output, LargeOutputGoesInFewBigWrites) {
    start_run("");
    const std::string line(100, 'x');
    for (int i = 0; i < 10000; ++i) { // a million bytes
        print_text(line);
    }
    flush_output();
    EXPECT_EQ(scripted_output().size(), 1000000U);
    EXPECT_LE(scripted_write_calls(), 1000000 / 16384 + 1);
}

// 0 and every power of ten up to 10^18 with its neighbour below (9, 10, 99, 100, ...), the
// int64 limits, and all of them negated: where the count of digits or a table lookup changes.
std::vector<std::int64_t> boundary_numbers() {
    std::vector<std::int64_t> numbers = {0, std::numeric_limits<std::int64_t>::max(),
                                         std::numeric_limits<std::int64_t>::min()};
    for (std::int64_t power = 10; power <= 1000000000000000000; power *= 10) {
        numbers.push_back(power - 1);
        numbers.push_back(power);
        numbers.push_back(power + 1);
        if (power > std::numeric_limits<std::int64_t>::max() / 10) {
            break;
        }
    }
    const std::size_t positives = numbers.size();
    for (std::size_t i = 0; i < positives; ++i) {
        if (numbers[i] != std::numeric_limits<std::int64_t>::min()) {
            numbers.push_back(-numbers[i]);
        }
    }
    return numbers;
}

constexpr std::string_view UNPADDED = "%d";
constexpr std::string_view THREE_COLUMNS = "%3d";
constexpr std::string_view FOUR_COLUMNS = "%4d";
constexpr std::string_view WIDEST_COLUMNS = "%20d";
constexpr std::string_view BETWEEN_TEXTS = "<%d|%4d>";

// A number through each of the placeholders, as printf writes it, one step after another.
struct NumberFormat {
    const char* printf_format; // for two values in BETWEEN_TEXTS
    void (*write)(std::int64_t value);
};
const NumberFormat NUMBER_FORMATS[] = {
    {"%lld", [](std::int64_t value) { print<UNPADDED>(value); }},
    {"%3lld", [](std::int64_t value) { print<THREE_COLUMNS>(value); }},
    {"%4lld", [](std::int64_t value) { print<FOUR_COLUMNS>(value); }},
    {"%20lld", [](std::int64_t value) { print<WIDEST_COLUMNS>(value); }},
    // two numbers in one step, between literal parts
    {"<%lld|%4lld>", [](std::int64_t value) { print<BETWEEN_TEXTS>(value, value); }},
};

std::string printf_number(const NumberFormat& format, std::int64_t value) {
    const auto number = static_cast<long long>(value);
    return std::strchr(format.printf_format, '|') == nullptr
               ? printf_text(format.printf_format, number)
               : printf_text(format.printf_format, number, number);
}

TEST(WriteNumber, EveryBoundaryNumberAsPrintfWritesItInEachPlaceholder) {
    for (const NumberFormat& format : NUMBER_FORMATS) {
        SCOPED_TRACE(format.printf_format);
        start_run("");
        std::string expected;
        for (const std::int64_t value : boundary_numbers()) {
            format.write(value);
            expected += printf_number(format, value);
        }
        flush_output();
        EXPECT_TRUE(same_output(scripted_output(), expected));
    }
}

// Every number up to 2000 either way, where the table of small numbers ends, and the 32-bit
// limits, one after the other in each placeholder.
TEST(WriteNumber, SmallNumbersAndTheInt32LimitsAsPrintfWritesThem) {
    std::vector<std::int64_t> numbers;
    for (std::int64_t number = -2000; number <= 2000; ++number) {
        numbers.push_back(number);
    }
    for (const std::int64_t limit :
         {std::int64_t{INT32_MIN_VALUE}, std::int64_t{INT32_MAX_VALUE}}) {
        numbers.push_back(limit);
    }
    for (const NumberFormat& format : NUMBER_FORMATS) {
        SCOPED_TRACE(format.printf_format);
        start_run("");
        std::string expected;
        for (const std::int64_t value : numbers) {
            format.write(value);
            expected += printf_number(format, value);
        }
        flush_output();
        EXPECT_TRUE(same_output(scripted_output(), expected));
    }
}

constexpr std::string_view EIGHT_BYTES = "abcdefgh";
constexpr std::string_view ONE_CHAR = "%c";
constexpr std::string_view A_TEXT = "[%s]";
constexpr char FULL_FIELD[6] = {'s', 'e', 'i', 'x', 'x', 'x'}; // fills its array: no zero
constexpr char SHORT_FIELD[6] = "due";

// Each step at every fill level of the output buffer from a few bytes short of full to full:
// what reaches standard output is exactly the bytes before and the bytes written, also where a
// step has to flush first or a text goes past the buffer whole.
TEST(Output, EveryStepLeavesExactlyItsBytesAtTheEdgeOfTheBuffer) {
    const struct {
        const char* note;
        void (*write)();
        std::string bytes;
    } steps[] = {
        {"short text", [] { print<EIGHT_BYTES>(); }, "abcdefgh"},
        {"char", [] { print<ONE_CHAR>('z'); }, "z"},
        {"widest int64", [] { print<UNPADDED>(std::numeric_limits<std::int64_t>::min()); },
         "-9223372036854775808"},
        {"widest field", [] { print<WIDEST_COLUMNS>(7); }, std::string(19, ' ') + "7"},
        {"narrow field", [] { print<THREE_COLUMNS>(42); }, " 42"},
        {"small number", [] { print<UNPADDED>(999); }, "999"},
        {"small negative", [] { print<UNPADDED>(-999); }, "-999"},
        {"text filling its array", [] { print<A_TEXT>(FULL_FIELD); }, "[seixx]"},
        {"text ended by its zero", [] { print<A_TEXT>(SHORT_FIELD); }, "[due]"},
        {"text known when the program runs", [] { print_text("run time"); }, "run time"},
        {"text as large as the buffer", [] { print_text(std::string(OUTPUT_BUFFER_SIZE, 'B')); },
         std::string(OUTPUT_BUFFER_SIZE, 'B')},
    };
    for (std::size_t short_of_full = 0; short_of_full <= INT64_SPACE + 2; ++short_of_full) {
        // bytes that differ from one position to the next, so that a shifted copy shows
        std::string before(OUTPUT_BUFFER_SIZE - short_of_full, ' ');
        for (std::size_t i = 0; i < before.size(); ++i) {
            before[i] = static_cast<char>('a' + i % 23);
        }
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(step.note) + ", " + std::to_string(short_of_full) +
                         " bytes short of full");
            start_run("");
            print_text(before);
            step.write();
            step.write(); // the second from wherever the first left the buffer
            flush_output();
            EXPECT_TRUE(same_output(scripted_output(), before + step.bytes + step.bytes));
        }
    }
    start_run(""); // more than a buffer in one text, after a few pending bytes
    const std::string large(OUTPUT_BUFFER_SIZE + 3, 'L');
    print_text("xy");
    print_text(large);
    flush_output();
    EXPECT_TRUE(same_output(scripted_output(), "xy" + large));
}

constexpr std::string_view QUESTION = "<%d?%c>";

// A prepared text gives the bytes that the same format writes with the same values, with its
// open values given when it is written, at every fill level near the buffer's end.
TEST(Output, APreparedTextIsItsFormatWritten) {
    const auto asked = prepare<QUESTION>(OPEN, 'x');
    const auto closed = prepare<QUESTION>(-12345, 'y');
    for (std::size_t short_of_full = 0; short_of_full <= 16; ++short_of_full) {
        SCOPED_TRACE(std::to_string(short_of_full) + " bytes short of full");
        start_run("");
        const std::string before(OUTPUT_BUFFER_SIZE - short_of_full, '.');
        print_text(before);
        print_prepared(asked, std::int64_t{-9223372036854775807} - 1);
        print_prepared(closed);
        print_prepared(asked, 7);
        flush_output();
        EXPECT_TRUE(
            same_output(scripted_output(), before + "<-9223372036854775808?x><-12345?y><7?x>"));
    }
}

// A step that writes past the space it reserved stops the program, in a build with assertions
// (the sanitizer builds): here four bytes reserved and six written.
TEST(OutputDeathTest, AStepPastItsSpaceStopsTheProgram) {
#ifdef NDEBUG
    GTEST_SKIP() << "a build without assertions";
#else
    start_run("");
    EXPECT_DEATH(
        {
            char* const at = writer_detail::reserve_output(4);
            writer_detail::commit_output(at + 6);
        },
        "past the space that it reserved");
#endif
}

TEST(PrintRule, SeventyNineDashesAlone) {
    start_run("");
    print_rule();
    flush_output();
    EXPECT_EQ(scripted_output(), std::string(79, '-'));
}

} // namespace
