// Stacking, closing and animating popups.
#include "korvan/ui/popup_ui_system.h"

#include <utility>

#include "korvan/ui/popup_animation_comp.h"
#include "korvan/ui/popup_comp.h"
#include "korvan/ui/ui_state_comp.h"

namespace Korvan::UI {
namespace {

// Drives popups from the shared stack count to their input, animations and removal. Update
// compares each popup's place with the count and marks state changes with UIStateChangedComp;
// HandleUIStateChanges acts on those markers, so it has to run after Update while they are still
// present. A close click either destroys the entity at once or hands it to a routine that later
// Update calls step until the hide animation is over.
void PlayFromStart(const Platform::Ref<Platform::Animator>& animator, const std::string& state) {
    if (animator && !state.empty()) animator->Play(state, 0, 0);
}

}  // namespace

void PopupUISystem::Update() {
    // Last to first, so removing a finished routine leaves the ones still to visit in place.
    for (int i = static_cast<int>(popupAnimateAndDestroyRoutines.size()) - 1; i >= 0; --i) {
        // A routine's Update returns true once it has finished, which is when it leaves the list.
        if (popupAnimateAndDestroyRoutines[static_cast<std::size_t>(i)].Update())
            popupAnimateAndDestroyRoutines.erase(popupAnimateAndDestroyRoutines.begin() + i);
    }

    // With three popups alive, the one at place 2 is topmost; once it is destroyed the count is 2
    // and place 1 takes over. This pass runs before the close clicks, so an uncovered popup
    // becomes active in a later Update.
    Q().For<PopupComp, UIStateComp>([](Ecs::Entity entity, PopupComp& popup, UIStateComp& ui) {
        const bool topmost = popup.IsTopmost();
        if (ui.state == UIStateComp::INACTIVE_STATE && topmost) {
            ui.state = UIStateComp::ACTIVE_STATE;
            entity.AddComponent(UIStateChangedComp{});
        } else if (ui.state == UIStateComp::ACTIVE_STATE && !topmost) {
            ui.state = UIStateComp::INACTIVE_STATE;
            entity.AddComponent(UIStateChangedComp{});
        }
    });

    Q().For<PopupComp>([this](Ecs::Entity entity, PopupComp& popup) {
        if (!popup.closeButton || !popup.closeButton->clicked) return;
        // Input goes off before the hide animation starts, since the popup stays alive and on
        // screen until that ends.
        if (popup.graphicRaycaster) popup.graphicRaycaster->SetEnabled(false);
        if (entity.HasComponent<PopupAnimationComp>()) {
            const PopupAnimationComp& animation = entity.GetComponent<PopupAnimationComp>();
            if (!animation.hideAnimation.empty()) {
                popupAnimateAndDestroyRoutines.emplace_back(
                    AnimateAndDestroy(entity, animation.animator, animation.hideAnimation));
                // Leaves the entity alive; the routine destroys it.
                return;
            }
        }
        entity.Destroy();
    });
}

void PopupUISystem::HandleUIStateChanges() {
    Q().Include<UIStateChangedComp>().For<PopupComp, UIStateComp>(
        [](PopupComp& popup, UIStateComp& ui) {
            if (popup.graphicRaycaster)
                popup.graphicRaycaster->SetEnabled(ui.state == UIStateComp::ACTIVE_STATE);
        });
    Q().Include<UIStateChangedComp>().For<PopupAnimationComp, UIStateComp>(
        [](PopupAnimationComp& animation, UIStateComp& ui) {
            if (ui.state == UIStateComp::INACTIVE_STATE)
                PlayFromStart(animation.animator, animation.hideAnimation);
            else if (ui.state == UIStateComp::ACTIVE_STATE)
                PlayFromStart(animation.animator, animation.revealAnimation);
        });
}

// Parameters are taken by value because the coroutine outlives the call and the component they
// come from may be gone before it resumes.
Platform::Enumerator PopupUISystem::AnimateAndDestroy(Ecs::Entity popupEntity,
                                                      Platform::Ref<Platform::Animator> animator,
                                                      std::string state) {
    PlayFromStart(animator, state);
    // Waits one step so the animator can enter the state; read too early, the info could still
    // name the previous one and end the wait at once.
    co_yield nullptr;
    while (true) {
        // An animator gone with its object has nothing left to wait for.
        if (!animator) break;
        const Platform::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        if (info.normalizedTime >= 1 || !info.IsName(state)) break;
        co_yield nullptr;
    }
    // Something else may have destroyed the popup during the wait.
    if (popupEntity.IsAlive()) popupEntity.Destroy();
}

}  // namespace Korvan::UI
