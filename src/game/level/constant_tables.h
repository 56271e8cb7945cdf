// The game's constant tables: the animator's state names and hashes, the scene layers and tags,
// and the paths of resources loaded by name. Filled once, as initial values; no behaviour.
// (Shader property ids are in shader_c.h.)
#pragma once

#include <string_view>

namespace Game {

struct AnimC {
    struct StateName {
        static constexpr const char* Base_Layer_SettingsReveal = "Base Layer.SettingsReveal";
        static constexpr const char* Base_Layer_Empty = "Base Layer.Empty";
        static constexpr const char* Base_Layer_SettingsHide = "Base Layer.SettingsHide";
    };
    // The animator's hash of each path above.
    struct StateHash {
        static const int Base_Layer_SettingsReveal;
        static const int Base_Layer_Empty;
        static const int Base_Layer_SettingsHide;
    };
    struct Float {};
    struct Int {};
    struct Trigger {};
    struct Bool {};
    struct Event {};
};

// The scene layers: each name, and its index in the game's layer list.
struct LayerC {
    static constexpr const char* Default = "Default";
    static constexpr const char* TransparentFX = "TransparentFX";
    static constexpr const char* IgnoreRaycast = "Ignore Raycast";
    static constexpr const char* Player = "Player";
    static constexpr const char* Water = "Water";
    static constexpr const char* UI = "UI";
    static constexpr const char* PlayerListener = "PlayerListener";

    static const int DefaultLayer;
    static const int TransparentFXLayer;
    static const int IgnoreRaycastLayer;
    static const int PlayerLayer;
    static const int WaterLayer;
    static const int UILayer;
    static const int PlayerListenerLayer;

    // The layer's index; -1 for a name the game does not have.
    static int NameToLayer(std::string_view name);
};

struct TagC {
    static constexpr const char* Untagged = "Untagged";
    static constexpr const char* Respawn = "Respawn";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* EditorOnly = "EditorOnly";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* Player = "Player";
    static constexpr const char* GameController = "GameController";
};

struct ResourceC {
    static constexpr const char* CustomSceneManager = "CustomSceneManager";
    static constexpr const char* LoadingUI = "LoadingUI";
    static constexpr const char* FakeBannerAdPopup = "FakeBannerAdPopup";
    static constexpr const char* FakeInterAdPopup = "FakeInterAdPopup";
    static constexpr const char* FakeRewardAdPopup = "FakeRewardAdPopup";
    // The text renderer's own resources.
    static constexpr const char* TextSettings = "Text/TextSettings";
    static constexpr const char* FontMaterialDefault = "Text/Fonts/Default SDF";
    static constexpr const char* FontMaterialOutline = "Text/Fonts/Default SDF Outline";
    static constexpr const char* EmojiSpriteSet = "Text/Sprites/Emoji";
    static constexpr const char* DefaultStyleSheet = "Text/StyleSheets/Default Style Sheet";
    static constexpr const char* LineBreakingLeadingCharacters =
        "Text/LineBreaking Leading Characters";
    static constexpr const char* LineBreakingFollowingCharacters =
        "Text/LineBreaking Following Characters";
};

struct Constants {};

}  // namespace Game
