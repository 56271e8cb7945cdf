// The audio facade on the silent device (what headless runs and machines without a device
// get), a device that will not open, and the synthesiser's samples.
#include "platform/audio/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/audio/synth.h"
#include "platform/log/log.h"

namespace Platform {
namespace {

// Tests the audio facade with no working output device, and the synthesiser by its raw samples.
// Audio is used through static calls and keeps its state between them, so the fixture resets it
// before and after each of its tests. Those tests register a short sound, play it, and read back
// the recorded gain, pitch and count. The Synth tests need no fixture, since Synthesize returns
// the samples, which are measured for length, peak and zero crossings.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { Audio::Reset(); }
    void TearDown() override { Audio::Reset(); }

    // The buffer is local, so the entries are copied into a vector that can outlive it.
    std::vector<PlayedSound> Recent() {
        std::array<PlayedSound, Audio::kRecentPlays> buffer{};
        std::span<const PlayedSound> recent = Audio::recentPlays(buffer);
        return {recent.begin(), recent.end()};
    }

    // 441 samples last 10 ms at 44100 Hz.
    const std::vector<float> beep_ = std::vector<float>(441, 0.5f);
};

TEST_F(AudioTest, PlaysAreHeardOnTheSilentDeviceWithClampedGainAndPitch) {
    const SoundId beep = Audio::CreateSound(beep_, 44100);
    ASSERT_NE(beep, 0);
    EXPECT_FALSE(Audio::hasDevice());

    Audio::Play(beep, 0.5f, 1.2f);
    // Gain is held to 0 to 1 and pitch to 0.25 to 4, so 3 becomes 1 and 100 becomes 4. NaN
    // compares false with both bounds and would slip through a plain clamp; it has to come out as
    // silence, 0.
    Audio::Play(beep, 3.0f, 100.0f);
    Audio::Play(beep, NAN, -1.0f);
    Audio::Play(beep + 1);  // no such sound
    // 0 is what CreateSound returns on refusal, so playing it must be harmless. Neither this call
    // nor the unknown id leaves a record, hence three entries.
    Audio::Play(0);

    const std::vector<PlayedSound> recent = Recent();
    ASSERT_EQ(recent.size(), 3u);
    EXPECT_FLOAT_EQ(recent[0].gain, 0.5f);
    EXPECT_FLOAT_EQ(recent[0].pitch, 1.2f);
    EXPECT_FLOAT_EQ(recent[1].gain, 1.0f);
    EXPECT_FLOAT_EQ(recent[1].pitch, 4.0f);
    EXPECT_FLOAT_EQ(recent[2].gain, 0.0f);
    EXPECT_FLOAT_EQ(recent[2].pitch, 0.25f);
}

TEST_F(AudioTest, MuteDropsPlaysUntilLifted) {
    const SoundId beep = Audio::CreateSound(beep_, 44100);
    Audio::SetMuted(true);
    Audio::Play(beep);
    EXPECT_EQ(Audio::playCount(), 0);
    Audio::SetMuted(false);
    // The muted play was dropped, not queued: the count becomes 1, not 2.
    Audio::Play(beep);
    EXPECT_EQ(Audio::playCount(), 1);
}

TEST_F(AudioTest, RecentPlaysKeepTheLastOnesOldestFirst) {
    const SoundId a = Audio::CreateSound(beep_, 44100);
    const SoundId b = Audio::CreateSound(beep_, 22050);
    // Three plays more than the record holds, so plays 0, 1 and 2 fall out. Odd plays use b, even
    // ones a.
    for (int i = 0; i < Audio::kRecentPlays + 3; ++i) Audio::Play(i % 2 ? b : a, 1, 1);
    const std::vector<PlayedSound> recent = Recent();
    ASSERT_EQ(recent.size(), static_cast<std::size_t>(Audio::kRecentPlays));
    // The count covers the plays that have dropped out of the record too.
    EXPECT_EQ(Audio::playCount(), Audio::kRecentPlays + 3);
    // Play 3 (b) is the oldest kept, the last (play 34, a) the newest.
    EXPECT_EQ(recent.front().sound, b);
    EXPECT_EQ(recent.back().sound, a);
}

TEST_F(AudioTest, EmptyOrRatelessSoundsAreRefused) {
    EXPECT_EQ(Audio::CreateSound({}, 44100), 0);
    EXPECT_EQ(Audio::CreateSound(beep_, 0), 0);
    // Captured from here on, so the two refusals above cannot supply the expected line.
    Log::Capture log;
    EXPECT_EQ(Audio::LoadSound("/nonexistent/beep.wav"), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/beep.wav"));
}

TEST_F(AudioTest, WithoutAnOutputDeviceOneLineSaysSoAndTheGameGoesOnSilently) {
    // OpenAL Soft with no driver it knows opens nothing, like a machine without sound.
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    Log::Capture log;
    const SoundId beep = Audio::CreateSound(beep_, 44100);
    EXPECT_FALSE(Audio::OpenDevice());
    EXPECT_FALSE(Audio::hasDevice());
    Audio::Play(beep);
    Audio::CloseDevice();
    EXPECT_EQ(log.Count("Audio: no sound device"), 1);
    // With the count above, this shows that the failed open, the play and the close together log a
    // single line.
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(Audio::playCount(), 1);
}

// Zero crossings per second of a pure tone are twice its frequency.
double CrossingsPerSecond(const std::vector<float>& s, int rate) {
    // Starts at the second sample, as each is compared with the one before. Zero counts as
    // positive, so touching it from above is no crossing. The sound must not be empty, since its
    // length is the divisor.
    int crossings = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
    return crossings * static_cast<double>(rate) / static_cast<double>(s.size());
}

TEST(Synth, ATonesLengthPitchAndPeakAreWhatItSays) {
    const Tone tone{.wave = Wave::Sine,
                    .attack = 0.01f,
                    .hold = 0.3f,
                    .release = 0.19f,
                    .fromHz = 440,
                    .toHz = 440};
    const std::vector<float> s = Synthesize({&tone, 1}, 8000, 0.5f);
    // 0.01 + 0.3 + 0.19 = 0.5 seconds, at 8000 samples a second.
    EXPECT_EQ(s.size(), 4000u);
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    EXPECT_NEAR(peak, 0.5f, 1e-5f);
    EXPECT_NEAR(CrossingsPerSecond(s, 8000), 880, 20);
    // It ends in silence, so nothing clicks.
    EXPECT_LT(std::abs(s.back()), 1e-3f);
}

TEST(Synth, ASweepRisesAndALaterToneLengthensTheSound) {
    const Tone tones[] = {
        {.wave = Wave::Triangle,
         .attack = 0,
         .hold = 0.5f,
         .release = 0,
         .fromHz = 200,
         .toHz = 800},
        {.wave = Wave::Square, .start = 0.6f, .attack = 0, .hold = 0.1f, .release = 0}};
    const std::vector<float> s = Synthesize(tones, 8000);
    // The length is set by the latest end, 0.6 + 0.1 = 0.7 seconds or 5600 samples, with the gap
    // after the first tone included. Durations alone would give 4800.
    EXPECT_EQ(s.size(), 5600u);
    // The windows cover 0 to 0.1 s and 0.4 to 0.5 s, the two ends of the sweep and clear of the
    // square tone.
    const std::vector<float> first(s.begin(), s.begin() + 800);
    const std::vector<float> last(s.begin() + 3200, s.begin() + 4000);
    EXPECT_LT(CrossingsPerSecond(first, 8000), CrossingsPerSecond(last, 8000) / 2);
}

TEST(Synth, NoiseIsTheSameForASeedAndDiffersForAnother) {
    const Tone hiss{.wave = Wave::Noise, .hold = 0.1f, .fromHz = 1000, .toHz = 3000};
    EXPECT_EQ(Synthesize({&hiss, 1}, 8000, 0.9f, 7), Synthesize({&hiss, 1}, 8000, 0.9f, 7));
    // Only the seed differs, so it alone accounts for the different samples.
    EXPECT_NE(Synthesize({&hiss, 1}, 8000, 0.9f, 7), Synthesize({&hiss, 1}, 8000, 0.9f, 8));
}

}  // namespace
}  // namespace Platform
