// Top-down stacking of a rectangle's children.
#include "platform/ui/vertical_layout_group.h"

#include "platform/object/rect_transform.h"

namespace Platform {

// Stacks an object's child rectangles downwards and can fit the object's height to them.
// PreferredHeight and Layout walk the children through the same filter, so what is measured is
// also what is placed. Layout sets the height before it reads the area, because the children's
// positions are worked out from that area.
template <class F>
void VerticalLayoutGroup::ForEachLaidOutChild(F&& visit) const {
    const Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        Transform* child = own->GetChild(i);
        RectTransform* rect = child->AsRect();
        // activeSelf asks about the child alone, so an inactive parent does not change the
        // measured height.
        if (rect == nullptr || !child->gameObject()->activeSelf() ||
            child->gameObject()->destroyPending())
            continue;
        visit(*rect);
    }
}

float VerticalLayoutGroup::PreferredHeight() const {
    float height = padding.top + padding.bottom;
    int n = 0;
    ForEachLaidOutChild([&](RectTransform& child) {
        height += child.rect().height;
        ++n;
    });
    // Three children 50 high with spacing 10 and 20 of padding at each end give 40 + 150 + 20 =
    // 210.
    if (n > 1) height += spacing * static_cast<float>(n - 1);
    return height;
}

void VerticalLayoutGroup::Layout() {
    RectTransform* own = gameObject()->rectTransform();
    if (own == nullptr) return;
    if (fitContentHeight)
        own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, PreferredHeight());
    const Rect area = own->rect();
    const float width = area.width - padding.left - padding.right;
    float cursor = padding.top;
    ForEachLaidOutChild([&](RectTransform& child) {
        // Anchored to the top left, the children stay put when the rectangle grows downwards.
        child.SetAnchorMin({0, 1});
        child.SetAnchorMax({0, 1});
        if (childControlWidth)
            child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
        const Rect r = child.rect();
        const Vector2 pivot = child.pivot();
        // The position is the pivot's. With yMax 100, cursor 20, height 50 and pivot.y 0.5, y is
        // 100 - 20 - 25 = 55, which puts the child's top edge at 80.
        child.SetLocalPosition({area.x + padding.left + pivot.x * r.width,
                                area.yMax() - cursor - (1 - pivot.y) * r.height, 0});
        cursor += r.height + spacing;
    });
}

}  // namespace Platform
