/*
 * Checks that parsing gives either a value or an empty optional with a reason, and that dumped
 * text can be parsed again.
 */
#include "platform/io/json.h"

#include <gtest/gtest.h>

using Platform::DumpJson;
using Platform::Json;
using Platform::ParseJson;

TEST(Json, ParsesValidTextAndRejectsGarbageWithAReason) {
    auto parsed = ParseJson(R"({"currentFileIdx": 2, "keys": ["last_unlocked_level"]})");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ((*parsed)["currentFileIdx"], 2);
    EXPECT_EQ((*parsed)["keys"][0], "last_unlocked_level");

    for (const char* garbage : {"", "{", "{\"a\": }", "nul", "[1, 2,]", "\x01\x02"}) {
        std::string error;
        EXPECT_EQ(ParseJson(garbage, &error), std::nullopt) << garbage;
        EXPECT_FALSE(error.empty()) << garbage;
    }
    EXPECT_EQ(ParseJson("{oops"), std::nullopt);
}

TEST(Json, DumpSurvivesBrokenUtf8) {
    // The byte FF never occurs in valid UTF-8, so a strict serializer would refuse this string.
    // The dump must still produce parseable text.
    Json value = {{"name", std::string("bad \xFF byte")}};
    std::string text = DumpJson(value);
    EXPECT_NE(text.find("bad"), std::string::npos);
    EXPECT_TRUE(ParseJson(text).has_value());
    EXPECT_EQ(DumpJson(Json{{"a", 1}}), R"({"a":1})");
}
