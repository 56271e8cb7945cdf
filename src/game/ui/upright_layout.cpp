// The upright screen's sizes, and the offsets that give a piece its upright size.
#include "game/ui/upright_layout.h"

#include <algorithm>

#include "platform/ui/canvas.h"

namespace Game {
namespace {

using Platform::RectTransform;
using Platform::Vector2;

RectTransform* RectParent(const RectTransform& rect) {
    Platform::Transform* parent = rect.parent();
    return parent != nullptr ? parent->AsRect() : nullptr;
}

}  // namespace

UprightLayout* UprightLayout::Keep(Platform::GameObject* piece, Vector2 pin) {
    auto* layout = piece->AddScript<UprightLayout>();
    layout->pin = pin;
    return layout;
}

Vector2 UprightLayout::UprightScreen(Vector2 size) {
    const float shortSide = std::min(size.x, size.y);
    return {shortSide, std::min(std::max(size.x, size.y), kTallestScreen * shortSide)};
}

Vector2 UprightLayout::UprightSize(const RectTransform& rect) {
    const RectTransform* parent = RectParent(rect);
    if (parent == nullptr) {
        return UprightScreen(rect.rect().size());
    }
    Vector2 sizeDelta = rect.sizeDelta();
    if (UprightLayout* layout = rect.gameObject()->GetScript<UprightLayout>()) {
        layout->KeepAuthored();
        sizeDelta = layout->authoredMax_ - layout->authoredMin_;
    }
    return Vector2::Scale(UprightSize(*parent), rect.anchorMax() - rect.anchorMin()) + sizeDelta;
}

void UprightLayout::KeepAuthored() {
    if (kept_) return;
    kept_ = true;
    authoredMin_ = gameObject()->rectTransform()->offsetMin();
    authoredMax_ = gameObject()->rectTransform()->offsetMax();
}

void UprightLayout::Layout() {
    RectTransform* rect = gameObject()->rectTransform();
    const RectTransform* parent = rect != nullptr ? RectParent(*rect) : nullptr;
    if (parent == nullptr) return;
    KeepAuthored();
    if (Platform::Canvas* canvas = gameObject()->GetScriptInParent<Platform::Canvas>())
        canvas->rootCanvas()->UpdateLayout();
    const RectTransform* screen = parent;
    while (const RectTransform* up = RectParent(*screen)) screen = up;
    Vector2 offsetMin = authoredMin_;
    Vector2 offsetMax = authoredMax_;
    const Vector2 screenSize = screen->rect().size();
    if (screenSize.x > screenSize.y) {
        const Vector2 span = rect->anchorMax() - rect->anchorMin();
        const Vector2 authored = authoredMax_ - authoredMin_;
        const Vector2 here = Vector2::Scale(parent->rect().size(), span) + authored;
        Vector2 upright = Vector2::Scale(UprightSize(*parent), span) + authored;
        if (!uprightWidth) upright.x = here.x;
        if (!uprightHeight) upright.y = here.y;
        // Too tall for its room here: smaller as a whole, so it keeps its shape.
        const float room = fitHeight * parent->rect().height;
        if (fitHeight > 0 && upright.y > room && upright.y > 0) {
            const float shrink = room / upright.y;
            if (uprightWidth) upright.x *= shrink;
            upright.y = room;
        }
        // How much larger the piece is upright, kept around its pin.
        const Vector2 grown = upright - here;
        offsetMin -= Vector2::Scale(pin, grown);
        offsetMax += Vector2::Scale(Vector2{1, 1} - pin, grown);
    }
    if (rect->offsetMin() != offsetMin) rect->SetOffsetMin(offsetMin);
    if (rect->offsetMax() != offsetMax) rect->SetOffsetMax(offsetMax);
}

}  // namespace Game
