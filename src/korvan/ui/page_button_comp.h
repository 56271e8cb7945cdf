// PageButtonComp: tags a button with the page it leads to.
#pragma once

namespace Korvan::UI {

struct PageButtonComp {
    int pageIdx = 0;
};

}  // namespace Korvan::UI
