/*
 * Builds the entries at start, each made from the template, activated, set up with its stage and
 * kept, and later turns a tap's level number into one scene load.
 */
#include "ui/LevelUIController.h"

#include "frame/GameManager.h"
#include "frame/GameSettings.h"
#include "frame/PlayerPrefKeys.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "ui/LevelUI.h"

namespace gy {

// With reached at 3, levels 1 and 2 are Success, 3 is CurrentLevel and 4 is Locked.
LevelUIStage LevelUIController::StageOf(int n, int reached, bool unlockAll) {
    if (unlockAll || n < reached) return LevelUIStage::Success;
    return n == reached ? LevelUIStage::CurrentLevel : LevelUIStage::Locked;
}

void LevelUIController::Start() {
    const SceneLoadSettingsSO* settings = GameSettings::SelectedSceneLoadSettings();
    if (!settings || !content) {
        Log::Debug("LevelUIController has no scene settings or no content: the list stays empty");
        return;
    }
    // Three scenes give entries 1 to 6.
    const int levels = 2 * static_cast<int>(settings->gameSceneList.size());
    const int reached = PlayerPrefKeys::ReachedLevel();
    for (int n = 1; n <= levels; ++n) {
        GameObject* copy = Templates::Make(templateName, content);
        LevelUI* entry = copy ? copy->GetComponent<LevelUI>() : nullptr;
        if (!entry) {
            Log::Debug("{} missing !", templateName);
            // Every entry uses the same template, so one failure ends the loop.
            return;
        }
        // Setup writes to parts that LevelUI::Awake finds, so Awake has to run before it.
        copy->SetActive(true);
        entry->Setup(n, this, StageOf(n, reached, UnlockAll));
        entries.push_back(entry);
    }
}

void LevelUIController::OnLevelUIClicked(int buttonId) {
    if (isLoadingScene) return;
    isLoadingScene = true;
    if (GameManager* game = GameManager::Instance()) game->LoadLevelSceneByLevelNo(buttonId, false);
}

}  // namespace gy
