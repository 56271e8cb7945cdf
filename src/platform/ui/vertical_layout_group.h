// VerticalLayoutGroup: stacks the active children of its rectangle from the top down, with
// padding and spacing, and (by default) sizes the rectangle to hold them and the children to
// its width. Lays out after every frame's updates, and at once on Layout().
//
//   auto* layout = content->AddScript<VerticalLayoutGroup>();
//   layout->spacing = 10;
//   layout->padding = {20, 20, 20, 20};
#pragma once

#include "platform/object/script.h"

namespace Platform {

class VerticalLayoutGroup : public Script {
public:
    struct Padding {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    Padding padding;
    // Between neighbouring children.
    float spacing = 0;
    // Children fill the width between the paddings; otherwise they keep their own.
    bool childControlWidth = true;
    // The rectangle's height follows the children (padding included).
    bool fitContentHeight = true;

    // Places the children now; objects waiting to be destroyed are left out.
    void Layout();
    // Padding, children and spacing, as Layout would make the rectangle's height.
    float PreferredHeight() const;

protected:
    void OnEnable() override { Layout(); }
    void LateUpdate() override { Layout(); }

private:
    template <class F>
    void ForEachLaidOutChild(F&& visit) const;
};

}  // namespace Platform
