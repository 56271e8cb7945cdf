// Object: the base of everything that lives in a scene (GameObject, Transform, Script).
//
// Every object has a unique, increasing instance id and a name (a GameObject's own, shared by its
// Transform and scripts). Destroy() is deferred to the
// end of the frame, DestroyImmediate() acts now; either way the object's Refs turn null once it
// is gone. Raw pointers to an object are fine within a frame; keep a Ref<T> across frames.
//
//   Ref<GameObject> kept = car;                // turns null once the car is gone
//   Object::Destroy(car);                      // at the end of this frame
//   if (!kept) Log::Info("the car has gone");
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Platform {

class Object;

namespace Detail {
// Shared by an object and every Ref to it, made when the first Ref is. Destruction nulls
// `object`, so a Ref never dangles and needs no lookup to find out.
struct ObjectLink {
    Object* object;
};
struct ObjectAccess;
}  // namespace Detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    // Components (Transform, Script) share their GameObject's name.
    virtual const std::string& name() const = 0;
    virtual void SetName(std::string name) = 0;

    // True until its destruction begins; an object waiting for a deferred Destroy is still alive.
    bool alive() const { return state_ == State::Alive; }
    bool destroyPending() const { return destroyPending_; }

    // A GameObject (with its children and scripts) or a Script, at the end of the frame. A
    // Transform cannot be destroyed on its own: destroy its GameObject.
    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);

protected:
    Object();

    enum class State : std::uint8_t { Alive, Destroying, Dead };
    State state() const { return state_; }
    // Dead nulls every Ref to this object.
    void SetState(State state);

private:
    template <class T>
    friend class Ref;
    friend struct Detail::ObjectAccess;

    // The object's own teardown: callbacks, detaching, handing itself to the graveyard.
    virtual void DestroyNow() = 0;

    // Made by the first Ref: most parts of a car are never held across frames.
    const std::shared_ptr<Detail::ObjectLink>& link() const;

    mutable std::shared_ptr<Detail::ObjectLink> link_;
    int instanceId_;
    State state_ = State::Alive;
    bool destroyPending_ = false;
};

namespace Detail {
// For the object layer's own bookkeeping.
struct ObjectAccess {
    static void MarkDestroyPending(Object& o) { o.destroyPending_ = true; }
    static void DestroyNow(Object& o) { o.DestroyNow(); }
    static void ResetInstanceIds();
};
}  // namespace Detail

}  // namespace Platform
