// Relative data paths resolve from any working folder.
#include "platform/io/asset_path.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(AssetPath, FindsTheLevelFilesFromAnotherWorkingFolder) {
    // CTest runs this from the build folder, far from the sources.
    const std::filesystem::path level = "assets/levels/level_01.json";
    const std::filesystem::path resolved = Platform::AssetPath::Resolve(level);
    EXPECT_TRUE(std::filesystem::is_regular_file(resolved)) << resolved;
}

TEST(AssetPath, LeavesAbsoluteAndUnknownPathsAsGiven) {
    EXPECT_EQ(Platform::AssetPath::Resolve("/no/such/file.json"), "/no/such/file.json");
    EXPECT_EQ(Platform::AssetPath::Resolve("assets/levels/nope.json"), "assets/levels/nope.json");
}

}  // namespace
