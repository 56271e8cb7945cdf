// GameFeedbackMono: the persistent object "[Game] Feedback", made once the first scene is awake.
// Every button click anywhere ticks, and the audio follows the "SoundOn" preference from frame
// to frame, so switching it off silences a sound already playing.
#pragma once

#include "platform/event/event.h"
#include "platform/object/script.h"

namespace Game {

class GameFeedbackMono : public Platform::Script {
public:
    static constexpr const char* kObjectName = "[Game] Feedback";

    // Registers the start-up hook that makes it.
    static void RegisterStartupHook();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::EventToken clicks_ = 0;
};

}  // namespace Game
