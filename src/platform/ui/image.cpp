// Image fill.
#include "platform/ui/image.h"

#include "platform/math/mathf.h"

namespace Platform {

void Image::SetFillAmount(float amount) {
    // NaN would reach the renderer as an undrawable quad; read it as empty.
    fillAmount_ = amount == amount ? Mathf::Clamp01(amount) : 0.0f;
}

}  // namespace Platform
