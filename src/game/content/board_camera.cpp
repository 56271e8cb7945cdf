// The board camera's fit: backing away until the board's corners are all on screen.
#include "game/content/board_camera.h"

#include <array>

#include "platform/camera/camera.h"
#include "platform/input/screen.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace Game {
namespace {

using Platform::Quaternion;
using Platform::Vector3;

// How steeply the camera looks down at the road, degrees.
constexpr float kCameraPitch = 55.0f;
// Share of the screen left free around the board on each side.
constexpr float kCameraMargin = 0.04f;

}  // namespace

void BoardCamera::Fit() {
    Platform::Camera* camera = gameObject()->GetScript<Platform::Camera>();
    if (camera == nullptr) return;
    fittedWidth_ = Platform::Screen::width();
    fittedHeight_ = Platform::Screen::height();
    const std::array<Vector3, 4> corners = {Vector3{-boardSize.x / 2, 0, -boardSize.y / 2},
                                            Vector3{boardSize.x / 2, 0, -boardSize.y / 2},
                                            Vector3{-boardSize.x / 2, 0, boardSize.y / 2},
                                            Vector3{boardSize.x / 2, 0, boardSize.y / 2}};
    const Quaternion rotation = Quaternion::Euler(kCameraPitch, 0, 0);
    const Vector3 forward = rotation * Vector3::forward();
    // Back away along the view until every corner of the board is on screen.
    for (float distance = 1; distance < 10000; distance *= 1.05f) {
        transform()->SetPositionAndRotation(-forward * distance, rotation);
        bool fits = true;
        for (const Vector3& corner : corners) {
            const Vector3 v = camera->WorldToViewportPoint(corner);
            fits = fits && v.z > 0 && v.x >= kCameraMargin && v.x <= 1 - kCameraMargin &&
                   v.y >= kCameraMargin && v.y <= 1 - kCameraMargin;
        }
        if (fits) break;
    }
}

void BoardCamera::Update() {
    if (Platform::Screen::width() != fittedWidth_ || Platform::Screen::height() != fittedHeight_)
        Fit();
}

}  // namespace Game
