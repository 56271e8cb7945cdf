// Script: enabling, routines and its own teardown.
#include "platform/object/script.h"

#include "platform/log/log.h"
#include "platform/object/object_registry.h"
#include "platform/routine/scheduler.h"

namespace Platform {

Script::Script() = default;

Script::~Script() = default;

void Script::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is kept even when no callback is due: the registry reads it right after Awake to
    // decide on OnEnable.
    if (!alive() || !awake_ || !gameObject_->activeInHierarchy()) return;
    if (enabled) {
        OnEnable();
    } else {
        OnDisable();
    }
}

bool Script::isActiveAndEnabled() const {
    // gameObject_ is null until the script is attached, as in its constructor.
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

Coroutine Script::StartCoroutine(Enumerator routine) {
    if (!alive() || !gameObject_->activeInHierarchy()) {
        Log::Error("Can't start a routine on '{0}': the object is not active or is being destroyed",
                   name());
        return {};
    }
    // Set before the call because the first step runs inside it, and a teardown from there must
    // already see the flag.
    routines_ = true;
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Script::StopCoroutine(Coroutine routine) {
    RoutineScheduler::Stop(routine);
}

void Script::StopAllCoroutines() {
    Detail::ScriptCalls::StopRoutines(*this);
}

void Detail::ScriptCalls::StopRoutines(Script& s) {
    if (s.routines_) RoutineScheduler::StopAll(s);
}

void Script::DestroyNow() {
    SetState(State::Destroying);
    Detail::ScriptCalls::StopRoutines(*this);
    // Same conditions as in SetEnabled, so a script that never woke gets neither OnDisable nor
    // OnDestroy.
    if (awake_ && enabled_ && gameObject_->activeInHierarchy()) OnDisable();
    if (awake_) OnDestroy();
    // The run lists hold raw pointers, so the script must leave them before a purge can free it.
    ObjectRegistry::Delist(*this);
    SetState(State::Dead);
    // The graveyard takes ownership, which keeps this object allocated until Purge() while its own
    // methods may still be on the stack.
    ObjectRegistry::Bury(gameObject_->DetachScript(this));
}

}  // namespace Platform
