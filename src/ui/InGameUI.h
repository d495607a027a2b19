#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace gy {

class Button;
class FillBar;
class GameObject;
class PointerDownListener;
class Text;

// The level's HUD: caption, tap-to-start overlay, success and fail panels, and the drag-to-move panel that
// begins a run. Its parts are found by name when the scene starts. The first touch of the joystick (or of
// the tap-to-start overlay laid over it) starts the level; continue and retry each load the current
// level's scene once.
class InGameUI : public Component {
public:
    void Start() override;

    // The first active bar under the HUD, cached.
    gy::FillBar* FillBar();
    void OpenSuccessPanel();
    void OpenFailPanel();
    void OpenDragToMovePanel();
    void TapToStart();
    void TapToContinue();
    void TapToRetry();
    void DragToMove();

    Signal<> OnLevelStart;

    GameObject* InGameUIPanel = nullptr;
    Text* levelText = nullptr;
    GameObject* tapToStartGO = nullptr;
    GameObject* failPanel = nullptr;
    Button* tapToRetryBtn = nullptr;
    GameObject* successPanel = nullptr;
    Button* tapToContinueBtn = nullptr;
    GameObject* dragToMovePanel = nullptr;
    PointerDownListener* dragToMoveEventTrigger = nullptr;
    PointerDownListener* joystickEventTrigger = nullptr;
    bool isStarted = false;
    bool isTyringLoadScene = false;

private:
    GameObject* Part(const char* name) const;
    void LoadCurrentLevelOnce();

    gy::FillBar* fillBar = nullptr;
};

}  // namespace gy
