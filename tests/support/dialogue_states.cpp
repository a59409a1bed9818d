// The states, probes, prompts and last bytes that the state tests and the seeds pair.
#include "dialogue_states.h"

#include "roomlist/roomlist.h"

namespace {

// Joins count copies of line with nothing between them, so a dialogue line must bring its own line
// feed; the emoji room name relies on this to stay one word. A count of 0 or less gives an empty
// string.
std::string lines_of(const std::string& line, int count) {
    std::string lines;
    for (int n = 0; n < count; ++n) {
        lines += line;
    }
    return lines;
}

} // namespace

// Each list closes with 0 and two line feeds: the first ends the line of the 0, the second is the
// key after the report. The amounts depend on the catalogue's starting stocks: a negative quantity
// adds to the stock, so -2147483570 brings 10009 to 2147483647 only from 77.
std::vector<NamedInput> changed_states(std::int32_t password) {
    const std::string old = std::to_string(password);
    // Lines of quantity 0 fill slots without moving a stock. For the refusal past full, 10002 must
    // still have 1 left after MAX_LIST_LINES draws, because add_line checks the stock before the
    // slots.
    return {
        {"at the start", ""},
        {"password changed to 0", "3\n" + old + "\n0\n"},
        {"password changed to a negative one", "3\n" + old + "\n-7\n"},
        {"password changed to the int32 maximum", "3\n" + old + "\n2147483647\n"},
        {"password changed to the int32 minimum", "3\n" + old + "\n-2147483648\n"},
        {"password changed and changed back", "3\n" + old + "\n5\n3\n5\n" + old + "\n"},
        {"maintenance opened", "2\n" + old + "\n"},
        {"a stock drawn to 0", "1\nA\n30006 1\n0\n\n"},
        {"a stock drawn to 0 and raised", "1\nA\n30006 1\n0\n\n1\nB\n30006 -4\n0\n\n"},
        {"a stock raised past 999", "1\nA\n10009 -995\n0\n\n"},
        {"a stock at the int32 maximum", "1\nA\n10009 -2147483570\n0\n\n"},
        {"a full list", "1\nA\n" + lines_of("10001 0\n", MAX_LIST_LINES) + "0\n\n"},
        {"a list refused past full",
         "1\nA\n" + lines_of("10002 1\n", MAX_LIST_LINES + 1) + "0\n\n"},
    };
}

// The text does not depend on the state before it, so one probe can take different paths: old
// opens maintenance only while the first password is in force, and 2147483647 of 10009 is above
// the stock unless the stock was raised that far.
std::vector<NamedInput> probes(std::int32_t password) {
    const std::string old = std::to_string(password);
    // After the final 0 two characters are read, and the menu gets the rest: with "0 x y" they are
    // the blank and x, and y is refused as a choice.
    return {
        {"menu choices out of range", "9\n-1\n4\n2147483648\n"},
        {"menu answers that are no number", "x\n+\n- 1\n"},
        {"maintenance with the first password", "2\n" + old + "\n"},
        {"maintenance with 0, -7 and the int32 limits",
         "2\n0\n2\n-7\n2\n2147483647\n2\n-2147483648\n"},
        {"maintenance answered with no number", "2\nx\n"},
        {"a change from the first password to 0", "3\n" + old + "\n0\n"},
        {"a change from 0 and from -7", "3\n0\n1\n3\n-7\n1\n"},
        {"a change with no number", "3\nx\n3\n" + old + "\nx\n"},
        // '/' and ':' lie right below and above the digits: no answer that takes a number
        // takes them, alone or after a sign
        {"the bytes beside the digits at the menu", "/\n:\n+/\n-:\n"},
        {"the bytes beside the digits at each password",
         "2\n/\n2\n-:\n3\n:\n3\n+/\n3\n" + old + "\n/\n3\n" + old + "\n-:\n"},
        {"the bytes beside the digits at a code and a quantity",
         "1\nB\n/\n:\n+:\n-/\n10001 /\n10001 :\n10001 +/\n10001 -:\n0\n\n"},
        {"changes to the same password", "3\n0\n0\n3\n-7\n-7\n3\n" + old + "\n" + old + "\n"},
        {"unknown, negative and no codes", "1\nB\n12345\n-5\nx\n0\n\n"},
        {"quantities above the stock and no number", "1\nB\n30006 2\n30006 x\n10009 99999\n0\n\n"},
        {"quantities that leave the stock out of range",
         "1\nB\n30006 -2147483648\n10009 -2147483647\n10009 2147483647\n0\n\n"},
        {"a whole stock taken, then one more", "1\nB\n30006 1\n30006 1\n0\n\n"},
        {"room names as long as can be: in letters, with a two-byte last one, in emoji",
         "1\n" + std::string(ROOM_NAME_MAX, 'n') + "\n0\n\n1\n" +
             std::string(ROOM_NAME_MAX - 1, 'n') + "\xC3\xA0\n0\n\n1\n" +
             lines_of("\xF0\x9F\x98\x80", ROOM_NAME_MAX + 1) + "\n0\n\n"},
        {"a report of the widest figures",
         "1\nB\n40009 -2147483000\n40010 -2147483000\n20003 -2147483000\n0\n\n"},
        {"a line past a full list", "1\nB\n" + lines_of("40010 0\n", MAX_LIST_LINES + 1) + "0\n\n"},
        {"a listing shown again after its stock moved",
         "1\nB\n10001 1\n40010 8\n0\n\n1\nC\n10001 -1\n30006 -1000\n40010 -1\n0\n\n1\nD\n0\n\n"},
        {"a number after the final 0", "1\nB\n0 5\n"},
        {"a word after the final 0", "1\nB\n10001 1\n0 x y\n\n"},
        {"a tab after the final 0", "1\nB\n0\t\n\n"},
        {"a carriage return after the final 0", "1\nB\n0\r\n\n"},
        {"a line of text as the key", "1\nB\n0\nabc\n"},
    };
}

// The blank after 10001 ends the code. Without it, a digit added next, such as 7, would make the
// code 100017 instead of answering the quantity.
std::vector<NamedInput> prompts(std::int32_t password) {
    const std::string old = std::to_string(password);
    return {
        {"the menu", ""},
        {"the maintenance password", "2\n"},
        {"the old password", "3\n"},
        {"the new password", "3\n" + old + "\n"},
        {"the room name", "1\n"},
        {"the code", "1\nB\n"},
        {"the quantity", "1\nB\n10001 "},
        {"the key", "1\nB\n10001 1\n0\n"},
    };
}

// None ends in a line feed, so the input stops right at the answer. The zero byte needs the count
// and character constructor, since a "\0" literal would convert to an empty string.
std::vector<NamedInput> last_bytes() {
    return {
        {"a minus", "-"},
        {"a plus", "+"},
        {"a letter", "x"},
        {"a digit", "7"},
        {"a part of a number", "-12"},
        {"a blank", " "},
        {"a carriage return", "\r"},
        {"a zero byte", std::string(1, '\0')},
        {"the first byte of a UTF-8 character", "\xC3"},
    };
}
