// The development-keys script.
#include "app/development_keys.h"

#include <deque>

#include "korvan/cheat/cheat_manager.h"
#include "platform/app/application.h"
#include "platform/input/input.h"
#include "platform/object/game_object.h"
#include "platform/object/script.h"

namespace App {
namespace {

// Holds actions queued by tools and runs them, followed by this frame's key presses, from one
// script's Update. The queue is a function-local static shared by QueueDevelopmentAction, which
// appends, and DevelopmentKeys, which drains it from the front in the order of arrival.
std::deque<std::function<void()>>& PendingActions() {
    static std::deque<std::function<void()>> actions;
    return actions;
}

class DevelopmentKeys final : public Platform::Script {
public:
    explicit DevelopmentKeys(std::function<void()> onF1) : onF1_(std::move(onF1)) {}
    // After the input manager (-999), before the level controller (0).
    int ExecutionOrder() const override { return -990; }

protected:
    void Update() override {
        while (!PendingActions().empty()) {
            // Moved out and popped before the call, so an action may queue another; the loop then
            // runs that one in the same Update.
            std::function<void()> action = std::move(PendingActions().front());
            PendingActions().pop_front();
            action();
        }
        for (int k = 1; k < Platform::kKeyCodeCount; ++k) {
            const auto key = static_cast<Platform::KeyCode>(k);
            if (!Platform::Input::GetKeyDown(key)) continue;
            // F1 is consumed only when a callback was given; otherwise it goes to the cheat
            // manager like other keys.
            if (key == Platform::KeyCode::F1 && onF1_) {
                onF1_();
                continue;
            }
            Korvan::Cheat::CheatManager::OnKeyDown(key);
        }
    }

private:
    std::function<void()> onF1_;
};

}  // namespace

void InstallDevelopmentKeys(std::function<void()> onF1) {
    if (!Platform::Application::IsDevelopment()) return;
    // Drops actions still waiting from an earlier install.
    PendingActions().clear();
    Platform::GameObject* go = Platform::GameObject::Create("[Dev] Development Keys");
    go->AddScript<DevelopmentKeys>(std::move(onF1));
    Platform::DontDestroyOnLoad(go);
}

void QueueDevelopmentAction(std::function<void()> action) {
    PendingActions().push_back(std::move(action));
}

}  // namespace App
