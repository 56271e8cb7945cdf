// HighlightUIComp: the tutorial overlay: a full-screen tint with see-through holes framed by
// borders, both kinds pooled, and a swipe hint. One per level world, found with
// TutorialUtils::HighlightCanvas.
//
//   HighlightUIComp* overlay = TutorialUtils::HighlightCanvas(world);
//   overlay->ShowTint(true);
//   Highlight frame = overlay->NewHighlight();
//   overlay->ShowSwipeUI(true, "RIGHT");
#pragma once

#include <memory>
#include <string>

#include "korvan/core/game_object_pool.h"
#include "korvan/tutorial/highlight.h"
#include "platform/object/game_object.h"
#include "platform/object/rect_transform.h"
#include "platform/object/ref.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace Korvan::Tutorial {

struct HighlightUIComp {
    // Its scale factor turns screen pixels into canvas units.
    Platform::Ref<Platform::Canvas> canvas;
    Platform::Ref<Platform::Image> tint;
    // Shared by every copy of the record: the pools are the overlay's, not the copy's.
    std::shared_ptr<Core::GameObjectPool> maskPool;
    std::shared_ptr<Core::GameObjectPool> borderPool;
    Platform::Ref<Platform::RectTransform> maskContainer;
    Platform::Ref<Platform::RectTransform> borderContainer;
    // The hint's second child carries its text.
    Platform::Ref<Platform::GameObject> swipeUI;

    void ShowTint(bool show) const;
    void ShowSwipeUI(bool show, const std::string& targetString) const;
    // A hole at the container's origin and its border, each under its container keeping its
    // local placement. Rectangles the pools cannot give (no pool, a template without a UI
    // root) are left null, with an error.
    Highlight NewHighlight() const;
    // Both pieces back to their pools; pieces already back or gone are passed over.
    void ReleaseHighlight(const Highlight& highlight) const;
};

}  // namespace Korvan::Tutorial
