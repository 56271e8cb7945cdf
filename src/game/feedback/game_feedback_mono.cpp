// The click tick and the sound preference, program-wide.
#include "game/feedback/game_feedback_mono.h"

#include "game/feedback/game_sounds.h"
#include "platform/app/startup_hooks.h"
#include "platform/object/game_object.h"
#include "platform/ui/ui_input.h"

namespace Game {

void GameFeedbackMono::RegisterStartupHook() {
    Platform::StartupHooks::AfterFirstSceneLoad(0, [] {
        Platform::GameObject* go = Platform::GameObject::Create(kObjectName);
        // The object has to outlive the scene it was made in, since the hook makes it only once.
        Platform::DontDestroyOnLoad(go);
        go->AddScript<GameFeedbackMono>();
    });
}

void GameFeedbackMono::Awake() {
    // The token is kept for OnDestroy, which needs it to take this handler off the program-wide
    // click event.
    clicks_ = Platform::UIInput::anyClick().Subscribe([] { PlayGameSound(GameSound::ButtonTap); });
}

void GameFeedbackMono::Update() {
    FollowSoundPreference();
}

void GameFeedbackMono::OnDestroy() {
    Platform::UIInput::anyClick().Unsubscribe(clicks_);
}

}  // namespace Game
