// Script: the base of everything attached to a GameObject (game scripts, widgets, cameras).
//
//   class Spinner : public Script {
//   public:
//       int ExecutionOrder() const override { return -100; }   // before the default 0
//   protected:
//       void Awake() override { speed_ = 90; }
//       void Update() override { transform()->Rotate({0, speed_ * Time::deltaTime(), 0}); }
//   private:
//       float speed_ = 0;
//   };
//
// Callbacks, as the engine calls them:
//   Awake       once, when the object is first active in the hierarchy. A scene (or template)
//               wakes as a batch after all its objects exist: by ExecutionOrder (-1000 before 0
//               before 1000), then by creation order.
//   OnEnable    after Awake, and whenever the script or its object is switched back on.
//   Start       once, at the beginning of the script's first frame (the frame after its Awake,
//               or the first one after that in which it is enabled and active), before its
//               first FixedUpdate and Update. A good place to start a routine.
//   FixedUpdate each fixed step (0.02 s); Update each frame; LateUpdate after the routines.
//               Per-frame callbacks run by ExecutionOrder, then creation order, for enabled,
//               started scripts on active objects.
//   OnDisable   when the script or its object is switched off, and before OnDestroy.
//   OnDestroy   when the script or its object is destroyed (only for scripts that had Awake).
//   OnApplicationFocus / OnApplicationPause / OnApplicationQuit: sent to every awake script on
//               an active object, enabled or not.
//
// The engine calls only what a script overrides: each callback keeps its own list of the scripts
// whose type overrides it (worked out when the script is added), so a mesh or a label that
// overrides no per-frame callback costs the frame nothing.
//
// The constructor runs before the script is attached: gameObject() is null there; use Awake.
#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/object/game_object.h"
#include "platform/object/object.h"
#include "platform/object/transform.h"
#include "platform/routine/coroutine.h"
#include "platform/routine/enumerator.h"

namespace Platform {

class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

namespace Detail {
struct ScriptCalls;
struct ContactCalls;
}  // namespace Detail

class Script : public Object {
public:
    ~Script() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return gameObject_->transform(); }
    const std::string& name() const override { return gameObject_->name(); }
    void SetName(std::string name) override { gameObject_->SetName(std::move(name)); }

    bool enabled() const { return enabled_; }
    // Switching a script off stops its per-frame callbacks, not its routines.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Had its Awake.
    bool awake() const { return awake_; }

    // Lower runs earlier: Awake and the per-frame callbacks go by this, then by creation order.
    // Read once, when the script is added; keep it one constant per type.
    virtual int ExecutionOrder() const { return 0; }

    // Runs the routine's first step now; see routine/scheduler.h for the timing of the rest.
    // On an object that is not active in the hierarchy nothing starts (an error is logged) and
    // the handle is empty.
    Coroutine StartCoroutine(Enumerator routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

protected:
    Script();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Contacts, each fixed step, to the scripts on both objects (physics/physics.h): `other` is
    // the other party's collider; triggers get the Trigger forms, solid pairs the Collision ones.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

private:
    friend class GameObject;
    friend class ObjectRegistry;
    friend struct Detail::ScriptCalls;
    friend struct Detail::ContactCalls;

    void DestroyNow() override;

    GameObject* gameObject_ = nullptr;
    int order_ = 0;
    // Time::frameCount() when Awake ran; per-frame callbacks begin in the frame after.
    int awakeFrame_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    // Has started a routine (so its teardown stops routines).
    bool routines_ = false;
    // Detail::kCall* bits of the callbacks its type overrides; all of them unless AddScript
    // found out.
    std::uint8_t callbacks_ = 0xff;
};

namespace Detail {

// The callbacks the engine keeps a list for.
inline constexpr std::uint8_t kCallStart = 1 << 0;
inline constexpr std::uint8_t kCallFixedUpdate = 1 << 1;
inline constexpr std::uint8_t kCallUpdate = 1 << 2;
inline constexpr std::uint8_t kCallLateUpdate = 1 << 3;
inline constexpr std::uint8_t kCallApplicationFocus = 1 << 4;
inline constexpr std::uint8_t kCallApplicationPause = 1 << 5;
inline constexpr std::uint8_t kCallApplicationQuit = 1 << 6;
inline constexpr std::uint8_t kCallAll = 0x7f;
// A script with any of these needs its Start before them (even without a Start of its own).
inline constexpr std::uint8_t kCallPerFrame =
    kCallStart | kCallFixedUpdate | kCallUpdate | kCallLateUpdate;

// The callbacks a script type overrides, read from the names it sees: a callback whose name
// still resolves to Script's own (empty) one is not overridden. Seen from a class derived from
// T, so protected overrides count; a private one cannot be named from there and counts as
// overridden, as does anything else that does not plainly resolve to Script's.
template <class T>
struct CallbackProbe : T {
    template <class Member>
    static constexpr bool Own(Member) {
        return false;
    }
    static constexpr bool Own(void (Script::*)()) { return true; }
    static constexpr bool Own(void (Script::*)(bool)) { return true; }

