// Scene: a value handle to a loaded (or once loaded) scene: its name, path and root objects.
//
//   Scene scene = SceneManager::GetActiveScene();
//   for (GameObject* root : scene.GetRootGameObjects()) Log::Info("{0}", root->name());
#pragma once

#include <string>
#include <vector>

namespace Platform {

class GameObject;

class Scene {
public:
    // The invalid scene.
    Scene() = default;

    int handle() const { return handle_; }
    // The last part of the path without its extension: "Scenes/Level 3.scene" -> "Level 3".
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    bool IsValid() const { return handle_ != 0; }
    // Still loaded (the active scene or the scene of kept objects).
    bool isLoaded() const;

    // The objects without a parent, in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;

    bool operator==(const Scene& other) const { return handle_ == other.handle_; }

private:
    friend class SceneManager;
    Scene(int handle, std::string name, std::string path)
        : handle_(handle), name_(std::move(name)), path_(std::move(path)) {}

    int handle_ = 0;
    std::string name_;
    std::string path_;
};

}  // namespace Platform
