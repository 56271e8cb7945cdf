// Builds without OpenAL (its development files were missing): no device ever opens.
#include "platform/audio/audio_device.h"

namespace Platform {

std::unique_ptr<AudioDevice> OpenOpenAlDevice(int, std::string& whyNot) {
    whyNot = "this build has no OpenAL";
    return nullptr;
}

}  // namespace Platform
