// The contact worlds, one for 3D and one for 2D: registration, the pair search (a sweep over the
// world boxes along their widest axis) and the delivery of enter / stay / exit to scripts.
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <limits>
#include <tuple>
#include <vector>

#include "platform/app/program_state.h"
#include "platform/log/log.h"
#include "platform/object/ref.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace Platform {

namespace Detail {

enum class ContactPhase { Enter, Stay, Exit };

// How physics reaches the protected contact callbacks of Script.
struct ContactCalls {
    static void Trigger(Script& s, ContactPhase phase, Collider* other) {
        switch (phase) {
            case ContactPhase::Enter:
                s.OnTriggerEnter(other);
                break;
            case ContactPhase::Stay:
                s.OnTriggerStay(other);
                break;
            case ContactPhase::Exit:
                s.OnTriggerExit(other);
                break;
        }
    }
    static void Trigger(Script& s, ContactPhase phase, Collider2D* other) {
        switch (phase) {
            case ContactPhase::Enter:
                s.OnTriggerEnter2D(other);
                break;
            case ContactPhase::Stay:
                s.OnTriggerStay2D(other);
                break;
            case ContactPhase::Exit:
                s.OnTriggerExit2D(other);
                break;
        }
    }
    static void Collide(Script& s, ContactPhase phase, const Collision& c) {
        switch (phase) {
            case ContactPhase::Enter:
                s.OnCollisionEnter(c);
                break;
            case ContactPhase::Stay:
                s.OnCollisionStay(c);
                break;
            case ContactPhase::Exit:
                s.OnCollisionExit(c);
                break;
        }
    }
    static void Collide(Script& s, ContactPhase phase, const Collision2D& c) {
        switch (phase) {
            case ContactPhase::Enter:
                s.OnCollisionEnter2D(c);
                break;
            case ContactPhase::Stay:
                s.OnCollisionStay2D(c);
                break;
            case ContactPhase::Exit:
                s.OnCollisionExit2D(c);
                break;
        }
    }
};

}  // namespace Detail

namespace {

using Detail::ContactCalls;
using Detail::ContactPhase;

const char* CallbackName(ContactPhase phase, bool trigger) {
    switch (phase) {
        case ContactPhase::Enter:
            return trigger ? "OnTriggerEnter" : "OnCollisionEnter";
        case ContactPhase::Stay:
            return trigger ? "OnTriggerStay" : "OnCollisionStay";
        case ContactPhase::Exit:
            return trigger ? "OnTriggerExit" : "OnCollisionExit";
    }
    return "";
}

// Faces that only touch share no volume.
bool Overlap1(float aMin, float aMax, float bMin, float bMax) {
    return aMin < bMax && bMin < aMax;
}

struct Space3 {
    using ColliderT = Collider;
    using BodyT = Rigidbody;
    using CollisionT = Collision;
    using Box = Bounds;

    static Box BoxOf(const Collider& c) { return c.bounds(); }
    static constexpr int kAxes = 3;
    static float Lo(const Box& b, int axis) { return b.center[axis] - b.extents[axis]; }
    static float Hi(const Box& b, int axis) { return b.center[axis] + b.extents[axis]; }
    static bool Overlap(const Box& a, const Box& b) {
        Vector3 an = a.min(), ax = a.max(), bn = b.min(), bx = b.max();
        return Overlap1(an.x, ax.x, bn.x, bx.x) && Overlap1(an.y, ax.y, bn.y, bx.y) &&
               Overlap1(an.z, ax.z, bn.z, bx.z);
    }
    static void Move(Rigidbody& body, float dt) {
        if (body.velocity == Vector3::zero()) return;
        Transform* t = body.transform();
        t->SetPosition(t->position() + body.velocity * dt);
    }
    static Collision Record(Collider* self, Rigidbody* own, Collider* other, Rigidbody* theirs) {
        Vector3 v =
            (theirs ? theirs->velocity : Vector3::zero()) - (own ? own->velocity : Vector3::zero());
        return {other, theirs, self, v};
    }
};

struct Space2 {
    using ColliderT = Collider2D;
    using BodyT = Rigidbody2D;
    using CollisionT = Collision2D;
    using Box = Rect;

