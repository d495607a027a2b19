/*
 * Builds a parking area: a grid of park points, one upgrade pad for each capacity stage and an
 * outline lying on the floor. BuildParkingArea collects these parts in the ParkingArea and then
 * lists it with the manager, which it creates if needed. The grid, the pads and the outline are
 * all placed from kSpacing, so they move together when it changes.
 */
#include "content/ParkingBuilder.h"

#include <array>

#include "carrying/PlayerInsideTrigger.h"
#include "content/FloorPadBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "sales/ParkPoint.h"
#include "sales/ParkingArea.h"
#include "sales/ParkingAreaManager.h"

namespace gy {

namespace {
constexpr int kPoints = 30;
constexpr int kColumns = 3;
constexpr float kSpacing = 1.2f;
// The outline's canvas: one row of cars is about 33 units, so the stage offsets 230 … -9 uncover 3, 5, 7
// and 10 rows.
constexpr float kOutlineWorldPerUnit = 0.036f;
// At the scale above this is 12.96 × 4.68 world units; ten rows of points span 10.8 and three
// columns 2.4.
constexpr Vec2 kOutlineSize{360.0f, 130.0f};
constexpr Color kOutlineColor = Color::Hex(0xFFFFFF, 0.8f);
constexpr Color kPadColor = Color::Hex(0x4EA8F2);
// Rows in use at each stage, for placing the stage's upgrade pad behind them.
constexpr std::array<int, 4> kRowsByStage{3, 5, 7, 10};

RectTransform* BuildOutline(Transform& area) {
    GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Outline canvas", &area);
    auto& canvasRect = static_cast<RectTransform&>(canvasObject->transform());
    canvasRect.SetSizeDelta(kOutlineSize);
    canvasRect.SetPivot({1.0f, 0.5f});  // the front edge stays put as the rectangle grows back
    // The front edge lies 0.72 ahead of the first row, and z = 1.2 is the middle column. The lift
    // of 0.03 keeps the outline from flickering against the floor.
    canvasRect.SetLocalPosition({kSpacing * 0.6f, 0.03f, kSpacing});
    canvasRect.SetLocalRotation(Quat::Euler(90.0f, 0.0f, 0.0f));
    canvasRect.SetLocalScale(Vec3::one() * kOutlineWorldPerUnit);
    canvasObject->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;

    GameObject* outlineObject = GameObject::CreateWith<RectTransform>("Outline", &canvasRect);
    auto& outline = static_cast<RectTransform&>(outlineObject->transform());
    // Stretched with no extra size, so the rectangle starts out covering the whole canvas.
    outline.Stretch();
    outline.SetSizeDelta(Vec2::zero());
    auto* ring = outlineObject->AddComponent<Image>();
    ring->shape = Image::Shape::RoundedRectangle;
    ring->color = kOutlineColor;
    return &outline;
}

PlayerInsideTrigger* BuildUpgradePad(Transform& area, int stage) {
    GameObject* go = GameObject::Create("Parking upgrade " + std::to_string(stage), &area);
    // Level with the last row of its stage: stage 0 has 3 rows and gives -3.6 + 1.2 = -2.4, the x
    // of the third row; stage 3 gives -10.8. The z of -2.4 is two spacings outside the first
    // column.
    go->transform().SetLocalPosition({-kSpacing * static_cast<float>(kRowsByStage[static_cast<std::size_t>(stage)]) + kSpacing,
                                      0.0f, -2.4f});
    go->transform().SetLocalScale(Vec3::one() * ParkingArea::kTriggerScale);
    auto* collider = go->AddComponent<BoxCollider>();
    collider->SetTrigger(true);
    const FloorPad pad = FloorPad::Build("Pad", go->transform(), {100.0f, 100.0f}, kPadColor);
    pad.AddLabel("PARKING", FloorPad::Edge::Near);
    auto* trigger = go->AddComponent<PlayerInsideTrigger>();
    trigger->fillerImage = pad.fill;
    return trigger;
}

// The first parking area in a scene creates the manager and later ones share it.
ParkingAreaManager& Manager() {
    if (ParkingAreaManager* existing = ParkingAreaManager::Instance()) return *existing;
    return *GameObject::Create("ParkingAreaManager")->AddComponent<ParkingAreaManager>();
}
}  // namespace

ParkingArea* BuildParkingArea(Transform* parent, Vec3 position, const std::string& id, int levelID) {
    GameObject* go = GameObject::Create("ParkingArea " + id, parent);
    go->transform().SetPosition(position);
    auto* area = go->AddComponent<ParkingArea>();
    area->levelID = levelID;
    for (int i = 0; i < kPoints; ++i) {
        GameObject* point = GameObject::Create("ParkPoint " + std::to_string(i), &go->transform());
        // Points are numbered row by row: point 7 has row 7 / 3 = 2 and column 7 % 3 = 1, so it
        // lies at (-2.4, 0, 1.2). This order puts the front rows first in parkPoints, so the first
        // 9 points are the 3 rows of stage 0.
        point->transform().SetLocalPosition(
            {-kSpacing * static_cast<float>(i / kColumns), 0.0f, kSpacing * static_cast<float>(i % kColumns)});
        point->transform().SetLocalRotation(Quat::Euler(0.0f, -90.0f, 0.0f));
        area->parkPoints.push_back(point->AddComponent<ParkPoint>());
    }
    // A pad's index in expandTriggers is its stage, so the order must match kRowsByStage.
    for (int stage = 0; stage < static_cast<int>(kRowsByStage.size()); ++stage) {
        area->expandTriggers.push_back(BuildUpgradePad(go->transform(), stage));
    }
    area->dropableArea = BuildOutline(go->transform());
    // Listed last, when the points, pads and outline are all in place.
    Manager().parkingData.push_back({area, id});
    return area;
}

}  // namespace gy
