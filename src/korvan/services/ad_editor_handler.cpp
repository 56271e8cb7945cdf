// Fake ad popups and their buttons.
#include "korvan/services/ad_editor_handler.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/input/screen.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/resources/instantiate.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"

namespace Korvan::Services {
namespace {

using Platform::Button;
using Platform::GameObject;
using Platform::Log;
using Platform::Ref;

using Buttons = std::vector<Ref<Button>>;

// The popup's buttons in hierarchy order; a template short of buttons is a content error.
Buttons TakeButtons(GameObject* popup, std::size_t needed) {
    Buttons buttons;
    for (Button* button : popup->GetScriptsInChildren<Button>(true)) buttons.emplace_back(button);
    // A short list is logged but still returned. OnClick and Disable check their bounds, so a
    // missing button only loses its outcome.
    if (buttons.size() < needed)
        Log::Error("[AdEditorHandler] {0} has {1} buttons, needs {2}", popup->name(),
                   buttons.size(), needed);
    return buttons;
}

// The first `count` buttons, all of them by default.
void Disable(const Buttons& buttons, std::size_t count = 3) {
    for (std::size_t i = 0; i < buttons.size() && i < count; ++i)
        if (buttons[i]) buttons[i]->SetInteractable(false);
}

void DestroyPopup(const Ref<GameObject>& popup) {
    if (popup) Platform::Object::Destroy(popup.get());
}

void OnClick(const Buttons& buttons, std::size_t idx, std::function<void()> action) {
    // An index past the list, or a button that is gone, drops the action without a word;
    // TakeButtons has already logged a short list.
    if (idx < buttons.size() && buttons[idx]) buttons[idx]->onClick.Subscribe(std::move(action));
}

}  // namespace

float AdEditorHandler::RandomDelay() {
    return Platform::Random::Range(0.5f, 1.0f);
}

void AdEditorHandler::CallLater(float delay, std::function<void()> action) {
    StartCoroutine(CallLaterRoutine(delay, std::move(action)));
}

// Both parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first yield.
Platform::Enumerator AdEditorHandler::CallLaterRoutine(float delay, std::function<void()> action) {
    // The frame time is subtracted after each resume. A delay of 0.5 with frames of 0.2 leaves
    // 0.3, 0.1, then -0.1, so the action runs on the third resume. A delay of 0 or less never
    // yields.
    for (float left = delay; left > 0; left -= Platform::Time::deltaTime()) co_yield nullptr;
    action();
}

void AdEditorHandler::ShowInter(const ParameterMap& /*parameterMap*/,
                                InterClosedCallback interClosedCallback) {
    interAdPopup = Platform::Instantiate(interAdPopupPrefab);
    if (!interAdPopup) return;
    // The closures hold this popup rather than the member, which a later ShowInter overwrites
    // while this one may still be waiting to close.
    const Ref<GameObject> popup = interAdPopup;
    const Buttons buttons = TakeButtons(popup.get(), 2);
    Ref<AdEditorHandler> self(this);
    OnClick(buttons, 0, [self, popup, buttons, interClosedCallback] {
        // Disabled before the delay starts, so a second tap cannot queue a second close and report
        // the same ad twice.
        Disable(buttons, 2);
        if (!self) return;
        self->CallLater(RandomDelay(), [popup, interClosedCallback] {
            DestroyPopup(popup);
            if (interClosedCallback) interClosedCallback();
        });
    });
    // The network lost the ad: nobody hears of it.
    OnClick(buttons, 1, [popup] { DestroyPopup(popup); });
}

void AdEditorHandler::ShowRewarded(const ParameterMap& /*parameterMap*/,
                                   RewardedCallback rewardedCallback) {
    rewardAdPopup = Platform::Instantiate(rewardAdPopupPrefab);
    if (!rewardAdPopup) return;
    // The popup has to outlive a scene load, or its buttons would vanish with the old scene and
    // the outcome could no longer be chosen.
    Platform::DontDestroyOnLoad(rewardAdPopup.get());
    const Ref<GameObject> popup = rewardAdPopup;
    const Buttons buttons = TakeButtons(popup.get(), 3);
    Ref<AdEditorHandler> self(this);
    // Skip and watched differ only in the value they report, so they share one closure body: index
    // 0 captures watched as false, index 1 as true.
    for (std::size_t idx : {std::size_t{0}, std::size_t{1}}) {
        const bool watched = idx == 1;
        OnClick(buttons, idx, [self, popup, buttons, rewardedCallback, watched] {
            Disable(buttons);
            if (!self) return;
            self->CallLater(RandomDelay(), [popup, rewardedCallback, watched] {
                DestroyPopup(popup);
                if (rewardedCallback) rewardedCallback(watched);
            });
        });
    }
    // The failure button leaves rewardedCallback uncalled. AdService's watchdog is what ends the
    // ad then.
    OnClick(buttons, 2, [popup, buttons] {
        Disable(buttons);
        DestroyPopup(popup);
    });
}

void AdEditorHandler::ShowBanner() {
    bannerAdPopup = Platform::Instantiate(bannerAdPopupPrefab);
    if (bannerAdPopup) Platform::DontDestroyOnLoad(bannerAdPopup.get());
}

void AdEditorHandler::HideBanner() {
    DestroyPopup(bannerAdPopup);
    // Cleared so the member does not keep naming a destroyed popup. Hiding with no banner up is
    // harmless, since DestroyPopup skips null.
    bannerAdPopup = nullptr;
}

bool AdEditorHandler::HasRewarded() {
    // The count rises before the test, so checks 1 to 9 succeed and the tenth fails. AdService
    // checks again inside its Show calls, so a caller that asks first and then shows uses up two
    // counts.
    if (++counter % 10 == 0) {
        Log::Info("[AdEditorHandler] No Rewarded");
        return false;
    }
    return true;
}

bool AdEditorHandler::HasInter() {
    if (++counter % 10 == 0) {
        Log::Info("[AdEditorHandler] No Inter");
        return false;
    }
    return true;
}

float AdEditorHandler::GetBannerHeight() {
    return 0.1f * static_cast<float>(Platform::Screen::height());
}

}  // namespace Korvan::Services
