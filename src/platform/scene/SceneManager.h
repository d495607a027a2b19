#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Scene.h"

namespace gy {

enum class LoadSceneMode { Single, Additive };

// Scenes are registered by name as builder functions that create their objects. Loads happen at the end of
// a frame: a Single load unloads every other scene (persistent objects stay), an Additive one adds to them.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static SceneManager& Get();

    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    // Loads at the end of this frame.
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads in the background over `loadFrames` frames; with activation held, waits at 0.9 until allowed.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    Scene* GetActiveScene() const { return active_; }
    void SetActiveScene(Scene* scene) { active_ = scene; }
    Scene* GetSceneByName(std::string_view name) const;
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene* GetSceneAt(int index) const { return scenes_.at(static_cast<size_t>(index)).get(); }
    // The hidden scene that holds the persistent objects.
    Scene& persistentScene() { return persistent_; }

    Signal<Scene&, LoadSceneMode> sceneLoaded;
    Signal<const std::string&> sceneUnloaded;

    // Frames a background load takes to reach 0.9.
    int loadFrames = 2;

private:
    friend class Engine;
    struct Pending {
        std::string name;
        LoadSceneMode mode;
        bool unload;
        std::shared_ptr<AsyncOperation> operation;
        int framesLeft;
    };
    // End of frame: moves the first pending operation on, and runs any that are ready.
    void Process();
    void Activate(const Pending& pending);
    void Unload(Scene* scene);
    void UnloadAll();
    // Objects made before any scene was loaded go to this one.
    Scene& CreateUntitledScene();

    std::map<std::string, Builder, std::less<>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene persistent_{"DontDestroyOnLoad"};
    Scene* active_ = nullptr;
    std::deque<Pending> pending_;
};

}  // namespace gy
