#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "ui/LevelUIStage.h"

namespace gy {

class LevelUI;
class Transform;

// The level-select screen: twice as many entries as there are game scenes, done up to the reached level,
// current at it, locked beyond (or all done with UnlockAll). The first tap on an entry loads its level.
class LevelUIController : public Component {
public:
    void Start() override;
    void OnLevelUIClicked(int buttonId);

    // The stage an entry shows for level n when the player has reached level `reached`.
    static LevelUIStage StageOf(int n, int reached, bool unlockAll);

    // The registered template each entry is made from, and the list they are placed in.
    std::string templateName = "LevelUI";
    Transform* content = nullptr;
    bool UnlockAll = false;
    bool isLoadingScene = false;
    std::vector<LevelUI*> entries;
};

}  // namespace gy
