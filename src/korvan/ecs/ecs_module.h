// Program-wide set-up of the entity-component core: its own component types. (Its registries
// sign themselves up for the framework's program-start reset: platform/app/program_state.h.)
//
//   Korvan::Ecs::RegisterComponents();        // first of the modules' registrations
#pragma once

namespace Korvan::Ecs {

// Registers TagComp. Call with the other modules' RegisterComponents, in a fixed order,
// before the first world is created.
void RegisterComponents();

}  // namespace Korvan::Ecs
