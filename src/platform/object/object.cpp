// Object identity and the two ways to destroy one.
#include "platform/object/object.h"

#include "platform/object/object_registry.h"

namespace Platform {
namespace {

// Hands out instance ids from 1 upwards and controls when Refs turn null and when destruction
// starts. Refs share the link, which may outlive its object.
int& nextInstanceId() {
    static int next = 1;
    return next;
}

}  // namespace

Object::Object() : instanceId_(nextInstanceId()++) {}

Object::~Object() {
    if (link_) link_->object = nullptr;
}

const std::shared_ptr<Detail::ObjectLink>& Object::link() const {
    // A dead object's Refs read null from the start.
    if (!link_)
        link_ = std::make_shared<Detail::ObjectLink>(
            Detail::ObjectLink{state_ == State::Dead ? nullptr : const_cast<Object*>(this)});
    return link_;
}

void Object::SetState(State state) {
    state_ = state;
    if (state == State::Dead && link_) link_->object = nullptr;
}

void Object::Destroy(Object* object) {
    // The pending test keeps an object from being queued twice; DestroyImmediate() ignores it and
    // acts even on a queued one.
    if (!object || !object->alive() || object->destroyPending_) return;
    ObjectRegistry::QueueDestroy(*object);
}

void Object::DestroyImmediate(Object* object) {
    if (!object || !object->alive()) return;
    object->DestroyNow();
}

void Detail::ObjectAccess::ResetInstanceIds() {
    nextInstanceId() = 1;
}

}  // namespace Platform
