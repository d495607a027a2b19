/*
 * Builds game objects, attaches components to them, and carries activation, layer and scene
 * changes to the components or descendants concerned. The lifecycle itself stays with the engine:
 * Create goes through NewGameObject, Attach and RefreshActiveInHierarchy call Wake or Disable, and
 * Destroy only queues or schedules.
 */
#include "platform/scene/GameObject.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace gy {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() {
    // Newest first, so the transform (the first) outlives every component that may talk to it as it ends.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Current();
    Scene* scene = parent ? &parent->gameObject().scene() : nullptr;
    GameObject* go = engine.NewGameObject(std::move(name), scene);
    if (parent) go->transform_->SetParent(parent, false);
    return go;
}

// Walks the engine's objects in creation order, past null holes, so of several active objects with
// the same name the earliest made is returned.
GameObject* GameObject::Find(std::string_view name) {
    for (const auto& go : Engine::Current().objects()) {
        if (go && go->activeInHierarchy_ && !go->destroyPending_ && go->name_ == name) return go.get();
    }
    return nullptr;
}

void GameObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    for (const auto& component : components_) component->OnLayerChanged();
}

// The fields are filled before OnAttached so that it can read them, and Register comes before Wake
// so that the component has its sequence number by the time Awake runs. In an open batch, waking
// is left to EndBuildBatch.
void GameObject::Attach(std::unique_ptr<Component> component, FramePhases phases, ComponentKind kind) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->transform_ = transform_;
    raw->phases_ = phases;
    raw->componentKind_ = kind;
    components_.push_back(std::move(component));
    raw->OnAttached();
    Engine& engine = Engine::Current();
    engine.Register(raw);
    if (engine.inBuildBatch()) {
        raw->deferredWake_ = true;
        engine.batchComponents_.push_back(raw);
    } else if (activeInHierarchy_) {
        engine.Wake(*raw);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    transform_->OnPlacementChanged();
}

// An unchanged result ends the walk: a child whose own activeSelf_ is false stays inactive when
// its parent comes back, and nothing below it is visited. The new flag is stored before the
// callbacks because Wake and Disable read it.
void GameObject::RefreshActiveInHierarchy() {
    Transform* parent = transform_->parent();
    bool active = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    Engine& engine = Engine::Current();
    // Index loops: callbacks may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (active) {
            engine.Wake(c);
        } else {
            engine.Disable(c);
        }
        if (activeInHierarchy_ != active) return;  // a callback flipped us back; that call did the rest
    }
    const auto& children = transform_->children();
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->gameObject().RefreshActiveInHierarchy();
}

// Changes only the scene pointers of the tree; the scenes' root lists are the caller's work, as in
// DontDestroyOnLoad.
void GameObject::MoveToScene(Scene* scene) {
    scene_ = scene;
    for (Transform* child : transform_->children()) child->gameObject().MoveToScene(scene);
}

void Destroy(GameObject* object, float delay) {
    if (!object) return;
    Engine& engine = Engine::Current();
    if (delay > 0.0f) {
        engine.delayedDestroys_.push_back({Time::time() + delay, Ref<GameObject>(object)});
    } else {
        engine.QueueDestroy(object);
    }
}

void Destroy(Component* component) {
    if (!component) return;
    if (component == &component->transform()) {
        Log::Error("A transform cannot be destroyed on its own; destroy \"{}\" instead", component->gameObject().name());
        return;
    }
    Engine::Current().QueueDestroy(component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Scenes list roots only, so a call on a child moves the whole tree it belongs to.
    GameObject& root = object->transform().root()->gameObject();
    Scene& persistent = Engine::Current().sceneManager().persistentScene();
    if (&root.scene() == &persistent) return;
    root.scene().RemoveRoot(&root);
    persistent.AddRoot(&root);
    root.MoveToScene(&persistent);
}

}  // namespace gy
