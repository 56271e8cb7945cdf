// The object layer's bookkeeping: ownership of every GameObject, the order scripts run in,
// deferred destruction, and batches of Awake calls. The engine and the scene manager drive it;
// game code works through GameObject, Script and Object.
//
//   for (GameObject* go : ObjectRegistry::GameObjects()) Log::Info("{0}", go->name());
//   ObjectRegistry::ProcessDestroyQueue();     // the engine, at the end of each frame
#pragma once

#include <cstddef>
#include <cstdint>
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
    // One list per callback, holding only the scripts whose type overrides it; Start's list
    // holds the scripts that take any per-frame callback until they have started.
    enum class Callback : std::uint8_t {
        Start,
        FixedUpdate,
        Update,
        LateUpdate,
        ApplicationFocus,
        ApplicationPause,
        ApplicationQuit,
    };
    static constexpr int kCallbacks = 7;
    static void Enlist(Script& script);
    // O(log n) for a script in lists, O(1) for one in none; the slot it leaves is closed by a
    // later compaction, once holes make up half of its part of the list.
    static void Delist(Script& script);
    // A script that had its Start leaves Start's list.
    static void Started(Script& script);
    // Calls f(Script&) for each script in the callback's list, in run order. Scripts added
    // meanwhile join the next walk; destroyed ones are skipped.
    template <class F>
    static void ForEachScript(Callback callback, F&& f);
    // Scripts in the callback's list (tests, development views).
    static std::size_t listed(Callback callback);

    // The lists' storage, for ForEachScript below.
    struct Slot {
        int id;
        Script* script;  // null once delisted
    };
    // The scripts of one execution order, in creation order (ids only grow, so joining is an
    // append and finding one is a binary search).
    struct Bucket {
        int order;
        std::vector<Slot> slots;
        std::size_t holes = 0;
    };
    struct List {
        std::vector<Bucket> buckets;  // by order
    };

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
    static List& list(Callback callback);
    static int& walking();
    static void JoinPending();
    static void CompactLists();
};

template <class F>
void ObjectRegistry::ForEachScript(Callback callback, F&& f) {
    if (walking() == 0) JoinPending();
    ++walking();
    struct Leave {
        ~Leave() {
            if (--walking() == 0) CompactLists();
        }
    } leave;
    List& all = list(callback);
    for (std::size_t b = 0; b < all.buckets.size(); ++b) {
        std::vector<Slot>& slots = all.buckets[b].slots;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (Script* script = slots[i].script) f(*script);
        }
    }
}

}  // namespace Platform