    static Box BoxOf(const Collider2D& c) { return c.bounds(); }
    static constexpr int kAxes = 2;
    static float Lo(const Box& b, int axis) { return axis == 0 ? b.xMin() : b.yMin(); }
    static float Hi(const Box& b, int axis) { return axis == 0 ? b.xMax() : b.yMax(); }
    static bool Overlap(const Box& a, const Box& b) {
        return Overlap1(a.xMin(), a.xMax(), b.xMin(), b.xMax()) &&
               Overlap1(a.yMin(), a.yMax(), b.yMin(), b.yMax());
    }
    static void Move(Rigidbody2D& body, float dt) {
        if (body.velocity == Vector2::zero()) return;
        Transform* t = body.transform();
        t->SetPosition(t->position() + Vector3::From(body.velocity * dt));
    }
    static Collision2D Record(Collider2D* self, Rigidbody2D* own, Collider2D* other,
                              Rigidbody2D* theirs) {
        Vector2 v =
            (theirs ? theirs->velocity : Vector2::zero()) - (own ? own->velocity : Vector2::zero());
        return {other, theirs, self, v};
    }
};

// The nearest enabled body on the script's object or its ancestors.
template <class BodyT>
BodyT* NearestBody(const Script& from) {
    for (Transform* t = from.transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        for (int i = 0; i < go->scriptCount(); ++i) {
            auto* body = dynamic_cast<BodyT*>(go->GetScriptAt(i));
            if (body && body->alive() && body->isActiveAndEnabled()) return body;
        }
    }
    return nullptr;
}

template <class S>
class ContactWorld {
public:
    using ColliderT = typename S::ColliderT;
    using BodyT = typename S::BodyT;

    void AddCollider(ColliderT& c) {
        c.contactSlot.index = static_cast<std::uint32_t>(colliders_.size());
        c.contactSlot.version = 0;
        colliders_.push_back(&c);
    }
    void AddBody(BodyT& b) {
        bodies_.push_back(&b);
        ++bodyVersion_;
    }
    void RemoveBody(BodyT& b) {
        std::erase(bodies_, &b);
        ++bodyVersion_;
    }

    // Its contacts end now: whoever heard the enter hears the exit, unless being destroyed.
    void RemoveCollider(ColliderT& c) {
        // The slot is left as a hole, closed once holes are half the list, so the order stays
        // and a road of thousands of triggers goes away in linear time.
        const std::uint32_t slot = c.contactSlot.index;
        if (slot < colliders_.size() && colliders_[slot] == &c) {
            colliders_[slot] = nullptr;
            ++holes_;
            if (!stepping_ && holes_ * 2 > colliders_.size()) CompactColliders();
        }
        int id = c.GetInstanceID();
        std::vector<Contact> gone;
        std::erase_if(contacts_, [&](Contact& k) {
            if (k.idA != id && k.idB != id) return false;
            gone.push_back(std::move(k));
            return true;
        });
        for (const Contact& k : gone) {
            ColliderT* a = k.a.get();
            ColliderT* b = k.b.get();
            if (!a || !b) continue;
            if (k.enteredA && a->gameObject()->alive())
                Deliver(ContactPhase::Exit, k.trigger, a, b);
            if (k.enteredB && b->gameObject()->alive())
                Deliver(ContactPhase::Exit, k.trigger, b, a);
        }
    }

    void Step(float dt) {
        if (stepping_) {
            Log::Error("Physics::Simulate called from a contact callback; ignored");
            return;
        }
        stepping_ = true;
        struct Leave {
            bool& flag;
            ~Leave() { flag = false; }
        } leave{stepping_};

        for (BodyT* body : bodies_) S::Move(*body, dt);
        FindContacts();
        Compare();
        Dispatch();
        if (holes_ * 2 > colliders_.size()) CompactColliders();
    }

    int count() const {
        return static_cast<int>(
            std::count_if(contacts_.begin(), contacts_.end(),
                          [](const Contact& k) { return k.enteredA || k.enteredB; }));
    }

    void Reset() {
        colliders_.clear();
        holes_ = 0;
        bodies_.clear();
        ++bodyVersion_;
        contacts_.clear();
        found_.clear();
        pending_.clear();
        moving_.clear();
        still_.clear();
        stillBefore_.clear();
        stillSorted_.clear();
        stillReach_.clear();
    }

private:
    struct Contact {
        int idA = 0, idB = 0;  // idA < idB
        bool trigger = false;
        // Which sides have heard the enter, so exits never come without one.
        bool enteredA = false, enteredB = false;
        Ref<ColliderT> a, b;
    };
    struct Entry {
        ColliderT* collider;
        typename S::Box box;
        BodyT* body;
        // The box's extent along the sweep axis.
        float lo, hi;
        int id;
    };
    struct Pending {
        ContactPhase phase;
        Contact contact;
    };

    static bool Before(const Contact& x, const Contact& y) {
        return std::tie(x.idA, x.idB, x.trigger) < std::tie(y.idA, y.idB, y.trigger);
    }

