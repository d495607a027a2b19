/*
 * Moves money between world piles and the HUD counter. GainWorldMoney animates a pile and credits
 * it in the landing callback, while SpendMoney charges the counter directly. Without a UI manager
 * neither changes the balance.
 */
#include "sales/PlayerCurrency.h"

#include "frame/ObjectPooler.h"

#include "carrying/Player.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "sales/WorldMoney.h"
#include "ui/CurrencyUI.h"
#include "ui/UIManager.h"

namespace gy {

PlayerCurrency* PlayerCurrency::OfPlayer() {
    Player* player = Player::Instance();
    PlayerCurrency* currency = player ? player->GetComponent<PlayerCurrency>() : nullptr;
    if (!currency) Log::Debug("PlayerCurrency missing !");
    return currency;
}

CurrencyUI* PlayerCurrency::Counter() {
    UIManager* ui = UIManager::Instance();
    if (!ui) {
        Log::Debug("UIManager missing !");
        return nullptr;
    }
    return ui->CurrencyUI();
}

void PlayerCurrency::GainWorldMoney(WorldMoney* worldMoney, int amount) {
    Transform& pile = worldMoney->transform();
    // Parented to the player, the pile's local jump follows the vehicle while it moves.
    pile.SetParent(&transform(), true);
    TweenLocalJump(pile, Vec3::up() * kFlightHeight, kFlightPower, 1, kFlightDuration).OnComplete([worldMoney, amount] {
        // The pile's position is read before it goes back to the pool; without a counter the pile
        // is still returned.
        if (CurrencyUI* counter = Counter()) counter->AddMoney(amount, worldMoney->transform().position(), false);
        // Hiding it also ends its tweens and readies it for the pool.
        if (ObjectPooler* pool = ObjectPooler::Instance()) pool->Return(worldMoney->gameObject());
        else worldMoney->gameObject().SetActive(false);
    });
}

// The balance isn't checked here; MoneyDropZone asks GameEconomy before calling.
void PlayerCurrency::SpendMoney(int count) {
    if (CurrencyUI* counter = Counter()) counter->SpendMoney(count, true, false);
}

}  // namespace gy
