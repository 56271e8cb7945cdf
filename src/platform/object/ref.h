// Ref<T>: a weak handle to an Object (GameObject, Transform, a Script) that reads as null once
// the object has been destroyed. Copying a Ref is a shared-pointer copy; reading one is a null
// test, with no lookup.
//
//   Ref<Car> car = go->GetScript<Car>();
//   ...frames later...
//   if (car) car->Honk();
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/object/object.h"

namespace Platform {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) link_ = static_cast<const Object*>(object)->link();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : link_(other.link_), ptr_(other.ptr_) {}

    T* get() const { return link_ && link_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset() {
        link_.reset();
        ptr_ = nullptr;
    }

    // Destroyed objects compare equal to null, as they read.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    template <class U>
    friend class Ref;

    std::shared_ptr<Detail::ObjectLink> link_;
    T* ptr_ = nullptr;
};

}  // namespace Platform
