// Long random sequences of world operations, also inside nested iterations, checked after
// every step against a plain model of slots, generations, component values and hook calls.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "ecs_test_support.h"

namespace Korvan::Ecs {
namespace {

using Testing::A;
using Testing::B;
using Testing::C;
using Testing::EcsTest;
using Testing::Hooked;

constexpr int kTypes = 4;  // A, B, C, Hooked
// Index of the one type whose Assign and Reset calls are counted.
constexpr int kHooked = 3;

// The hooks are plain functions without captures, so they count in globals. CheckInvariants
// compares these with the totals the model predicts.
int g_assigns = 0;
int g_resets = 0;

// What the model expects of one live entity. hasArchetype is kept apart from comps because an
// entity that has lost its last component still sits in an archetype and is visited, while a fresh
// one is not.
struct ModelEntity {
    int gen = 0;
    bool hasArchetype = false;
    std::array<std::optional<int>, kTypes> comps;
};

// An operation requested while the world is locked. PlayBack sets newComponent when an Add finds
// the type absent, and uses it later to count the Assign call.
struct PendingOp {
    enum Kind { Add, Remove, Destroy } kind;
    EntityId id;
    int type = 0;
    int value = 0;
    bool newComponent = false;
};

// Applies each random operation to a real world and to a simple model of it, then compares the
// two. Outside a walk the model changes at once. Inside one, requests go to pending_ and are
// applied by PlayBack when the outermost walk returns.
class WorldModel {
public:
    explicit WorldModel(unsigned seed) : rng_(seed) {}

    void Run(int steps) {
        // A failed ASSERT leaves only its own function, so the loop checks for fatal failures
        // itself and does not continue from a broken state.
        for (int step = 0; step < steps && !::testing::Test::HasFatalFailure(); ++step) {
            SCOPED_TRACE(::testing::Message() << "step " << step);
            Step();
            CheckInvariants();
        }
    }

private:
    // Uniform in 0 to n - 1, both included, so n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool Chance(int percent) { return Pick(100) < percent; }

    // Both index and generation must match. A stale handle whose slot has been reused finds the
    // index but not the generation.
    bool Alive(EntityId id) const {
        auto it = live_.find(id.idx);
        return it != live_.end() && it->second.gen == id.generationId;
    }

    // A live handle most of the time, sometimes a stale one.
    Entity Target() {
        // Uses a stale handle one time in ten, or whenever nothing is alive, provided one exists.
        // Operations on dead entities must be ignored by world and model alike.
        if ((live_.empty() || Chance(10)) && !graveyard_.empty())
            return graveyard_[static_cast<std::size_t>(Pick(static_cast<int>(graveyard_.size())))];
        if (live_.empty()) return Create();
        auto it = live_.begin();
        std::advance(it, Pick(static_cast<int>(live_.size())));
        return Entity(&world_, it->first, it->second.gen);
    }

    // Predicts the id before asking the world for it. The slot freed last is reused first, and a
    // new slot is appended only when none is free.
    Entity Create() {
        int idx;
        int gen;
        if (!freeStack_.empty()) {
            idx = freeStack_.back();
            freeStack_.pop_back();
            // Undoes the complement made by FreeSlot and moves on by one: generation 0 is freed as
            // ~0 = -1 and comes back as 1, then 1 is freed as -2 and comes back as 2.
            gen = -slotGen_[static_cast<std::size_t>(idx)];
        } else {
            idx = static_cast<int>(slotGen_.size());
            slotGen_.push_back(0);
            gen = 0;
        }
        slotGen_[static_cast<std::size_t>(idx)] = gen;
        live_[idx] = ModelEntity{gen, false, {}};
        const Entity e = world_.CreateEntity();
        EXPECT_EQ(e.id, (EntityId{idx, gen}));
        return e;
    }

    // The caller must have checked Alive, since live_[] would insert a missing entry. The entry is
    // erased last because m refers into it.
    void FreeSlot(EntityId id) {
        ModelEntity& m = live_[id.idx];
        // Destroying an entity that holds Hooked counts as one Reset.
        if (m.comps[kHooked]) ++resets_;
        slotGen_[static_cast<std::size_t>(id.idx)] = ~m.gen;
        freeStack_.push_back(id.idx);
        graveyard_.push_back(Entity(&world_, id));
        live_.erase(id.idx);
    }

