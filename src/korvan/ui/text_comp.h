// TextComp: a UI entity's text label.
//
//   levelLabel.GetComponent<TextComp>().SetText(fmt::format("Level {0}", levelNo));
#pragma once

#include <string>

#include "platform/object/ref.h"
#include "platform/ui/text.h"

namespace Korvan::UI {

struct TextComp {
    Platform::Ref<Platform::Text> tmProUGUI;

    // The label's text; empty when the label is gone.
    const std::string& text() const {
        static const std::string none;
        return tmProUGUI ? tmProUGUI->text : none;
    }
    // Ignored when the label is gone.
    void SetText(std::string value) {
        if (tmProUGUI) tmProUGUI->SetText(std::move(value));
    }
};

}  // namespace Korvan::UI
