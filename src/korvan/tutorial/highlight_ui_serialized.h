// HighlightUISerialized: authors the overlay. The hole and border templates come in a circle
// and a rectangle kind; rectMask picks which, and two of each are built up front.
//
//   overlay->AddScript<Bridge::GameObjectEntity>();
//   auto* authored = overlay->AddScript<HighlightUISerialized>();
//   authored->rectMask = true;                         // rectangles rather than circles
//   authored->rectMaskInsidePrefab = holeTemplate;
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/tutorial/highlight_ui_comp.h"
#include "platform/resources/template.h"

namespace Korvan::Tutorial {

class HighlightUISerialized : public Bridge::SerializedComponent<HighlightUIComp> {
public:
    static constexpr int kPoolInstances = 2;
    static constexpr int kPoolCapacity = 2;

    Platform::Template circleMaskInsidePrefab;
    Platform::Template circleMaskOutsidePrefab;
    Platform::Template rectMaskInsidePrefab;
    Platform::Template rectMaskOutsidePrefab;
    bool rectMask = false;

    // The authored record with fresh pools (holes from the inside template, borders from the
    // outside one), the tint and the swipe hint switched off.
    HighlightUIComp GetComponent() override;
};

}  // namespace Korvan::Tutorial
