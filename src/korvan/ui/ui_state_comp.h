// UIStateComp and UIStateChangedComp: the small integer state of a UI entity, and the one-frame
// marker that makes the state's looks (sprites, colours, shown objects) follow it.
//
//   entity.GetComponent<UIStateComp>().state = UIStateComp::INACTIVE_STATE;
//   entity.AddComponent(UIStateChangedComp{});     // without it nothing changes on screen
#pragma once

namespace Korvan::UI {

struct UIStateComp {
    static constexpr int ACTIVE_STATE = 0;
    static constexpr int INACTIVE_STATE = 1;

    // Further values index longer sprite and colour lists.
    int state = ACTIVE_STATE;
};

// state changed this frame; removed by UISystem.LateUpdate.
struct UIStateChangedComp {
    // Asks for the change without animation.
    bool immediate = false;
};

}  // namespace Korvan::UI
