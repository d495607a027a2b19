/*
 * Queues scene loads and unloads and carries them out in order from Process, which handles the
 * front of the queue first. A load counts down its frames, may wait for permission to activate,
 * and then has its registered builder fill a new Scene. Callers follow progress through the
 * AsyncOperation shared with the queue entry. Scenes are owned by scenes_, while active_ only
 * points at one.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace gy {

SceneManager& SceneManager::Get() { return Engine::Current().sceneManager(); }

void SceneManager::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(std::string_view name) const { return builders_.find(name) != builders_.end(); }

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    // An unregistered name gives back an operation that was never queued, so the comparison below
    // keeps an earlier load's frame count untouched.
    auto operation = LoadSceneAsync(name, mode);
    // A plain load does not wait out the background frames.
    if (!pending_.empty() && pending_.back().operation == operation) pending_.back().framesLeft = 0;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!IsRegistered(name)) {
        Log::Error("Scene \"{}\" cannot be loaded: no scene of that name is registered", name);
        operation->succeeded_ = false;
        operation->done_ = true;
        return operation;
    }
    pending_.push_back(Pending{std::string(name), mode, false, operation, std::max(0, loadFrames)});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    // The name is looked up only when the entry is processed; if no scene has it by then, the
    // operation still finishes.
    pending_.push_back(Pending{std::string(name), LoadSceneMode::Additive, true, operation, 0});
    return operation;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

Scene& SceneManager::CreateUntitledScene() {
    scenes_.push_back(std::make_unique<Scene>("Untitled"));
    Scene* scene = scenes_.back().get();
    // Counts as loaded at once, with no builder run and no sceneLoaded signal.
    scene->loaded_ = true;
    active_ = scene;
    return *scene;
}

void SceneManager::Process() {
    // Background loads run one after another, like the engines game code expects.
    while (!pending_.empty()) {
        Pending& front = pending_.front();
        AsyncOperation& op = *front.operation;
        if (front.unload) {
            if (Scene* scene = GetSceneByName(front.name)) Unload(scene);
            op.progress_ = 1.0f;
            op.done_ = true;
            pending_.pop_front();
            continue;
        }
        if (front.framesLeft > 0) {
            --front.framesLeft;
            const int total = std::max(1, loadFrames);
            // With loadFrames at 2, the first pass leaves one frame and reports 0.45; the second
            // reaches 0.9 and goes straight on to activation. The total is at least 1, so the
            // division holds if loadFrames is set to 0 meanwhile.
            op.progress_ = 0.9f * static_cast<float>(total - front.framesLeft) / static_cast<float>(total);
            if (front.framesLeft > 0) return;
        }
        op.progress_ = 0.9f;
        // A held load stays at the front, so everything queued after it waits too.
        if (!op.allowSceneActivation) return;
        Pending ready = std::move(front);
        pending_.pop_front();
        Activate(ready);
        ready.operation->progress_ = 1.0f;
        ready.operation->done_ = true;
        return;  // one activation a frame, so each scene gets a frame of its own
    }
}

void SceneManager::Activate(const Pending& pending) {
    // Done before the new scene joins scenes_, or it would be unloaded with the rest. The
    // persistent scene is not in that list and so survives.
    if (pending.mode == LoadSceneMode::Single) UnloadAll();
    scenes_.push_back(std::make_unique<Scene>(pending.name));
    Scene* scene = scenes_.back().get();
    Scene* previous = active_;
    active_ = scene;
    Engine& engine = Engine::Current();
    engine.BeginBuildBatch();
    // The find needs no check: only registered names are queued, and builders are replaced but not
    // removed.
    builders_.find(pending.name)->second(*scene);
    engine.EndBuildBatch();
    scene->loaded_ = true;
    // An additive load is active only while it builds, unless there was no active scene to go back
    // to.
    if (pending.mode == LoadSceneMode::Additive && previous) active_ = previous;
    sceneLoaded.Raise(*scene, pending.mode);
}

void SceneManager::Unload(Scene* scene) {
    std::vector<GameObject*> roots = scene->GetRootGameObjects();
    Engine::Current().DestroyImmediately(roots);
    // Copied because erasing the scene frees its name, which the signal still needs.
    std::string name = scene->name();
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == scene; });
    if (it != scenes_.end()) scenes_.erase(it);
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    sceneUnloaded.Raise(name);
}

void SceneManager::UnloadAll() {
    while (!scenes_.empty()) Unload(scenes_.back().get());
}

}  // namespace gy
