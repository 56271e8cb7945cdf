// GameObject: creation, scripts, active state and the teardown of a whole subtree.
#include "platform/object/game_object.h"

#include <algorithm>
#include <unordered_set>

#include "platform/log/log.h"
#include "platform/object/object_registry.h"
#include "platform/object/script.h"
#include "platform/scene/scene_manager.h"

namespace Platform {
namespace {

// Builds game objects, keeps their active state and scene in step with the hierarchy, and tears
// down whole subtrees. The registry takes ownership of a new object before it gets a parent, and
// each object owns its transform and scripts. State changes come first and callbacks after:
// HierarchyChanged() settles the flags before scripts hear of them, and DestroyNow() marks the
// whole tree before a callback runs. Callbacks can call back into this code, so the work lists are
// gathered up front and alive() turns away late changes.
void CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectTree(t->GetChild(i)->gameObject(), out);
}

// Every tag name in use, each kept once; a set's entries never move.
const std::string* SharedTag(std::string tag) {
    static std::unordered_set<std::string> tags;
    return &*tags.insert(std::move(tag)).first;
}

}  // namespace

GameObject::GameObject(std::string name, bool ui)
    : name_(std::move(name)), tag_(SharedTag("Untagged")) {
    transform_.reset(ui ? new RectTransform(this) : new Transform(this));
    sceneHandle_ = SceneManager::SceneHandleForNewObjects();
}

// Defined here because the header only forward-declares Script, and destroying scripts_ needs the
// full type.
GameObject::~GameObject() = default;

GameObject* GameObject::Make(std::string name, Transform* parent, bool ui) {
    // The constructor is private, so std::make_unique could not call it.
    auto made = std::unique_ptr<GameObject>(new GameObject(std::move(name), ui));
    GameObject* go = ObjectRegistry::Adopt(std::move(made));
    if (parent) go->transform_->SetParent(parent, false);
    return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Make(std::move(name), parent, false);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    return Make(std::move(name), parent, true);
}

GameObject* GameObject::Find(std::string_view name) {
    for (std::size_t i = 0; i < ObjectRegistry::gameObjectSlots(); ++i) {
        // Slots can be empty, so the pointer is tested first; the name comparison comes last.
        GameObject* go = ObjectRegistry::GameObjectAt(i);
        if (go && go->alive() && go->activeInHierarchy_ && go->name() == name) return go;
    }
    return nullptr;
}

Scene GameObject::scene() const {
    return SceneManager::GetSceneByHandle(sceneHandle_);
}

bool GameObject::keptAcrossLoads() const {
    return sceneHandle_ == SceneManager::kKeptSceneHandle;
}

// Inactive children are included, so a subtree never ends up split between scenes by this call.
void GameObject::SetSceneHandle(int handle) {
    sceneHandle_ = handle;
    for (int i = 0; i < transform_->childCount(); ++i) {
        transform_->GetChild(i)->gameObject()->SetSceneHandle(handle);
    }
}

// --- active state ---

void GameObject::SetActive(bool active) {
    // An unchanged flag returns early and causes no callbacks. The alive() test keeps a script
    // from switching an object during its teardown.
    if (activeSelf_ == active || !alive()) return;
    activeSelf_ = active;
    HierarchyChanged();
}

void GameObject::HierarchyChanged() {
    Transform* parent = transform_->parent();
    if (parent) SetSceneHandle(parent->gameObject()->sceneHandle_);

    std::vector<GameObject*> on;
    std::vector<GameObject*> off;
    struct Walk {
        static void Run(GameObject* go, bool parentActive, std::vector<GameObject*>& on,
                        std::vector<GameObject*>& off) {
            bool now = go->activeSelf_ && parentActive;
            if (now == go->activeInHierarchy_) return;
            go->activeInHierarchy_ = now;
            (now ? on : off).push_back(go);
            for (int i = 0; i < go->transform_->childCount(); ++i) {
                Run(go->transform_->GetChild(i)->gameObject(), now, on, off);
            }
        }
    };
    Walk::Run(this, !parent || parent->gameObject()->activeInHierarchy_, on, off);

    if (!off.empty()) {
        // Scripts destroyed by these callbacks wait in the graveyard, no longer alive.
        std::vector<Script*> leaving;
        for (GameObject* go : off) {
            for (const auto& script : go->scripts_) {
                if (script->alive()) leaving.push_back(script.get());
            }
        }
        for (Script* script : leaving) {
            if (!script->alive()) continue;
            Detail::ScriptCalls::StopRoutines(*script);
            if (script->gameObject()->activeInHierarchy_) continue;  // switched back on meanwhile
            if (script->awake() && script->enabled()) Detail::ScriptCalls::OnDisable(*script);
        }
    }
    if (!on.empty()) {
        std::vector<Script*> scripts;
        for (GameObject* go : on) {
            for (const auto& script : go->scripts_) {
                if (script->alive()) scripts.push_back(script.get());
            }
        }
        ObjectRegistry::Activate(scripts);
    }
}

