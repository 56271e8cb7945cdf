/*
 * Sends every key code from 0 up to kKeyCodeCount through its name and back, then pins a few
 * spellings, including one that must name no key.
 */
#include "platform/input/key_code.h"

#include <gtest/gtest.h>

using Platform::KeyCode;
using Platform::KeyCodeFromName;
using Platform::KeyCodeName;

TEST(KeyCode, NamesRoundTrip) {
    for (int i = 0; i < Platform::kKeyCodeCount; ++i) {
        auto key = static_cast<KeyCode>(i);
        EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key) << KeyCodeName(key);
    }
    EXPECT_EQ(KeyCodeFromName("c"), KeyCode::C);
    EXPECT_EQ(KeyCodeFromName("7"), KeyCode::Alpha7);
    EXPECT_EQ(KeyCodeFromName("F12"), KeyCode::F12);
    EXPECT_EQ(KeyCodeFromName("Ctrl"), std::nullopt);
}
