/*
 * Builds a stock platform with two square grids of box places and a stand-and-wait pad in front of
 * each, then gives all four to one RunnerContainer. The pieces share the offsets below, so the
 * left grid and left pad line up on the same x, as do the right ones. Grids and pads are siblings
 * of the platform, not its children, because its scale would stretch them.
 */
#include "content/RunnerContainerBuilder.h"

#include <memory>
#include <string>

#include "carrying/PlayerInsideTrigger.h"
#include "content/FloorPadBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "production/RectangleDropZone.h"
#include "runner/RunnerContainer.h"

namespace gy {

namespace {
constexpr int kSpotsPerRow = 4;
constexpr float kSpotSpacing = 1.0f;
constexpr float kSideOffset = 3.0f;   // each grid's centre from the container's, along x
// The pads stand this far in front of the grids (+z, the side facing the factory), clear of the platform.
constexpr float kPadDistance = 4.0f;
constexpr float kPlatformHeight = 0.1f;
constexpr float kTriggerSide = 3.0f;
constexpr float kLayerHeight = 0.9f;  // a box of the item template stands 0.84 high

void BuildPlatform(Transform& owner) {
    GameObject* platform = GameObject::Create("Platform", &owner);
    platform->transform().SetLocalPosition({0.0f, kPlatformHeight * 0.5f, 0.0f});
    // The width is 2 * 3 + 4 * 1 = 10 and the depth 4 + 0.6 = 4.6. The outermost spots lie at x =
    // 4.5 and z = 1.5, so the deck runs 0.5 and 0.8 past their centres.
    platform->transform().SetLocalScale({2.0f * kSideOffset + kSpotsPerRow * kSpotSpacing, kPlatformHeight,
                                         kSpotsPerRow * kSpotSpacing + 0.6f});
    auto deck = Material::Create("Runner container deck", Color::Hex(0x5B6573));
    deck->pattern = MaterialPattern::Stripes;
    deck->patternColor = Color::Hex(0x525B68);
    deck->textureScale = {1.0f, 10.0f};
    platform->AddComponent<MeshRenderer>(MeshFactory::Cube(), deck);
    // Solid, so the vehicle stops at its edge (and slides along it) instead of driving over the stock.
    platform->AddComponent<BoxCollider>();
}

RectangleDropZone* BuildGrid(const std::string& name, Transform& owner, float x) {
    GameObject* go = GameObject::Create(name, &owner);
    go->transform().SetLocalPosition({x, kPlatformHeight, 0.0f});
    auto* grid = go->AddComponent<RectangleDropZone>();
    grid->yOffset = kLayerHeight;
    // Centres the grid on its own origin: four spots 1.0 apart start at -1.5 and end at 1.5.
    // Places are listed along x first, then z, so index 5 is row 1, column 1, at (-0.5, -0.5).
    const float first = -kSpotSpacing * static_cast<float>(kSpotsPerRow - 1) * 0.5f;
    for (int row = 0; row < kSpotsPerRow; ++row) {
        for (int column = 0; column < kSpotsPerRow; ++column) {
            GameObject* spot = GameObject::Create("Spot", &go->transform());
            spot->transform().SetLocalPosition(
                {first + kSpotSpacing * static_cast<float>(column), 0.0f, first + kSpotSpacing * static_cast<float>(row)});
            grid->basePlaces.push_back(&spot->transform());
        }
    }
    return grid;
}

PlayerInsideTrigger* BuildPad(const std::string& name, Transform& owner, float x) {
    GameObject* go = GameObject::Create(name, &owner);
    // The pad covers z from 2.5 to 5.5 while the platform ends at 2.3, so the vehicle can stand on
    // the pad without touching the solid deck. A larger kTriggerSide needs a larger kPadDistance.
    go->transform().SetLocalPosition({x, 0.0f, kPadDistance});
    auto* area = go->AddComponent<BoxCollider>();
    area->SetSize({kTriggerSide, 1.0f, kTriggerSide});
    area->SetTrigger(true);
    const FloorPad pad = FloorPad::Build("Pad", go->transform(), {kTriggerSide * 100.0f, kTriggerSide * 100.0f},
                                         Color::Hex(0xF2C14E));
    pad.AddLabel("TAKE BOXES", FloorPad::Edge::Far);  // the near edge is against the platform
    auto* trigger = go->AddComponent<PlayerInsideTrigger>();
    trigger->fillerImage = pad.fill;
    return trigger;
}
}  // namespace

// `position` is set as a world position even under a parent, while the pieces are placed locally
// under the new object. The component is added before its four references are set, so it cannot
// count on them at the moment it is added.
RunnerContainer* BuildRunnerContainer(Transform* parent, Vec3 position) {
    GameObject* go = GameObject::Create("RunnerContainer", parent);
    go->transform().SetPosition(position);
    BuildPlatform(go->transform());
    auto* container = go->AddComponent<RunnerContainer>();
    container->leftDropZone = BuildGrid("Left grid", go->transform(), -kSideOffset);
    container->rightDropZone = BuildGrid("Right grid", go->transform(), kSideOffset);
    container->leftPlayerTrigger = BuildPad("Left pad", go->transform(), -kSideOffset);
    container->rightPlayerTrigger = BuildPad("Right pad", go->transform(), kSideOffset);
    return container;
}

}  // namespace gy
