// Relative data paths resolve from any working folder, and $TRAFFIC_ASSETS comes first.
#include "platform/io/asset_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Sets TRAFFIC_ASSETS for one test and puts back what was there.
class AssetsVariable {
public:
    explicit AssetsVariable(const fs::path& folder) {
        if (const char* was = std::getenv("TRAFFIC_ASSETS")) saved_ = was;
        setenv("TRAFFIC_ASSETS", folder.c_str(), 1);
    }
    ~AssetsVariable() {
        if (saved_)
            setenv("TRAFFIC_ASSETS", saved_->c_str(), 1);
        else
            unsetenv("TRAFFIC_ASSETS");
    }

private:
    std::optional<std::string> saved_;
};

TEST(AssetPath, FindsTheGameDataFromAnotherWorkingFolder) {
    // CTest runs this from the build folder, far from the sources; the font is made by the
    // build and is not in the source tree that TRAFFIC_ASSETS names.
    for (const char* file : {"assets/levels/level_01.json", "assets/fonts/DejaVuSans.ttf"}) {
        const fs::path resolved = Platform::AssetPath::Resolve(file);
        EXPECT_TRUE(fs::is_regular_file(resolved)) << file << " -> " << resolved;
    }
    // Without TRAFFIC_ASSETS the build still knows its own data.
    AssetsVariable none("");
    EXPECT_TRUE(fs::is_regular_file(Platform::AssetPath::Resolve("assets/levels/level_01.json")));
}

TEST(AssetPath, TheAssetsVariableComesFirst) {
    const fs::path folder = fs::temp_directory_path() / ("asset-path-" + std::to_string(getpid()));
    fs::create_directories(folder / "levels");
    std::ofstream(folder / "levels" / "level_01.json") << "{}";
    {
        AssetsVariable assets(folder);
        EXPECT_EQ(Platform::AssetPath::Resolve("assets/levels/level_01.json"),
                  folder / "levels" / "level_01.json");
        EXPECT_EQ(Platform::AssetPath::DataFolders().front(), folder);
        // What the folder lacks comes from the next one.
        EXPECT_NE(Platform::AssetPath::Resolve("assets/levels/level_02.json"),
                  "assets/levels/level_02.json");
    }
    fs::remove_all(folder);
}

TEST(AssetPath, LeavesAbsoluteAndUnknownPathsAsGiven) {
    EXPECT_EQ(Platform::AssetPath::Resolve("/no/such/file.json"), "/no/such/file.json");
    EXPECT_EQ(Platform::AssetPath::Resolve("assets/levels/nope.json"), "assets/levels/nope.json");
}

}  // namespace
