// The game's sound as a player hears it: a headless run with --sound plays into OpenAL Soft's
// file writer (ALSOFT_DRIVERS=wave), and the recording is read back. Before the first swipe it is
// silent; right after the swipe and after the bump it carries sound; with "SoundOn" stored false
// it is silent throughout.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "app/run.h"
#include "platform/audio/wave_file.h"
#include "support/headless_game.h"
#include "support/source_dir.h"

namespace {

namespace fs = std::filesystem;

// OpenAL Soft reads its configuration once per process: one folder for the process's runs.
const fs::path& RecordingFolder() {
    static const fs::path folder = [] {
        fs::path dir = fs::temp_directory_path() / ("traffic-sound-" + std::to_string(getpid()));
        fs::create_directories(dir);
        std::ofstream(dir / "alsoft.conf")
            << "[wave]\nfile = " << (dir / "out.wav").string() << "\n";
        setenv("ALSOFT_DRIVERS", "wave", 1);
        setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
        return dir;
    }();
    return folder;
}

// Loudness in dBFS of the mono mix over [from, to) seconds (-200 for digital silence).
double LoudestDb(const std::vector<float>& mono, int rate, double from, double to) {
    const std::size_t window = static_cast<std::size_t>(rate / 100);  // 10 ms
    double loudest = 0;
    for (std::size_t start = static_cast<std::size_t>(from * rate);
         start + window <= mono.size() && start < static_cast<std::size_t>(to * rate);
         start += window) {
        double sum = 0;
        for (std::size_t i = start; i < start + window; ++i) sum += double(mono[i]) * mono[i];
        loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(window)));
    }
    return loudest > 0 ? 20 * std::log10(loudest) : -200;
}

class SoundRecordingTest : public TestSupport::GameTest {
protected:
    void SetUp() override {
#ifndef TRAFFIC_HAVE_OPENAL
        GTEST_SKIP() << "OpenAL Soft is missing (libopenal-dev; scripts/setup installs it): "
                        "the game built without sound, so there is nothing to record";
#endif
    }

    // Plays the fixture level's script for five seconds with sound; the recording, mixed to mono.
    std::vector<float> Record() {
        const fs::path wav = RecordingFolder() / "out.wav";
        fs::remove(wav);
        const fs::path fixtures = TestSupport::SourceDir() / "tests" / "fixtures";
        const std::string level = (fixtures / "levels" / "sound_swipe_and_bump.json").string();
        const std::string script = (fixtures / "sound_swipe_and_bump_script.txt").string();
        const std::string data = game.dataDir().string();
        const std::vector<std::string_view> args = {"--headless", "--sound", "--level",  level,
                                                    "--script",   script,    "--frames", "300",
                                                    "--data-dir", data};
        App::ParseResult parsed = App::ParseOptions(args);
        EXPECT_TRUE(parsed.options) << parsed.error;
        if (!parsed.options) return {};
        EXPECT_EQ(App::RunHeadless(*parsed.options), 0);
        EXPECT_TRUE(game.log().Contains("Audio: playing on")) << "the wave writer did not open";
        std::string error;
        std::optional<Platform::WaveFile> recording = Platform::ReadWaveFile(wav.string(), error);
        EXPECT_TRUE(recording) << wav << ": " << error;
        if (!recording) return {};
        rate_ = recording->sampleRate;
        // Five seconds of game at real time, and the moments before it began.
        EXPECT_GE(recording->seconds(), 4.9);
        return recording->MonoSamples();
    }

    void StoreSoundOff() {
        const fs::path folder = game.dataDir() / "KorvanGames" / "game_save";
        fs::create_directories(folder);
        std::ofstream(folder / "game_save_0.data")
            << R"({"applicationVersionAtLastSave": "0.1.0", "currentFileIdx": 0, )"
            << R"("keys": ["SoundOn"], "jsonValues": ["{\"data\":false}"]})";
    }

    int rate_ = 0;
};

constexpr double kSilent = -90;  // the writer mixes nothing to exact zeros
constexpr double kHeard = -45;

TEST_F(SoundRecordingTest, TheSwipeAndTheBumpAreHeardWhenTheyHappenAndNothingElse) {
    const std::vector<float> mono = Record();
    ASSERT_FALSE(mono.empty());
    // The swipe at 1.5 s slides a car into a free line (a whoosh); the one at 3.0 s bumps a car
    // into its neighbour, which it meets 0.2 s later (a thud). A slow machine only delays them.
    EXPECT_LT(LoudestDb(mono, rate_, 0.0, 1.45), kSilent) << "sound before the first swipe";
    EXPECT_GT(LoudestDb(mono, rate_, 1.45, 2.1), kHeard) << "no whoosh after the swipe";
    EXPECT_LT(LoudestDb(mono, rate_, 2.4, 3.15), kSilent) << "the whoosh does not end";
    EXPECT_GT(LoudestDb(mono, rate_, 3.15, 3.9), kHeard) << "no thud after the bump";
    EXPECT_LT(LoudestDb(mono, rate_, 4.3, 4.9), kSilent) << "sound where nothing happens";
}

TEST_F(SoundRecordingTest, WithSoundOffStoredTheRecordingIsSilentThroughout) {
    StoreSoundOff();
    const std::vector<float> mono = Record();
    ASSERT_FALSE(mono.empty());
    EXPECT_LT(LoudestDb(mono, rate_, 0.0, 5.0), kSilent);
}

}  // namespace