    static constexpr std::uint8_t Overridden() {
        std::uint8_t bits = 0;
        if constexpr (!requires { requires Own(&CallbackProbe::Start); }) bits |= kCallStart;
        if constexpr (!requires { requires Own(&CallbackProbe::FixedUpdate); })
            bits |= kCallFixedUpdate;
        if constexpr (!requires { requires Own(&CallbackProbe::Update); }) bits |= kCallUpdate;
        if constexpr (!requires { requires Own(&CallbackProbe::LateUpdate); })
            bits |= kCallLateUpdate;
        if constexpr (!requires { requires Own(&CallbackProbe::OnApplicationFocus); })
            bits |= kCallApplicationFocus;
        if constexpr (!requires { requires Own(&CallbackProbe::OnApplicationPause); })
            bits |= kCallApplicationPause;
        if constexpr (!requires { requires Own(&CallbackProbe::OnApplicationQuit); })
            bits |= kCallApplicationQuit;
        return bits;
    }
};

template <class T>
constexpr std::uint8_t OverriddenCallbacks() {
    if constexpr (std::is_final_v<T>) {
        return kCallAll;
    } else {
        return CallbackProbe<T>::Overridden();
    }
}

// How the engine and the object layer reach the protected callbacks.
struct ScriptCalls {
    static void Awake(Script& s) { s.Awake(); }
    static void OnEnable(Script& s) { s.OnEnable(); }
    static void OnDisable(Script& s) { s.OnDisable(); }
    static void Start(Script& s) {
        s.started_ = true;
        s.Start();
    }
    static bool started(const Script& s) { return s.started_; }
    static void FixedUpdate(Script& s) { s.FixedUpdate(); }
    static void Update(Script& s) { s.Update(); }
    static void LateUpdate(Script& s) { s.LateUpdate(); }
    static void OnDestroy(Script& s) { s.OnDestroy(); }
    static void OnApplicationFocus(Script& s, bool v) { s.OnApplicationFocus(v); }
    static void OnApplicationPause(Script& s, bool v) { s.OnApplicationPause(v); }
    static void OnApplicationQuit(Script& s) { s.OnApplicationQuit(); }
    static int awakeFrame(const Script& s) { return s.awakeFrame_; }
    static int order(const Script& s) { return s.order_; }
    static void MarkAwake(Script& s, int frame) {
        s.awake_ = true;
        s.awakeFrame_ = frame;
    }
    // Started without a Start of its own to call.
    static void MarkStarted(Script& s) { s.started_ = true; }
    // Stops the script's routines; nothing to look for when it never started one.
    static void StopRoutines(Script& s);
    static std::uint8_t callbacks(const Script& s) { return s.callbacks_; }
};
}  // namespace Detail

}  // namespace Platform
