// PageButtonComp: tags a button with the page it leads to.
//
//   world.Q().For<PageButtonComp, ClickedComp>(
//       [&](PageButtonComp& page, ClickedComp&) { pager->SetPage(page.pageIdx, true); });
#pragma once

namespace Korvan::UI {

struct PageButtonComp {
    int pageIdx = 0;
};

}  // namespace Korvan::UI
