// The trigger of automatic saving: every loaded save object is written when the application
// loses focus, is paused or quits. One lives on the persistent "[Korvan] Auto Save" object
// that SaveUtils::Instantiate creates at program start.
//
//   SaveUtils::Instantiate();                 // the program-start hook; nothing else to call
//   engine.NotifyPause(true);                 // -> every loaded save object is written
#pragma once

#include "platform/object/script.h"

namespace Korvan::Save {

class AutoSaveMono : public Platform::Script {
protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace Korvan::Save
