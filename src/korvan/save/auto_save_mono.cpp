// Saving whenever the application may be about to go away.
#include "korvan/save/auto_save_mono.h"

#include "korvan/save/save_utils.h"
#include "platform/object/game_object.h"

namespace Korvan::Save {

// SaveUtils' program-start step lives here, beside the script it creates, so that the store's
// files can be read and written without the scene objects (the save fuzzer links only those).
Platform::GameObject* SaveUtils::Instantiate() {
    Platform::GameObject* autoSave = Platform::GameObject::Create("[Korvan] Auto Save");
    Platform::DontDestroyOnLoad(autoSave);
    autoSave->AddScript<AutoSaveMono>();
    return autoSave;
}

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
