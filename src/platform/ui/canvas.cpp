// Canvas layout against the screen and its camera, and the canvas list.
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/camera/camera.h"
#include "platform/input/screen.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/ui_input.h"

namespace Platform {
namespace {

// Keeps a list of canvases and fits root canvases to the screen, in pixel space or on a plane in
// front of a camera. Construction and destruction maintain the list, which ForceUpdateCanvases
// walks to run UpdateLayout. Setters that affect layout store their value and lay out at once only
// when the canvas is awake; otherwise Awake does the first layout. Nested canvases take render
// mode, camera and scale from their root, found by climbing parents, and UpdateLayout leaves their
// rectangles alone.
Canvas* ParentCanvas(const Canvas& canvas) {
    for (Transform* t = canvas.transform()->parent(); t; t = t->parent()) {
        if (Canvas* found = t->gameObject()->GetScript<Canvas>()) return found;
    }
    return nullptr;
}

}  // namespace

Canvas::Canvas() {
    canvases().push_back(this);
}

Canvas::~Canvas() {
    auto& all = canvases();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<Canvas*>& Canvas::canvases() {
    static std::vector<Canvas*> all;
    return all;
}

void Canvas::GetAllCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* canvas : canvases()) {
        if (canvas->alive()) out.push_back(canvas);
    }
}

// A nested canvas keeps its own stored mode but answers with its root's. The recursion goes one
// step at most, because the root is its own root.
Canvas::RenderMode Canvas::renderMode() const {
    const Canvas* root = rootCanvas();
    return root == this ? renderMode_ : root->renderMode();
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    if (awake()) UpdateLayout();
}

Camera* Canvas::worldCamera() const {
    const Canvas* root = rootCanvas();
    return root == this ? worldCamera_.get() : root->worldCamera();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    if (awake()) UpdateLayout();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    if (awake()) UpdateLayout();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root == this ? scaleFactor_ : root->scaleFactor();
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negated comparison so that NaN is refused along with zero and negatives;
    // UpdateLayout divides by this factor.
    if (!(factor > 0)) {
        Log::Warning("Canvas '{0}': scale factor {1} refused, keeping {2}", name(), factor,
                     scaleFactor_);
        return;
    }
    scaleFactor_ = factor;
    if (awake()) UpdateLayout();
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    while (Canvas* up = ParentCanvas(*root)) root = up;
    return const_cast<Canvas*>(root);
}

Camera* Canvas::eventCamera() const {
    if (renderMode() != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* camera = worldCamera();
    return camera && camera->alive() ? camera : nullptr;
}

bool Canvas::isDrawn() const {
    if (!alive() || !isActiveAndEnabled()) return false;
    for (const Canvas* up = ParentCanvas(*this); up; up = ParentCanvas(*up)) {
        if (!up->enabled()) return false;
    }
    return true;
}

bool Canvas::takesInput() const {
    GraphicRaycaster* raycaster = gameObject()->GetScript<GraphicRaycaster>();
    return raycaster && raycaster->enabled();
}

Vector2 Canvas::renderingDisplaySize() const {
    // At least 1 by 1, because UpdateLayout divides by the height and a scaler cannot work from an
    // empty screen.
    return {static_cast<float>(Mathf::Max(Screen::width(), 1)),
            static_cast<float>(Mathf::Max(Screen::height(), 1))};
}

void Canvas::Awake() {
    UIInput::Install();
    if (gameObject()->rectTransform() == nullptr) {
        Log::Error("Canvas '{0}' needs a UI object (GameObject::CreateUI): it lays nothing out",
                   name());
    }
    UpdateLayout();
}

void Canvas::UpdateLayout() {
    RectTransform* rect = gameObject()->rectTransform();
    if (rect == nullptr || !isRootCanvas()) return;
    if (auto* scaler = gameObject()->GetScript<CanvasScaler>(); scaler && scaler->enabled()) {
        float factor = scaler->ComputeScaleFactor(renderingDisplaySize());
        // A usable answer overwrites what SetScaleFactor stored, so with an enabled scaler a
        // manual factor lasts only until this point.
        if (factor > 0) scaleFactor_ = factor;
    }

    const Vector2 screen = renderingDisplaySize();
    // A 1080 by 1920 screen at factor 2 gives a 540 by 960 rectangle; in overlay mode the local
    // scale of 2 set below brings it back to full pixels.
    const Vector2 size = screen / scaleFactor_;
    Vector3 position{screen.x * 0.5f, screen.y * 0.5f, 0};
    Quaternion rotation = Quaternion::identity();
    float unit = scaleFactor_;
    if (Camera* camera = eventCamera()) {
        const Transform* view = camera->transform();
        position = view->position() + view->forward() * planeDistance_;
        rotation = view->rotation();
        // World units per pixel at the plane's depth, so the canvas fills the view exactly.
        float viewHeight =
            2.0f * planeDistance_ * Mathf::Tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
        // With a 60 degree field of view and distance 100, viewHeight is about 115.5; over 1920
        // pixels at factor 2, one canvas unit becomes about 0.12 world units.
        unit = viewHeight / screen.y * scaleFactor_;
    }

    // Only what changed, so a still canvas does not lay its widgets out again every frame.
    const Vector2 half{0.5f, 0.5f};
    // With both anchors on one point the rectangle's size equals sizeDelta, whatever the parent's
    // size.
    if (rect->anchorMin() != half) rect->SetAnchorMin(half);
    if (rect->anchorMax() != half) rect->SetAnchorMax(half);
    if (rect->pivot() != half) rect->SetPivot(half);
    if (rect->sizeDelta() != size) rect->SetSizeDelta(size);
    const Vector3 scale{unit, unit, unit};
    if (rect->localScale() != scale) rect->SetLocalScale(scale);
    if (rect->position() != position || !(rect->rotation() == rotation)) {
        rect->SetPositionAndRotation(position, rotation);
    }
}

// The enabled flag is not tested here, so a disabled canvas on an active object still follows the
// screen. Nested canvases pass the filter too, but return early from UpdateLayout.
void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : canvases()) {
        if (canvas->alive() && canvas->awake() && canvas->gameObject()->activeInHierarchy()) {
            canvas->UpdateLayout();
        }
    }
}

}  // namespace Platform
