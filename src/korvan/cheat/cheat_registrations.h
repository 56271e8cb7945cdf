// The cheat registry entries one owner made, taken out together when it goes: its own objects,
// and those of every system its system manager creates while it follows it. A level controller
// keeps one, so a level that is left leaves no entries behind that point into its world.
//
//   cheats.Add(Platform::Reflect(*this), false);
//   cheats.FollowSystems(*sm);
//   ...
//   cheats.RemoveAll();  // before the system manager goes
#pragma once

#include <vector>

#include "korvan/ecs/system_manager.h"
#include "platform/event/event.h"
#include "platform/reflect/reflect.h"

namespace Korvan::Cheat {

class CheatRegistrations {
public:
    CheatRegistrations() = default;
    CheatRegistrations(const CheatRegistrations&) = delete;
    CheatRegistrations& operator=(const CheatRegistrations&) = delete;
    // Declare it after the system manager it follows, so that it goes first.
    ~CheatRegistrations() { RemoveAll(); }

    void Add(Platform::ReflectedObject object, bool scanAll);
    // Registers every system `systems` creates from now on, as its own class describes it
    // (SystemBase::reflected): a system needs no registration of its own to be seen.
    void FollowSystems(Ecs::SystemManager& systems);
    // Takes every entry out of the registry and stops following the system manager.
    void RemoveAll();

private:
    std::vector<Platform::ReflectedObject> objects_;
    Ecs::SystemManager* systems_ = nullptr;
    Platform::EventToken token_ = 0;
};

}  // namespace Korvan::Cheat
