/*
 * Checks how the data folder is chosen from the environment or by SetPath, and when it is created.
 * SetPath only records the choice; Path creates the folder and returns it. The choice outlives a
 * single test, so tests that set it end by passing an empty path.
 */
#include "platform/io/persistent_data.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/io/temp_folder.h"
#include "platform/log/log.h"

namespace fs = std::filesystem;
using Platform::Log;
using Platform::LogLevel;
using Platform::PersistentData;

namespace {

// Sets or unsets an environment variable for one scope.
class ScopedEnv {
public:
    // A null value unsets the variable, while an empty string sets it to empty. The old value is
    // copied because setenv may invalidate getenv's pointer. The name is kept as a bare pointer
    // and must outlive this object.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(PersistentData, DefaultFollowsTheUsersDataFolder) {
    TempFolder dir;
    {
        ScopedEnv xdg("XDG_DATA_HOME", dir.path().c_str());
        EXPECT_EQ(PersistentData::DefaultPath(), dir.path() / "traffic");
    }
    {
        // An empty variable counts as unset, so the path falls back to HOME.
        ScopedEnv xdg("XDG_DATA_HOME", "");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(PersistentData::DefaultPath(), fs::path("/home/player/.local/share/traffic"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        // With neither variable set, the result is a relative path.
        EXPECT_EQ(PersistentData::DefaultPath(), fs::path("traffic-data"));
    }
}

TEST(PersistentData, CreatesTheChosenFolderOnFirstUse) {
    TempFolder dir;
    fs::path chosen = dir / "data" / "dir";
    PersistentData::SetPath(chosen);
    EXPECT_FALSE(fs::exists(chosen));
    EXPECT_EQ(PersistentData::Path(), chosen);
    EXPECT_TRUE(fs::is_directory(chosen));

    // Removed behind our back: choosing it again re-creates it.
    fs::remove_all(dir / "data");
    PersistentData::SetPath(chosen);
    EXPECT_EQ(PersistentData::Path(), chosen);
    EXPECT_TRUE(fs::is_directory(chosen));
    PersistentData::SetPath({});
}

TEST(PersistentData, AnUncreatableFolderIsLoggedOnce) {
    TempFolder dir;
    // A regular file as the parent makes creation fail even for root, which a permission bit would
    // not.
    std::ofstream(dir / "file") << "in the way";
    fs::path blocked = dir / "file" / "traffic";
    PersistentData::SetPath(blocked);
    // Capturing starts after SetPath, so the single entry comes from the two Path calls.
    Log::Capture capture;
    EXPECT_EQ(PersistentData::Path(), blocked);
    EXPECT_EQ(PersistentData::Path(), blocked);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, LogLevel::Error);
    EXPECT_TRUE(capture.Contains("traffic"));
    PersistentData::SetPath({});
}
