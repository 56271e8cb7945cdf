// UIDrawOrder: every graphic of every canvas, back to front, as the renderer draws them and the
// pointer dispatch hit-tests them (last drawn is on top).
//
// Canvases with a place of their own (root canvases, and nested ones with overrideSorting) go by
// sortingOrder, lowest first, equal orders in creation order; inside one, graphics go in
// hierarchy order: an object's graphics in the order they were added, then its children's,
// first child first. Inactive objects, disabled graphics and disabled canvases (with all below
// them) are left out, and so are graphics on objects without a RectTransform. Each item names the
// RectMask that clips it, if any.
//
//   std::vector<UIDrawItem> items;
//   UIDrawOrder::Collect(items);
//   for (const UIDrawItem& item : items) {
//       Camera* camera = item.sortingCanvas->eventCamera();  // null: corners are screen pixels
//       auto corners = item.graphic->rectTransform()->GetWorldCorners();
//       if (auto* image = dynamic_cast<Image*>(item.graphic)) { ... }
//   }
#pragma once

#include <vector>

namespace Platform {

class Canvas;
class Graphic;
class RectMask;

struct UIDrawItem {
    Graphic* graphic;
    // The canvas whose place in the sorting the graphic takes: its render mode and camera say
    // how to draw it.
    Canvas* sortingCanvas;
    // The nearest canvas above the graphic: its GraphicRaycaster decides whether it takes input.
    Canvas* canvas;
    // The nearest rect mask on the graphic's object or above it, which clips it; null: none.
    const RectMask* mask = nullptr;
};

class UIDrawOrder {
public:
    // Fills `out` (cleared first); allocates nothing once the buffers have grown.
    static void Collect(std::vector<UIDrawItem>& out);
};

}  // namespace Platform
