// The object layer's bookkeeping: ownership of every GameObject, the order scripts run in,
// deferred destruction, and batches of Awake calls. The engine and the scene manager drive it;
// game code works through GameObject, Script and Object.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/object/ref.h"

namespace Platform {

class GameObject;
class Script;

class ObjectRegistry {
public:
    // --- ownership ---
    static GameObject* Adopt(std::unique_ptr<GameObject> object);
    // Live GameObjects in creation order, as a snapshot (safe to create or destroy while
    // walking it; check alive() for ones destroyed meanwhile).
    static std::vector<GameObject*> GameObjects();
    // Slots in creation order, null where an object was destroyed; for walks that must not
    // allocate. Objects created during the walk are appended.
    static std::size_t gameObjectSlots();
    static GameObject* GameObjectAt(std::size_t slot);

    // --- script run order: by ExecutionOrder, then creation ---
    struct Slot {
        int order;
        int id;
        Script* script;  // null once destroyed
    };
    static void Enlist(Script& script);
    static void Delist(Script& script);
    // Calls f(Script&) for each enlisted script in run order. Scripts added meanwhile join the
    // next walk; destroyed ones are skipped.
    template <class F>
    static void ForEachScript(F&& f);

    // --- Awake batches ---
    // While one is open (a scene or a template being built), scripts added to active objects
    // wait; when the outermost closes they wake by ExecutionOrder, then creation order.
    class AwakeBatch {
    public:
        AwakeBatch();
        ~AwakeBatch();
        AwakeBatch(const AwakeBatch&) = delete;
        AwakeBatch& operator=(const AwakeBatch&) = delete;
    };
    static bool batchOpen();
    // Scripts that just became active: wake the sleeping ones (or queue them while a batch is
    // open) and enable the rest, in run order.
    static void Activate(std::vector<Script*>& scripts);

    // --- destruction ---
    static void QueueDestroy(Object& object);
    // Destroys everything queued, including what OnDestroy calls queue meanwhile.
    static void ProcessDestroyQueue();
    static void Bury(std::unique_ptr<Object> object);
    static std::unique_ptr<GameObject> Release(GameObject& object);
    // Frees what was destroyed. Only between callbacks: the end of the frame, shutdown, tests.
    static void Purge();
    // Destroys every object, kept ones too (OnDestroy runs), and frees them.
    static void DestroyAll();

    // Everything back to the start, without a single callback: objects and routines are
    // dropped (their Refs turn null), lists emptied, instance ids from 1. For tests, whose
    // scripts may point at state that is gone by the time the fixture tears down.
    static void Reset();

private:
    static std::vector<Slot>& slots();
    static int& walking();
    static void JoinPending();
    static void CompactSlots();
};

template <class F>
void ObjectRegistry::ForEachScript(F&& f) {
    if (walking() == 0) JoinPending();
    ++walking();
    struct Leave {
        ~Leave() {
            if (--walking() == 0) CompactSlots();
        }
    } leave;
    std::vector<Slot>& all = slots();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (Script* script = all[i].script) f(*script);
    }
}

}  // namespace Platform