    // Turns a type number drawn at run time into a template argument, as the three helpers below
    // also do. The default case stands for kHooked.
    static void WorldAdd(Entity e, int type, int value) {
        switch (type) {
            case 0:
                e.AddComponent<A>({value});
                break;
            case 1:
                e.AddComponent<B>({value});
                break;
            case 2:
                e.AddComponent<C>({value});
                break;
            default:
                e.AddComponent<Hooked>({value});
                break;
        }
    }
    static void WorldRemove(Entity e, int type) {
        switch (type) {
            case 0:
                e.RemoveComponent<A>();
                break;
            case 1:
                e.RemoveComponent<B>();
                break;
            case 2:
                e.RemoveComponent<C>();
                break;
            default:
                e.RemoveComponent<Hooked>();
                break;
        }
    }
    static int WorldValue(Entity e, int type) {
        switch (type) {
            case 0:
                return e.GetComponent<A>().value;
            case 1:
                return e.GetComponent<B>().value;
            case 2:
                return e.GetComponent<C>().value;
            default:
                return e.GetComponent<Hooked>().value;
        }
    }
    static bool WorldHas(Entity e, int type) {
        switch (type) {
            case 0:
                return e.HasComponent<A>();
            case 1:
                return e.HasComponent<B>();
            case 2:
                return e.HasComponent<C>();
            default:
                return e.HasComponent<Hooked>();
        }
    }

    // One structural request, immediate or recorded depending on the lock.
    void Structural() {
        // Each random draw has its own statement, which fixes their order and lets a seed
        // reproduce the same sequence.
        const Entity e = Target();
        const int type = Pick(kTypes);
        const int value = Pick(1000);
        // Half of the requests are adds, three in ten are removals and two in ten are
        // destructions.
        const int what = Pick(10);
        // Under the lock live_ stays untouched, so checks during the walk expect the old state.
        // Stale targets are recorded too, because PlayBack decides what is alive.
        if (Detail::WorldAccess::LockCount(world_) > 0) {
            if (what < 5) {
                pending_.push_back({PendingOp::Add, e.id, type, value});
                WorldAdd(e, type, value);
            } else if (what < 8) {
                pending_.push_back({PendingOp::Remove, e.id, type});
                WorldRemove(e, type);
            } else {
                pending_.push_back({PendingOp::Destroy, e.id});
                e.Destroy();
            }
            return;
        }
        if (what < 5) {
            WorldAdd(e, type, value);
            if (!Alive(e.id)) return;
            ModelEntity& m = live_[e.id.idx];
            // Assign is expected only when the component is new. Adding it again just replaces the
            // value.
            if (!m.comps[static_cast<std::size_t>(type)] && type == kHooked) ++assigns_;
            m.comps[static_cast<std::size_t>(type)] = value;
            m.hasArchetype = true;
        } else if (what < 8) {
            WorldRemove(e, type);
            if (!Alive(e.id)) return;
            ModelEntity& m = live_[e.id.idx];
            // Removing an absent component changes nothing and calls no Reset. Unlike in PlayBack,
            // it does not give the entity an archetype either.
            if (m.comps[static_cast<std::size_t>(type)] && type == kHooked) ++resets_;
            m.comps[static_cast<std::size_t>(type)].reset();
        } else {
            e.Destroy();
            if (Alive(e.id)) FreeSlot(e.id);
        }
    }

    // The batch rules: destructions, component sets, archetype moves, values.
    void PlayBack() {
        // Destructions go first whatever their place in the batch, so an Add recorded before a
        // Destroy of the same entity is dropped. A second Destroy finds the entity dead and does
        // nothing.
        for (const PendingOp& op : pending_)
            if (op.kind == PendingOp::Destroy && Alive(op.id)) FreeSlot(op.id);
        // Which components each touched entity had when the batch began, captured at its first
        // operation. Resets are judged from this start and the final state, not from the steps
        // between.
        std::map<int, std::array<bool, kTypes>> before;
        for (PendingOp& op : pending_) {
            if (op.kind == PendingOp::Destroy || !Alive(op.id)) continue;
            ModelEntity& m = live_[op.id.idx];
            if (!before.count(op.id.idx))
                for (int t = 0; t < kTypes; ++t)
                    before[op.id.idx][static_cast<std::size_t>(t)] =
                        m.comps[static_cast<std::size_t>(t)].has_value();
            auto& slot = m.comps[static_cast<std::size_t>(op.type)];
            if (op.kind == PendingOp::Add && !slot) {
                // The 0 only marks the component as present. Its real value is written in the last
                // pass.
                op.newComponent = true;
                slot = 0;
            } else if (op.kind == PendingOp::Remove) {
                slot.reset();
            }
            // Any recorded add or removal puts the entity in an archetype, even a removal of
            // something it never had.
            m.hasArchetype = true;
        }
        // Present before and gone after is one Reset. Removing Hooked and adding it back in the
        // same batch gives none.
        for (const auto& [idx, had] : before)
            if (had[kHooked] && !live_[idx].comps[kHooked]) ++resets_;
        for (const PendingOp& op : pending_) {
            if (op.kind != PendingOp::Add || !Alive(op.id)) continue;
            auto& slot = live_[op.id.idx].comps[static_cast<std::size_t>(op.type)];
            // An Add that a later Remove cancelled has no slot left, so it writes no value and
            // calls no Assign.
            if (!slot) continue;
            // Values are written in recorded order, so the last Add wins.
            slot = op.value;
            // Counted per marked Add. On an entity without Hooked, the batch Add, Remove, Add
            // marks both adds and expects two Assign calls but no Reset.
            if (op.newComponent && op.type == kHooked) ++assigns_;
        }
        pending_.clear();
    }

