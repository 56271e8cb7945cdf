// EventSystem: the seam between raw input and the UI layer. The UI installs a pointer-over-UI
// test and a dispatcher (step 2 of the frame: pointer events go to the widgets); until it does,
// there is no event system, no pointer is over UI and nothing is dispatched.
//
//   EventSystem::SetPointerOverUI([](int pointerId) { return HitsWidget(pointerId); });
//   if (!EventSystem::IsPointerOverUI(touch.fingerId)) SelectCarUnder(touch.position);
#pragma once

#include <functional>

namespace Platform {

class EventSystem {
public:
    // The mouse's pointer id; touches use their finger id.
    static constexpr int kMousePointerId = -1;

    static bool exists();
    static bool IsPointerOverUI(int pointerId = kMousePointerId);

    static void SetPointerOverUI(std::function<bool(int pointerId)> test);
    static void SetDispatcher(std::function<void()> dispatch);
    // Called by the engine once per frame, after input is polled.
    static void Dispatch();
    static void Reset();
};

}  // namespace Platform
