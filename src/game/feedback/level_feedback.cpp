// The level's events, one answer each.
#include "game/feedback/level_feedback.h"

#include "game/feedback/game_sounds.h"
#include "game/feedback/particle_recipes.h"
#include "game/ui/settings_system.h"
#include "platform/camera/camera_shake.h"
#include "platform/haptics/haptics.h"
#include "platform/input/screen.h"
#include "platform/particles/particles.h"

namespace Game {
namespace {

// A few centimetres for a tenth of a second: felt, not seen as a camera move.
constexpr float kBumpShake = 0.06f;
constexpr float kBumpShakeSeconds = 0.12f;

constexpr int kBumpVibration = 30;  // milliseconds

bool VibrationWanted() {
    return SettingsSystem::VibrationOn.V();
}

// The position goes unused: the shake moves the whole view, wherever the bump happened. Vibration
// has its own preference and is checked here, while PlayGameSound checks the sound preference
// itself.
void Bumped(Platform::Vector3) {
    PlayGameSound(GameSound::Bump);
    Platform::CameraShake::Start(kBumpShake, kBumpShakeSeconds);
    if (VibrationWanted()) Platform::Haptics::Vibrate(kBumpVibration);
}

void CarLeft(Platform::Vector3 where) {
    PlayGameSound(GameSound::CarLeft);
    // The puff starts 0.4 units above the reported point, so it isn't centred on the road.
    Platform::Particles::Emit(Puff(), where + Platform::Vector3{0, 0.4f, 0});
}

void EndScreenShown(bool completed) {
    if (!completed) {
        PlayGameSound(GameSound::PopupOpen);
        return;
    }
    PlayGameSound(GameSound::LevelComplete);
    // Three beats rising to a longer one, with the jingle.
    if (VibrationWanted()) Platform::Haptics::Vibrate({40, 70, 40, 70, 120});
    // Read at each showing, because Confetti works in pixels and must fit the current screen.
    const float w = static_cast<float>(Platform::Screen::width());
    const float h = static_cast<float>(Platform::Screen::height());
    // On a 1080 by 1920 screen the two bursts start at (0, 192) and (1080, 192). Each side
    // argument names the edge, and Confetti turns it into a push towards the middle.
    Platform::Particles::Emit(Confetti(w, h, -1), {0, 0.1f * h, 0});
    Platform::Particles::Emit(Confetti(w, h, +1), {w, 0.1f * h, 0});
}

}  // namespace

// The subscription tokens are dropped, so nothing here can detach the handlers again. Call it once
// for each LevelEvents, or every event gets its sound and effects twice.
void ConnectLevelFeedback(LevelEvents& events) {
    events.onCarSwerve.Subscribe([](Platform::Vector3) { PlayGameSound(GameSound::Swipe); });
    events.onCarBump.Subscribe(Bumped);
    events.onCarLeftRoad.Subscribe(CarLeft);
    events.onWaveStarted.Subscribe([] { PlayGameSound(GameSound::WaveArrives); });
    events.onPause.Subscribe([](bool paused) {
        // Only pausing sounds; resuming raises the same event with false and stays silent.
        if (paused) PlayGameSound(GameSound::PopupOpen);
    });
    events.onEndScreenShown.Subscribe(EndScreenShown);
}

}  // namespace Game
