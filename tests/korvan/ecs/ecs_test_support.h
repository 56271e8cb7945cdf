// Component types for the core's tests and a fixture that registers them in a fresh registry.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "korvan/ecs/ecs.h"
#include "platform/app/program_state.h"
#include "platform/log/log.h"

namespace Korvan::Ecs::Testing {

struct A {
    int value = 0;
};
struct B {
    int value = 0;
};
struct C {
    int value = 0;
};
struct D {
    int value = 0;
};
// With Reset and Assign hooks when a test installs them.
struct Hooked {
    int value = 0;
};
// A value that owns something: moves must copy it properly and let go of what leaves.
struct Owning {
    std::shared_ptr<int> held;
};

// Registry reset, the core's own types, then A, B, C, D, Hooked, Owning: ids TagComp 1, A 2, ...
inline void RegisterTestComponents() {
    Platform::ProgramState::ResetFramework();
    RegisterComponents();
    ComponentIdManager::Register<A>();
    ComponentIdManager::Register<B>();
    ComponentIdManager::Register<C>();
    ComponentIdManager::Register<D>();
    ComponentIdManager::Register<Hooked>();
    ComponentIdManager::Register<Owning>();
    Platform::Log::Capture quiet;
    ComponentIdManager::Init();
}

// Where the world keeps an entity's values: its archetype (none before its first component)
// and row.
inline Detail::Row PlaceOf(const World& world, Entity e) {
    return Detail::WorldAccess::PlaceOf(world, e.id.idx);
}

class EcsTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestComponents(); }
    void TearDown() override {
        ComponentPool<Hooked>::Reset = nullptr;
        ComponentPool<Hooked>::Assign = nullptr;
    }
};

}  // namespace Korvan::Ecs::Testing
