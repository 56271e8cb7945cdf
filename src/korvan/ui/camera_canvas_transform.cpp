// Placing an object on a camera canvas's plane.
#include "korvan/ui/camera_canvas_transform.h"

#include "platform/camera/camera.h"

namespace Korvan::UI {

// Places the object at an offset measured along its canvas camera's own axes, worked out afresh
// from the camera's current pose on each call.
void CameraCanvasTransform::Apply() {
    Platform::Canvas* canvas = parentCanvas.get();
    Platform::Camera* camera = canvas ? canvas->worldCamera() : nullptr;
    if (camera == nullptr) return;
    const Platform::Transform* view = camera->transform();
    const Platform::Vector3 forward = view->forward();
    // With planeDistance 10 and localPos (1, 2, -3) the object sits 1 right of, 2 above and 7 in
    // front of the camera.
    const Platform::Vector3 position = view->position() + forward * canvas->planeDistance() +
                                       view->right() * localPos.x + view->up() * localPos.y +
                                       forward * localPos.z;
    transform()->SetPositionAndRotation(
        position, view->rotation() * Platform::Quaternion::Euler(localRotation));
}

}  // namespace Korvan::UI
