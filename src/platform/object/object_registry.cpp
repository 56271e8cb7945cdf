// Ownership lists, run order, Awake batches, the destroy queue and the graveyard.
#include "platform/object/object_registry.h"

#include <algorithm>
#include <array>

#include "platform/app/program_state.h"
#include "platform/object/game_object.h"
#include "platform/object/script.h"
#include "platform/routine/scheduler.h"
#include "platform/time/time.h"

namespace Platform {
namespace {

// A script's place in the pending list, found by id.
struct PendingSlot {
    int id;
    Script* script;  // null once delisted
};

struct State {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::size_t liveObjects = 0;
    std::array<ObjectRegistry::List, ObjectRegistry::kCallbacks> lists;
    // Enlisted since the last walk began, in id order; they join the lists at the next walk.
    std::vector<PendingSlot> pending;
    std::size_t pendingHoles = 0;
    // Some bucket has holes.
    bool listsDirty = false;
    int walking = 0;
    int batchDepth = 0;
    // Plain pointers: a script destroyed meanwhile waits in the graveyard, not alive, until
    // Purge, which lets go of the dead ones here first.
    std::vector<Script*> batch;
    // Plain pointers too: queued objects are alive until their turn, and one destroyed meanwhile
    // waits in the graveyard like the batch's.
    std::vector<Object*> destroyQueue;
    std::vector<std::unique_ptr<Object>> graveyard;
};

State& state() {
    static State s;
    return s;
}

bool Before(Script* a, Script* b) {
    const int oa = Detail::ScriptCalls::order(*a), ob = Detail::ScriptCalls::order(*b);
    return oa != ob ? oa < ob : a->GetInstanceID() < b->GetInstanceID();
}

// The lists a script belongs in, as bits by ObjectRegistry::Callback.
std::uint8_t ListsOf(const Script& script) {
    std::uint8_t bits = Detail::ScriptCalls::callbacks(script) & Detail::kCallAll;
    if ((bits & Detail::kCallPerFrame) != 0 && !Detail::ScriptCalls::started(script))
        bits |= Detail::kCallStart;
    else
        bits &= static_cast<std::uint8_t>(~Detail::kCallStart);
    return bits;
}

template <class Slots>
auto FindById(Slots& slots, int id) {
    auto at = std::lower_bound(slots.begin(), slots.end(), id,
                               [](const auto& slot, int key) { return slot.id < key; });
    return at != slots.end() && at->id == id ? at : slots.end();
}

void WakeOne(Script& script) {
    GameObject* go = script.gameObject();
    if (!script.alive() || !go->activeInHierarchy()) return;
    if (!script.awake()) {
        Detail::ScriptCalls::MarkAwake(script, Time::frameCount());
        Detail::ScriptCalls::Awake(script);
        if (!script.alive() || !go->activeInHierarchy()) return;
    }
    if (script.enabled()) Detail::ScriptCalls::OnEnable(script);
}

void SortByRunOrder(std::vector<Script*>& scripts) {
    std::stable_sort(scripts.begin(), scripts.end(), Before);
}

}  // namespace

// --- ownership ---

GameObject* ObjectRegistry::Adopt(std::unique_ptr<GameObject> object) {
    State& s = state();
    object->registryIndex_ = static_cast<std::uint32_t>(s.objects.size());
    s.objects.push_back(std::move(object));
    ++s.liveObjects;
    return s.objects.back().get();
}

std::vector<GameObject*> ObjectRegistry::GameObjects() {
    std::vector<GameObject*> out;
    out.reserve(state().liveObjects);
    for (auto& object : state().objects) {
        if (object) out.push_back(object.get());
    }
    return out;
}

std::size_t ObjectRegistry::gameObjectSlots() {
    return state().objects.size();
}

GameObject* ObjectRegistry::GameObjectAt(std::size_t slot) {
    return state().objects[slot].get();
}

std::unique_ptr<GameObject> ObjectRegistry::Release(GameObject& object) {
    State& s = state();
    --s.liveObjects;
    return std::move(s.objects[object.registryIndex_]);
}

void ObjectRegistry::Bury(std::unique_ptr<Object> object) {
    state().graveyard.push_back(std::move(object));
}

// --- run order ---

ObjectRegistry::List& ObjectRegistry::list(Callback callback) {
    return state().lists[static_cast<std::size_t>(callback)];
}
int& ObjectRegistry::walking() {
    return state().walking;
}

std::size_t ObjectRegistry::listed(Callback callback) {
    if (walking() == 0) JoinPending();
    std::size_t n = 0;
    for (const Bucket& bucket : list(callback).buckets) n += bucket.slots.size() - bucket.holes;
    return n;
}

void ObjectRegistry::Enlist(Script& script) {
    if (ListsOf(script) == 0) return;
    state().pending.push_back({script.GetInstanceID(), &script});
}

namespace {

// Takes the script out of one list; false when it was not there.
bool TakeOut(ObjectRegistry::List& list, Script& script, bool& dirty) {
    const int order = Detail::ScriptCalls::order(script);
    for (auto& bucket : list.buckets) {
        if (bucket.order != order) continue;
        auto at = FindById(bucket.slots, script.GetInstanceID());
        if (at == bucket.slots.end() || at->script == nullptr) return false;
        at->script = nullptr;
        ++bucket.holes;
        dirty = true;
        return true;
    }
    return false;
}

}  // namespace

void ObjectRegistry::Delist(Script& script) {
    State& s = state();
    // Start's list too, whether or not it has started: a script that destroys itself in its
    // own Start is marked started before it leaves that list.
    std::uint8_t lists = Detail::ScriptCalls::callbacks(script) & Detail::kCallAll;
    if ((lists & Detail::kCallPerFrame) != 0) lists |= Detail::kCallStart;
    if (lists == 0) return;
    auto pending = FindById(s.pending, script.GetInstanceID());
    if (pending != s.pending.end()) {
        if (pending->script != nullptr) {
            pending->script = nullptr;
            ++s.pendingHoles;
        }
        return;
    }
    for (int i = 0; i < kCallbacks; ++i) {
        if ((lists & (1u << i)) != 0)
            TakeOut(s.lists[static_cast<std::size_t>(i)], script, s.listsDirty);
    }
    if (s.walking == 0) CompactLists();
}

void ObjectRegistry::Started(Script& script) {
    State& s = state();
    TakeOut(list(Callback::Start), script, s.listsDirty);
}

void ObjectRegistry::JoinPending() {
    State& s = state();
    if (s.pending.empty()) return;
    for (const PendingSlot& p : s.pending) {
        if (p.script == nullptr) continue;
        const std::uint8_t lists = ListsOf(*p.script);
        const int order = Detail::ScriptCalls::order(*p.script);
        for (int i = 0; i < kCallbacks; ++i) {
            if ((lists & (1u << i)) == 0) continue;
            auto& buckets = s.lists[static_cast<std::size_t>(i)].buckets;
            auto at = std::lower_bound(buckets.begin(), buckets.end(), order,
                                       [](const Bucket& b, int key) { return b.order < key; });
            if (at == buckets.end() || at->order != order)
                at = buckets.insert(at, Bucket{order, {}});
            std::vector<Slot>& slots = at->slots;
            const Slot slot{p.id, p.script};
            // Ids only grow, so this is an append; kept sorted all the same.
            if (slots.empty() || slots.back().id < p.id) {
                slots.push_back(slot);
            } else {
                slots.insert(
                    std::lower_bound(slots.begin(), slots.end(), slot,
                                     [](const Slot& a, const Slot& b) { return a.id < b.id; }),
                    slot);
            }
        }
    }
    s.pending.clear();
    s.pendingHoles = 0;
}

void ObjectRegistry::CompactLists() {
    State& s = state();
    if (!s.listsDirty) return;
    bool holesLeft = false;
    for (List& list : s.lists) {
        for (Bucket& bucket : list.buckets) {
            if (bucket.holes == 0) continue;
            // Half holes before a pass over the bucket: each removal pays O(1) of it.
            if (bucket.holes * 2 <= bucket.slots.size()) {
                holesLeft = true;
                continue;
            }
            std::erase_if(bucket.slots, [](const Slot& slot) { return slot.script == nullptr; });
            bucket.holes = 0;
        }
        std::erase_if(list.buckets, [](const Bucket& b) { return b.slots.empty(); });
    }
    s.listsDirty = holesLeft;
}

// --- Awake batches ---

ObjectRegistry::AwakeBatch::AwakeBatch() {
    ++state().batchDepth;
}

ObjectRegistry::AwakeBatch::~AwakeBatch() {
    State& s = state();
    if (--s.batchDepth > 0) return;
    while (!s.batch.empty()) {
        std::vector<Script*> scripts = std::move(s.batch);
        s.batch.clear();
        std::erase_if(scripts, [](const Script* script) { return !script->alive(); });
        SortByRunOrder(scripts);
        // Destroyed ones stay in the graveyard for the whole walk; WakeOne passes them over.
        for (Script* script : scripts) WakeOne(*script);
    }
}

bool ObjectRegistry::batchOpen() {
    return state().batchDepth > 0;
}

void ObjectRegistry::Activate(std::vector<Script*>& scripts) {
    State& s = state();
    SortByRunOrder(scripts);
    // Destroyed ones stay in the graveyard for the whole walk; they are no longer alive.
    for (Script* script : scripts) {
        if (!script->alive()) continue;
        if (s.batchDepth > 0 && !script->awake()) {
            s.batch.push_back(script);
        } else {
            WakeOne(*script);
        }
    }
}

// --- destruction ---

void ObjectRegistry::QueueDestroy(Object& object) {
    Detail::ObjectAccess::MarkDestroyPending(object);
    state().destroyQueue.push_back(&object);
}

void ObjectRegistry::ProcessDestroyQueue() {
    State& s = state();
    // OnDestroy may queue more; they go in this same pass.
    for (std::size_t i = 0; i < s.destroyQueue.size(); ++i) {
        Object* object = s.destroyQueue[i];
        if (object->alive()) Detail::ObjectAccess::DestroyNow(*object);
    }
    s.destroyQueue.clear();
}

void ObjectRegistry::Purge() {
    State& s = state();
    // Routine frames may hold what is about to be freed; drop the stopped ones first.
    RoutineScheduler::Compact();
    std::erase_if(s.batch, [](const Script* script) { return !script->alive(); });
    std::erase_if(s.destroyQueue, [](const Object* object) { return !object->alive(); });
    s.graveyard.clear();
    // Holes in the object list are closed once they make up half of it, so a board losing its
    // cars one by one does not pay for a pass over every object each frame.
    if ((s.objects.size() - s.liveObjects) * 2 > s.objects.size()) {
        std::erase_if(s.objects, [](const std::unique_ptr<GameObject>& o) { return !o; });
        for (std::size_t i = 0; i < s.objects.size(); ++i)
            s.objects[i]->registryIndex_ = static_cast<std::uint32_t>(i);
    }
    if (s.walking == 0) CompactLists();
}

void ObjectRegistry::DestroyAll() {
    // Roots first: each takes its children along.
    for (int pass = 0; pass < 8 && state().liveObjects > 0; ++pass) {
        for (GameObject* go : GameObjects()) {
            if (go->alive() && !go->transform()->parent()) Object::DestroyImmediate(go);
        }
        ProcessDestroyQueue();
    }
    Purge();
}

void ObjectRegistry::Reset() {
    // Routine frames first: their locals may hold Refs to the objects.
    RoutineScheduler::Reset();
    State& s = state();
    for (auto& object : s.objects) {
        if (object) object->Abandon();
    }
    s.objects.clear();
    s.liveObjects = 0;
    for (List& list : s.lists) list.buckets.clear();
    s.pending.clear();
    s.pendingHoles = 0;
    s.listsDirty = false;
    s.batchDepth = 0;
    s.batch.clear();
    s.destroyQueue.clear();
    s.graveyard.clear();
    Detail::ObjectAccess::ResetInstanceIds();
}

namespace {
const ProgramState::SignUp kObjectsSignUp{ProgramState::Part::Objects, &ObjectRegistry::Reset};
}  // namespace

}  // namespace Platform
