// The pool: particles packed at the front, the dead one's slot taken by the last live one.
#include "platform/particles/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/app/program_state.h"

namespace Platform {
namespace {

// Everything a live particle needs, copied out of the burst with the random choices already made,
// so changing or destroying the burst later has no effect on it.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Vector3 gravity;
    float drag;
    float age;
    float lifetime;
    float sizeStart, sizeEnd;
    Color colorStart, colorEnd;
    float angle, spin;  // radians, radians per second
    float aspect;
    float flutter;  // radians per second, 0 for none
    float fadeStart;
    ParticleSpace space;
    ParticleShape shape;
};

// Holds the live particles of both spaces in one vector, plus the random state that Emit draws
// from. Removal reorders the vector, so an index or reference to a particle doesn't last beyond an
// update.
struct Pool {
    std::vector<Particle> live;
    uint32_t random = 0x9E3779B9u;

    Pool() { live.reserve(Particles::kStartCapacity); }

    // Uniform in [0, 1).
    float Next() {
        // A xorshift step: the state must never be 0, since it would then stay 0 for good.
        random ^= random << 13;
        random ^= random >> 17;
        random ^= random << 5;
        // Keeping the top 24 bits fits a float exactly, so the largest result is 16777215 /
        // 16777216 and never rounds up to 1.
        return static_cast<float>(random >> 8) / 16777216.0f;
    }
    float Between(float low, float high) { return low + (high - low) * Next(); }
    float Spread(float half) { return half == 0 ? 0 : Between(-half, half); }
    Vector3 Spread(Vector3 half) { return {Spread(half.x), Spread(half.y), Spread(half.z)}; }
    // A random direction: on the unit sphere, or on the unit circle in the screen's plane.
    Vector3 Direction(bool flat) {
        const float turn = Next() * 2 * std::numbers::pi_v<float>;
        if (flat) return {std::cos(turn), std::sin(turn), 0};
        // An even z combined with an even turn covers the sphere evenly, without crowding at the
        // poles. The radius follows from z: 0.6 gives 0.8. The max keeps rounding from handing
        // sqrt a negative number.
        const float z = Between(-1, 1);
        const float r = std::sqrt(std::max(0.0f, 1 - z * z));
        return {r * std::cos(turn), r * std::sin(turn), z};
    }
};

// Built on first use, so it is ready even for a call made during static initialization.
Pool& pool() {
    static Pool p;
    return p;
}

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

constexpr float kRadians = std::numbers::pi_v<float> / 180;

}  // namespace

// Appends count particles to the pool, and none when count is 0 or negative. The vector grows when
// it is full, so no particle is dropped.
void Particles::Emit(const ParticleBurst& burst, Vector3 at) {
    Pool& p = pool();
    const bool flat = burst.space == ParticleSpace::Screen;
    for (int i = 0; i < burst.count; ++i) {
        Particle particle{};
        particle.position = at + p.Spread(burst.positionSpread);
        particle.velocity = burst.velocity + p.Spread(burst.velocitySpread) +
                            p.Direction(flat) * p.Between(burst.speedMin, burst.speedMax);
        particle.gravity = burst.gravity;
        particle.drag = std::max(0.0f, burst.drag);
        // The minimum keeps the division by lifetime in BuildDrawList valid.
        particle.lifetime = std::max(1e-3f, p.Between(burst.lifetimeMin, burst.lifetimeMax));
        // One factor serves both sizes, so each particle keeps the burst's ratio of start to end:
        // a jitter of 0.25 scales both by the same value between 0.75 and 1.25.
        const float scale = 1 + p.Spread(burst.sizeJitter);
        particle.sizeStart = burst.sizeStart * scale;
        particle.sizeEnd = burst.sizeEnd * scale;
        if (burst.paletteSize > 0) {
            // With 6 colours, a draw of 0.5 picks index 3. Only paletteSize bounds the pick, so it
            // must not exceed the length of the palette array.
            const int pick =
                std::min(static_cast<int>(p.Next() * static_cast<float>(burst.paletteSize)),
                         burst.paletteSize - 1);
            particle.colorStart = burst.palette[static_cast<std::size_t>(pick)];
            particle.colorEnd = particle.colorStart;
            particle.colorEnd.a = burst.colorEnd.a;
        } else {
            particle.colorStart = burst.colorStart;
            particle.colorEnd = burst.colorEnd;
        }
        particle.angle = p.Between(0, 2 * std::numbers::pi_v<float>);
        particle.spin = p.Spread(burst.spin) * kRadians;
        particle.aspect = burst.aspect;
        particle.flutter = burst.flutterHz * p.Between(0.7f, 1.3f) * 2 * std::numbers::pi_v<float>;
        // Staying below 1 keeps the divisor 1 - fadeStart in BuildDrawList above zero.
        particle.fadeStart = std::clamp(burst.fadeStart, 0.0f, 0.99f);
        particle.space = burst.space;
        particle.shape = burst.shape;
        p.live.push_back(particle);
    }
}

