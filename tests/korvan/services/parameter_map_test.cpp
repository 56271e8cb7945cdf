// Parameter maps: key ids, the shared map reused between events, values and the text form.
#include "korvan/services/parameter_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "korvan/services/common_keys.h"

using Korvan::Services::CommonKeys;
using Korvan::Services::ParameterMap;
using Korvan::Services::ParameterMapKey;

namespace {

// Pins down how events carry typed values under typed keys. Each key takes its own id when
// constructed, and values are found by that id, never by the name. ParameterMap::New() empties and
// returns one shared map, so a reference kept from an earlier event shows the contents of the next
// one, while a map constructed directly is separate. The text form lists pairs in the order their
// keys were first set.
struct Prize {
    int coins;
};

TEST(ParameterMap, KeysFromOneNameGetTheirOwnIds) {
    const ParameterMapKey<int> first{"combo"};
    const ParameterMapKey<int> second{"combo"};
    EXPECT_NE(first.hash, second.hash);
    EXPECT_EQ(ParameterMap::GetKey(first.hash), "combo");
    EXPECT_EQ(ParameterMap::GetKey(second.hash), "combo");
    // An id that no key has taken resolves to an empty name instead of failing.
    EXPECT_EQ(ParameterMap::GetKey(second.hash + 1000), "");
    EXPECT_EQ(ParameterMap::GetKey(CommonKeys::EventName.hash), "event_name_common_key");
    EXPECT_EQ(ParameterMap::GetKey(CommonKeys::LevelNo.hash), "level_no_common_key");
    EXPECT_EQ(ParameterMap::GetKey(CommonKeys::LevelType.hash), "level_type_common_key");

    ParameterMap& map = ParameterMap::New().Set(first, 4);
    EXPECT_TRUE(map.Has(first));
    EXPECT_FALSE(map.Has(second));
    int value = -1;
    // A miss still writes to the output: -1 becomes the type's default 0, so a caller cannot keep
    // a fallback value in it.
    EXPECT_FALSE(map.TryGet(second, value));
    EXPECT_EQ(value, 0);
}

TEST(ParameterMap, SharedMapIsEmptiedAndReusedBetweenEvents) {
    ParameterMap& started = ParameterMap::New()
                                .Set(CommonKeys::EventName, "level_started_common")
                                .Set(CommonKeys::LevelNo, 3);
    // Has to be compared before the next New(), which empties the map that started refers to. Each
    // pair ends in a comma and a space, the last one too.
    EXPECT_EQ(started.ToString(),
              "Params: event_name_common_key:level_started_common, level_no_common_key:3, ");

    ParameterMap& next = ParameterMap::New();
    EXPECT_EQ(&next, &started);
    EXPECT_EQ(next.Count(), 0);
    EXPECT_EQ(next.ToString(), "Params: ");
    std::string name = "stale";
    EXPECT_FALSE(next.TryGet(CommonKeys::EventName, name));
    EXPECT_EQ(name, "");
    EXPECT_FALSE(next.Has(CommonKeys::LevelNo));

    // The slot that held the name now holds a number, and the other way round.
    next.Set(CommonKeys::LevelNo, 4).Set(CommonKeys::EventName, "level_failed_common");
    EXPECT_EQ(next.Get(CommonKeys::LevelNo), 4);
    EXPECT_EQ(next.Get(CommonKeys::EventName), "level_failed_common");
    EXPECT_EQ(next.ToString(),
              "Params: level_no_common_key:4, event_name_common_key:level_failed_common, ");
}

TEST(ParameterMap, SettingAKeyAgainReplacesTheValueInPlace) {
    ParameterMap& map = ParameterMap::New()
                            .Set(CommonKeys::LevelNo, 1)
                            .Set(CommonKeys::LevelType, "hard")
                            .Set(CommonKeys::LevelNo, 2);
    // Three Set calls leave two entries: the level number keeps its first place and changes from 1
    // to 2.
    EXPECT_EQ(map.Count(), 2);
    EXPECT_EQ(map.Get(CommonKeys::LevelNo), 2);
    EXPECT_EQ(map.ToString(), "Params: level_no_common_key:2, level_type_common_key:hard, ");
}

TEST(ParameterMap, ValuesOfOtherTypesRoundTrip) {
    const ParameterMapKey<std::int64_t> total{"total"};
    const ParameterMapKey<bool> firstTry{"first_try"};
    const ParameterMapKey<float> time{"time"};
    const ParameterMapKey<Prize> prize{"prize"};
    ParameterMap map;
    // Five billion does not fit in 32 bits, so a value narrowed on its way through the map would
    // show up here.
    map.Set(total, std::int64_t{5'000'000'000})
        .Set(firstTry, true)
        .Set(time, 1.5f)
        .Set(prize, Prize{7});
    EXPECT_EQ(map.Get(total), 5'000'000'000);
    EXPECT_TRUE(map.Get(firstTry));
    EXPECT_EQ(map.Get(prize).coins, 7);
    Prize out{-1};
    EXPECT_TRUE(map.TryGet(prize, out));
    EXPECT_EQ(out.coins, 7);
    // Prize has no text conversion, so the map prints the placeholder (value) for it.
    EXPECT_EQ(map.ToString(),
              "Params: total:5000000000, first_try:true, time:1.5, prize:(value), ");
}

}  // namespace
