// The overlay's authoring step.
#include "korvan/tutorial/highlight_ui_serialized.h"

#include <memory>

#include "platform/log/log.h"

namespace Korvan::Tutorial {

namespace {

std::shared_ptr<Core::GameObjectPool> PoolOf(const Platform::Template& prefab, const char* field,
                                             const std::string& owner) {
    // A null pool does not stop the overlay from being built; Borrow later logs an error each time
    // a piece is requested from it.
    if (!prefab.valid()) {
        Platform::Log::Error("HighlightUISerialized on '{0}': no {1} template", owner, field);
        return nullptr;
    }
    return std::make_shared<Core::GameObjectPool>(prefab, HighlightUISerialized::kPoolInstances,
                                                  HighlightUISerialized::kPoolCapacity);
}

}  // namespace

HighlightUIComp HighlightUISerialized::GetComponent() {
    // Works on a copy, so the authored record never receives the pools and a second call builds
    // new ones. Copies made of the returned record share its pools.
    HighlightUIComp comp = component;
    // Only the templates of the chosen kind are looked at, so the other kind can be left unset
    // without an error.
    comp.maskPool = rectMask ? PoolOf(rectMaskInsidePrefab, "rectMaskInsidePrefab", name())
                             : PoolOf(circleMaskInsidePrefab, "circleMaskInsidePrefab", name());
    comp.borderPool = rectMask ? PoolOf(rectMaskOutsidePrefab, "rectMaskOutsidePrefab", name())
                               : PoolOf(circleMaskOutsidePrefab, "circleMaskOutsidePrefab", name());
    // The copy refers to the same scene objects as the authored record, so this hides the real
    // tint and hint until ShowTint or ShowSwipeUI turns them on.
    if (comp.tint) comp.tint->gameObject()->SetActive(false);
    if (comp.swipeUI) comp.swipeUI->SetActive(false);
    return comp;
}

}  // namespace Korvan::Tutorial
