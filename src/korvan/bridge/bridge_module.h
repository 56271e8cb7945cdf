// Program-wide set-up of the engine bridge: its component types. (Its registration list signs
// itself up for the framework's program-start reset: platform/app/program_state.h.)
//
//   Korvan::Ecs::RegisterComponents();
//   Korvan::Bridge::RegisterComponents();    // TransformComp, GameObjectEntityComp (+ its hook)
#pragma once

namespace Korvan::Bridge {

// Registers TransformComp and GameObjectEntityComp, and installs the latter's release hook
// (GameObjectEntityComp::Init). Call after the core's, with the other modules'
// RegisterComponents, in a fixed order, before the first world is created.
void RegisterComponents();

}  // namespace Korvan::Bridge
