// The overlay's tint, swipe hint and pooled frames.
#include "korvan/tutorial/highlight_ui_comp.h"

#include "platform/log/log.h"
#include "platform/math/quaternion.h"
#include "platform/ui/text.h"

namespace Korvan::Tutorial {

using Platform::GameObject;
using Platform::RectTransform;

void HighlightUIComp::ShowTint(bool show) const {
    if (tint) tint->gameObject()->SetActive(show);
}

void HighlightUIComp::ShowSwipeUI(bool show, const std::string& targetString) const {
    if (!swipeUI) return;
    swipeUI->SetActive(show);
    Platform::Transform* t = swipeUI->transform();
    // The count is checked before child 1 is fetched, so a hint with fewer than two children ends
    // in the warning below. Visibility has been switched by then, so the hint still appears or
    // disappears even when its text cannot be set.
    Platform::Text* label =
        t->childCount() > 1 ? t->GetChild(1)->gameObject()->GetScript<Platform::Text>() : nullptr;
    if (!label) {
        Platform::Log::Warning(
            "HighlightUIComp: the swipe hint '{0}' has no text on its second "
            "child; '{1}' not shown",
            swipeUI->name(), targetString);
        return;
    }
    label->SetText(targetString);
}

namespace {

// Takes one object from the pool and hands out its rectangle under the container. Every failure is
// logged and gives null, which the Highlight methods and GiveBack skip.
RectTransform* Borrow(Core::GameObjectPool* pool, RectTransform* container, bool atOrigin,
                      const char* what) {
    if (!pool) {
        Platform::Log::Error("HighlightUIComp: no {0} pool to take from", what);
        return nullptr;
    }
    GameObject* go = nullptr;
    // Holes are requested with an explicit zero position and no rotation, while borders are taken
    // without passing any placement.
    if (!atOrigin) {
        go = pool->GetGameObject();
    } else if (Platform::Transform* t = pool->GetTransform(Platform::Vector3::zero(),
                                                           Platform::Quaternion::identity())) {
        go = t->gameObject();
    }
    RectTransform* rect = go ? go->rectTransform() : nullptr;
    if (!rect) {
        Platform::Log::Error("HighlightUIComp: the {0} template does not build a UI object", what);
        // The object has already left the pool, and the caller only receives null, so it must go
        // back here or nobody could ever release it.
        if (go) pool->ReleaseGameObject(go);
        return nullptr;
    }
    // Passing false keeps the local placement, so a hole requested at zero lands on the
    // container's origin and not on the world's.
    if (container) rect->SetParent(container, false);
    return rect;
}

void GiveBack(Core::GameObjectPool* pool, RectTransform* rect) {
    if (pool && rect) pool->ReleaseGameObject(rect->gameObject());
}

}  // namespace

// The two pieces are borrowed independently: if the mask pool is missing, the border is still
// delivered, and the result is a highlight with one null rectangle.
Highlight HighlightUIComp::NewHighlight() const {
    Highlight h;
    h.maskRect = Borrow(maskPool.get(), maskContainer.get(), true, "mask");
    h.borderRect = Borrow(borderPool.get(), borderContainer.get(), false, "border");
    h.canvas = canvas;
    return h;
}

void HighlightUIComp::ReleaseHighlight(const Highlight& highlight) const {
    GiveBack(maskPool.get(), highlight.maskRect.get());
    GiveBack(borderPool.get(), highlight.borderRect.get());
}

}  // namespace Korvan::Tutorial
