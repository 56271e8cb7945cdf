// The host object of a free-standing routine.
#include "korvan/core/easy_coroutine.h"

#include <utility>

#include "platform/object/game_object.h"

namespace Korvan::Core {

// Gives a routine a script to run on by creating a new host object for each call. StartCoroutine
// comes last, so the host is already marked to outlive scene loads when the first step runs.
Platform::Coroutine EasyCoroutine::Run(Platform::Enumerator routine, bool dontDestroyOnLoad) {
    Platform::GameObject* host = Platform::GameObject::Create("EasyCoroutine");
    EasyCoroutine* script = host->AddScript<EasyCoroutine>();
    if (dontDestroyOnLoad) Platform::DontDestroyOnLoad(host);
    return script->StartCoroutine(std::move(routine));
}

}  // namespace Korvan::Core
