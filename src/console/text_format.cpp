// Formatting a part of a message format, for texts put together once and written again.
#include "console/text_format.h"

#include "console/number_format.h"

#include <cassert>
#include <cstring>

// Writes literal parts first to last with the placeholders between them filled from values, and
// returns the bytes written, with no terminating zero. For "a %d b %s c" with first 1 and last 2,
// one value is taken and " b ", its text and " c" are written.
std::size_t format_part(char* to, std::size_t room, std::string_view format, std::size_t first,
                        std::size_t last, std::initializer_list<FormatValue> values) {
    assert(values.size() == last - first);
    char* at = to;
    const auto put = [&](const char* text, std::size_t size) {
        assert(static_cast<std::size_t>(at - to) + size <= room);
        std::memcpy(at, text, size);
        at += size;
    };
    // One walk along the format: literal parts before first are passed over.
    std::size_t from = 0;
    std::size_t n = 0;
    const FormatValue* value = values.begin();
    for (;;) {
        const std::size_t percent = format.find('%', from);
        const std::size_t literal_end = percent == std::string_view::npos ? format.size() : percent;
        if (n >= first) {
            put(format.data() + from, literal_end - from);
        }
        // Tested after the literal part is written, so part last is included but the placeholder
        // behind it is not; first equal to last gives one literal part and takes no value.
        if (n == last || percent == std::string_view::npos) {
            break;
        }
        const Placeholder conversion = placeholder_at(format, percent);
        if (n >= first) {
            if (conversion.kind == 'd') {
                char field[MAX_NUMBER_FIELD];
                const int size = format_int(field, value->number, conversion.width);
                put(field, static_cast<std::size_t>(size));
            } else {
                // A %c value also comes as text, of exactly one byte, so it shares the copy with
                // %s.
                assert(conversion.kind == 's' || value->text.size() == 1);
                put(value->text.data(), value->text.size());
            }
            ++value;
        }
        // The length counts the width digits: after "%3d" at 5 the walk resumes at 8.
        from = percent + conversion.length;
        ++n;
    }
    (void)room;
    return static_cast<std::size_t>(at - to);
}
