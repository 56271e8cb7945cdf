// BarComp: a progress bar whose shown fill glides towards its target at a fixed speed;
// BarUISystem moves it and copies it into the entity's filled image.
//
//   BarComp& bar = progress.GetComponent<BarComp>();
//   bar.targetFillAmount = 0.75f;             // glides there at fillSpeed per second
//   bar.SetImmediate(0);                      // or jumps, shown fill included
#pragma once

namespace Korvan::UI {

struct BarComp {
    // Fill units per second.
    float fillSpeed = 2;
    float currentFillAmount = 0;
    float targetFillAmount = 0;

    // Shows fillAmount at once, with nothing left to glide.
    void SetImmediate(float fillAmount) {
        currentFillAmount = fillAmount;
        targetFillAmount = fillAmount;
    }
};

}  // namespace Korvan::UI
