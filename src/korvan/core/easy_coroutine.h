// EasyCoroutine: runs a routine on the scripts' own scheduler for code that has no script to
// host it (static helpers, systems). Each run gets its own host object.
//
//   EasyCoroutine::Run(FadeOutMusic(), true);   // keeps going across a scene load
#pragma once

#include "platform/object/script.h"
#include "platform/routine/coroutine.h"
#include "platform/routine/enumerator.h"

namespace Korvan::Core {

class EasyCoroutine : public Platform::Script {
public:
    // A new object "EasyCoroutine" with this script, kept across scene loads when asked, and
    // the routine started on it (its first step runs now). The host stays after the routine
    // ends.
    static Platform::Coroutine Run(Platform::Enumerator routine, bool dontDestroyOnLoad);
};

}  // namespace Korvan::Core