    // Compares presence first and reads a value only where the model has one. The entity must be
    // alive in the model.
    void CheckEntity(Entity e) {
        const ModelEntity& m = live_.at(e.id.idx);
        for (int t = 0; t < kTypes; ++t) {
            const auto& expected = m.comps[static_cast<std::size_t>(t)];
            ASSERT_EQ(WorldHas(e, t), expected.has_value()) << e.ToString() << " type " << t;
            if (expected) {
                ASSERT_EQ(WorldValue(e, t), *expected) << e.ToString() << " type " << t;
            }
        }
    }

    // A random condition, run with a random callback form, nesting up to depth 3.
    void Iterate(int depth) {
        // In include, 1 marks a type that the chosen For form requires by itself, and 2 a type to
        // be added through Include below.
        std::array<int, kTypes> include{};
        std::array<int, kTypes> exclude{};
        const int form = Pick(4);
        // The typed forms require their types.
        if (form == 1) include[0] = 1;
        if (form == 2) include[1] = include[2] = 1;
        if (form == 3) include[kHooked] = include[0] = 1;
        for (int t = 0; t < kTypes; ++t) {
            if (!include[static_cast<std::size_t>(t)] && Chance(15))
                include[static_cast<std::size_t>(t)] = 2;
            // Only types not included can be excluded, so a condition never contradicts itself.
            if (!include[static_cast<std::size_t>(t)] && Chance(15))
                exclude[static_cast<std::size_t>(t)] = 1;
        }
        // Worked out before the walk starts. Entities created during it have no archetype until
        // playback, and recorded changes do not touch live_, so the set stays right for nested
        // walks as well.
        std::set<int> expected;
        for (const auto& [idx, m] : live_) {
            if (!m.hasArchetype) continue;
            bool match = true;
            for (int t = 0; t < kTypes; ++t) {
                const bool has = m.comps[static_cast<std::size_t>(t)].has_value();
                if (include[static_cast<std::size_t>(t)] && !has) match = false;
                if (exclude[static_cast<std::size_t>(t)] && has) match = false;
            }
            if (match) expected.insert(idx);
        }

        Filter f = world_.Q();
        if (include[0] == 2) f = f.Include<A>();
        if (include[1] == 2) f = f.Include<B>();
        if (include[2] == 2) f = f.Include<C>();
        if (include[kHooked] == 2) f = f.Include<Hooked>();
        if (exclude[0]) f = f.Exclude<A>();
        if (exclude[1]) f = f.Exclude<B>();
        if (exclude[2]) f = f.Exclude<C>();
        if (exclude[kHooked]) f = f.Exclude<Hooked>();

        std::set<int> visited;
        // Runs for each visited entity. It checks the visit, applies the write to both sides and
        // may then start further operations from inside the walk.
        auto visit = [&](Entity e, int* written, int writtenType) {
            EXPECT_TRUE(expected.count(e.id.idx)) << "unexpected " << e.ToString();
            // insert reports false for an index already present, which reveals a repeated visit.
            EXPECT_TRUE(visited.insert(e.id.idx).second) << "visited twice " << e.ToString();
            if (!Alive(e.id)) {
                ADD_FAILURE() << "visited a dead entity " << e.ToString();
                return;
            }
            // Must come before the write, while world and model still agree.
            CheckEntity(e);
            // In-place writes are not deferred, so the model follows at once. They call no hook
            // and leave the expected totals alone.
            if (written != nullptr) {
                *written += 1;
                *live_[e.id.idx].comps[static_cast<std::size_t>(writtenType)] += 1;
            }
            // Three visits in ten make a structural request, 8 in 100 create an entity and 3 in
            // 100 start a nested walk. The depth limit keeps nesting bounded.
            const int action = Pick(100);
            if (action < 30) {
                Structural();
            } else if (action < 38) {
                Create();
            } else if (action < 41 && depth < 3) {
                Iterate(depth + 1);
            }
        };
        switch (form) {
            case 0:
                f.For([&](Entity e) { visit(e, nullptr, 0); });
                break;
            case 1:
                f.For<A>([&](Entity e, A& a) { visit(e, &a.value, 0); });
                break;
            case 2:
                f.For<B, C>([&](Entity e, B&, C& c) { visit(e, &c.value, 2); });
                break;
            default:
                // Asks for Hooked before A, the reverse of their numbering, so the argument order
                // is exercised here too.
                f.For<Hooked, A>([&](Entity e, Hooked& h, A&) { visit(e, &h.value, kHooked); });
                break;
        }
        // Comparing whole sets also catches entities that were missed, which the checks inside
        // visit cannot see.
        EXPECT_EQ(visited, expected);
        // Only the outermost walk releases the last lock. The world has applied its batch by the
        // time For returns, so the model now does the same.
        if (depth == 0) {
            EXPECT_EQ(Detail::WorldAccess::LockCount(world_), 0);
            PlayBack();
        }
    }

