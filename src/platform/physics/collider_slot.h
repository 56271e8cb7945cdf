// ColliderSlot: what the contact world keeps on each collider, so a step needs no list search
// and no walk up the hierarchy for it.
//
//   // Inside the contact world only (each Collider holds one as contactSlot):
//   if (c.contactSlot.version != bodyVersion_) {
//       c.contactSlot.body = NearestBody<Rigidbody>(c);   // looked up again after a change
//       c.contactSlot.version = bodyVersion_;
//   }
#pragma once

#include <cstdint>

namespace Platform::Detail {

template <class Body>
struct ColliderSlot {
    // Index in the contact world's list of enabled colliders.
    std::uint32_t index = 0;
    // The nearest enabled body as last looked up, valid while `version` is the world's.
    Body* body = nullptr;
    std::uint64_t version = 0;
};

}  // namespace Platform::Detail
