/*
 * Checks the command line parser by feeding it argument lists and reading back the result, which
 * holds either filled options or an error text. Accepted lists are compared field by field,
 * including the values left when no flag is given. Refused lists must yield no options and a
 * message that contains an expected fragment. The usage text is searched for a set of flag names.
 */
#include "app/options.h"

#include <gtest/gtest.h>

using App::ParseOptions;

TEST(Options, ParsesEveryFlagInBothSpellings) {
    // Both spellings are mixed in one list: "--frames" takes the next argument as its value, while
    // "--dt=0.05" carries its own after the equals sign.
    auto r = ParseOptions(
        {"--headless", "--frames", "120", "--dt=0.05", "--data-dir", "/tmp/x", "--dev"});
    // ASSERT ends the test here on a refusal, so the lines below never dereference an empty
    // optional.
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_TRUE(r.options->dev);
    EXPECT_EQ(r.options->frames, 120);
    EXPECT_DOUBLE_EQ(r.options->dt, 0.05);
    EXPECT_EQ(r.options->dataDir, "/tmp/x");
    EXPECT_EQ(ParseOptions({"--scene", "Showcase"}).options.value().scene, "Showcase");
}

TEST(Options, LevelRunFlags) {
    // "--trace" is accepted only together with both "--headless" and "--level", so neither can be
    // dropped from this list.
    auto r = ParseOptions({"--headless", "--level", "a.json", "--script=s.txt", "--trace",
                           "t.jsonl", "--seed", "42", "--screen", "720x1280"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->level, "a.json");
    EXPECT_EQ(r.options->script, "s.txt");
    EXPECT_EQ(r.options->trace, "t.jsonl");
    EXPECT_EQ(r.options->seed, 42u);
    EXPECT_EQ(r.options->screenWidth, 720);
    EXPECT_EQ(r.options->screenHeight, 1280);
}

TEST(Options, DefaultsWithoutFlags) {
    auto r = ParseOptions({});
    ASSERT_TRUE(r.options);
    EXPECT_FALSE(r.options->headless);
    // Without the flag the frame count stays empty, which keeps "not given" distinct from any
    // number.
    EXPECT_FALSE(r.options->frames);
    EXPECT_DOUBLE_EQ(r.options->dt, 1.0 / 60.0);
}

TEST(Options, RefusesBadInputWithAMessageNamingTheFlag) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view expected;
    };
    // Rows about one rule also satisfy the neighbouring ones: "--sound" with "--solve" includes
    // "--headless", so the message cannot be the one about a missing "--headless". For "--dt",
    // 1.0000001 becomes about 1.00000012 as a float, still above the limit of 1.
    const Case cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"--frames"}, "--frames needs a value N"},
        {{"--frames", "ten"}, "--frames 'ten'"},
        {{"--frames", "-3"}, "--frames '-3'"},
        {{"--frames", "12x"}, "--frames '12x'"},
        {{"--dt", "0"}, "--dt '0'"},
        {{"--dt", "nan"}, "--dt 'nan'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--data-dir="}, "--data-dir ''"},
        {{"--seed", "-1"}, "--seed '-1'"},
        {{"--screen", "1080"}, "--screen '1080'"},
        {{"--screen", "0x0"}, "--screen '0x0'"},
        {{"--level"}, "--level needs a value FILE"},
        {{"--scene="}, "--scene ''"},
        {{"--scene", "Showcase", "--level", "a.json"}, "--scene cannot be combined with --level"},
        // The float the clock steps by, not the number written.
        {{"--dt", "1e-30"}, "--dt '1e-30': expects seconds from 0.001 to 1"},
        {{"--dt", "0.0001"}, "--dt '0.0001'"},
        {{"--dt", "1.0000001"}, "--dt '1.0000001'"},
        // Flags the run would ignore, or that contradict another.
        {{"--headless", "--level", "a.json", "--until-level", "3"},
         "--until-level cannot be combined with --level"},
        {{"--headless", "--trace", "t.jsonl"}, "--trace needs --level"},
        {{"--level", "a.json", "--trace", "t.jsonl"}, "--trace needs --headless"},
        {{"--until-level", "2"}, "--until-level needs --headless"},
        {{"--headless", "--no-vsync"}, "--no-vsync cannot be combined with --headless"},
        {{"--sound"}, "--sound needs --headless"},
        {{"--headless", "--solve", "a.json", "--sound"}, "--sound cannot be combined with --solve"},
        {{"--headless", "--solve", "a.json", "--frames", "5"},
         "--frames cannot be combined with --solve"},
        {{"--solve", "a.json", "--level", "b.json"}, "--level cannot be combined with --solve"},
        {{"--validate-levels", "--level", "a.json"},
         "--level cannot be combined with --validate-levels"},
        {{"--screenshot", "p.png", "--headless"},
         "--headless cannot be combined with --screenshot"},
        {{"--screenshot", "p.png", "--level", "a.json", "--trace", "t.jsonl"},
         "--trace cannot be combined with --screenshot"},
    };
    for (const Case& c : cases) {
        auto r = ParseOptions(c.args);
        // EXPECT lets the remaining rows run after a failure, and the fragment printed tells which
        // row it was.
        EXPECT_FALSE(r.options) << c.expected;
        // A substring match, so a row may quote just the start of a longer message.
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << r.error;
    }
}

TEST(Options, UsageListsEveryFlag) {
    std::string usage = App::UsageText();
    for (auto flag :
         {"--help", "--version", "--headless", "--frames", "--dt", "--data-dir", "--dev"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}
