// Pointer dispatch to buttons and the pointer-over-UI test.
#include "platform/ui/ui_input.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "platform/app/program_state.h"
#include "platform/input/event_system.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/object/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/ui_draw_order.h"

namespace Platform {
namespace {

// Turns each frame's touches or mouse state into button presses and clicks, and finds the graphic
// under a screen point. Dispatch passes the frame's pointers through Down, Move, Up or Release,
// then RefreshPressed gives the buttons the outcome. The pointers held down stay in one shared
// state between frames, each with the button it went down on, so that Up can compare both ends of
// a press. Hit tests go through RaycastTopmost, which collects the draw list afresh and searches
// it from the top.
struct Pointer {
    int id;
    // The button it went down on, if that was an interactable one.
    Ref<Button> button;
    bool inside = false;
};

// items is a buffer that RaycastTopmost refills on each call, kept here so its memory is reused.
// dispatching is true while Dispatch runs.
struct State {
    std::vector<Pointer> pointers;
    std::vector<UIDrawItem> items;
    bool dispatching = false;
};

State& state() {
    static State s;
    return s;
}

Pointer* Find(int id) {
    for (Pointer& p : state().pointers) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

Button* ButtonUnder(Vector2 position) {
    Graphic* hit = UIInput::RaycastTopmost(position);
    return hit ? UIInput::ButtonFor(hit) : nullptr;
}

// Forgets a pointer and sets its button's count to 0, even if another finger still holds that
// button; RefreshPressed restores the count from the pointers that are left. An unknown id changes
// nothing.
void Release(int id) {
    auto& pointers = state().pointers;
    auto it = std::find_if(pointers.begin(), pointers.end(),
                           [id](const Pointer& p) { return p.id == id; });
    if (it == pointers.end()) return;
    if (Button* button = it->button.get()) Detail::ButtonPointers::Set(*button, 0);
    pointers.erase(it);
}

void Click(Button& button) {
    // Copied before the listeners run: one of them may destroy the button, and the log lines below
    // still need its name.
    std::string name = button.name();
    try {
        button.onClick.Invoke();
        UIInput::anyClick().Invoke();
    } catch (const std::exception& e) {
        Log::Error("Click on '{0}' threw: {1}", name, e.what());
    } catch (...) {
        Log::Error("Click on '{0}' threw", name);
    }
}

void Down(int id, Vector2 position) {
    // An id that is still listed is dropped first, so no id is held twice.
    Release(id);
    Button* button = ButtonUnder(position);
    // A button that refuses input is stored as none, so it gets no click even if it becomes
    // interactable before the pointer comes up.
    if (button && !button->IsInteractable()) button = nullptr;
    state().pointers.push_back({id, button, button != nullptr});
}

void Move(int id, Vector2 position) {
    Pointer* p = Find(id);
    // Sliding off the button clears inside and sliding back sets it again; other buttons passed on
    // the way are ignored.
    if (p && p->button) p->inside = ButtonUnder(position) == p->button.get();
}

void Up(int id, Vector2 position) {
    Pointer* p = Find(id);
    if (!p) return;
    // Copied before Release, which erases the entry p points to.
    Ref<Button> button = p->button;
    Release(id);
    if (button && ButtonUnder(position) == button.get() && button->IsInteractable()) {
        Click(*button);
    }
}

void DropIf(bool (*drop)(const Pointer&)) {
    auto& pointers = state().pointers;
    // Goes backwards because Release erases from the list: removing index 1 of 3 shifts only the
    // entry from index 2, which has been looked at already.
    for (std::size_t i = pointers.size(); i-- > 0;) {
        if (drop(pointers[i])) Release(pointers[i].id);
    }
}

bool IsMouse(const Pointer& p) {
    return p.id == EventSystem::kMousePointerId;
}

// True for a held finger that this frame's touches no longer list. It is dropped without a click,
// as no end was reported for it.
bool IsLostTouch(const Pointer& p) {
    if (IsMouse(p)) return false;
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId == p.id) return false;
    }
    return true;
}

// Pressed looks follow the pointers that hold each button now.
void RefreshPressed() {
    auto& pointers = state().pointers;
    for (const Pointer& p : pointers) {
        Button* button = p.button.get();
        if (!button) continue;
        int inside = 0;
        // Two fingers that went down on one button, one of them since slid off, give 1.
        for (const Pointer& other : pointers) {
            if (other.button.get() == button && other.inside) ++inside;
        }
        Detail::ButtonPointers::Set(*button, inside);
    }
}

}  // namespace

