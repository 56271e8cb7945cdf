// The particle pool at scale: 10,000 live particles moved for one frame, their draw list built,
// and a steady frame of bursts where as many particles are born as die. Reports nanoseconds per
// live particle and heap allocations per frame; the global allocator of this binary counts them.
//
//   cmake --preset release && cmake --build --preset release --target particle_bench
//   ./build/release/bench/particle_bench
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/particles/particles.h"
#include "support/counting_allocator.h"

// Every allocation of this binary counts.
[[maybe_unused]] const bool kCountAll = (TestSupport::AllocationCount::counting = true);
using TestSupport::AllocationCount;

namespace {

using Platform::ParticleBurst;
using Platform::Particles;
using Platform::ParticleSpace;

constexpr int kParticles = 10000;
constexpr float kFrame = 1.0f / 60.0f;

// Sparks as a bump throws them: a palette, gravity, drag, spin, a fade.
ParticleBurst Sparks(int count, float lifetime) {
    ParticleBurst b;
    b.count = count;
    b.velocity = {0, 3, 0};
    b.speedMin = 4;
    b.speedMax = 9;
    b.gravity = {0, -16, 0};
    b.drag = 1.8f;
    b.lifetimeMin = lifetime * 0.8f;
    b.lifetimeMax = lifetime * 1.2f;
    b.sizeStart = 0.5f;
    b.sizeEnd = 0.08f;
    b.sizeJitter = 0.4f;
    b.palette = {Platform::Color{1, 1, 0.85f}, Platform::Color{1, 0.65f, 0.15f}};
    b.paletteSize = 2;
    b.fadeStart = 0.4f;
    b.spin = 90;
    return b;
}

void Report(benchmark::State& state, long allocations) {
    state.counters["per_particle"] = benchmark::Counter(
        kParticles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// 10,000 particles that outlive the run: every frame moves all of them.
void BM_ParticleUpdate(benchmark::State& state) {
    Particles::Clear();
    Particles::Emit(Sparks(kParticles, 1e6f), {});
    Particles::Update(kFrame);
    const long before = AllocationCount::allocations;
    for (auto _ : state) Particles::Update(kFrame);
    Report(state, AllocationCount::allocations - before);
    Particles::Clear();
}
BENCHMARK(BM_ParticleUpdate)->Unit(benchmark::kMicrosecond);

// The renderer's share: the draw list of 10,000 live particles, into a list kept across frames.
void BM_ParticleDrawList(benchmark::State& state) {
    Particles::Clear();
    Particles::Emit(Sparks(kParticles, 1e6f), {});
    Particles::Update(kFrame);
    std::vector<Platform::ParticleInstance> drawn;
    Particles::BuildDrawList(ParticleSpace::World, drawn);
    const long before = AllocationCount::allocations;
    for (auto _ : state) {
        Particles::BuildDrawList(ParticleSpace::World, drawn);
        benchmark::DoNotOptimize(drawn.data());
    }
    Report(state, AllocationCount::allocations - before);
    Particles::Clear();
}
BENCHMARK(BM_ParticleDrawList)->Unit(benchmark::kMicrosecond);

// A steady storm: a burst of 100 every frame, each living about 100 frames, so about 10,000 are
// live, a hundred die and a hundred are born each frame; update and draw list together.
void BM_ParticleFrameWithBursts(benchmark::State& state) {
    Particles::Clear();
    const ParticleBurst burst = Sparks(100, 100 * kFrame);
    std::vector<Platform::ParticleInstance> drawn;
    for (int warm = 0; warm < 300; ++warm) {
        Particles::Emit(burst, {});
        Particles::Update(kFrame);
        Particles::BuildDrawList(ParticleSpace::World, drawn);
    }
    const long before = AllocationCount::allocations;
    for (auto _ : state) {
        Particles::Emit(burst, {});
        Particles::Update(kFrame);
        Particles::BuildDrawList(ParticleSpace::World, drawn);
        benchmark::DoNotOptimize(drawn.data());
    }
    Report(state, AllocationCount::allocations - before);
    state.counters["live"] = Particles::liveCount();
    Particles::Clear();
}
BENCHMARK(BM_ParticleFrameWithBursts)->Unit(benchmark::kMicrosecond);

}  // namespace
