#pragma once

#include "platform/scene/Component.h"
#include "ui/LevelUIStage.h"

namespace gy {

class Button;
class GameObject;
class LevelUIController;
class Text;

// One entry of the level-select list: the level number and a status panel (done, current, locked).
// Locked entries cannot be tapped.
class LevelUI : public Component {
public:
    void Awake() override;
    // Throws std::out_of_range naming "stage" for a value outside LevelUIStage.
    void Setup(int levelID, LevelUIController* controller, LevelUIStage stage);

    int levelID = 0;
    LevelUIController* controller = nullptr;
    Text* levelText = nullptr;
    GameObject* successPanel = nullptr;
    GameObject* currentLevelPanel = nullptr;
    GameObject* lockedPanel = nullptr;
    Button* button = nullptr;
};

}  // namespace gy
