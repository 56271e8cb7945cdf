// Putting a fake ad popup on top and keeping it across loads.
#include "korvan/services/ad_fake_popup.h"

#include "platform/ui/canvas.h"

namespace Korvan::Services {

void FakeAdPopup::Awake() {
    if (auto* canvas = gameObject()->GetScriptInChildren<Platform::Canvas>(true))
        canvas->SetSortingOrder(kSortingOrder);
    Platform::DontDestroyOnLoad(gameObject());
}

}  // namespace Korvan::Services
