// The GUI pass: one OnGUI call per frame to every registered script that is active and
// enabled, in the order they registered. The desktop overlay runs it inside its Dear ImGui
// frame, after LateUpdate; the headless backend never runs it (tests call Run themselves).
//
//   void OnEnable() override { token_ = GuiPass::Add(*this, [this] { OnGUI(); }); }
//   void OnDisable() override { GuiPass::Remove(token_); }
//
// Each call starts with the identity GUI transform and no open areas; areas a call leaves open
// are closed after it, with a warning. Registrations may come and go during the pass: new ones
// start with the next pass.
#pragma once

#include <functional>

#include "platform/event/event.h"

namespace Platform {

class Script;

class GuiPass {
public:
    // The call is skipped while the owner is inactive, disabled or destroyed; remove it in the
    // owner's OnDisable (which also runs before OnDestroy).
    static EventToken Add(Script& owner, std::function<void()> onGui);
    static void Remove(EventToken token);
    static int count();

    static void Run();
    static bool running();

    // Forgets every registration (tests).
    static void Reset();
};

}  // namespace Platform