void UIInput::Install() {
    EventSystem::SetDispatcher([] { Dispatch(); });
    EventSystem::SetPointerOverUI([](int pointerId) { return IsPointerOverUI(pointerId); });
    // A fresh program state (tests reset it) begins with no pointer held.
    if (!state().dispatching) state().pointers.clear();
}

void UIInput::Dispatch() {
    State& s = state();
    // A click listener can lead back here; the nested call returns at once, so no pointer is
    // handled twice.
    if (s.dispatching) return;
    s.dispatching = true;
    // Clears the flag on every way out, exceptions included; left set, it would turn later calls
    // away.
    struct Done {
        ~Done() { state().dispatching = false; }
    } done;

    Canvas::ForceUpdateCanvases();
    const std::vector<Touch>& touches = Input::touches();
    if (!touches.empty()) {
        DropIf(IsMouse);
        DropIf(IsLostTouch);
        for (const Touch& touch : touches) {
            switch (touch.phase) {
                case TouchPhase::Began:
                    Down(touch.fingerId, touch.position);
                    break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary:
                    Move(touch.fingerId, touch.position);
                    break;
                case TouchPhase::Ended:
                    Up(touch.fingerId, touch.position);
                    break;
                case TouchPhase::Canceled:
                    Release(touch.fingerId);
                    break;
            }
        }
    } else {
        DropIf([](const Pointer& p) { return !IsMouse(p); });
        const int mouse = EventSystem::kMousePointerId;
        const Vector2 position = Input::mousePosition().xy();
        if (Input::GetMouseButtonDown(0)) {
            Down(mouse, position);
        } else if (Input::GetMouseButton(0)) {
            Move(mouse, position);
        }
        // Not an else: a press and release within one frame go through Down and then Up, and still
        // click.
        if (Input::GetMouseButtonUp(0)) Up(mouse, position);
    }
    RefreshPressed();
}

Graphic* UIInput::RaycastTopmost(Vector2 screenPoint) {
    std::vector<UIDrawItem>& items = state().items;
    UIDrawOrder::Collect(items);
    // The first graphic hit ends the search, whether or not it belongs to a button, so a plain
    // image covers the buttons beneath it. A graphic that is skipped or missed lets the point
    // through to those below.
    for (std::size_t i = items.size(); i-- > 0;) {
        const UIDrawItem& item = items[i];
        if (!item.graphic->raycastTarget || !item.canvas->takesInput()) continue;
        const Camera* camera = item.sortingCanvas->eventCamera();
        // A graphic clipped away where the pointer is cannot be touched there.
        if (item.mask != nullptr && !item.mask->Passes(screenPoint, camera)) continue;
        if (item.graphic->Raycast(screenPoint, camera)) return item.graphic;
    }
    return nullptr;
}

bool UIInput::IsPointerOverUI(int pointerId) {
    if (pointerId == EventSystem::kMousePointerId) {
        return RaycastTopmost(Input::mousePosition().xy()) != nullptr;
    }
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId == pointerId) return RaycastTopmost(touch.position) != nullptr;
    }
    return false;
}

Event<>& UIInput::anyClick() {
    static Event<> clicks;
    return clicks;
}

// Climbs from the graphic's own object to the root. IsInteractable is not asked here: a button
// that refuses input is still returned and hides any button above it, and Down and Up make that
// test themselves.
Button* UIInput::ButtonFor(const Graphic* graphic) {
    if (!graphic) return nullptr;
    for (Transform* at = graphic->transform(); at; at = at->parent()) {
        GameObject* go = at->gameObject();
        for (int i = 0; i < go->scriptCount(); ++i) {
            auto* button = dynamic_cast<Button*>(go->GetScriptAt(i));
            if (button && button->alive() && button->isActiveAndEnabled()) return button;
        }
    }
    return nullptr;
}

void UIInput::Reset() {
    state() = State{};
    anyClick().Clear();
}

namespace {
const ProgramState::SignUp kPointersSignUp{ProgramState::Part::Engine, &UIInput::Reset};
}  // namespace

}  // namespace Platform
