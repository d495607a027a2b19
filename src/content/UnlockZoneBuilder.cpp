#include "content/UnlockZoneBuilder.h"

#include <memory>

#include "content/FloorPadBuilder.h"
#include "content/UiKit.h"
#include "content/WorldKit.h"
#include "frame/GameEconomy.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/UnlockableAreaUtilities.h"
#include "progression/areas/UnlockableAreaAndTrigger.h"
#include "progression/areas/UnlockableAreaManager.h"
#include "progression/areas/UnlockableObject.h"
#include "progression/areas/UnlockableTrigger.h"
#include "ui/CameraPriortyController.h"

namespace gy {

using namespace world_kit;

namespace {
constexpr float kPadSide = 3.6f;  // world units
constexpr float kPadCanvas = kPadSide / FloorPad::kWorldPerCanvasUnit;
constexpr float kPriceFontSize = 96.0f;  // about a unit tall on the floor: readable from the follow camera
constexpr float kCaptionFontSize = 64.0f;
constexpr Color kPadColor = ui_kit::kGold;
constexpr Color kPaidColor = Color::Hex(0x3CC46E, 0.85f);
constexpr float kBarrierHeight = 1.1f;
constexpr float kBarrierDepth = 0.5f;
constexpr float kBarrierLength = 1.6f;
constexpr float kCoverHeight = 3.0f;  // over the machines of an area
constexpr float kCoverLift = 0.02f;   // clear of the floor, which would show through it in stripes
// High behind the pad, aimed a third of the way into the area: the pad filling up shows in front and the
// area it pays for beyond.
constexpr Vec3 kCameraOffset{0.0f, 20.0f, -8.0f};
constexpr float kCameraAim = 0.35f;

UnlockableTrigger* BuildPad(Transform& root, Vec3 at, int levelId, const std::string& areaName) {
    GameObject* go = GameObject::Create("Unlock pad", &root);
    go->transform().SetLocalPosition(at);
    auto* area = go->AddComponent<BoxCollider>();
    area->SetSize({kPadSide, 1.0f, kPadSide});
    area->SetTrigger(true);

    const FloorPad pad = FloorPad::Build("Pad", go->transform(), {kPadCanvas, kPadCanvas}, kPadColor);
    // A dark disc under the fill, so the gold price stands out on any floor.
    Image* backing = pad.AddImage("Backing", {}, Vec2::one() * kPadCanvas * 0.8f, ui_kit::kDim);
    backing->shape = Image::Shape::Circle;
    backing->transform().SetSiblingIndex(pad.fill->transform().GetSiblingIndex());
    pad.fill->color = kPaidColor;

    RectTransform& caption = MakeRect("Caption", pad.canvas, {kPadCanvas, kCaptionFontSize * 1.4f});
    caption.SetAnchoredPosition({0.0f, kPadCanvas * 0.5f + kCaptionFontSize});
    ui_kit::Label(&caption, areaName.empty() ? "UNLOCK" : "UNLOCK " + areaName, kCaptionFontSize, Color::white());
    RectTransform& price = MakeRect("Price", pad.canvas, {kPadCanvas, kPriceFontSize * 1.4f});
    // Just outside the near edge: the vehicle paying on the pad would hide it in the middle.
    price.SetAnchoredPosition({0.0f, -(kPadCanvas * 0.5f + kPriceFontSize * 0.8f)});

    auto* trigger = go->AddComponent<UnlockableTrigger>();
    trigger->levelId = levelId;
    trigger->fillerImage = pad.fill;
    trigger->moneyText = ui_kit::Label(&price, "", kPriceFontSize, kPadColor);
    trigger->moneyText->text = "$" + GameEconomy::GetMoneyText(UnlockableAreaUtilities::GetUnlockPrice(levelId));
    return trigger;
}

VirtualCamera* BuildAreaCamera(Transform& root, Vec3 padAt, Vec3 areaCentre) {
    GameObject* rig = GameObject::Create("Area camera", &root);
    rig->transform().SetLocalPosition(padAt + kCameraOffset);
    rig->transform().LookAt(root.TransformPoint(padAt + (areaCentre - padAt) * kCameraAim));
    auto* camera = rig->AddComponent<VirtualCamera>();
    camera->fieldOfView = 55.0f;
    // Below the player's camera until the first payment: on a tie the camera enabled last would win.
    camera->priority = CameraPriortyController::kStandby - 1;
    return camera;
}

// Striped barriers along the area's front edge, and a wall across the whole area that keeps the player out
// until it unlocks.
GameObject* BuildBarriers(Transform& root, Vec3 centre, Vec2 size) {
    GameObject* locked = GameObject::Create("Locked", &root);
    locked->transform().SetLocalPosition(centre);
    locked->AddComponent<BoxCollider>()->SetSize({size.x, kBarrierHeight, size.y});

    auto stripes = Material::Create("Barrier", ui_kit::kGold);
    stripes->pattern = MaterialPattern::Stripes;
    stripes->patternColor = ui_kit::kInk;
    stripes->textureScale = {1.0f, 3.0f};
    const int count = static_cast<int>(size.x / (kBarrierLength + 0.3f));
    const float front = -size.y * 0.5f;
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * (kBarrierLength + 0.3f);
        Box("Barrier", &locked->transform(), {x, kBarrierHeight * 0.5f, front},
            {kBarrierLength, kBarrierHeight, kBarrierDepth}, stripes);
    }
    return locked;
}

// A grey block over the area. Its local z stands upright, so flattening z lays it into the floor.
GameObject* BuildCover(Transform& root, Vec3 centre, Vec2 size, MeshRenderer*& renderer) {
    GameObject* cover = GameObject::Create("Grey cover", &root);
    cover->transform().SetLocalPosition(centre + Vec3::up() * kCoverLift);
    cover->transform().SetLocalRotation(Quat::Euler(-90.0f, 0.0f, 0.0f));
    cover->transform().SetLocalScale({size.x, size.y, kCoverHeight});
    auto grey = Material::Create("Locked area", Color(0.42f, 0.44f, 0.48f, 0.82f));
    grey->transparent = true;
    GameObject* block = Box("Block", &cover->transform(), {0.0f, 0.0f, 0.5f}, Vec3::one(), grey);
    renderer = block->GetComponent<MeshRenderer>();
    return cover;
}
}  // namespace

UnlockableAreaAndTrigger* BuildUnlockZone(UnlockableAreaManager& manager, Transform& areaRoot,
                                          const UnlockZonePlacement& placement, int levelId, const std::string& id) {
    GameObject* go = GameObject::Create("Unlock zone " + id, &areaRoot);
    UnlockableTrigger* trigger = BuildPad(go->transform(), placement.padAt, levelId, placement.areaName);
    if (placement.withCamera) trigger->targetCamera = BuildAreaCamera(go->transform(), placement.padAt, placement.areaCentre);

    auto* scenery = go->AddComponent<UnlockableObject>();
    scenery->unlockableTrigger = trigger;
    scenery->lockedObject = BuildBarriers(go->transform(), placement.areaCentre, placement.areaSize);
    scenery->grayScale = BuildCover(go->transform(), placement.areaCentre, placement.areaSize, scenery->grayScaleRenderer);

    auto* pair = go->AddComponent<UnlockableAreaAndTrigger>();
    pair->unlockableArea = scenery;
    pair->unlockableTrigger = trigger;
    manager.unlockableAreas.push_back({pair, id});
    return pair;
}

}  // namespace gy
