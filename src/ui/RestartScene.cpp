/*
 * Awake ties the object's button, if it has one, to reloading the level through the game manager.
 */
#include "ui/RestartScene.h"

#include "frame/GameManager.h"
#include "platform/ui/Button.h"

namespace gy {

void RestartScene::Awake() {
    if (auto* button = GetComponent<Button>()) {
        button->onClick.Add([] {
            if (GameManager* game = GameManager::Instance()) game->LoadCurrentLevelScene(false);
        });
    }
}

}  // namespace gy
