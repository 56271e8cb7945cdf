// Collecting the graphics of all canvases in drawing order.
#include "platform/ui/ui_draw_order.h"

#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"

namespace Platform {
namespace {

void Walk(Transform* at, Canvas* sorting, Canvas* nearest, const RectMask* mask,
          std::vector<UIDrawItem>& out) {
    GameObject* go = at->gameObject();
    if (!go->activeInHierarchy()) return;
    if (Canvas* own = go->GetScript<Canvas>(); own && own != sorting) {
        // A nested canvas switched off hides its part; one with its own sorting draws in its
        // own place.
        if (!own->enabled() || own->overrideSorting()) return;
        nearest = own;
    }
    if (const RectMask* own = go->GetScript<RectMask>(); own && own->enabled()) mask = own;
    if (go->rectTransform()) {
        for (int i = 0; i < go->scriptCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(go->GetScriptAt(i));
            if (graphic && graphic->alive() && graphic->enabled()) {
                out.push_back({graphic, sorting, nearest, mask});
            }
        }
    }
    for (int i = 0; i < at->childCount(); ++i) Walk(at->GetChild(i), sorting, nearest, mask, out);
}

}  // namespace

void UIDrawOrder::Collect(std::vector<UIDrawItem>& out) {
    out.clear();
    static std::vector<Canvas*> sorted;
    Canvas::GetAllCanvases(sorted);
    std::erase_if(sorted, [](Canvas* canvas) {
        return !canvas->isDrawn() || !(canvas->isRootCanvas() || canvas->overrideSorting());
    });
    // Insertion sort: stable, in place, and the lists are short.
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        Canvas* canvas = sorted[i];
        std::size_t j = i;
        for (; j > 0 && sorted[j - 1]->sortingOrder() > canvas->sortingOrder(); --j) {
            sorted[j] = sorted[j - 1];
        }
        sorted[j] = canvas;
    }
    for (Canvas* canvas : sorted)
        Walk(canvas->transform(), canvas, canvas, RectMask::Enclosing(*canvas->gameObject()), out);
}

}  // namespace Platform
