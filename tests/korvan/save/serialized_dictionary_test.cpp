// A dictionary written as two lists and rebuilt from them.
#include "korvan/save/serialized_dictionary.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/io/json.h"

using Korvan::Save::SerializedDictionary;

// Checks that a dictionary survives the trip through its two parallel lists, keys and values,
// whether the JSON conversion or the two serialize callbacks do the copying. Pairs keep their
// insertion order in both lists, and lists that cannot be paired one to one must throw on loading.
TEST(SerializedDictionary, RoundTripsThroughJsonInInsertionOrder) {
    SerializedDictionary<std::string, int> speeds;
    speeds.Set("truck", 4);
    speeds.Set("bus", 6);
    speeds.Set("car", 10);
    speeds.Set("bus", 7);  // replaced in place, keeps its position

    Platform::Json json = speeds;
    EXPECT_EQ(json.dump(), R"({"keys":["truck","bus","car"],"values":[4,7,10]})");

    auto back = json.get<SerializedDictionary<std::string, int>>();
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back["truck"], 4);
    EXPECT_EQ(back["bus"], 7);
    EXPECT_EQ(back["car"], 10);
    EXPECT_EQ(Platform::Json(back), json);
}

TEST(SerializedDictionary, RefusesListsThatDoNotPair) {
    // In order: a repeated key, a key without a value, a value without a key. Each text is valid
    // JSON, so the throw has to come from the conversion, not from the parser.
    const char* cases[] = {
        R"({"keys":["car","car"],"values":[1,2]})",
        R"({"keys":["car","bus"],"values":[1]})",
        R"({"keys":["car"],"values":[1,2]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        auto json = Platform::ParseJson(text);
        ASSERT_TRUE(json);
        EXPECT_THROW((json->get<SerializedDictionary<std::string, int>>()), std::invalid_argument);
    }
}

TEST(SerializedDictionary, CallbacksCopyThePairsToTheListsAndBack) {
    SerializedDictionary<int, std::string> names;
    names.Set(2, "two");
    names.Set(1, "one");
    names.OnBeforeSerialize();
    EXPECT_EQ(names.keys, (std::vector<int>{2, 1}));
    EXPECT_EQ(names.values, (std::vector<std::string>{"two", "one"}));

    // The callback replaces the old pairs instead of merging: after it only 5 is left.
    names.keys = {5};
    names.values = {"five"};
    names.OnAfterDeserialize();
    EXPECT_EQ(names.size(), 1u);
    EXPECT_EQ(names[5], "five");
    EXPECT_FALSE(names.ContainsKey(2));
}
