// Small builders for UI tests: a canvas that takes input and buttons with an image, on the
// headless screen of 1080 x 1920 pixels.
#pragma once

#include <string>

#include "platform/object/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"

namespace UITesting {

inline Platform::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    Platform::GameObject* go = Platform::GameObject::CreateUI(name);
    auto* canvas = go->AddScript<Platform::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    go->AddScript<Platform::GraphicRaycaster>();
    return canvas;
}

// A size x size-pixel image centred on `centre` (screen pixels) with a button that counts its
// clicks.
struct TestButton {
    Platform::Button* button = nullptr;
    Platform::Image* image = nullptr;
    int clicks = 0;
};

inline void MakeButton(TestButton& out, Platform::Canvas* canvas, Platform::Vector2 centre,
                       float size = 200, const std::string& name = "Button") {
    Platform::GameObject* go = Platform::GameObject::CreateUI(name, canvas->transform());
    Platform::RectTransform* rect = go->rectTransform();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta({size, size});
    rect->SetAnchoredPosition(centre / canvas->scaleFactor());
    out.image = go->AddScript<Platform::Image>();
    out.button = go->AddScript<Platform::Button>();
    out.button->onClick.Subscribe([&out] { ++out.clicks; });
}

}  // namespace UITesting
