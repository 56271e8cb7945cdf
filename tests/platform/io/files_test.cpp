/*
 * Exercises whole-file reads, atomic writes, folder creation and removal on the real file system,
 * each test in its own TempFolder. Writes are judged by what the target holds afterwards and, in
 * several tests, by whether TempLeftovers still finds a temporary beside it. Several failure cases
 * also check the error text, so the wording is part of what callers can rely on. WriteRaw prepares
 * files without going through the functions under test.
 */
#include "platform/io/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/io/temp_folder.h"

namespace fs = std::filesystem;
namespace Files = Platform::Files;

namespace {

// Looks at the folder itself and not below it. A folder that cannot be listed gives an empty
// result, the same as one with no leftovers.
std::vector<std::string> TempLeftovers(const fs::path& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (name.find(".tmp-") != std::string::npos) found.push_back(name);
    }
    return found;
}

// The unnamed stream is destroyed at the end of the statement, so the text is flushed and the file
// closed before the caller goes on.
void WriteRaw(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

TEST(Files, WritesAndReadsWholeFilesExactly) {
    TempFolder dir;
    fs::path file = dir / "game_save_0.data";
    // The explicit length keeps what follows the nul: 3 letters, the nul, 7 characters and a
    // two-byte letter make 13. Without it the string would stop after "nul". The texts go to one
    // file in turn, so each write replaces the one before.
    const std::string texts[] = {std::string("{\"keys\":[\"a\"]}\n"),
                                 std::string("x"),  // shorter: nothing of the old one may remain
                                 std::string(""), std::string("nul\0inside \xC3\xA9", 13),
                                 std::string(100000, 'z')};
    for (const std::string& text : texts) {
        std::string error;
        ASSERT_TRUE(Files::WriteAllTextAtomic(file, text, &error)) << error;
        EXPECT_EQ(Files::ReadAllText(file), text);
    }
    EXPECT_TRUE(TempLeftovers(dir.path()).empty());
}

TEST(Files, ReadingWhatIsNotAFileGivesNothingAndSaysWhy) {
    TempFolder dir;
    // Nobody ever writes to the FIFO: opening it for reading must not wait for a writer.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    WriteRaw(dir / "big.data", std::string(101, 'x'));
    struct Case {
        fs::path path;
        std::size_t maxBytes;
        std::string why;
    };
    const Case cases[] = {
        {dir / "missing.data", 1000, "missing"},
        {dir.path(), 1000, "not a regular file"},
        {dir / "no" / "such" / "folder", 1000, "missing"},
        {dir / "pipe", 1000, "not a regular file"},
        {"/dev/zero", 1000, "not a regular file"},
        {dir / "big.data", 100, "larger than 100 bytes"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Files::ReadAllText(c.path, &error, c.maxBytes), std::nullopt) << c.path;
        EXPECT_EQ(error, c.why) << c.path;
    }
    // The limit is inclusive: these 101 bytes are refused at 100 but read at 101. A null error
    // pointer is accepted.
    EXPECT_EQ(Files::ReadAllText(dir / "big.data", nullptr, 101), std::string(101, 'x'));
}

TEST(Files, FailedWriteKeepsTheOldFileAndLeavesNoTemp) {
    TempFolder dir;
    // The target is a folder with content: the final rename must fail.
    fs::create_directories(dir / "taken" / "inner");
    std::string error;
    EXPECT_FALSE(Files::WriteAllTextAtomic(dir / "taken", "new", &error));
    EXPECT_NE(error.find("taken"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(dir / "taken" / "inner"));
    EXPECT_TRUE(TempLeftovers(dir.path()).empty());

    // The folder does not exist.
    error.clear();
    EXPECT_FALSE(Files::WriteAllTextAtomic(dir / "absent" / "file.data", "new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(dir / "absent"));
}

TEST(Files, WriteIntoAReadOnlyFolderFailsCleanly) {
    TempFolder dir;
    fs::path locked = dir / "locked";
    fs::create_directories(locked);
    WriteRaw(locked / "save.data", "old");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    // A user such as root passes this check in spite of the mode bits. The write would then
    // succeed and the expected failure could not be seen, so the test is skipped.
    if (::access(locked.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    std::string error;
    EXPECT_FALSE(Files::WriteAllTextAtomic(locked / "save.data", "new", &error));
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    EXPECT_EQ(Files::ReadAllText(locked / "save.data"), "old");
    EXPECT_TRUE(TempLeftovers(locked).empty());
}

TEST(Files, LeftoverTempFromACrashedWriteDoesNotBlockTheNext) {
    TempFolder dir;
    fs::path file = dir / "save.data";
    WriteRaw(file, "old");
    fs::path stale = file;
    // The stale name carries this process's id, so it collides with the temporary that the next
    // write wants to use.
    stale += ".tmp-" + std::to_string(::getpid());
    WriteRaw(stale, "half a wri");
    // Read-only, so that simply reopening the leftover for writing would be refused to an ordinary
    // user.
    fs::permissions(stale, fs::perms::owner_read);

    std::string error;
    ASSERT_TRUE(Files::WriteAllTextAtomic(file, "new", &error)) << error;
    EXPECT_EQ(Files::ReadAllText(file), "new");
    EXPECT_TRUE(TempLeftovers(dir.path()).empty());

    // A temp name blocked by a folder fails the write, and the old file survives.
    fs::create_directories(stale / "stuck");
    EXPECT_FALSE(Files::WriteAllTextAtomic(file, "newer", &error));
    EXPECT_EQ(Files::ReadAllText(file), "new");
}

TEST(Files, FoldersAndRemoval) {
    TempFolder dir;
    fs::path nested = dir / "KorvanGames" / "game_save";
    std::string error;
    ASSERT_TRUE(Files::CreateDirectories(nested, &error)) << error;
    // A folder that is already there counts as success.
    EXPECT_TRUE(Files::CreateDirectories(nested));
    EXPECT_TRUE(Files::IsDirectory(nested));

    fs::path file = nested / "a.data";
    ASSERT_TRUE(Files::WriteAllTextAtomic(file, "1"));
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_FALSE(Files::IsDirectory(file));
    // A regular file stands where a parent folder is needed, so nothing can be created below it.
    EXPECT_FALSE(Files::CreateDirectories(file / "below", &error));
    EXPECT_FALSE(error.empty());

    EXPECT_TRUE(Files::Remove(file));
    EXPECT_FALSE(Files::Exists(file));
    // The second removal finds nothing and reports false, so the result tells whether something
    // was removed.
    EXPECT_FALSE(Files::Remove(file));
    EXPECT_FALSE(Files::Remove(dir / "KorvanGames"));  // not empty
    EXPECT_TRUE(Files::Exists(nested));
}
