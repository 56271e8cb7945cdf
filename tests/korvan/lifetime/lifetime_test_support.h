// A headless game, a fresh component registry with the module's types, a world and its system
// manager.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "korvan/bridge/bridge_module.h"
#include "korvan/ecs/ecs.h"
#include "korvan/lifetime/lifetime_module.h"
#include "platform/log/log.h"
#include "support/component_registry.h"
#include "support/headless_game.h"

namespace Korvan::Misc::Testing {

class MiscEcsTest : public ::testing::Test {
protected:
    MiscEcsTest() {
        TestSupport::FreshComponentRegistry([] { RegisterComponents(); });
        world = std::make_unique<Ecs::World>(64);
        systems = std::make_unique<Ecs::SystemManager>(*world);
    }

    // First, so the platform is reset before anything else is made.
    TestSupport::HeadlessGame game;
    std::unique_ptr<Ecs::World> world;
    std::unique_ptr<Ecs::SystemManager> systems;
};

}  // namespace Korvan::Misc::Testing
