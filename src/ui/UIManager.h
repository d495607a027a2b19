#pragma once

#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/scene/Singleton.h"
#include "ui/SortedEnumerator.h"

namespace gy {

class InGameUI;
class CurrencyUI;
class Joystick;
class IUpgradeUI;
class IFtueUI;
class IStoreSystem;
class ILeaderboardUI;

// Where the level scene's components find the screen panels, and the end of a level: success plays the
// registered prompts in order before its panel opens. A scene ends its level at most once.
class UIManager : public Singleton<UIManager> {
public:
    // Each panel is cached; an empty cache is filled from the manager's descendants (inactive ones too).
    // A panel still missing writes "<name> missing !" and yields nullptr.
    gy::InGameUI* InGameUI();
    gy::IUpgradeUI* UpgradeUI();
    gy::CurrencyUI* CurrencyUI();
    gy::IFtueUI* FtueUI();
    // Brings the store up to date (Init) on every access.
    gy::IStoreSystem* StoreSystem();
    gy::ILeaderboardUI* Leaderboard();
    gy::Joystick* Joystick();

    void LevelStart();
    void LevelComplete();
    void SuccessGame();
    void FailGame();
    void RunnerGame();

    SortedEnumerator PromptList;
    bool isContinueOrFailed = false;

private:
    template <typename T>
    T* Find(T*& cache, std::string_view name);
    Routine PlayPromptsThenSucceed();

    gy::InGameUI* inGameUI = nullptr;
    gy::IUpgradeUI* upgradeUI = nullptr;
    gy::CurrencyUI* currencyUI = nullptr;
    gy::IFtueUI* ftueUI = nullptr;
    gy::IStoreSystem* storeSystem = nullptr;
    gy::ILeaderboardUI* leaderboard = nullptr;
    gy::Joystick* joystick = nullptr;
};

}  // namespace gy
