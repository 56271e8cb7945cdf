/*
 * Feeds PrintableText raw byte strings and compares the results with their display forms.
 * Well-formed text passes unchanged, while control bytes and malformed UTF-8 become \xNN, one
 * escape per byte.
 */
#include "platform/log/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PrintableText, KeepsTextAndEscapesControlsAndBrokenUtf8) {
    struct Case {
        std::string in, out;
    };
    // The NUL case passes its length, 10, because a std::string built from the bare literal would
    // end at the zero byte. C2 85 is well-formed UTF-8 but encodes a control character, so it is
    // escaped too.
    const Case cases[] = {
        {"plain text, 'quotes' and \\ backslashes", "plain text, 'quotes' and \\ backslashes"},
        {"Zo\xC3\xAB \xE2\x86\x92 \xF0\x9F\x9A\x97", "Zo\xC3\xAB \xE2\x86\x92 \xF0\x9F\x9A\x97"},
        {std::string("nul\0inside", 10), "nul\\x00inside"},
        {"line\nbreak\ttab\x1B[31m", "line\\x0Abreak\\x09tab\\x1B[31m"},
        {"\x7F del", "\\x7F del"},
        {"\xC2\x85 next line", "\\xC2\\x85 next line"},
        {"lone \xFF byte", "lone \\xFF byte"},
        {"cut \xE2\x86", "cut \\xE2\\x86"},
        {"overlong \xC0\xAF and \xE0\x80\xAF", "overlong \\xC0\\xAF and \\xE0\\x80\\xAF"},
        {"surrogate \xED\xA0\x80", "surrogate \\xED\\xA0\\x80"},
        {"past the end \xF4\x90\x80\x80", "past the end \\xF4\\x90\\x80\\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(Platform::PrintableText(c.in), c.out) << c.out;
}

}  // namespace
