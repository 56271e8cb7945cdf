// Program-wide set-up of the engine bridge: its component types and its program-start hooks.
#pragma once

namespace Korvan::Bridge {

// Registers TransformComp and GameObjectEntityComp. Call after the core's, with the other
// modules' RegisterComponents, in a fixed order, before the first world is created.
void RegisterComponents();

// Program-start hooks: GameObjectEntity::ClearSpawnedEntities and GameObjectEntityComp::Init.
void RunProgramStartHooks();

}  // namespace Korvan::Bridge