void GameObject::ShrinkToFit() {
    scripts_.shrink_to_fit();
    transform_->children_.shrink_to_fit();
    for (Transform* child : transform_->children_) child->gameObject()->ShrinkToFit();
}

void GameObject::SetTag(std::string tag) {
    tag_ = SharedTag(std::move(tag));
}

// --- scripts ---

Script* GameObject::AttachScript(std::unique_ptr<Script> script) {
    if (!alive()) {
        Log::Error("Can't add a script to '{0}': it is being destroyed", name());
        return nullptr;
    }
    Script* raw = script.get();
    raw->gameObject_ = this;
    // The owner and order are set before enlisting and activation, because Awake may already ask
    // for its game object. On an inactive object the script waits until HierarchyChanged()
    // activates it.
    raw->order_ = raw->ExecutionOrder();
    scripts_.push_back(std::move(script));
    ObjectRegistry::Enlist(*raw);
    if (activeInHierarchy_) {
        std::vector<Script*> one{raw};
        ObjectRegistry::Activate(one);
    }
    return raw;
}

std::unique_ptr<Script> GameObject::DetachScript(Script* script) {
    auto at = std::find_if(scripts_.begin(), scripts_.end(),
                           [&](const std::unique_ptr<Script>& s) { return s.get() == script; });
    if (at == scripts_.end()) return nullptr;
    // Ownership moves out before the erase, which would otherwise delete the script. The caller
    // now owns it; no callback runs here.
    std::unique_ptr<Script> out = std::move(*at);
    scripts_.erase(at);
    return out;
}

// --- destruction ---

// The whole subtree goes: first every routine stops, then OnDisable and OnDestroy run parent
// before children (pre-order) while the tree is still intact, then everything turns dead at
// once and waits in the graveyard for the end of the frame.
void GameObject::DestroyNow() {
    std::vector<GameObject*> tree;
    CollectTree(this, tree);
    // Marking the whole tree first makes alive() false everywhere, so callbacks can't add scripts,
    // toggle objects or start a second teardown in it.
    for (GameObject* go : tree) {
        go->SetState(State::Destroying);
        go->transform_->SetState(State::Destroying);
        for (auto& script : go->scripts_) script->SetState(State::Destroying);
    }
    for (GameObject* go : tree) {
        for (auto& script : go->scripts_) Detail::ScriptCalls::StopRoutines(*script);
    }
    for (GameObject* go : tree) {
        // For a parent and child, both OnDisable calls precede either OnDestroy. Inactive objects
        // are skipped here, but their awake scripts still get OnDestroy below.
        if (!go->activeInHierarchy_) continue;
        for (auto& script : go->scripts_) {
            if (script->awake() && script->enabled()) Detail::ScriptCalls::OnDisable(*script);
        }
    }
    for (GameObject* go : tree) {
        for (auto& script : go->scripts_) {
            if (script->awake()) Detail::ScriptCalls::OnDestroy(*script);
        }
    }
    // Only the top object leaves its parent; links inside the subtree stay.
    transform_->DetachFromParent();
    for (GameObject* go : tree) {
        for (auto& script : go->scripts_) {
            ObjectRegistry::Delist(*script);
            script->SetState(State::Dead);
        }
        go->transform_->SetState(State::Dead);
        go->SetState(State::Dead);
        // Ownership passes from the registry to the graveyard, so the memory outlasts this call.
        ObjectRegistry::Bury(ObjectRegistry::Release(*go));
    }
}

// Children aren't visited; each object has to be abandoned separately.
void GameObject::Abandon() {
    for (auto& script : scripts_) script->SetState(State::Dead);
    transform_->SetState(State::Dead);
    SetState(State::Dead);
}

void DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* script = dynamic_cast<Script*>(object)) go = script->gameObject();
        if (auto* transform = dynamic_cast<Transform*>(object)) go = transform->gameObject();
    }
    if (!go || !go->alive()) return;
    if (go->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad keeps root objects only; '{0}' has a parent", go->name());
        return;
    }
    // Being kept is just a special scene handle, applied to the whole subtree.
    go->SetSceneHandle(SceneManager::kKeptSceneHandle);
}

}  // namespace Platform
