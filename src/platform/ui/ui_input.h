// UIInput: pointer events for the widgets, in step 2 of the frame, and the pointer-over-UI test
// of the input layer. The first canvas that wakes installs both with the EventSystem.
//
// Each pointer (a touch by finger id; the mouse when the frame has no touches, since phones
// report their first touch as the mouse too) goes to the topmost graphic that takes input under
// it: the canvas's GraphicRaycaster enabled, the graphic's raycastTarget on, the point inside
// its rectangle. That graphic talks to the nearest enabled Button on its object or above it.
// Down on an interactable button presses it; up on the same button, still interactable, clicks
// it (onClick runs here). A pointer that went down anywhere else clicks nothing, wherever it
// comes up.
//
//   UIInput::Install();                        // once: the event system dispatches through it
//   if (Graphic* hit = UIInput::RaycastTopmost(pointer)) Log::Info("over {0}", hit->name());
#pragma once

#include "platform/event/event.h"
#include "platform/math/vector2.h"

namespace Platform {

class Button;
class Graphic;

class UIInput {
public:
    // Hooks the dispatch and the pointer-over-UI test into the EventSystem.
    static void Install();
    // One frame's pointer events: canvases laid out, presses, releases, clicks.
    static void Dispatch();

    // The topmost graphic taking input under the screen point; null over no UI.
    static Graphic* RaycastTopmost(Vector2 screenPoint);
    // Over a graphic taking input: the touch with this finger id this frame, or the mouse.
    static bool IsPointerOverUI(int pointerId);
    // The nearest enabled button on the graphic's object or above it.
    static Button* ButtonFor(const Graphic* graphic);

    // Forgets the pointers held down, the last frame's draw items and the click listeners
    // (between runs).
    static void Reset();

    // Every click of any button, after the button's own listeners: what all buttons share (the
    // tap sound). Emptied by Reset.
    static Event<>& anyClick();
};

}  // namespace Platform
