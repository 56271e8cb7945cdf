// FakeAdPopup: the script on each fake ad popup of development mode. The popup draws above
// everything else and stays through scene loads, as a real ad would.
//
//   // Development mode: the fake handler instantiates "FakeInterAdPopup" and friends; each carries
//   // one FakeAdPopup, which closes the ad (watched or not) from its buttons.
//   popup->AddScript<FakeAdPopup>();
#pragma once

#include "platform/object/script.h"

namespace Korvan::Services {

class FakeAdPopup : public Platform::Script {
public:
    static constexpr int kSortingOrder = 9999;

protected:
    // The canvas on the popup's root (or the first one below it) takes kSortingOrder.
    void Awake() override;
};

}  // namespace Korvan::Services
