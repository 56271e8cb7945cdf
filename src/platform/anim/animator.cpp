// Animator state bookkeeping and time.
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/log/log.h"
#include "platform/time/time.h"

namespace Platform {

// Keeps, for each layer, a list of states, the index of the current one and its normalized time.
// Names are reduced to hashes, and lookups match either the short name or the "Layer.State" path.
// Play selects a state and shows its pose at once, while LateUpdate moves time on through Advance,
// which ends in the same Show. A default AnimatorStateInfo has both hashes at zero and matches no
// name.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    if (shortNameHash == 0 && fullPathHash == 0) return false;
    int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

int Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        // The unsigned cast keeps bytes above 127 from being sign-extended into the upper bits,
        // which would make the hash depend on the platform's char type.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

Animator::Animator() {
    AddLayer("Base Layer");
}

int Animator::AddLayer(std::string name) {
    layers_.push_back(Layer{std::move(name), {}, -1, 0});
    return layerCount() - 1;
}

const std::string& Animator::GetLayerName(int layer) const {
    static const std::string none;
    // The shared static string gives the returned reference something lasting to point at.
    return layer >= 0 && layer < layerCount() ? layers_[layer].name : none;
}

bool Animator::AddState(std::string name, float length, bool loop, Sample sample, int layer) {
    if (layer < 0 || layer >= layerCount()) {
        Log::Warning("Animator: no layer {0} for state '{1}'", layer, name);
        return false;
    }
    Layer& l = layers_[layer];
    int shortHash = StringToHash(name);
    if (FindState(l, shortHash) >= 0) {
        Log::Warning("Animator: layer '{0}' already has a state '{1}'", l.name, name);
        return false;
    }
    // Must be computed before the next statement moves name away.
    int fullHash = StringToHash(l.name + "." + name);
    l.states.push_back(State{std::move(name), shortHash, fullHash, std::max(length, 0.0f), loop,
                             std::move(sample)});
    // The first state becomes current without showing a pose; that waits for Play or Advance.
    if (l.current < 0) l.current = 0;
    return true;
}

int Animator::FindState(const Layer& layer, int hash) const {
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        const State& s = layer.states[i];
        if (s.shortNameHash == hash || s.fullPathHash == hash) return static_cast<int>(i);
    }
    return -1;
}

bool Animator::HasState(int layer, int stateHash) const {
    return layer >= 0 && layer < layerCount() && FindState(layers_[layer], stateHash) >= 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (layer < 0) {
        // Stops at the first match because layer is then no longer negative; without a match it
        // stays -1 and the warning below follows.
        for (int i = 0; i < layerCount() && layer < 0; ++i)
            if (FindState(layers_[i], stateNameHash) >= 0) layer = i;
    }
    int state = layer >= 0 && layer < layerCount() ? FindState(layers_[layer], stateNameHash) : -1;
    if (state < 0) {
        Log::Warning("Animator: no state with hash {0} on layer {1}", stateNameHash, layer);
        return;
    }
    Layer& l = layers_[layer];
    // kKeepTime is minus infinity, so it has to be tested before the finite check. NaN or plus
    // infinity switches the state but leaves the layer's time untouched.
    if (normalizedTime == kKeepTime) {
        if (l.current != state) l.normalizedTime = 0;
    } else if (std::isfinite(normalizedTime)) {
        l.normalizedTime = normalizedTime;
    }
    l.current = state;
    Show(l);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || layers_[layer].current < 0) return {};
    const Layer& l = layers_[layer];
    const State& s = l.states[l.current];
    return {s.shortNameHash, s.fullPathHash, l.normalizedTime, s.length, s.loop};
}

// With length 0.5, speed 2 and deltaTime 0.1, normalized time grows by 0.1 * 2 / 0.5 = 0.4.
void Animator::Advance(float deltaTime) {
    for (Layer& l : layers_) {
        if (l.current < 0) continue;
        const State& s = l.states[l.current];
        // A state without length is over as soon as it is shown.
        l.normalizedTime = s.length > 0 ? l.normalizedTime + deltaTime * speed_ / s.length
                                        : std::max(l.normalizedTime, 1.0f);
        Show(l);
    }
}

// Needs a layer whose current is not -1. At time 2.25 a looping state gets 0.25 and a one-shot
// gets 1. The sample callback must not add layers or states, since references into those vectors
// are still held here.
void Animator::Show(Layer& l) {
    const State& s = l.states[l.current];
    if (!s.sample) return;
    float t = s.loop ? l.normalizedTime - std::floor(l.normalizedTime)
                     : std::clamp(l.normalizedTime, 0.0f, 1.0f);
    s.sample(t);
}

void Animator::LateUpdate() {
    Advance(Time::deltaTime());
}

}  // namespace Platform
