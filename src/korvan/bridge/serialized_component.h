// Authoring scripts: a SerializedComponent<T> on a scene object with a GameObjectEntity gives
// the bound entity one T, its value edited on the script or computed by GetComponent.
//
//   struct SpeedComp { float speed = 0; };        // registered in its module
//   class SpeedSerialized : public SerializedComponent<SpeedComp> {};
//   go->AddScript<GameObjectEntity>();
//   go->AddScript<SpeedSerialized>()->component.speed = 8;
//
// SerializedComponent<> is the untyped base binding works with.
#pragma once

#include "korvan/ecs/archetype.h"
#include "korvan/ecs/component.h"
#include "korvan/ecs/component_id_manager.h"
#include "korvan/ecs/component_pool.h"
#include "platform/log/assert.h"
#include "platform/object/script.h"

namespace Korvan::Bridge {

template <class T = void>
class SerializedComponent;

template <>
class SerializedComponent<void> : public Platform::Script {
public:
    // The component type id of the value this script contributes.
    virtual int GetId() = 0;
    // Writes the value into row archetypeIdx of the archetype's pool for the type.
    virtual void SetValue(Ecs::Archetype& archetype, int archetypeIdx) = 0;
};

// One per scene object per T; with two, the later script's value is the one kept.
template <class T>
class SerializedComponent : public SerializedComponent<void> {
    static_assert(Ecs::IComponent<T>, "an authoring script contributes a component record");

public:
    T component{};

    int GetId() override { return Ecs::ComponentInfo<T>::Id(); }

    // Through the type's Assign hook when it has one, as every new value of T is written.
    void SetValue(Ecs::Archetype& archetype, int archetypeIdx) override {
        Ecs::ComponentPool<T>* pool = archetype.GetComponentPool<T>();
        KORVAN_ASSERT(pool != nullptr, "SetValue into an archetype without the component");
        T& slot = (*pool)[archetypeIdx];
        if (Ecs::ComponentPool<T>::Assign != nullptr)
            Ecs::ComponentPool<T>::Assign(slot, GetComponent());
        else
            slot = GetComponent();
    }

    // The edited value; override to compute it from other fields or from the scene.
    virtual T GetComponent() { return component; }
};

}  // namespace Korvan::Bridge
