/*
 * Compares buffered output with what reaches the disk, and checks that errors surface from Open or
 * Close with the path in front of the system's reason.
 */
#include "platform/io/output_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/io/files.h"
#include "platform/io/temp_folder.h"

namespace {

using Platform::OutputFile;

TEST(OutputFile, WritesEverythingItWasGiven) {
    TempFolder dir;
    const std::string path = (dir / "trace.jsonl").string();
    std::optional<OutputFile> file = OutputFile::Open(path, nullptr);
    ASSERT_TRUE(file);
    std::string expected;
    // Past the buffer several times over.
    for (int i = 0; i < 20000; ++i) {
        // Each line is 12 characters plus its digits, so the 20000 lines come to 328890 bytes.
        const std::string line = "{\"frame\": " + std::to_string(i) + "}\n";
        expected += line;
        ASSERT_TRUE(file->Write(line));
    }
    EXPECT_TRUE(file->Close());
    EXPECT_EQ(Platform::Files::ReadAllText(path), expected);
}

TEST(OutputFile, AFullDiskOrAMissingFolderIsAnErrorWithItsReason) {
    // On Linux this device opens normally and fails writes with "No space left on device".
    std::optional<OutputFile> full = OutputFile::Open("/dev/full", nullptr);
    ASSERT_TRUE(full);
    // Small writes are buffered; the failure shows when they reach the device.
    EXPECT_TRUE(full->Write("a line\n"));
    EXPECT_FALSE(full->Close());
    EXPECT_EQ(full->error(), "/dev/full: No space left on device");
    // The failure sticks: later writes are refused too.
    EXPECT_FALSE(full->Write("more"));

    TempFolder dir;
    std::string error;
    EXPECT_FALSE(OutputFile::Open((dir / "no" / "such.png").string(), &error));
    EXPECT_EQ(error, (dir / "no" / "such.png").string() + ": No such file or directory");
}

}  // namespace
