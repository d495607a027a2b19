#include "ui/LevelUI.h"

#include <stdexcept>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/LevelUIController.h"

namespace gy {

namespace {
GameObject* ChildOf(Transform* holder, const char* name) {
    Transform* child = holder ? holder->Find(name) : nullptr;
    return child ? &child->gameObject() : nullptr;
}
void SetShown(GameObject* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}
}  // namespace

void LevelUI::Awake() {
    levelText = GetComponentInChildren<Text>(true);
    button = GetComponentInChildren<Button>(true);
    Transform* holder = transform().Find("StatusHolder");
    successPanel = ChildOf(holder, "SuccessPanel");
    currentLevelPanel = ChildOf(holder, "CurrentLevelPanel");
    lockedPanel = ChildOf(holder, "LockedPanel");
    if (button) {
        button->onClick.Add([this] {
            if (controller) controller->OnLevelUIClicked(levelID);
        });
    }
}

void LevelUI::Setup(int id, LevelUIController* owner, LevelUIStage stage) {
    GameObject* panel = nullptr;
    switch (stage) {
        case LevelUIStage::Success: panel = successPanel; break;
        case LevelUIStage::CurrentLevel: panel = currentLevelPanel; break;
        case LevelUIStage::Locked: panel = lockedPanel; break;
        default: throw std::out_of_range("stage");
    }
    levelID = id;
    controller = owner;
    SetShown(successPanel, false);
    SetShown(currentLevelPanel, false);
    SetShown(lockedPanel, false);
    if (levelText) levelText->text = std::to_string(id);
    SetShown(panel, true);
    if (button) button->interactable = stage != LevelUIStage::Locked;
}

}  // namespace gy
