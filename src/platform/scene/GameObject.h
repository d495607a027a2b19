#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentCast.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace gy {

class Scene;

// A named node of a scene: a transform, a layer, an active flag, and its components.
// Game objects are owned by the engine; make them with GameObject::Create and end them with Destroy.
class GameObject : public Object {
public:
    // A new active object in the parent's scene (or the active scene when there is no parent).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The same with a transform of a derived kind (e.g. the UI's RectTransform).
    template <typename TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);
    // The first active object with this name in the loaded scenes.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer);
    bool isDestroyPending() const { return destroyPending_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned), FramePhasesOf<T>(), ComponentKindOf<T>());
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->isDestroyPending()) continue;
            if (auto* t = ComponentCast<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (c->isDestroyPending()) continue;
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        }
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const {
        for (Transform* t = transform_; t; t = t->parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend class SceneManager;
    friend void DontDestroyOnLoad(GameObject*);
    GameObject(std::string name, Scene* scene);

    void Attach(std::unique_ptr<Component> component, FramePhases phases, ComponentKind kind);
    // Wakes and enables (or disables) this object and its descendants after activeInHierarchy may have changed.
    void RefreshActiveInHierarchy();
    void MoveToScene(Scene* scene);

    std::string name_;
    Scene* scene_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    int layer_ = 0;
    std::size_t engineIndex_ = 0;
};

template <typename TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    GameObject* go = Create(std::move(name), nullptr);
    // Swap the plain transform for the derived kind before anything else sees it.
    auto replacement = std::make_unique<TTransform>();
    replacement->gameObject_ = go;
    replacement->transform_ = replacement.get();
    replacement->awoken_ = true;
    replacement->componentKind_ = ComponentKindOf<TTransform>();
    go->transform_ = replacement.get();
    go->components_[0] = std::move(replacement);
    if (parent) go->transform_->SetParent(parent, false);
    return go;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_->children()) {
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (Transform* child : transform_->children()) child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

// Ends an object or component at the end of this frame (or after `delay` seconds of game time).
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component);
// Marks a root object (or the root above it) as surviving scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace gy
