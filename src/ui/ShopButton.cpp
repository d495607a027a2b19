/*
 * Start hooks up the click, finds the badge unless one is already set, and subscribes to money
 * changes that refresh it.
 */
#include "ui/ShopButton.h"

#include "frame/GameEconomy.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/IStoreSystem.h"
#include "ui/UIManager.h"
#include "ui/WarningIcon.h"

namespace gy {

namespace {
// Looked up at each click rather than kept, so a click without a manager or store simply does
// nothing.
IStoreSystem* Store() {
    UIManager* manager = UIManager::Instance();
    return manager ? manager->StoreSystem() : nullptr;
}
}  // namespace

void ShopButton::Start() {
    if (auto* button = GetComponent<Button>()) {
        button->onClick.Add([] {
            if (IStoreSystem* store = Store()) store->Open();
        });
    }
    if (!warningIcon) warningIcon = GetComponentInChildren<WarningIcon>(true);
    // Judged once by hand, as the connection below reports just the changes that come after it.
    RefreshWarningIcon();
    moneyConnection_ = ScopedConnection<int, bool>(GameEconomy::OnPlayerMoneyUpdate, [this](int, bool) {
        RefreshWarningIcon();
    });
}

void ShopButton::RefreshWarningIcon() {
    if (!warningIcon) return;
    if (GameEconomy::HasPlayerEnoughMoney(warningIconMoneyAmount)) {
        warningIcon->gameObject().SetActive(true);
        warningIcon->Play();
    } else {
        warningIcon->Stop();
        warningIcon->gameObject().SetActive(false);
    }
}

}  // namespace gy
