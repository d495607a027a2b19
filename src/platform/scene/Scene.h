#pragma once

#include <string>
#include <vector>

namespace gy {

class GameObject;

// A loaded scene: a name and its root objects, in order. Scenes are owned by the SceneManager.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    friend class SceneManager;
    friend void DontDestroyOnLoad(GameObject*);
    void AddRoot(GameObject* go, int index = -1);
    void RemoveRoot(GameObject* go);
    int RootIndex(const GameObject* go) const;

    std::string name_;
    std::vector<GameObject*> roots_;
    bool loaded_ = false;
};

}  // namespace gy
