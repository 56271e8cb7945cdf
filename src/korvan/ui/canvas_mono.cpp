// Canvas set-up, input switch and screen-to-canvas projection.
#include "korvan/ui/canvas_mono.h"

#include "platform/camera/camera.h"
#include "platform/log/log.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_transform_utility.h"

namespace Korvan::UI {

// Prepares a canvas at start-up, switches its input and projects screen points onto it. Awake
// settles the reference the other two methods use: an assigned canvas wins over the one on the
// same object. Without either, switching input only logs a warning and the projection answers
// false.
void CanvasMono::Awake() {
    if (!canvas) canvas = gameObject()->GetScript<Platform::Canvas>();
    if (!canvas) {
        Platform::Log::Warning("CanvasMono '{0}' has no canvas", name());
        return;
    }
    // 0 stands for "leave the canvas's own order", so this field cannot set an order of 0.
    if (sortingOrder != 0) canvas->SetSortingOrder(sortingOrder);
    if (screenSpaceCamera) {
        canvas->SetRenderMode(Platform::Canvas::RenderMode::ScreenSpaceCamera);
        if (canvas->worldCamera() == nullptr) canvas->SetWorldCamera(Platform::Camera::main());
    }
}

void CanvasMono::SetInputActive(bool active) {
    if (!canvas) {
        Platform::Log::Warning("CanvasMono '{0}' has no canvas to switch input on", name());
        return;
    }
    Platform::GameObject* go = canvas->gameObject();
    auto* raycaster = go->GetScript<Platform::GraphicRaycaster>();
    // A missing raycaster is added even when active is false, and is then disabled just below.
    if (raycaster == nullptr) raycaster = go->AddScript<Platform::GraphicRaycaster>();
    if (raycaster) raycaster->SetEnabled(active);
}

bool CanvasMono::ScreenPointToWorldPos(Platform::Vector2 screenPos,
                                       Platform::Vector3& worldPoint) const {
    // Zeroed first, so the early false does not leave the caller's old value in worldPoint.
    worldPoint = Platform::Vector3::zero();
    const Platform::RectTransform* rect = canvas ? canvas->gameObject()->rectTransform() : nullptr;
    if (rect == nullptr) return false;
    return Platform::RectTransformUtility::ScreenPointToWorldPointInRectangle(
        *rect, screenPos, canvas->eventCamera(), worldPoint);
}

}  // namespace Korvan::UI
