// Program-wide set-up of the entity-component core: its own component types and the hooks
// that return the program-wide registries to their initial state before the first scene.
#pragma once

namespace Korvan::Ecs {

// Registers TagComp. Call with the other modules' RegisterComponents, in a fixed order,
// before the first world is created.
void RegisterComponents();

// Program-start hooks: ComponentIdManager::Reset and Tag::Reset.
void RunProgramStartHooks();

}  // namespace Korvan::Ecs
