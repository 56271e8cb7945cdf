/*
 * Checks that a Capture records formatted messages with their levels, and that captures nest, with
 * the innermost one receiving the messages until its scope ends.
 */
#include "platform/log/log.h"

#include <gtest/gtest.h>

using Platform::Log;
using Platform::LogLevel;

TEST(Log, CaptureRecordsLevelsAndFormats) {
    Log::Capture capture;
    Log::Info("Number Of Entities: {0}", 3);
    Log::Error("File Corrupted {0}", "x.data");
    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Entries()[0].message, "Number Of Entities: 3");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "File Corrupted x.data"));
    // Level and text must match in the same entry; the text was logged, but as an Error.
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "File Corrupted"));
}

TEST(Log, NestedCapturesRestoreTheOuterOne) {
    Log::Capture outer;
    {
        Log::Capture inner;
        Log::Warning("inner");
        EXPECT_TRUE(inner.Contains("inner"));
    }
    Log::Warning("outer");
    EXPECT_FALSE(outer.Contains("inner"));
    EXPECT_TRUE(outer.Contains("outer"));
}
