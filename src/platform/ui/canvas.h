// Canvas: the root of a piece of UI. Its object (made with GameObject::CreateUI) becomes a
// rectangle the size of the screen in canvas units, and the widgets below it are laid out in
// that rectangle by their RectTransforms.
//
//   GameObject* root = GameObject::CreateUI("HUD");
//   Canvas* canvas = root->AddScript<Canvas>();
//   canvas->SetSortingOrder(5);                              // above canvases with less
//   root->AddScript<CanvasScaler>()->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
//   root->AddScript<GraphicRaycaster>();                     // takes taps
//
// Screen-space overlay: the canvas's world space is the screen itself, one world unit a pixel
// (origin bottom-left), so world corners of its widgets are screen pixels. Screen-space camera:
// the canvas stands planeDistance in front of its camera, facing it and filling its view; without
// a camera it falls back to overlay. Either way one canvas unit is scaleFactor pixels.
//
// A canvas below another canvas is nested: its parent lays it out like any rectangle, and it
// draws with its parent's widgets in hierarchy order unless overrideSorting gives it a place of
// its own by sortingOrder. Disabling a canvas hides everything below it.
#pragma once

#include <vector>

#include "platform/math/vector2.h"
#include "platform/object/ref.h"
#include "platform/object/script.h"

namespace Platform {

class Camera;

class Canvas : public Script {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    static constexpr float kDefaultPlaneDistance = 100.0f;

    Canvas();
    ~Canvas() override;

    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode);
    // Root canvases (and nested ones with overrideSorting) draw by this, lowest first; equal
    // orders draw in creation order.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    // The camera of a screen-space camera canvas (a nested canvas answers with its root's).
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);

    // Pixels per canvas unit; a CanvasScaler on the object sets it at every layout. Values not
    // above 0 are refused with a warning.
    float scaleFactor() const;
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The camera pointer positions are seen through: worldCamera in screen-space camera mode,
    // null for an overlay (or a camera canvas still without a camera).
    Camera* eventCamera() const;
    // Drawn and hit-tested: enabled on an active object, with every canvas above it enabled.
    bool isDrawn() const;
    // Takes taps: has an enabled GraphicRaycaster on its object.
    bool takesInput() const;
    // The screen size the canvas fills, in pixels.
    Vector2 renderingDisplaySize() const;

    // Root canvas only: size, scale and pose for the current screen and camera. Cheap when
    // nothing changed.
    void UpdateLayout();
    // Every root canvas; the UI runs this before dispatching pointer events, a renderer before
    // drawing.
    static void ForceUpdateCanvases();
    // Live canvases in creation order (`out` is cleared first).
    static void GetAllCanvases(std::vector<Canvas*>& out);

protected:
    void Awake() override;

private:
    static std::vector<Canvas*>& canvases();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = kDefaultPlaneDistance;
    float scaleFactor_ = 1.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
};

}  // namespace Platform
