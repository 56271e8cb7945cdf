// A fresh component registry with the module's types, a world and its system manager.
#pragma once

#include <gtest/gtest.h>

#include "korvan/ecs/ecs.h"
#include "korvan/misc/misc_module.h"
#include "platform/log/log.h"

namespace Korvan::Misc::Testing {

class MiscEcsTest : public ::testing::Test {
protected:
    MiscEcsTest() {
        Ecs::RunProgramStartHooks();
        Ecs::RegisterComponents();
        RegisterComponents();
        Platform::Log::Capture quiet;
        Ecs::ComponentIdManager::Init();
        world = std::make_unique<Ecs::World>(64);
        systems = std::make_unique<Ecs::SystemManager>(*world);
    }

    std::unique_ptr<Ecs::World> world;
    std::unique_ptr<Ecs::SystemManager> systems;
};

}  // namespace Korvan::Misc::Testing