    // The body a collider belongs to, looked up again only after a body was enabled or
    // disabled or an object changed parent (a step neither casts nor walks up the hierarchy).
    BodyT* BodyOf(ColliderT& c) {
        if (Transform::hierarchyVersion() != hierarchySeen_) {
            hierarchySeen_ = Transform::hierarchyVersion();
            ++bodyVersion_;
        }
        if (c.contactSlot.version != bodyVersion_) {
            c.contactSlot.body = NearestBody<BodyT>(c);
            c.contactSlot.version = bodyVersion_;
        }
        return c.contactSlot.body;
    }

    void CompactColliders() {
        std::size_t kept = 0;
        for (ColliderT* c : colliders_) {
            if (c == nullptr) continue;
            c->contactSlot.index = static_cast<std::uint32_t>(kept);
            colliders_[kept++] = c;
        }
        colliders_.resize(kept);
        holes_ = 0;
    }

    static void Pair(std::vector<Contact>& found, const Entry& a, const Entry& b) {
        const Entry& lo = a.id < b.id ? a : b;
        const Entry& hi = a.id < b.id ? b : a;
        Contact k;
        k.idA = lo.id;
        k.idB = hi.id;
        k.trigger = lo.collider->isTrigger || hi.collider->isTrigger;
        k.a = lo.collider;
        k.b = hi.collider;
        found.push_back(std::move(k));
    }

    static bool SameBits(const typename S::Box& a, const typename S::Box& b) {
        return std::memcmp(&a, &b, sizeof(a)) == 0;
    }

    // The still colliders (no body) as last step had them, by id and box: then their sorted
    // order still holds.
    bool StillUnchanged(int sweep) const {
        if (sweep != stillAxis_ || still_.size() != stillBefore_.size()) return false;
        for (std::size_t i = 0; i < still_.size(); ++i) {
            if (still_[i].id != stillBefore_[i].id || !SameBits(still_[i].box, stillBefore_[i].box))
                return false;
        }
        return true;
    }

    void SortStill(int sweep) {
        stillSorted_ = still_;
        for (Entry& e : stillSorted_) {
            e.lo = S::Lo(e.box, sweep);
            e.hi = S::Hi(e.box, sweep);
        }
        std::sort(stillSorted_.begin(), stillSorted_.end(), [](const Entry& x, const Entry& y) {
            return std::tie(x.lo, x.id) < std::tie(y.lo, y.id);
        });
        // The furthest any still box reaches up to each place in the order, so a search can
        // start at the first one that may reach a moving box.
        stillReach_.resize(stillSorted_.size());
        float reach = -std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < stillSorted_.size(); ++i) {
            reach = std::max(reach, stillSorted_[i].hi);
            stillReach_[i] = reach;
        }
        stillBefore_.swap(still_);
        stillAxis_ = sweep;
    }

    // Every overlapping pair with a moving collider in it. Colliders without a body (a road's
    // cell triggers) are sorted along the sweep axis once and again only when one of them
    // changes; the moving ones are sorted each step and each looks up the still ones it spans.
    void FindContacts() {
        moving_.clear();
        still_.clear();
        // Sweep along the axis the boxes spread most on (a road's length, not its four lines),
        // so each box meets few others on the way.
        double sum[S::kAxes] = {}, sumSq[S::kAxes] = {};
        std::size_t entries = 0;
        for (ColliderT* c : colliders_) {
            // Every collider listed is enabled on an active object: it leaves the list when
            // either goes off.
            if (c == nullptr) continue;
            typename S::Box box = S::BoxOf(*c);
            bool finite = true;
            for (int axis = 0; axis < S::kAxes; ++axis) {
                finite =
                    finite && std::isfinite(S::Lo(box, axis)) && std::isfinite(S::Hi(box, axis));
            }
            // A NaN or endless box overlaps nothing sensible, and would break the sort.
            if (!finite) continue;
            for (int axis = 0; axis < S::kAxes; ++axis) {
                double mid = 0.5 * (static_cast<double>(S::Lo(box, axis)) + S::Hi(box, axis));
                sum[axis] += mid;
                sumSq[axis] += mid * mid;
            }
            BodyT* body = BodyOf(*c);
            (body ? moving_ : still_).push_back({c, box, body, 0, 0, c->GetInstanceID()});
            ++entries;
        }
        int sweep = 0;
        double best = -1;
        for (int axis = 0; axis < S::kAxes; ++axis) {
            double n = static_cast<double>(std::max<std::size_t>(entries, 1));
            double spread = sumSq[axis] / n - (sum[axis] / n) * (sum[axis] / n);
            if (spread > best) {
                best = spread;
                sweep = axis;
            }
        }
        if (StillUnchanged(sweep)) {
            stillBefore_.swap(still_);
        } else {
            SortStill(sweep);
        }
        for (Entry& e : moving_) {
            e.lo = S::Lo(e.box, sweep);
            e.hi = S::Hi(e.box, sweep);
        }
        std::sort(moving_.begin(), moving_.end(), [](const Entry& x, const Entry& y) {
            return std::tie(x.lo, x.id) < std::tie(y.lo, y.id);
        });

        found_.clear();
        for (std::size_t i = 0; i < moving_.size(); ++i) {
            const Entry& a = moving_[i];
            // Moving against moving; parts of one body never meet.
            for (std::size_t j = i + 1; j < moving_.size() && moving_[j].lo < a.hi; ++j) {
                const Entry& b = moving_[j];
                if (a.body != b.body && S::Overlap(a.box, b.box)) Pair(found_, a, b);
            }
            // Moving against still: from the first still box that reaches past a's start, to
            // the last that starts before a's end.
            auto first = std::upper_bound(stillReach_.begin(), stillReach_.end(), a.lo);
            for (std::size_t j = static_cast<std::size_t>(first - stillReach_.begin());
                 j < stillSorted_.size() && stillSorted_[j].lo < a.hi; ++j) {
                if (S::Overlap(a.box, stillSorted_[j].box)) Pair(found_, a, stillSorted_[j]);
            }
        }
        std::sort(found_.begin(), found_.end(), Before);
    }

