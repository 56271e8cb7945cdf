// Ownership lists, run order, Awake batches, the destroy queue and the graveyard.
#include "platform/object/object_registry.h"

#include <algorithm>

#include "platform/app/program_state.h"
#include "platform/object/game_object.h"
#include "platform/object/script.h"
#include "platform/routine/scheduler.h"
#include "platform/time/time.h"

namespace Platform {
namespace {

struct State {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::size_t liveObjects = 0;
    std::vector<ObjectRegistry::Slot> slots;
    std::vector<ObjectRegistry::Slot> pending;  // enlisted during a walk or since the last one
    bool slotsDirty = false;
    int walking = 0;
    int batchDepth = 0;
    std::vector<Ref<Script>> batch;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<std::unique_ptr<Object>> graveyard;
};

State& state() {
    static State s;
    return s;
}

bool Before(const ObjectRegistry::Slot& a, const ObjectRegistry::Slot& b) {
    return a.order != b.order ? a.order < b.order : a.id < b.id;
}

ObjectRegistry::Slot SlotOf(Script& script, int order) {
    return {order, script.GetInstanceID(), &script};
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
    std::stable_sort(scripts.begin(), scripts.end(), [](Script* a, Script* b) {
        return Before(SlotOf(*a, Detail::ScriptCalls::order(*a)),
                      SlotOf(*b, Detail::ScriptCalls::order(*b)));
    });
}

}  // namespace

// --- ownership ---

GameObject* ObjectRegistry::Adopt(std::unique_ptr<GameObject> object) {
    State& s = state();
    object->registryIndex_ = s.objects.size();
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

std::vector<ObjectRegistry::Slot>& ObjectRegistry::slots() {
    return state().slots;
}
int& ObjectRegistry::walking() {
    return state().walking;
}

void ObjectRegistry::Enlist(Script& script) {
    state().pending.push_back(SlotOf(script, Detail::ScriptCalls::order(script)));
}

void ObjectRegistry::Delist(Script& script) {
    State& s = state();
    Slot key = SlotOf(script, Detail::ScriptCalls::order(script));
    auto at = std::lower_bound(s.slots.begin(), s.slots.end(), key, Before);
    if (at != s.slots.end() && at->id == key.id) {
        at->script = nullptr;
        s.slotsDirty = true;
        if (s.walking == 0) CompactSlots();
        return;
    }
    std::erase_if(s.pending, [&](const Slot& slot) { return slot.id == key.id; });
}

void ObjectRegistry::JoinPending() {
    State& s = state();
    if (s.pending.empty()) return;
    CompactSlots();
    std::stable_sort(s.pending.begin(), s.pending.end(), Before);
    std::size_t middle = s.slots.size();
    s.slots.insert(s.slots.end(), s.pending.begin(), s.pending.end());
    s.pending.clear();
    std::inplace_merge(s.slots.begin(), s.slots.begin() + static_cast<std::ptrdiff_t>(middle),
                       s.slots.end(), Before);
}

void ObjectRegistry::CompactSlots() {
    State& s = state();
    if (!s.slotsDirty) return;
    std::erase_if(s.slots, [](const Slot& slot) { return slot.script == nullptr; });
    s.slotsDirty = false;
}

// --- Awake batches ---

ObjectRegistry::AwakeBatch::AwakeBatch() {
    ++state().batchDepth;
}

ObjectRegistry::AwakeBatch::~AwakeBatch() {
    State& s = state();
    if (--s.batchDepth > 0) return;
    while (!s.batch.empty()) {
        std::vector<Ref<Script>> waiting = std::move(s.batch);
        s.batch.clear();
        std::vector<Script*> scripts;
        for (const Ref<Script>& ref : waiting) {
            if (Script* script = ref.get()) scripts.push_back(script);
        }
        SortByRunOrder(scripts);
        std::vector<Ref<Script>> refs(scripts.begin(), scripts.end());
        for (const Ref<Script>& ref : refs) {
            if (Script* script = ref.get()) WakeOne(*script);
        }
    }
}

bool ObjectRegistry::batchOpen() {
    return state().batchDepth > 0;
}

void ObjectRegistry::Activate(std::vector<Script*>& scripts) {
    State& s = state();
    SortByRunOrder(scripts);
    std::vector<Ref<Script>> refs(scripts.begin(), scripts.end());
    for (const Ref<Script>& ref : refs) {
        Script* script = ref.get();
        if (!script) continue;
        if (s.batchDepth > 0 && !script->awake()) {
            s.batch.push_back(ref);
        } else {
            WakeOne(*script);
        }
    }
}

// --- destruction ---

void ObjectRegistry::QueueDestroy(Object& object) {
    Detail::ObjectAccess::MarkDestroyPending(object);
    state().destroyQueue.push_back(Ref<Object>(&object));
}

void ObjectRegistry::ProcessDestroyQueue() {
    State& s = state();
    // OnDestroy may queue more; they go in this same pass.
    for (std::size_t i = 0; i < s.destroyQueue.size(); ++i) {
        Object* object = s.destroyQueue[i].get();
        if (object && object->alive()) Detail::ObjectAccess::DestroyNow(*object);
    }
    s.destroyQueue.clear();
}

void ObjectRegistry::Purge() {
    State& s = state();
    // Routine frames may hold what is about to be freed; drop the stopped ones first.
    RoutineScheduler::Compact();
    s.graveyard.clear();
    if (s.liveObjects != s.objects.size()) {
        std::erase_if(s.objects, [](const std::unique_ptr<GameObject>& o) { return !o; });
        for (std::size_t i = 0; i < s.objects.size(); ++i) s.objects[i]->registryIndex_ = i;
    }
    if (s.walking == 0) CompactSlots();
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
    s.slots.clear();
    s.pending.clear();
    s.slotsDirty = false;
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
