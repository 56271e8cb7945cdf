// Subscribing to and leaving engine buttons.
#include "korvan/ui/click_subscriptions.h"

namespace Korvan::UI {

// Pairs each button with the token its subscription returned, so that Clear can take back these
// handlers and leave other subscribers alone.
void ClickSubscriptions::Subscribe(const std::vector<Platform::Ref<Platform::Button>>& buttons,
                                   const std::function<void()>& handler) {
    Clear();
    for (const auto& button : buttons) {
        if (button) entries_.emplace_back(button, button->onClick.Subscribe(handler));
    }
}

void ClickSubscriptions::Clear() {
    for (auto& [button, token] : entries_) {
        // The button may have been destroyed since it was stored.
        if (button) button->onClick.Unsubscribe(token);
    }
    entries_.clear();
}

}  // namespace Korvan::UI
