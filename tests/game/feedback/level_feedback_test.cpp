// What a level sounds like, on the silent device (which records what it was asked to play):
// every event of a real level plays its sound, clicks tick, the settings panel opens with a
// blip, and with "SoundOn" false nothing plays at all.
#include "game/feedback/level_feedback.h"

#include <gtest/gtest.h>

#include <set>

#include "game/cars/traffic_test_support.h"
#include "game/feedback/game_sounds.h"
#include "game/level/level_state.h"
#include "game/ui/settings_system.h"
#include "game/ui/ui_test_support.h"
#include "platform/audio/audio.h"
#include "platform/camera/camera_shake.h"
#include "platform/haptics/haptics.h"
#include "platform/particles/particles.h"

namespace Game::Testing {
namespace {

// Which of the game's sounds were played lately.
std::set<GameSound> Played() {
    std::array<Platform::PlayedSound, Platform::Audio::kRecentPlays> buffer{};
    std::set<GameSound> sounds;
    for (const Platform::PlayedSound& play : Platform::Audio::recentPlays(buffer))
        for (int s = 0; s < kGameSoundCount; ++s)
            if (GameSoundId(static_cast<GameSound>(s)) == play.sound)
                sounds.insert(static_cast<GameSound>(s));
    return sounds;
}

class LevelSoundTest : public TrafficTest {
protected:
    // Bumps the left parked car into its neighbour, swerves the neighbour into the free line,
    // and lets the wave's car drive off and the level end.
    void PlayTheLevel(bool soundOn = true, bool vibrationOn = true) {
        Boot("feedback_every_event.json");
        SettingsSystem::SoundOn.SetV(soundOn);
        SettingsSystem::VibrationOn.SetV(vibrationOn);
        Step();
        Swipe({0, 4}, +1);
        Step(50);  // both cars settle after the bump and its nudge
        Swipe({1, 4}, +1);
        ASSERT_TRUE(
            StepUntil([&] { return level().levelState().state == GameState::LevelComplete; }));
        Step(40);  // the completion screen comes half a second later
    }
};

TEST_F(LevelSoundTest, EveryEventOfALevelPlaysItsSound) {
    PlayTheLevel();
    EXPECT_EQ(Played(),
              (std::set<GameSound>{GameSound::WaveArrives, GameSound::Bump, GameSound::Swipe,
                                   GameSound::CarLeft, GameSound::LevelComplete}));
    // Repeats of one sound wander in pitch; the jingle keeps its key.
    std::array<Platform::PlayedSound, Platform::Audio::kRecentPlays> buffer{};
    for (const Platform::PlayedSound& play : Platform::Audio::recentPlays(buffer)) {
        if (play.sound == GameSoundId(GameSound::LevelComplete))
            EXPECT_EQ(play.pitch, 1.0f);
        else
            EXPECT_NE(play.pitch, 1.0f);
    }
}

TEST_F(LevelSoundTest, WithSoundOffNothingPlays) {
    PlayTheLevel(false);
    EXPECT_EQ(Platform::Audio::playCount(), 0);
    EXPECT_TRUE(Platform::Audio::muted());
}

TEST_F(LevelSoundTest, ABumpShakesTheViewAndThrowsSparksAndTheCompletionRainsConfetti) {
    Boot("feedback_every_event.json");
    Step();
    Swipe({0, 4}, +1);
    EXPECT_FALSE(Platform::CameraShake::active());
    Step(12);  // the cars meet 0.2 s after the order; the sparks fly from the next frame
    EXPECT_TRUE(Platform::CameraShake::active());
    EXPECT_GT(Platform::Particles::liveCount(Platform::ParticleSpace::World), 20);
    Step(8);  // an eighth of a second after the meeting the view is still again
    EXPECT_FALSE(Platform::CameraShake::active());

    ASSERT_TRUE(StepUntil([&] { return level().levelState().state == GameState::LevelComplete; }));
    EXPECT_EQ(Platform::Particles::liveCount(Platform::ParticleSpace::Screen), 0);
    Step(30);
    EXPECT_GT(Platform::Particles::liveCount(Platform::ParticleSpace::Screen), 100);
}

class LevelVibrationTest : public LevelSoundTest {
protected:
    void SetUp() override {
        Platform::Haptics::SetDevice([this](std::span<const int> pattern) {
            felt.emplace_back(pattern.begin(), pattern.end());
        });
    }
    std::vector<std::vector<int>> felt;
};

TEST_F(LevelVibrationTest, ABumpTapsAndTheCompletedLevelBeatsARhythm) {
    PlayTheLevel();
    ASSERT_EQ(felt.size(), 2u);
    EXPECT_EQ(felt[0], (std::vector<int>{30}));
    EXPECT_GT(felt[1].size(), 2u);
}

TEST_F(LevelVibrationTest, WithVibrationOffNothingVibrates) {
    PlayTheLevel(true, false);
    EXPECT_TRUE(felt.empty());
    EXPECT_EQ(Platform::Haptics::requestCount(), 0);
}

using PanelSoundTest = LevelUITest;

TEST_F(PanelSoundTest, TheSettingsButtonTicksAndThePanelOpensWithABlip) {
    ASSERT_TRUE(BootLevel(FixtureLevel("one_wave.json")));
    game.Step();
    const int before = Platform::Audio::playCount();
    Tap(settingsUI().settingsButton.get());
    EXPECT_EQ(Platform::Audio::playCount(), before + 2);
    const std::set<GameSound> played = Played();
    EXPECT_TRUE(played.contains(GameSound::ButtonTap));
    EXPECT_TRUE(played.contains(GameSound::PopupOpen));

    // Closing it only ticks.
    Tap(settingsUI().settingsButton.get());
    EXPECT_EQ(Platform::Audio::playCount(), before + 3);
}

}  // namespace
}  // namespace Game::Testing
