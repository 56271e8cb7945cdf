// GameObject: a named object in a scene, with a Transform (a RectTransform for UI objects),
// scripts, an active flag, a layer and a tag.
//
//   GameObject* car = GameObject::Create("Car");
//   car->AddScript<CarView>(speed);          // Awake runs now if the object is active
//   car->transform()->SetParent(road);
//   Object::Destroy(car);                    // gone at the end of the frame, children too
//
// An object inactive in the hierarchy (itself or an ancestor switched off) runs no callbacks;
// its scripts get Awake when it is first active. Scripts are found by dynamic_cast, in the order
// they were added; the lists are short.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/object/object.h"
#include "platform/object/rect_transform.h"
#include "platform/object/transform.h"
#include "platform/scene/scene.h"

namespace Platform {

class Script;
namespace Detail {
// Defined in script.h.
template <class T>
constexpr std::uint8_t OverriddenCallbacks();
}  // namespace Detail

class GameObject final : public Object {
public:
    ~GameObject() override;

    // The new object goes into the active scene (or under `parent`, keeping its local pose).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // A UI object: its transform is a RectTransform.
    static GameObject* CreateUI(std::string name = "GameObject", Transform* parent = nullptr);
    // The first object, in creation order, that is active in the hierarchy and has this name.
    static GameObject* Find(std::string_view name);

    const std::string& name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }

    Transform* transform() const { return transform_.get(); }
    // Null unless created with CreateUI.
    RectTransform* rectTransform() const { return transform_->AsRect(); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Switching off stops the routines of the object's scripts and of its descendants' scripts.
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return *tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return *tag_ == tag; }

    Scene scene() const;
    // Kept across scene loads (see DontDestroyOnLoad).
    bool keptAcrossLoads() const;

    // Constructs the script in place. Its Awake (then OnEnable) runs at once when the object is
    // active in the hierarchy, except while a scene or a template is being built: then the whole
    // batch wakes together when the build ends. Null (with an error) on an object being
    // destroyed.
    template <class T, class... Args>
    T* AddScript(Args&&... args);

    // The first script of type T (or derived from it) on this object; null if none.
    template <class T>
    T* GetScript() const;
    template <class T>
    std::vector<T*> GetScripts() const;
    // Fills `out` (cleared first), so a caller can reuse one buffer.
    template <class T>
    void GetScripts(std::vector<T*>& out) const;
    // This object first, then its ancestors; objects inactive in the hierarchy are passed over
    // unless includeInactive.
    template <class T>
    T* GetScriptInParent(bool includeInactive = false) const;
    // This object and its descendants, depth first, parents before children.
    template <class T>
    T* GetScriptInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetScriptsInChildren(bool includeInactive = false) const;
    template <class T>
    void GetScriptsInChildren(bool includeInactive, std::vector<T*>& out) const;

    // Lets go of the spare room this object's and its descendants' script and child lists grew
    // into; Instantiate calls it once a template's tree is built (a board holds thousands).
    void ShrinkToFit();

    int scriptCount() const { return static_cast<int>(scripts_.size()); }
    Script* GetScriptAt(int index) const { return scripts_[index].get(); }

private:
    friend class Transform;
    friend class Script;
    friend class ObjectRegistry;
    friend class SceneManager;
    friend class Scene;
    friend void DontDestroyOnLoad(Object* object);

    GameObject(std::string name, bool ui);
    static GameObject* Make(std::string name, Transform* parent, bool ui);

    Script* AttachScript(std::unique_ptr<Script> script);
    std::unique_ptr<Script> DetachScript(Script* script);
    void DestroyNow() override;
    // Marks the object, its transform and scripts dead without any callback.
    void Abandon();
    // After SetActive or a new parent: active state, scene, and the callbacks that follow.
    void HierarchyChanged();
    void SetSceneHandle(int handle);

    template <class T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& out, bool firstOnly) const;

    // First, so it outlives the transform and scripts that read it.
    std::string name_;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Script>> scripts_;
    // One shared copy of each tag name: a board's thousands of objects use a handful.
    const std::string* tag_;
    int layer_ = 0;
    int sceneHandle_ = 0;
    std::uint32_t registryIndex_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

// Keeps a root object (or the root object of a script) alive across scene loads. On a child
// it warns and does nothing: a child goes where its root goes.
void DontDestroyOnLoad(Object* object);

// --- templates ---

template <class T, class... Args>
T* GameObject::AddScript(Args&&... args) {
    static_assert(std::is_base_of_v<Script, T>, "AddScript takes a Script type");
    auto script = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = script.get();
    raw->callbacks_ = Detail::OverriddenCallbacks<T>();
    return AttachScript(std::move(script)) ? raw : nullptr;
}

template <class T>
T* GameObject::GetScript() const {
    for (const auto& script : scripts_) {
        if (T* found = dynamic_cast<T*>(script.get())) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::GetScripts(std::vector<T*>& out) const {
    out.clear();
    for (const auto& script : scripts_) {
        if (T* found = dynamic_cast<T*>(script.get())) out.push_back(found);
    }
}

template <class T>
std::vector<T*> GameObject::GetScripts() const {
    std::vector<T*> out;
    GetScripts(out);
    return out;
}

template <class T>
T* GameObject::GetScriptInParent(bool includeInactive) const {
    for (Transform* t = transform_.get(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* found = go->GetScript<T>()) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(bool includeInactive, std::vector<T*>& out,
                                   bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& script : scripts_) {
        if (T* found = dynamic_cast<T*>(script.get())) {
            out.push_back(found);
            if (firstOnly) return;
        }
    }
    for (int i = 0; i < transform_->childCount(); ++i) {
        transform_->GetChild(i)->gameObject()->CollectInChildren(includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetScriptInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(includeInactive, out, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
void GameObject::GetScriptsInChildren(bool includeInactive, std::vector<T*>& out) const {
    out.clear();
    CollectInChildren(includeInactive, out, false);
}

template <class T>
std::vector<T*> GameObject::GetScriptsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    GetScriptsInChildren(includeInactive, out);
    return out;
}

}  // namespace Platform
