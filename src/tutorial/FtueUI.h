#pragma once

#include "platform/scene/Singleton.h"
#include "ui/IFtueUI.h"

namespace gy {

class GameObject;

// The tutorial's hand hints on the HUD, found by name among its children when it wakes: "JoystickFtue"
// (how to drive), "PathDragDropFtue" (drag from one place to another) and "DragFtue" (the runner's drag to
// steer, shown by the HUD while its drag-to-move panel is open). A hint that is missing writes
// "<name> missing !" and its calls do nothing.
class FtueUI : public Singleton<FtueUI>, public IFtueUI {
public:
    void JoystickFtue(bool active);
    void DragFtue(bool active) override;
    void DragDropFtue(bool active);

    void Awake() override;

private:
    GameObject* joystickFtue_ = nullptr;
    GameObject* pathDragDropFtue_ = nullptr;
    GameObject* dragFtue_ = nullptr;
};

}  // namespace gy
