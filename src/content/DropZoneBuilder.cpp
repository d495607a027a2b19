/*
 * Assembles a drop zone from a trigger box, a floor pad, colour icons and a grid of base spots,
 * and stores the pieces in the DropZone component. The `takesCars` flag decides whether the zone
 * counts as produced, whether it adds its own container, and what its label says. SetType comes
 * last, once the outline and the icons are in the zone's fields.
 */
#include "content/DropZoneBuilder.h"

#include <string>

#include "carrying/CargoMark.h"
#include "content/CargoMarkBuilder.h"
#include "content/FloorPadBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "production/DropZone.h"

namespace gy {

namespace {
constexpr float kTriggerSide = 4.0f;
constexpr float kPadSide = 380.0f;  // canvas units
constexpr int kSpotsPerRow = 3;
constexpr float kSpotSpacing = 1.0f;
constexpr float kIconSide = 70.0f;
constexpr float kLayerHeight = 0.9f;  // a box of the item template stands 0.84 high

void AddBaseSpots(DropZone& zone) {
    // Centres the grid on the zone: three spots 1 apart start at -1 and fall at -1, 0 and 1 on
    // both axes.
    const float first = -kSpotSpacing * static_cast<float>(kSpotsPerRow - 1) * 0.5f;
    for (int row = 0; row < kSpotsPerRow; ++row) {
        for (int column = 0; column < kSpotsPerRow; ++column) {
            GameObject* spot = GameObject::Create("Spot", &zone.transform());
            spot->transform().SetLocalPosition(
                {first + kSpotSpacing * static_cast<float>(column), 0.0f, first + kSpotSpacing * static_cast<float>(row)});
            // Added row by row from the -z side, so index 0 is the corner at (-1, -1) and index 4
            // the middle of the zone.
            zone.basePlaces.push_back(&spot->transform());
        }
    }
}

// One rounded colour tile per cargo kind, with its mark, at the pad's near edge; SetType shows the zone's own.
void AddIcons(DropZone& zone, const FloorPad& pad) {
    // Every tile lies on this one spot. For a pad of 380 and an icon of 70 it is at -190 - 70 =
    // -260, half an icon clear of the pad's edge.
    const Vec2 at{0.0f, -kPadSide * 0.5f - kIconSide};
    for (int type = 0; type < kCargoTypeCount; ++type) {
        const auto colour = static_cast<CargoType>(type);
        Image* tile = pad.AddImage(std::string("Icon ") + GetColorName(colour), at, {kIconSide, kIconSide}, GetColor(colour));
        tile->shape = Image::Shape::RoundedRectangle;
        tile->cornerRadius = kIconSide * 0.2f;
        // Up out of the lying canvas, into the world's up.
        AddCargoMark(tile->transform(), colour, Vec3::zero(), kIconSide * 0.8f, Quat::Euler(-90.0f, 0.0f, 0.0f));
        // Pushed in CargoType order, so an icon's index equals the value of its type.
        zone.icons.push_back(&tile->gameObject());
    }
}
}  // namespace

DropZone* BuildDropZone(Transform* parent, Vec3 position, CargoType type, bool takesCars) {
    GameObject* go = GameObject::Create(std::string("DropZone ") + GetColorName(type), parent);
    // Set in world space after parenting, so the parent's own offset is not added on top.
    go->transform().SetPosition(position);
    auto* trigger = go->AddComponent<BoxCollider>();
    trigger->SetSize({kTriggerSide, 1.0f, kTriggerSide});
    trigger->SetTrigger(true);

    auto* zone = go->AddComponent<DropZone>();
    zone->IsProduced = takesCars;
    zone->yOffset = kLayerHeight;
    zone->addOwnContainer = !takesCars;
    const FloorPad pad = FloorPad::Build("Pad", go->transform(), {kPadSide, kPadSide}, Color::white());
    zone->outline = pad.outline;
    zone->fillImage = pad.fill;
    pad.AddLabel(takesCars ? "SELL CARS" : "DROP BOXES", FloorPad::Edge::Far);
    AddIcons(*zone, pad);
    AddBaseSpots(*zone);
    zone->SetType(type);
    return zone;
}

}  // namespace gy
