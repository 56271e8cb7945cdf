// The UI showcase: one portrait screen of pages with every framework widget in use (stacked
// popups, a selection group, a bar with points, a currency counter fed by flying coins, an
// infinite list, the pager itself, and the three kinds of ad), run by its own small controller.
#pragma once

#include <memory>

#include "korvan/bridge/game_object_entity.h"
#include "korvan/ecs/system_manager.h"
#include "korvan/ecs/world.h"
#include "korvan/ui/infinite_scroll_view_mono.h"
#include "korvan/ui/paged_scroll_view_mono.h"
#include "platform/object/ref.h"
#include "platform/object/script.h"
#include "platform/ui/text.h"

namespace Game {

inline constexpr const char* kShowcaseScene = "Showcase";

// Registers the "Showcase" scene, and the service provider and fake ad popup templates it
// needs when nothing has registered them yet. Call once per boot, before the first scene loads.
void RegisterShowcaseScene();

// Builds the showcase's objects into the current scene, the controller last.
void BuildShowcaseScene();

// The showcase's objects its controller answers or drives.
struct ShowcaseWidgets {
    Platform::Ref<Korvan::Bridge::GameObjectEntity> bar;
    Platform::Ref<Korvan::Bridge::GameObjectEntity> raiseBarButton;
    Platform::Ref<Korvan::Bridge::GameObjectEntity> coinData;
    Platform::Ref<Korvan::Bridge::GameObjectEntity> addCoinsButton;
    Platform::Ref<Korvan::Bridge::GameObjectEntity> interButton;
    Platform::Ref<Korvan::Bridge::GameObjectEntity> rewardedButton;
    Platform::Ref<Korvan::Bridge::GameObjectEntity> bannerButton;
    Platform::Ref<Platform::Text> coinCounter;
    Platform::Ref<Platform::Text> adStatus;
    Platform::Ref<Korvan::UI::PagedScrollViewMono> pager;
    Platform::Ref<Korvan::UI::InfiniteScrollViewMono> list;
};

// Binds the showcase's objects to entities of its own world, runs the UI systems each frame and
// answers the buttons that are not the framework's own (bar, coins, ads).
class ShowcaseController : public Platform::Script {
public:
    static constexpr int kWorldCapacity = 128;
    // Coins added per tap, and carried by each flying coin.
    static constexpr int kCoinsPerTap = 50;
    static constexpr int kCoinsPerParticle = 10;
    // Each tap on the raise button moves the bar's target by this much, back to empty past full.
    static constexpr float kBarStep = 0.25f;

    // The world lives until the controller goes; the system manager goes first.
    std::unique_ptr<Korvan::Ecs::World> world;
    std::unique_ptr<Korvan::Ecs::SystemManager> sm;

    // Set by the scene builder.
    ShowcaseWidgets widgets;

    ~ShowcaseController() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool Clicked(const Platform::Ref<Korvan::Bridge::GameObjectEntity>& button) const;
    void RaiseBar();
    void ShowAds();
    void TearDown();
};

}  // namespace Game
