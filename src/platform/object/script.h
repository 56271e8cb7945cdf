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
// The constructor runs before the script is attached: gameObject() is null there; use Awake.
#pragma once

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
};

namespace Detail {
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
};
}  // namespace Detail

}  // namespace Platform