    void Step() {
        const int what = Pick(100);
        if (what < 25)
            Create();
        else if (what < 75)
            Structural();
        else
            Iterate(0);
    }

    void CheckInvariants() {
        ASSERT_EQ(Detail::WorldAccess::LockCount(world_), 0);
        EXPECT_EQ(g_assigns, assigns_);
        EXPECT_EQ(g_resets, resets_);
        const EntityDataList& list = Detail::WorldAccess::Slots(world_);
        ASSERT_EQ(list.NumberOfItems(), static_cast<int>(slotGen_.size()));
        // Copies only the first numberOfItems entries, since the array can be larger than its
        // count. The order matters because it decides which slot is reused next.
        std::vector<int> freeIndices(
            list.freeIndices.items.begin(),
            list.freeIndices.items.begin() + list.freeIndices.numberOfItems);
        ASSERT_EQ(freeIndices, freeStack_);
        int rows = 0;
        for (const auto& archetype : Detail::WorldAccess::Archetypes(world_).archetypes) {
            const int n = archetype->entities.numberOfItems;
            rows += n;
            // Every pool of an archetype has one row per entity. A move that missed a pool would
            // break this.
            for (const auto& pool : archetype->componentPools) ASSERT_EQ(pool->Count(), n);
            for (int r = 0; r < n; ++r) {
                const Entity e(&world_, archetype->EntityIdAt(r));
                const Detail::Row place = Detail::WorldAccess::PlaceOf(world_, e.id.idx);
                // Checks the link in both directions: the row names the entity, and the entity's
                // place names this archetype and row. A swap-removal that forgot to update the
                // moved entity would fail here.
                ASSERT_EQ(place.archetype, archetype.get());
                ASSERT_EQ(place.row, r);
                ASSERT_TRUE(e.IsAlive());
            }
        }
        int withArchetype = 0;
        for (int i = 0; i < static_cast<int>(slotGen_.size()); ++i) {
            const EntityData& d = list[i];
            const Detail::Row place = Detail::WorldAccess::PlaceOf(world_, i);
            ASSERT_EQ(d.generationId, slotGen_[static_cast<std::size_t>(i)]) << "slot " << i;
            auto it = live_.find(i);
            if (it == live_.end()) {
                // A free slot keeps its complemented generation, which is negative, and belongs to
                // no archetype.
                ASSERT_LT(d.generationId, 0);
                ASSERT_EQ(place.archetype, nullptr);
                continue;
            }
            ASSERT_EQ(place.archetype != nullptr, it->second.hasArchetype) << "slot " << i;
            withArchetype += it->second.hasArchetype;
            CheckEntity(Entity(&world_, i, it->second.gen));
        }
        // Equal totals rule out rows left behind by entities that have moved or died.
        ASSERT_EQ(rows, withArchetype);
        for (const Entity& dead : graveyard_)
            if (!Alive(dead.id)) {
                ASSERT_FALSE(dead.IsAlive());
            }
    }

    std::mt19937 rng_;
    World world_{8};
    // Current generation of every slot ever used, stored complemented while the slot is free.
    std::vector<int> slotGen_;
    std::vector<int> freeStack_;
    // Keyed by slot index. The ordered map also makes Target's choice depend only on the seed and
    // the state.
    std::map<int, ModelEntity> live_;
    // Handles of destroyed entities. They stay dead after their slot is reused, because the
    // generation has moved on.
    std::vector<Entity> graveyard_;
    std::vector<PendingOp> pending_;
    int assigns_ = 0;
    int resets_ = 0;
};

using WorldModelTest = EcsTest;

TEST_F(WorldModelTest, RandomSequencesMatchTheModel) {
    // A set Assign hook takes over the storing, so it has to write the value as well as count the
    // call.
    ComponentPool<Hooked>::Assign = [](Hooked& stored, const Hooked& value) {
        ++g_assigns;
        stored = value;
    };
    ComponentPool<Hooked>::Reset = [](Hooked&) { ++g_resets; };
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        // Zeroed for each seed because a new model's expected totals also start from zero.
        g_assigns = 0;
        g_resets = 0;
        WorldModel model(seed);
        model.Run(400);
        // Stops at the first failing seed. HasFailure also covers failed EXPECT checks, which do
        // not end Run early.
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace Korvan::Ecs
