#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "ui/LevelUIStage.h"

namespace gy {

class Button;
class GameObject;
class LevelUIController;
class Text;

// One entry of the level-select list: the level number and a status panel (done, current, locked).
// Locked entries load nothing; a tap on one wobbles the entry and pops its LOCKED panel, so the tap is
// seen to have landed.
class LevelUI : public Component, public IPointerClickHandler {
public:
    static constexpr float kLockedWobbleDegrees = 6.0f;
    static constexpr float kLockedFeedbackSeconds = 0.45f;

    void Awake() override;
    void OnPointerClick(const PointerEventData& data) override;
    // Throws std::out_of_range naming "stage" for a value outside LevelUIStage.
    void Setup(int levelID, LevelUIController* controller, LevelUIStage stage);

    int levelID = 0;
    LevelUIController* controller = nullptr;
    Text* levelText = nullptr;
    GameObject* successPanel = nullptr;
    GameObject* currentLevelPanel = nullptr;
    GameObject* lockedPanel = nullptr;
    Button* button = nullptr;

private:
    LevelUIStage stage_ = LevelUIStage::Locked;
};

}  // namespace gy
