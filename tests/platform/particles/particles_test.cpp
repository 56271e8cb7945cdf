// The particle pool: a burst lives its lifetime and goes, moves as its recipe says, keeps its
// spaces apart, does not grow under steady bursting, and a warm frame allocates nothing.
#include "platform/particles/particles.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/object/game_object.h"
#include "platform/particles/particle_emitter.h"
#include "support/counting_allocator.h"
#include "support/headless_game.h"

namespace Platform {
namespace {

class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override { Particles::Clear(); }
    void TearDown() override { Particles::Clear(); }

    // 60 frames a second for `seconds`.
    static void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) Particles::Update(1.0f / 60);
    }
};

// Sparks like a bump's: a few dozen, flying out and falling, gone within 0.6 s.
ParticleBurst Sparks() {
    ParticleBurst b;
    b.count = 32;
    b.speedMin = 4;
    b.speedMax = 9;
    b.gravity = {0, -16, 0};
    b.drag = 1.8f;
    b.lifetimeMin = 0.3f;
    b.lifetimeMax = 0.6f;
    return b;
}

TEST_F(ParticlesTest, ABurstIsAliveForItsLifetimeAndThenGone) {
    ParticleBurst burst;
    burst.count = 40;
    burst.lifetimeMin = burst.lifetimeMax = 0.5f;
    Particles::Emit(burst, {1, 2, 3});
    EXPECT_EQ(Particles::liveCount(), 40);
    Run(0.48f);
    EXPECT_EQ(Particles::liveCount(), 40);
    Run(0.05f);
    EXPECT_EQ(Particles::liveCount(), 0);
}

TEST_F(ParticlesTest, ParticlesFallFadeAndShrinkAsTheirRecipeSays) {
    ParticleBurst burst;
    burst.count = 1;
    burst.velocity = {2, 0, 0};
    burst.gravity = {0, -10, 0};
    burst.lifetimeMin = burst.lifetimeMax = 1;
    burst.sizeStart = 1;
    burst.sizeEnd = 0;
    burst.colorStart = {1, 0, 0, 1};
    burst.colorEnd = {0, 0, 1, 0};
    burst.fadeStart = 0.5f;
    Particles::Emit(burst, {0, 10, 0});
    Run(0.25f);
    std::vector<ParticleInstance> drawn;
    Particles::BuildDrawList(ParticleSpace::World, drawn);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].position[0], 0.5f, 0.02f);
    EXPECT_LT(drawn[0].position[1], 10 - 0.25f);  // falling
    EXPECT_NEAR(drawn[0].size, 0.75f, 0.02f);
    EXPECT_FLOAT_EQ(drawn[0].color[0], 1);  // still its start colour: the fade waits
    Run(0.5f);
    Particles::BuildDrawList(ParticleSpace::World, drawn);
    EXPECT_NEAR(drawn[0].color[3], 0.5f, 0.05f);  // half-way through the fade
    EXPECT_NEAR(drawn[0].color[2], 0.5f, 0.05f);
}

TEST_F(ParticlesTest, WorldAndScreenParticlesAreDrawnApart) {
    ParticleBurst world;
    world.count = 3;
    ParticleBurst screen;
    screen.count = 5;
    screen.space = ParticleSpace::Screen;
    screen.shape = ParticleShape::Rectangle;
    screen.speedMin = screen.speedMax = 100;
    Particles::Emit(world, {});
    Particles::Emit(screen, {540, 960, 0});
    EXPECT_EQ(Particles::liveCount(ParticleSpace::World), 3);
    EXPECT_EQ(Particles::liveCount(ParticleSpace::Screen), 5);
    Run(0.1f);
    std::vector<ParticleInstance> drawn;
    Particles::BuildDrawList(ParticleSpace::Screen, drawn);
    ASSERT_EQ(drawn.size(), 5u);
    for (const ParticleInstance& p : drawn) {
        EXPECT_EQ(p.shape, 1.0f);
        EXPECT_FLOAT_EQ(p.position[2], 0);  // a screen burst stays in the screen's plane
    }
}

TEST_F(ParticlesTest, ThePoolDoesNotGrowOverAThousandBumps) {
    const int capacity = Particles::capacity();
    int most = 0;
    for (int bump = 0; bump < 1000; ++bump) {
        Particles::Emit(Sparks(), {});
        Run(0.25f);  // a bump every quarter second, so two bursts overlap
        most = std::max(most, Particles::liveCount());
    }
    EXPECT_LE(most, 2 * Sparks().count);
    EXPECT_EQ(Particles::capacity(), capacity);
}

TEST_F(ParticlesTest, ASteadyFrameWithParticlesAllocatesNothing) {
    std::vector<ParticleInstance> drawn;
    // Warm: the pool and the draw list have seen as many as they will hold.
    for (int i = 0; i < 30; ++i) {
        Particles::Emit(Sparks(), {});
        Particles::Update(1.0f / 60);
        Particles::BuildDrawList(ParticleSpace::World, drawn);
    }
    TestSupport::AllocationCount::allocations = 0;
    TestSupport::AllocationCount::counting = true;
    for (int frame = 0; frame < 120; ++frame) {
        if (frame % 15 == 0) Particles::Emit(Sparks(), {});
        Particles::Update(1.0f / 60);
        Particles::BuildDrawList(ParticleSpace::World, drawn);
    }
    TestSupport::AllocationCount::counting = false;
    EXPECT_GT(Particles::liveCount(), 0);
    EXPECT_EQ(TestSupport::AllocationCount::allocations, 0);
}

TEST(ParticleEmitter, BurstsWhereItsObjectStandsInItsFirstFrame) {
    TestSupport::HeadlessGame game;
    ASSERT_TRUE(game.Boot([] {
        GameObject* go = GameObject::Create("Effect");
        go->transform()->SetPosition({4, 5, 6});
        ParticleEmitter* emitter = go->AddScript<ParticleEmitter>();
        emitter->burst.count = 7;
        emitter->burst.lifetimeMin = emitter->burst.lifetimeMax = 10;
    }));
    EXPECT_EQ(Particles::liveCount(), 0);
    game.Step();
    ASSERT_EQ(Particles::liveCount(), 7);
    std::vector<ParticleInstance> drawn;
    Particles::BuildDrawList(ParticleSpace::World, drawn);
    EXPECT_NEAR(drawn[0].position[0], 4, 1e-4f);
    EXPECT_NEAR(drawn[0].position[2], 6, 1e-4f);
}

}  // namespace
}  // namespace Platform
