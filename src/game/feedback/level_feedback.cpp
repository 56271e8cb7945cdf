// The level's events, one answer each.
#include "game/feedback/level_feedback.h"

#include "game/feedback/game_sounds.h"

namespace Game {

void ConnectLevelFeedback(LevelEvents& events) {
    events.onCarSwerve.Subscribe([](Platform::Vector3) { PlayGameSound(GameSound::Swipe); });
    events.onCarBump.Subscribe([](Platform::Vector3) { PlayGameSound(GameSound::Bump); });
    events.onCarLeftRoad.Subscribe([](Platform::Vector3) { PlayGameSound(GameSound::CarLeft); });
    events.onWaveStarted.Subscribe([] { PlayGameSound(GameSound::WaveArrives); });
    events.onPause.Subscribe([](bool paused) {
        if (paused) PlayGameSound(GameSound::PopupOpen);
    });
    events.onEndScreenShown.Subscribe([](bool completed) {
        PlayGameSound(completed ? GameSound::LevelComplete : GameSound::PopupOpen);
    });
}

}  // namespace Game
