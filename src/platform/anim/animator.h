// Animator: plays named states on layers and reports where each layer is in its state.
//
//   Animator* anim = panel->AddScript<Animator>();
//   anim->AddState("Empty", 0);
//   anim->AddState("SettingsReveal", 0.3f, false, [scale](float t) { ... });
//   anim->Play(Animator::StringToHash("Base Layer.SettingsReveal"));
//   if (anim->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1) { /* revealed */ }
//
// Layer 0 is "Base Layer". A state is found by its name or its path "Layer.State", as text or
// as StringToHash of either. The first state added to a layer is the one it starts in. Time
// advances in LateUpdate (after the frame's Update and routines) by the frame delta × speed;
// normalized time counts whole plays (it passes 1 when a one-shot state has finished, and keeps
// rising through the loops of a looping one). A state's sample callback receives the pose to
// show: its time clamped to [0, 1] for one-shot states, the fraction of the loop for looping
// ones.
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/script.h"

namespace Platform {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    float normalizedTime = 0;
    // Seconds of one play.
    float length = 0;
    bool loop = false;

    // By the state's name or its "Layer.State" path; false for a layer with no state.
    bool IsName(std::string_view name) const;
};

class Animator : public Script {
public:
    using Sample = std::function<void(float t)>;
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    // Stable across runs and platforms (FNV-1a of the text).
    static int StringToHash(std::string_view name);

    Animator();

    // The new layer's index.
    int AddLayer(std::string name);
    int layerCount() const { return static_cast<int>(layers_.size()); }
    // "" for an index out of range.
    const std::string& GetLayerName(int layer) const;

    // False (with a warning) for a layer out of range or a name the layer already has.
    bool AddState(std::string name, float length, bool loop = false, Sample sample = {},
                  int layer = 0);
    bool HasState(int layer, int stateHash) const;

    // Switches the layer to the state at normalizedTime. layer -1 takes the first layer that has
    // the state. kKeepTime starts a different state at 0 and leaves the current one where it is.
    // An unknown state logs a warning and changes nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);

    // Empty info for a layer out of range or without states.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Moves every layer on by `deltaTime` seconds of state time (×speed) and shows the pose.
    void Advance(float deltaTime);

protected:
    void LateUpdate() override;

private:
    struct State {
        std::string name;
        int shortNameHash;
        int fullPathHash;
        float length;
        bool loop;
        Sample sample;
    };
    struct Layer {
        std::string name;
        std::vector<State> states;
        int current = -1;
        float normalizedTime = 0;
    };

    int FindState(const Layer& layer, int hash) const;
    void Show(Layer& layer);

    std::vector<Layer> layers_;
    float speed_ = 1;
};

}  // namespace Platform
