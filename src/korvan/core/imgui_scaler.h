// IMGUIScaler: hosts an immediate-mode GUI drawn for a fixed reference resolution (450 x 720 by
// default) and scales it to fit the screen, keeping its aspect: the layout area is the screen
// expressed in reference units, so one reference side fits exactly and the other grows.
//
//   IMGUIScaler::Create("Cheats", 450, 720, [](int width, int height) {
//       ...draw into the area...
//       return closeClicked;   // true destroys the helper object
//   });
#pragma once

#include <functional>
#include <string>

#include "platform/event/event.h"
#include "platform/object/script.h"

namespace Korvan::Core {

class IMGUIScaler : public Platform::Script {
public:
    // Gets the reference width and height; returns true to close.
    using OnGUICallback = std::function<bool(int width, int height)>;

    int referenceResolutionX = 450;
    int referenceResolutionY = 720;
    OnGUICallback callback;

    // The screen pixels per reference unit, as of the last GUI pass.
    float scale() const { return scale_; }

    // A new object "OnGUIHelper - <name>" carrying a scaler with this callback and reference.
    static IMGUIScaler* Create(const std::string& name, int referenceResolutionX,
                               int referenceResolutionY, OnGUICallback onGUICallback);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGUI();

    float scale_ = 1;
    Platform::EventToken guiToken_ = 0;
    bool warnedBadReference_ = false;
};

}  // namespace Korvan::Core
