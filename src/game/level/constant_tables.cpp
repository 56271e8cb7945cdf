// The tables' computed entries: animator hashes and layer indices, filled once at start.
#include "game/level/constant_tables.h"

#include <array>

#include "platform/anim/animator.h"

namespace Game {
namespace {

// The game's layers by index; the gaps are unused slots.
constexpr std::array<std::string_view, 8> kLayers = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "Player", "PlayerListener"};

}  // namespace

// Fills the constants during static initialisation by running StringToHash over the state paths
// and NameToLayer over the layer names. The names are compile-time constants, so they are ready
// before this runs, but static initialisers in other source files cannot count on the results.
const int AnimC::StateHash::Base_Layer_SettingsReveal =
    Platform::Animator::StringToHash(AnimC::StateName::Base_Layer_SettingsReveal);
const int AnimC::StateHash::Base_Layer_Empty =
    Platform::Animator::StringToHash(AnimC::StateName::Base_Layer_Empty);
const int AnimC::StateHash::Base_Layer_SettingsHide =
    Platform::Animator::StringToHash(AnimC::StateName::Base_Layer_SettingsHide);

int LayerC::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the blank slot at index 3 and pass for a layer.
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < kLayers.size(); ++i)
        if (kLayers[i] == name) return static_cast<int>(i);
    return -1;
}

const int LayerC::DefaultLayer = NameToLayer(LayerC::Default);
const int LayerC::TransparentFXLayer = NameToLayer(LayerC::TransparentFX);
const int LayerC::IgnoreRaycastLayer = NameToLayer(LayerC::IgnoreRaycast);
const int LayerC::PlayerLayer = NameToLayer(LayerC::Player);
// Comes out as 4, because the blank at 3 keeps its slot.
const int LayerC::WaterLayer = NameToLayer(LayerC::Water);
const int LayerC::UILayer = NameToLayer(LayerC::UI);
const int LayerC::PlayerListenerLayer = NameToLayer(LayerC::PlayerListener);

}  // namespace Game
