#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace gy {

class GameObject;
class SettingsStore;

// Tells the player that progress cannot be saved (a full disk, a save file taken away): the store announces
// the first lost write of a spell of failures, and `panel` shows for `showSeconds` of real time, then hides.
// The log keeps the details; the player only needs to know once, not at every lost write.
class SaveFailureNotice : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    GameObject* panel = nullptr;
    float showSeconds = 4.0f;

private:
    void Show();

    ScopedConnection<const SettingsStore&> savingFailed_;
    float hideAt_ = 0.0f;
};

}  // namespace gy
