// LoadingUIMono: the loading screen's script; its bar's fill amount (0 to 1) shows how far the
// load has come.
#pragma once

#include "platform/object/ref.h"
#include "platform/object/script.h"
#include "platform/ui/image.h"

namespace Game {

inline constexpr const char* kLoadingUIResource = "LoadingUI";

class LoadingUIMono : public Platform::Script {
public:
    Platform::Ref<Platform::Image> bar;
};

}  // namespace Game
