// RegistrationList: the live objects of one kind in the order they registered (every mesh
// renderer, every 3D label), for the passes that draw them. Adding and removing are O(1): a
// removed entry leaves a hole that a later walk closes once holes make up half the list, so
// taking away every car of a big board costs no more than building it did.
//
//   class Lamp {
//       Lamp() { lamps().Add(this); }
//       ~Lamp() { lamps().Remove(this); }
//       std::uint32_t slot_;   // the list keeps it up to date
//       static RegistrationList<Lamp, &Lamp::slot_>& lamps();
//   };
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Platform {

template <class T, std::uint32_t T::*kSlot>
class RegistrationList {
public:
    void Add(T* item) {
        item->*kSlot = static_cast<std::uint32_t>(items_.size());
        items_.push_back(item);
    }
    void Remove(T* item) {
        const std::uint32_t slot = item->*kSlot;
        if (slot >= items_.size() || items_[slot] != item) return;
        items_[slot] = nullptr;
        ++holes_;
        // Only between walks: a walk's own removals leave holes behind it.
        if (walking_ == 0 && holes_ * 2 > items_.size()) Compact();
    }

    // Calls f(T&) for every item, in registration order; items added meanwhile are seen too,
    // items removed meanwhile are not.
    template <class F>
    void ForEach(F&& f) {
        ++walking_;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (T* item = items_[i]) f(*item);
        }
        if (--walking_ == 0 && holes_ * 2 > items_.size()) Compact();
    }

    std::size_t size() const { return items_.size() - holes_; }

private:
    void Compact() {
        std::size_t kept = 0;
        for (T* item : items_) {
            if (item == nullptr) continue;
            item->*kSlot = static_cast<std::uint32_t>(kept);
            items_[kept++] = item;
        }
        items_.resize(kept);
        holes_ = 0;
    }

    std::vector<T*> items_;
    std::size_t holes_ = 0;
    int walking_ = 0;
};

}  // namespace Platform
