// The settings panel of the level HUD: a shade over the game that a tap closes the panel
// through, the opaque panel with its title, close button, the vibration and sound toggles and
// the privacy button, and the privacy page that opens over it.
#pragma once

#include "game/ui/settings_ui_comp.h"
#include "platform/object/transform.h"

namespace Game {

// What the privacy page says.
extern const char* const kPrivacyPolicyText;

// Builds the panel under `parent` (filling it) and fills in its parts of `ui`.
void BuildSettingsPanel(Platform::Transform* parent, SettingsUIComp& ui);

}  // namespace Game
