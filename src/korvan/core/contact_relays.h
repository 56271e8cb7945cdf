// Contact relays: scene scripts that pass their object's contacts on to `listener`, so code
// that is not a scene script (a system, a controller) can react to them. At most one of each
// kind per object; a second one is refused (logged) and switches itself off.
//
//   auto* relay = sensor->AddScript<TriggerEnterMono>();
//   relay->listener.Subscribe([](Platform::Collider* other) { ... });
#pragma once

#include "platform/event/event.h"
#include "platform/object/script.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision.h"

namespace Korvan::Core {

namespace Detail {

// One listener list and the refusal of duplicates, shared by the relays.
template <class Arg>
class ContactRelay : public Platform::Script {
public:
    Platform::Event<Arg> listener;

protected:
    explicit ContactRelay(const char* kind) : kind_(kind) {}
    void Awake() override;
    void Relay(Arg arg) {
        if (listener.Count() > 0) listener.Invoke(arg);
    }

private:
    const char* kind_;
};

// Logs and answers true when the object already has an earlier script of the same type.
bool RefuseDuplicate(Platform::Script& relay, const char* kind);

template <class Arg>
void ContactRelay<Arg>::Awake() {
    if (RefuseDuplicate(*this, kind_)) {
        SetEnabled(false);
        Platform::Object::Destroy(this);
    }
}

}  // namespace Detail

class TriggerEnterMono : public Detail::ContactRelay<Platform::Collider*> {
public:
    TriggerEnterMono() : ContactRelay("TriggerEnterMono") {}

protected:
    void OnTriggerEnter(Platform::Collider* other) override { Relay(other); }
};
class TriggerStayMono : public Detail::ContactRelay<Platform::Collider*> {
public:
    TriggerStayMono() : ContactRelay("TriggerStayMono") {}

protected:
    void OnTriggerStay(Platform::Collider* other) override { Relay(other); }
};
class TriggerExitMono : public Detail::ContactRelay<Platform::Collider*> {
public:
    TriggerExitMono() : ContactRelay("TriggerExitMono") {}

protected:
    void OnTriggerExit(Platform::Collider* other) override { Relay(other); }
};

class CollisionEnter : public Detail::ContactRelay<const Platform::Collision&> {
public:
    CollisionEnter() : ContactRelay("CollisionEnter") {}

protected:
    void OnCollisionEnter(const Platform::Collision& collision) override { Relay(collision); }
};
class CollisionStay : public Detail::ContactRelay<const Platform::Collision&> {
public:
    CollisionStay() : ContactRelay("CollisionStay") {}

protected:
    void OnCollisionStay(const Platform::Collision& collision) override { Relay(collision); }
};
class CollisionExit : public Detail::ContactRelay<const Platform::Collision&> {
public:
    CollisionExit() : ContactRelay("CollisionExit") {}

protected:
    void OnCollisionExit(const Platform::Collision& collision) override { Relay(collision); }
};

class TriggerEnterMono2D : public Detail::ContactRelay<Platform::Collider2D*> {
public:
    TriggerEnterMono2D() : ContactRelay("TriggerEnterMono2D") {}

protected:
    void OnTriggerEnter2D(Platform::Collider2D* other) override { Relay(other); }
};
class TriggerStayMono2D : public Detail::ContactRelay<Platform::Collider2D*> {
public:
    TriggerStayMono2D() : ContactRelay("TriggerStayMono2D") {}

protected:
    void OnTriggerStay2D(Platform::Collider2D* other) override { Relay(other); }
};
class TriggerExitMono2D : public Detail::ContactRelay<Platform::Collider2D*> {
public:
    TriggerExitMono2D() : ContactRelay("TriggerExitMono2D") {}

protected:
    void OnTriggerExit2D(Platform::Collider2D* other) override { Relay(other); }
};

class CollisionEnter2D : public Detail::ContactRelay<const Platform::Collision2D&> {
public:
    CollisionEnter2D() : ContactRelay("CollisionEnter2D") {}

protected:
    void OnCollisionEnter2D(const Platform::Collision2D& collision) override { Relay(collision); }
};
class CollisionStay2D : public Detail::ContactRelay<const Platform::Collision2D&> {
public:
    CollisionStay2D() : ContactRelay("CollisionStay2D") {}

protected:
    void OnCollisionStay2D(const Platform::Collision2D& collision) override { Relay(collision); }
};
class CollisionExit2D : public Detail::ContactRelay<const Platform::Collision2D&> {
public:
    CollisionExit2D() : ContactRelay("CollisionExit2D") {}

protected:
    void OnCollisionExit2D(const Platform::Collision2D& collision) override { Relay(collision); }
};

}  // namespace Korvan::Core