void Particles::Update(float deltaSeconds) {
    if (deltaSeconds <= 0) return;
    std::vector<Particle>& live = pool().live;
    std::size_t i = 0;
    while (i < live.size()) {
        Particle& particle = live[i];
        particle.age += deltaSeconds;
        if (particle.age >= particle.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is still updated
            // in this pass. When the dead one is itself the last, the pop ends the loop.
            particle = live.back();
            live.pop_back();
            continue;
        }
        // Velocity is updated before position, so the move uses the new speed. The clamp stops
        // strong drag from reversing the motion: drag 5 over 0.3 s would give a factor of -0.5 and
        // gives 0 instead.
        particle.velocity = (particle.velocity + particle.gravity * deltaSeconds) *
                            std::max(0.0f, 1 - particle.drag * deltaSeconds);
        particle.position = particle.position + particle.velocity * deltaSeconds;
        particle.angle += particle.spin * deltaSeconds;
        ++i;
    }
}

void Particles::BuildDrawList(ParticleSpace space, std::vector<ParticleInstance>& out) {
    out.clear();
    for (const Particle& particle : pool().live) {
        if (particle.space != space) continue;
        const float t = particle.age / particle.lifetime;
        // With fadeStart 0.7, t = 0.85 gives 0.15 / 0.3 = 0.5, halfway through the blend; before
        // 0.7 the max holds it at 0. Size uses t directly, so shrinking starts at birth
        // regardless.
        const float fade = std::max(0.0f, (t - particle.fadeStart) / (1 - particle.fadeStart));
        const Color c = Lerp(particle.colorStart, particle.colorEnd, fade);
        float aspect = particle.aspect;
        // The width swings between a quarter and the whole aspect, starting at full width because
        // age is 0 at birth.
        if (particle.flutter > 0)
            aspect *= 0.25f + 0.75f * std::abs(std::cos(particle.flutter * particle.age));
        out.push_back({{particle.position.x, particle.position.y, particle.position.z},
                       particle.sizeStart + (particle.sizeEnd - particle.sizeStart) * t,
                       {c.r, c.g, c.b, c.a},
                       particle.angle,
                       aspect,
                       particle.shape == ParticleShape::Rectangle ? 1.0f : 0.0f});
    }
}

int Particles::liveCount() {
    return static_cast<int>(pool().live.size());
}

int Particles::liveCount(ParticleSpace space) {
    const std::vector<Particle>& live = pool().live;
    return static_cast<int>(std::count_if(live.begin(), live.end(),
                                          [space](const Particle& p) { return p.space == space; }));
}

int Particles::capacity() {
    return static_cast<int>(pool().live.capacity());
}

// Drops the particles of both spaces but keeps the vector's memory, so capacity() doesn't shrink.
void Particles::Clear() {
    pool().live.clear();
}

namespace {
// Registers Clear during static initialization, so ProgramState can empty the pool without this
// code being called by name.
const ProgramState::SignUp kParticlesSignUp{ProgramState::Part::Engine, &Particles::Clear};
}  // namespace

}  // namespace Platform
