#pragma once

#include "platform/scene/Component.h"
#include "progression/ConveyorStage.h"

namespace gy {

class Text;

// The line's floating label: before the first upgrade it shows an invitation to upgrade, afterwards the
// line's speed factor and the money one car brings.
class WorldCanvasRatioText : public Component {
public:
    Text* speedText = nullptr;
    Text* incomeText = nullptr;
    GameObject* stats = nullptr;         // shows both values
    GameObject* upgradeTexts = nullptr;  // shown until the first upgrade

    // A stage outside Stage0 … Stage3 is the caller's error: it is logged and the label stays as it was.
    void SetSpeedStage(ConveyorStage stage);
    void SetIncomeStage(int perCarPrice, ConveyorStage stage);

private:
    void ShowStatsOnceUpgraded(ConveyorStage stage);
};

}  // namespace gy
