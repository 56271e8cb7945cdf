// The contact worlds, one for 3D and one for 2D: registration, the pair search (a sweep over the
// world boxes along their widest axis) and the delivery of enter / stay / exit to scripts.
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <exception>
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
    static Collision Record(Collider* self, Collider* other) {
        Rigidbody* own = self->attachedRigidbody();
        Rigidbody* theirs = other->attachedRigidbody();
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
    static Collision2D Record(Collider2D* self, Collider2D* other) {
        Rigidbody2D* own = self->attachedRigidbody();
        Rigidbody2D* theirs = other->attachedRigidbody();
        Vector2 v =
            (theirs ? theirs->velocity : Vector2::zero()) - (own ? own->velocity : Vector2::zero());
        return {other, theirs, self, v};
    }
};

template <class S>
class ContactWorld {
public:
    using ColliderT = typename S::ColliderT;
    using BodyT = typename S::BodyT;

    void AddCollider(ColliderT& c) { colliders_.push_back(&c); }
    void AddBody(BodyT& b) { bodies_.push_back(&b); }
    void RemoveBody(BodyT& b) { std::erase(bodies_, &b); }

    // Its contacts end now: whoever heard the enter hears the exit, unless being destroyed.
    void RemoveCollider(ColliderT& c) {
        std::erase(colliders_, &c);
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
    }

    int count() const {
        return static_cast<int>(
            std::count_if(contacts_.begin(), contacts_.end(),
                          [](const Contact& k) { return k.enteredA || k.enteredB; }));
    }

    void Reset() {
        colliders_.clear();
        bodies_.clear();
        contacts_.clear();
        found_.clear();
        pending_.clear();
        entries_.clear();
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

    void FindContacts() {
        entries_.clear();
        // Sweep along the axis the boxes spread most on (a road's length, not its four lines),
        // so each box meets few others on the way.
        double sum[S::kAxes] = {}, sumSq[S::kAxes] = {};
        for (ColliderT* c : colliders_) {
            if (!c->isActiveAndEnabled()) continue;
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
            entries_.push_back({c, box, c->attachedRigidbody(), 0, 0, c->GetInstanceID()});
        }
        int sweep = 0;
        double best = -1;
        for (int axis = 0; axis < S::kAxes; ++axis) {
            double n = static_cast<double>(std::max<std::size_t>(entries_.size(), 1));
            double spread = sumSq[axis] / n - (sum[axis] / n) * (sum[axis] / n);
            if (spread > best) {
                best = spread;
                sweep = axis;
            }
        }
        for (Entry& e : entries_) {
            e.lo = S::Lo(e.box, sweep);
            e.hi = S::Hi(e.box, sweep);
        }
        std::sort(entries_.begin(), entries_.end(), [](const Entry& x, const Entry& y) {
            return std::tie(x.lo, x.id) < std::tie(y.lo, y.id);
        });
        found_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Entry& a = entries_[i];
            for (std::size_t j = i + 1; j < entries_.size() && entries_[j].lo < a.hi; ++j) {
                const Entry& b = entries_[j];
                // Static against static, and parts of one body, never meet.
                if (a.body == b.body || !S::Overlap(a.box, b.box)) continue;
                const Entry& lo = a.id < b.id ? a : b;
                const Entry& hi = a.id < b.id ? b : a;
                Contact k;
                k.idA = lo.id;
                k.idB = hi.id;
                k.trigger = lo.collider->isTrigger || hi.collider->isTrigger;
                k.a = lo.collider;
                k.b = hi.collider;
                found_.push_back(std::move(k));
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
        if (BodyT* body = self->attachedRigidbody(); body && body->gameObject() != targets[0]) {
            targets[1] = body->gameObject();
        }
        typename S::CollisionT record{};
        if (!trigger) record = S::Record(self, other);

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

    std::vector<ColliderT*> colliders_;
    std::vector<BodyT*> bodies_;
    // Sorted by Before.
    std::vector<Contact> contacts_;
    // Scratch of one step, kept for its capacity.
    std::vector<Entry> entries_;
    std::vector<Contact> found_;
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