    // Last step's contacts against this step's: what ended, what goes on, what began.
    void Compare() {
        pending_.clear();
        std::size_t i = 0, j = 0;
        while (i < contacts_.size() || j < found_.size()) {
            if (j == found_.size() || (i < contacts_.size() && Before(contacts_[i], found_[j]))) {
                pending_.push_back({ContactPhase::Exit, contacts_[i++]});
            } else if (i == contacts_.size() || Before(found_[j], contacts_[i])) {
                pending_.push_back({ContactPhase::Enter, found_[j++]});
            } else {
                found_[j].enteredA = contacts_[i].enteredA;
                found_[j].enteredB = contacts_[i].enteredB;
                pending_.push_back({ContactPhase::Stay, found_[j++]});
                ++i;
            }
        }
        contacts_.swap(found_);
    }

    Contact* Live(const Contact& k) {
        auto it = std::lower_bound(contacts_.begin(), contacts_.end(), k, Before);
        if (it == contacts_.end() || Before(k, *it)) return nullptr;
        return &*it;
    }

    // A callback may disable colliders (ending their contacts at once) or add new ones (seen
    // next step), so each side is checked against the live list just before it hears anything.
    void Dispatch() {
        for (std::size_t n = 0; n < pending_.size(); ++n) {
            const Pending& p = pending_[n];
            ColliderT* a = p.contact.a.get();
            ColliderT* b = p.contact.b.get();
            if (!a || !b) continue;
            if (p.phase == ContactPhase::Exit) {
                if (p.contact.enteredA) Deliver(ContactPhase::Exit, p.contact.trigger, a, b);
                if (p.contact.enteredB) Deliver(ContactPhase::Exit, p.contact.trigger, b, a);
                continue;
            }
            for (int side = 0; side < 2; ++side) {
                Contact* live = Live(p.contact);
                if (!live) break;
                bool& entered = side == 0 ? live->enteredA : live->enteredB;
                ContactPhase phase = entered ? ContactPhase::Stay : ContactPhase::Enter;
                entered = true;
                if (side == 0) {
                    Deliver(phase, p.contact.trigger, a, b);
                } else {
                    Deliver(phase, p.contact.trigger, b, a);
                }
            }
        }
        pending_.clear();
    }

