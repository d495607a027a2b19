#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/render/Material.h"
#include "store/ContentStatus.h"
#include "store/UnlockableClusterType.h"

namespace gy {

class GameObject;

// A look of the player's vehicle: the body's paint (with a pattern over it) and the trim of bumper and
// seat. Each is one item of the skin store, keyed by the item's saved id ("1_3").
struct VehicleSkin {
    const char* id;
    Color paint;
    Color trim;
    MaterialPattern pattern = MaterialPattern::None;
    Color patternColor = Color::white();
    ContentStatus status = ContentStatus::Locked;  // as the design gives it
};

struct StoreTab {
    const char* title;
    UnlockableClusterType type;
    std::array<VehicleSkin, 9> skins;
};

// The store's tabs in order: paints for money, racing stripes for a video, and specials won elsewhere.
const std::array<StoreTab, 3>& StoreTabs();
// The skin saved as worn, else the store's first selected one.
const VehicleSkin& WornVehicleSkin();
// Nullptr for an id that is no skin.
const VehicleSkin* FindVehicleSkin(std::string_view id);

// The saved key of the skin the player drives; it follows the last item selected in the store.
inline constexpr const char* kWornSkinKey = "VehicleSkin";
// The materials a vehicle's renderers are painted through: body, and bumper with seat.
inline constexpr const char* kPaintMaterial = "Player paint";
inline constexpr const char* kTrimMaterial = "Player trim";

// Paints the renderers under `vehicle` whose materials carry the paint and trim names in `skin`.
void ApplyVehicleSkin(GameObject& vehicle, const VehicleSkin& skin);
// What the factory and the runner call on the player's vehicle: the worn skin, applied.
void WearSelectedVehicleSkin(GameObject& vehicle);

}  // namespace gy
