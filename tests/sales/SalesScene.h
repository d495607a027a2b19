/*
 * Builds the scene that the money tests share. The constructor defines the physics layers and
 * registers the object templates by name, so that they exist when BuildMoneyScene names
 * "WorldMoney1" as a pool's template and "Money" in the collector's mask. A derived fixture calls
 * BuildMoneyScene and from then on drives the scene through the raw pointers kept here.
 */
#pragma once

#include <string>

#include "carrying/Cargo.h"
#include "carrying/Player.h"
#include "carrying/PlayerCollector.h"
#include "carrying/ResourceItem.h"
#include "frame/ObjectPooler.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "sales/PlayerCurrency.h"
#include "sales/WorldMoney.h"
#include "sales/WorldMoneyMessageReceiver.h"
#include "support/EngineTest.h"
#include "ui/CurrencyUI.h"
#include "ui/UIManager.h"

namespace gy::test {

// The real pieces money needs around it: a pool of piles, the HUD's money counter, and a player whose
// collector picks piles up by physics, standing at the origin.
class SalesTest : public EngineTest {
protected:
    static constexpr int kConveyorItemLayer = 8;
    static constexpr int kMoneyLayer = 9;
    static constexpr int kPileValue = 100;

    SalesTest() {
        PhysicsLayers::Define(kConveyorItemLayer, "ConveyorItem");
        PhysicsLayers::Define(kMoneyLayer, "Money");
        engine().templates().Register("WorldMoney1", [](Transform* parent) { return MakePile(parent); });
        engine().templates().Register("MoneyIcon", [](Transform* parent) { return GameObject::Create("Icon", parent); });
    }

    // The pool, the counter and the player; piles in a pool of `pileCount`.
    void BuildMoneyScene(int pileCount = 20) {
        // Pools and layerMask are assigned only after AddComponent has returned, so the whole
        // setup sits in one batch that ends when these fields are filled.
        engine().BeginBuildBatch();
        pooler = GameObject::Create("ObjectPooler")->AddComponent<ObjectPooler>();
        pooler->Pools.push_back({"WorldMoney1", "WorldMoney1", pileCount});
        GameObject* ui = GameObject::Create("UIManager");
        ui->AddComponent<UIManager>();
        GameObject::Create("CurrencyUI", &ui->transform())->AddComponent<CurrencyUI>();
        GameObject* vehicle = GameObject::Create("Player");
        player = vehicle->AddComponent<Player>();
        currency = vehicle->AddComponent<PlayerCurrency>();
        collector = vehicle->AddComponent<PlayerCollector>();
        collector->layerMask = LayerMask::GetMask({"Money"});
        engine().EndBuildBatch();
    }

    // The collider sits on a child, so the two halves are linked by hand: the pile on the root
    // knows its trigger, and the receiver beside the collider leads back to the pile.
    static GameObject* MakePile(Transform* parent) {
        GameObject* root = GameObject::Create("WorldMoney1", parent);
        auto* money = root->AddComponent<WorldMoney>();
        money->moneyAmount = kPileValue;
        GameObject* pickup = GameObject::Create("Pickup", &root->transform());
        // Only this child goes on the Money layer, which is the one layer in the collector's mask.
        pickup->SetLayer(kMoneyLayer);
        auto* collider = pickup->AddComponent<SphereCollider>();
        collider->SetRadius(0.3f);
        collider->SetTrigger(true);
        money->trigger = collider;
        pickup->AddComponent<WorldMoneyMessageReceiver>()->worldMoney = money;
        return root;
    }

    void MovePlayer(Vec3 position) { player->transform().SetPosition(position); }

    // These four stay null until BuildMoneyScene has run.
    ObjectPooler* pooler = nullptr;
    Player* player = nullptr;
    PlayerCurrency* currency = nullptr;
    PlayerCollector* collector = nullptr;
};

}  // namespace gy::test