    // To the active, enabled scripts on self's object, and on its body's object when that is
    // another one.
    void Deliver(ContactPhase phase, bool trigger, ColliderT* self, ColliderT* other) {
        GameObject* targets[2] = {self->gameObject(), nullptr};
        BodyT* own = BodyOf(*self);
        if (own && own->gameObject() != targets[0]) targets[1] = own->gameObject();
        typename S::CollisionT record{};
        if (!trigger) record = S::Record(self, own, other, BodyOf(*other));

        // Callbacks may deliver contacts themselves (by disabling a collider): one buffer per
        // depth, in a deque so deeper ones never move shallower ones.
        if (static_cast<std::size_t>(depth_) == scratch_.size()) scratch_.emplace_back();
        std::vector<Ref<Script>>& scripts = scratch_[depth_];
        ++depth_;
        struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{depth_};

        for (GameObject* go : targets) {
            if (!go || !go->alive() || !go->activeInHierarchy()) continue;
            scripts.clear();
            for (int i = 0; i < go->scriptCount(); ++i) scripts.emplace_back(go->GetScriptAt(i));
            for (const Ref<Script>& ref : scripts) {
                Script* s = ref.get();
                if (!s || !s->alive() || !s->awake() || !s->isActiveAndEnabled()) continue;
                try {
                    if (trigger) {
                        ContactCalls::Trigger(*s, phase, other);
                    } else {
                        ContactCalls::Collide(*s, phase, record);
                    }
                } catch (const std::exception& e) {
                    Log::Error("{0} of '{1}' threw: {2}", CallbackName(phase, trigger), s->name(),
                               e.what());
                } catch (...) {
                    Log::Error("{0} of '{1}' threw", CallbackName(phase, trigger), s->name());
                }
            }
        }
    }

    // In the order they were enabled; null where one has gone (holes_ of them).
    std::vector<ColliderT*> colliders_;
    std::size_t holes_ = 0;
    std::vector<BodyT*> bodies_;
    // Changes whenever a body is enabled or disabled, or an object changes parent (from 1, so
    // a new collider's 0 is always out of date).
    std::uint64_t bodyVersion_ = 1;
    std::uint64_t hierarchySeen_ = 0;
    // Sorted by Before.
    std::vector<Contact> contacts_;
    // Scratch of one step, kept for its capacity.
    std::vector<Entry> moving_;
    std::vector<Entry> still_;
    std::vector<Contact> found_;
    // The still colliders as the last step saw them (in list order), sorted along stillAxis_,
    // and the running furthest reach of that order.
    std::vector<Entry> stillBefore_;
    std::vector<Entry> stillSorted_;
    std::vector<float> stillReach_;
    int stillAxis_ = -1;
    std::vector<Pending> pending_;
    std::deque<std::vector<Ref<Script>>> scratch_;
    int depth_ = 0;
    bool stepping_ = false;
};

// Never destroyed: colliders may still be disabled while the program's statics go away.
ContactWorld<Space3>& world3() {
    static auto* w = new ContactWorld<Space3>;
    return *w;
}

ContactWorld<Space2>& world2() {
    static auto* w = new ContactWorld<Space2>;
    return *w;
}

// Corners of the local box through the transform; the world box holds them all.
Bounds WorldBox(const Transform& t, Vector3 center, Vector3 size) {
    const Matrix4x4& m = t.localToWorldMatrix();
    Vector3 half{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
    Bounds b;
    b.center = m.MultiplyPoint3x4(center);
    for (int row = 0; row < 3; ++row) {
        b.extents[row] = std::fabs(m(row, 0)) * half.x + std::fabs(m(row, 1)) * half.y +
                         std::fabs(m(row, 2)) * half.z;
    }
    return b;
}

}  // namespace

// --- colliders and bodies ---

Rigidbody* Collider::attachedRigidbody() const {
    return NearestBody<Rigidbody>(*this);
}
void Collider::OnEnable() {
    world3().AddCollider(*this);
}
void Collider::OnDisable() {
    world3().RemoveCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return NearestBody<Rigidbody2D>(*this);
}
void Collider2D::OnEnable() {
    world2().AddCollider(*this);
}
void Collider2D::OnDisable() {
    world2().RemoveCollider(*this);
}

void Rigidbody::OnEnable() {
    world3().AddBody(*this);
}
void Rigidbody::OnDisable() {
    world3().RemoveBody(*this);
}
void Rigidbody2D::OnEnable() {
    world2().AddBody(*this);
}
void Rigidbody2D::OnDisable() {
    world2().RemoveBody(*this);
}

Bounds BoxCollider::bounds() const {
    return WorldBox(*transform(), center, size);
}

Rect BoxCollider2D::bounds() const {
    Bounds b = WorldBox(*transform(), Vector3::From(offset), {size.x, size.y, 0});
    return Rect::MinMaxRect(b.min().x, b.min().y, b.max().x, b.max().y);
}

// --- the step ---

void Physics::Simulate(float deltaSeconds) {
    world3().Step(deltaSeconds);
    world2().Step(deltaSeconds);
}

int Physics::contactCount() {
    return world3().count();
}

int Physics::contactCount2D() {
    return world2().count();
}

void Physics::Reset() {
    world3().Reset();
    world2().Reset();
}

namespace {
const ProgramState::SignUp kPhysicsSignUp{ProgramState::Part::Engine, &Physics::Reset};
}  // namespace

}  // namespace Platform
