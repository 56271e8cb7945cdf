// ClickSubscriptions: the click handlers one script keeps on a list of engine buttons, so that it
// can take them back (when it goes, or before subscribing anew for a reused object).
//
//   ClickSubscriptions clicks;                // a member of the script
//   clicks.Subscribe(buttonComp.buttons, [this] { OnClicked(); });
//   clicks.Clear();                           // in OnDestroy, or before subscribing again
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/event/event.h"
#include "platform/object/ref.h"
#include "platform/ui/button.h"

namespace Korvan::UI {

class ClickSubscriptions {
public:
    // Drops the earlier handlers, then subscribes `handler` to every live button of the list.
    void Subscribe(const std::vector<Platform::Ref<Platform::Button>>& buttons,
                   const std::function<void()>& handler);
    // Unsubscribes from every button still alive.
    void Clear();

private:
    std::vector<std::pair<Platform::Ref<Platform::Button>, Platform::EventToken>> entries_;
};

}  // namespace Korvan::UI
