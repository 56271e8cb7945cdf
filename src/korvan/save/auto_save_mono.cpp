// Saving whenever the application may be about to go away.
#include "korvan/save/auto_save_mono.h"

#include "korvan/save/save_utils.h"

namespace Korvan::Save {

void AutoSaveMono::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SaveUtils::SaveAll();
}

void AutoSaveMono::OnApplicationPause(bool paused) {
    if (paused) SaveUtils::SaveAll();
}

void AutoSaveMono::OnApplicationQuit() {
    SaveUtils::SaveAll();
}

}  // namespace Korvan::Save
