// Routines as entities: start, step, end.
#include "korvan/lifetime/coroutine_system.h"

#include <memory>
#include <utility>

#include "korvan/ecs/filter.h"
#include "korvan/lifetime/coroutine_comp.h"

namespace Korvan::Misc {

using Platform::Enumerator;

Ecs::Entity CoroutineSystem::StartCoroutine(Enumerator enumerator) {
    Ecs::Entity entity = world().CreateEntity();
    Enumerator wrapped = RunAndDestroy(entity, std::move(enumerator));
    entity.AddComponent(CoroutineComp{std::make_shared<Core::Routine>(std::move(wrapped))});
    return entity;
}

Enumerator CoroutineSystem::RunAndDestroy(Ecs::Entity entity, Enumerator enumerator) {
    co_yield std::move(enumerator);
    entity.Destroy();
}

void CoroutineSystem::Update() {
    Q().For<CoroutineComp>([](Ecs::Entity& entity, CoroutineComp& comp) {
        if (comp.routine && !comp.routine->Update()) return;
        // A routine that failed never reached its own end: its entity goes with it.
        if (!comp.routine || comp.routine->failed()) entity.Destroy();
        entity.RemoveComponent<CoroutineComp>();
    });
}

}  // namespace Korvan::Misc
