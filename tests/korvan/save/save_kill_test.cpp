// A game killed while it saves: a child process saves the last unlocked level in a loop and is
// killed with SIGKILL at random moments. After every kill the folder loads without a corrupted
// copy, the level is never below one the child reported saved (nor below the last load), and
// once loaded no temporary file is left. TRAFFIC_SAVE_KILLS sets the number of kills (50).
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "korvan/save/data_entry.h"
#include "korvan/save/save_utils.h"
#include "platform/app/application.h"
#include "platform/io/persistent_data.h"
#include "platform/io/temp_folder.h"
#include "platform/log/log.h"
#include "support/child_process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The highest level the child reported as saved; 0 for none.
int LastReported(const std::string& output) {
    int last = 0;
    for (std::size_t at = output.find("saved "); at != std::string::npos;
         at = output.find("saved ", at + 1)) {
        const std::size_t end = output.find('\n', at);
        if (end == std::string::npos) break;  // cut off by the kill: not yet confirmed
        last = std::stoi(output.substr(at + 6, end - at - 6));
    }
    return last;
}

std::vector<std::string> TempFiles(const fs::path& folder) {
    std::vector<std::string> temps;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos)
            temps.push_back(entry.path().filename().string());
    return temps;
}

TEST(SaveKill, AGameKilledWhileSavingNeverLosesALevel) {
    TempFolder data;
    Platform::PersistentData::SetPath(data.path());
    Platform::Application::SetDevelopment(false);
    const Korvan::Save::DataEntry<int> lastUnlockedLevel{"last_unlocked_level", 1};
    const fs::path child = TestSupport::TestExecutable().parent_path() / "save_kill_child";
    const fs::path folder = Korvan::Save::SaveUtils::GetDirectory("game_save");

    const char* wanted = std::getenv("TRAFFIC_SAVE_KILLS");
    const int kills = wanted ? std::atoi(wanted) : 50;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));

    int loaded = 1;
    int temporaryFilesSeen = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        TestSupport::ChildProcess saver({child.string(), data.path().string()});
        // Half the kills anywhere from the start (loading included), half well into saving.
        if (kill % 2 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 60000));
        } else {
            ASSERT_TRUE(saver.WaitForOutput("saved ", 20s)) << saver.Errors();
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        }
        saver.Signal(SIGKILL);
        const std::optional<TestSupport::ChildEnd> end = saver.Wait(20s);
        ASSERT_TRUE(end);
        ASSERT_EQ(end->signal, SIGKILL) << "the saver ended by itself: " << saver.Errors();
        const int reported = LastReported(saver.Output());
        temporaryFilesSeen += TempFiles(folder).empty() ? 0 : 1;

        Korvan::Save::SaveUtils::Reset();
        Platform::Log::Capture log;
        const int level = lastUnlockedLevel.V();
        EXPECT_EQ(log.Count("File Corrupted"), 0);
        EXPECT_GE(level, reported);
        EXPECT_GE(level, loaded) << "the level went back";
        EXPECT_EQ(TempFiles(folder), std::vector<std::string>{});
        loaded = level;
    }
    Korvan::Save::SaveUtils::Reset();
    Platform::PersistentData::SetPath({});
    // How often a kill landed inside a write (for the figures; not a condition).
    std::printf("save kill test: %d kills, %d left a temporary file, level reached %d\n", kills,
                temporaryFilesSeen, loaded);
}

}  // namespace
