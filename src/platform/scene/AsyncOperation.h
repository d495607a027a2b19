#pragma once

namespace gy {

// The progress of a background scene load or unload. A load whose activation is held stops at 0.9.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // False when the scene named was not registered; the operation is then done at once.
    bool succeeded() const { return succeeded_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
    bool succeeded_ = true;
};

}  // namespace gy
