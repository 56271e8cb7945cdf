// ButtonMono: a scene script that turns clicks of its buttons into a flag for the frame, for
// screens read by polling rather than through entities (the game's level-end screens).
//
//   if (continueButton->clicked) LoadNextLevel();
//
// A click (step 2 of the frame) sets `clicked`; after all frame updates, at order 1000, it is
// cleared again, so every reader in between sees it once.
#pragma once

#include <vector>

#include "korvan/ui/click_subscriptions.h"
#include "platform/object/ref.h"
#include "platform/object/script.h"
#include "platform/ui/button.h"

namespace Korvan::UI {

class ButtonMono : public Platform::Script {
public:
    static constexpr int kExecutionOrder = 1000;

    std::vector<Platform::Ref<Platform::Button>> buttons;
    bool clicked = false;

    int ExecutionOrder() const override { return kExecutionOrder; }

    // Makes all its buttons interactable or not; switching them off also clears `clicked`.
    void SetInputActive(bool active);

protected:
    void Awake() override;
    void LateUpdate() override { clicked = false; }
    void OnDestroy() override { subscriptions_.Clear(); }

private:
    ClickSubscriptions subscriptions_;
};

}  // namespace Korvan::UI
