#pragma once

#include <memory>
#include <string>

#include "carrying/CarryingScene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/VirtualCamera.h"
#include "platform/services/Analytics.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/areas/UnlockableAreaAndTrigger.h"
#include "progression/areas/UnlockableAreaManager.h"
#include "progression/areas/UnlockableObject.h"
#include "progression/areas/UnlockableTrigger.h"
#include "sales/PlayerCurrency.h"
#include "support/TempDir.h"
#include "ui/CameraPriortyController.h"
#include "ui/CurrencyUI.h"
#include "ui/UIManager.h"

namespace gy::test {

// A locked area on the real engine: the driving player with its purse, the HUD's money counter, the camera
// controller with the player's camera, and analytics written to a temp file. The pad is 4 × 8 at the origin;
// the player starts south of it.
class UnlockTest : public CarryingTest {
protected:
    static constexpr Vec3 kOnPad{0.0f, 0.0f, -2.0f};
    static constexpr Vec3 kOffPad{0.0f, 0.0f, -9.0f};

    struct Area {
        GameObject* root;
        UnlockableAreaAndTrigger* pair;
        UnlockableTrigger* trigger;
        UnlockableObject* scenery;
        Image* fill;
        Text* label;
        VirtualCamera* camera;
    };

    UnlockTest() : rig(MakePlayer(kOffPad)), analytics(dir / "events.jsonl", 0.0f) {
        Analytics::Use(&analytics);
        engine().BeginBuildBatch();
        rig.player->gameObject().AddComponent<PlayerCurrency>();
        GameObject* ui = GameObject::Create("UIManager");
        ui->AddComponent<UIManager>();
        GameObject::Create("CurrencyUI", &ui->transform())->AddComponent<CurrencyUI>();
        auto* cameras = GameObject::Create("Cameras")->AddComponent<CameraPriortyController>();
        playerCam = GameObject::Create("Player camera")->AddComponent<VirtualCamera>();
        cameras->playerCam = playerCam;
        engine().EndBuildBatch();
    }
    ~UnlockTest() override { Analytics::Use(nullptr); }

    // An area of `levelId` with its pad, camera, barrier and grey cover, and a manager that lists it under
    // `id` (or lists nothing when `id` is empty). The manager restores it as the scene wakes.
    Area BuildArea(int levelId, const std::string& id) {
        engine().BeginBuildBatch();
        Area area{};
        area.root = GameObject::Create("Area");
        GameObject* pad = GameObject::Create("Pad", &area.root->transform());
        auto* box = pad->AddComponent<BoxCollider>();
        box->SetSize({4.0f, 1.0f, 8.0f});
        box->SetTrigger(true);
        area.trigger = pad->AddComponent<UnlockableTrigger>();
        area.trigger->levelId = levelId;
        area.fill = GameObject::CreateWith<RectTransform>("Fill", &pad->transform())->AddComponent<Image>();
        area.label = GameObject::CreateWith<RectTransform>("Price", &pad->transform())->AddComponent<Text>();
        area.trigger->fillerImage = area.fill;
        area.trigger->moneyText = area.label;
        area.camera = GameObject::Create("Area camera", &area.root->transform())->AddComponent<VirtualCamera>();
        area.trigger->targetCamera = area.camera;

        area.scenery = area.root->AddComponent<UnlockableObject>();
        area.scenery->unlockableTrigger = area.trigger;
        area.scenery->lockedObject = GameObject::Create("Barrier", &area.root->transform());
        area.scenery->lockedObject->transform().SetPosition({0.0f, 0.5f, 10.0f});
        area.scenery->grayScale = GameObject::Create("Cover", &area.root->transform());
        area.scenery->grayScale->transform().SetLocalScale({8.0f, 6.0f, 0.2f});
        area.pair = area.root->AddComponent<UnlockableAreaAndTrigger>();
        area.pair->unlockableArea = area.scenery;
        area.pair->unlockableTrigger = area.trigger;

        auto* manager = GameObject::Create("UnlockableAreaManager", &area.root->transform())->AddComponent<UnlockableAreaManager>();
        if (!id.empty()) manager->unlockableAreas.push_back({area.pair, id});
        engine().EndBuildBatch();
        return area;
    }

    // Gone at the end of the frame, manager and all, as when the scene unloads.
    void RemoveArea(const Area& area) {
        Destroy(area.root);
        Frames(1);
    }

    void StandOnPad() { rig.player->transform().SetPosition(kOnPad); }
    void LeavePad() { rig.player->transform().SetPosition(kOffPad); }

    PlayerRig rig;
    VirtualCamera* playerCam = nullptr;
    TempDir dir;
    LocalAnalytics analytics;
};

}  // namespace gy::test
