/*
 * Holds the table of vehicle skins and turns a saved id into colours on a vehicle's materials.
 * WearSelectedVehicleSkin asks WornVehicleSkin for the saved choice, which FindVehicleSkin looks
 * up in the table, and ApplyVehicleSkin then recolours the matching materials in place. The saved
 * id is what links a choice to the paint, so it has to be written before a repaint.
 */
#include "content/StoreSkins.h"

#include <vector>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/PlayerPrefs.h"

namespace gy {

namespace {
constexpr ContentStatus L = ContentStatus::Locked;
constexpr ContentStatus U = ContentStatus::Unlocked;
constexpr ContentStatus S = ContentStatus::Selected;
constexpr ContentStatus N = ContentStatus::NotAvailable;
constexpr MaterialPattern kPlain = MaterialPattern::None;
constexpr MaterialPattern kStripes = MaterialPattern::Stripes;
constexpr MaterialPattern kChecker = MaterialPattern::Checker;
constexpr Color kDarkTrim = Color::Hex(0x2B3440);
constexpr Color kChrome = Color::Hex(0xC9D1DB);

// Sets the pattern fields for plain paint too, so that a material striped earlier loses its
// stripes and its texture scale returns to one.
void Paint(Material& material, Color color, MaterialPattern pattern, Color patternColor) {
    material.color = color;
    material.pattern = pattern;
    material.patternColor = patternColor;
    // Three bands or a 3 × 3 board across each face of the body.
    material.textureScale = pattern == kPlain ? Vec2::one() : Vec2{3.0f, 3.0f};
}
}  // namespace

// Built on the first call and constant afterwards, so pointers and references to its skins stay
// valid between calls. An entry that stops after the trim takes the defaults of VehicleSkin: "1_3"
// has no pattern and is Locked. The ids are what gets saved, so a renamed one no longer matches an
// earlier choice.
const std::array<StoreTab, 3>& StoreTabs() {
    static const std::array<StoreTab, 3> tabs = {{
        {"PAINT",
         UnlockableClusterType::OnlyWithCurrency,
         {{{"1_1", Color::Hex(0xF4F1EA), kDarkTrim, kPlain, Color::white(), S},
           {"1_2", Color::Hex(0xE5484D), kDarkTrim, kPlain, Color::white(), U},
           {"1_3", Color::Hex(0x3D7BFF), kDarkTrim},
           {"1_4", Color::Hex(0x3CC46E), kDarkTrim},
           {"1_5", Color::Hex(0xFFC83D), kDarkTrim},
           {"1_6", Color::Hex(0x8E5CF7), kChrome},
           {"1_7", Color::Hex(0xFF8A3D), kDarkTrim},
           {"1_8", Color::Hex(0x23262E), kChrome},
           {"1_9", Color::Hex(0x3FC7D6), kDarkTrim}}}},
        {"STRIPES",
         UnlockableClusterType::OnlyWithRewarded,
         {{{"2_1", Color::Hex(0xF4F1EA), kDarkTrim, kStripes, Color::Hex(0xE5484D), S},
           {"2_2", Color::Hex(0x3D7BFF), kChrome, kStripes, Color::white()},
           {"2_3", Color::Hex(0x23262E), kDarkTrim, kStripes, Color::Hex(0xFFC83D)},
           {"2_4", Color::Hex(0x3CC46E), kDarkTrim, kStripes, Color::Hex(0xF4F1EA)},
           {"2_5", Color::Hex(0xE5484D), kChrome, kStripes, Color::Hex(0x23262E)},
           {"2_6", Color::Hex(0xFFC83D), kDarkTrim, kStripes, Color::Hex(0x3D7BFF)},
           {"2_7", Color::Hex(0x8E5CF7), kChrome, kStripes, Color::Hex(0x3FC7D6)},
           {"2_8", Color::Hex(0xFF8A3D), kDarkTrim, kStripes, Color::white()},
           {"2_9", Color::Hex(0x3FC7D6), kDarkTrim, kStripes, Color::Hex(0x23262E)}}}},
        {"SPECIAL",
         UnlockableClusterType::None,
         {{{"3_1", Color::Hex(0xF4F1EA), kDarkTrim, kChecker, Color::Hex(0x23262E), S},
           {"3_2", Color::Hex(0xFFC83D), kDarkTrim, kChecker, Color::Hex(0x23262E), U},
           {"3_3", Color::Hex(0xE5484D), kChrome, kChecker, Color::white(), U},
           {"3_4", Color::Hex(0x3D7BFF), kChrome, kChecker, Color::Hex(0x3FC7D6)},
           {"3_5", Color::Hex(0x3CC46E), kDarkTrim, kChecker, Color::Hex(0xFFC83D)},
           {"3_6", Color::Hex(0x8E5CF7), kChrome, kChecker, Color::Hex(0xF4F1EA)},
           {"3_7", Color::Hex(0xC9A227), Color::Hex(0x8A6A12), kPlain, Color::white(), N},
           {"3_8", Color::Hex(0xB8C2CC), Color::Hex(0x5E6873), kPlain, Color::white(), N},
           {"3_9", Color::Hex(0xFF5FA2), kChrome, kChecker, Color::white(), N}}}},
    }};
    return tabs;
}

const VehicleSkin* FindVehicleSkin(std::string_view id) {
    for (const StoreTab& tab : StoreTabs()) {
        for (const VehicleSkin& skin : tab.skins) {
            // The view makes this a comparison of characters, not of addresses, so an id read from
            // storage matches.
            if (id == skin.id) return &skin;
        }
    }
    return nullptr;
}

const VehicleSkin& WornVehicleSkin() {
    const std::string saved = PlayerPrefs::GetString(kWornSkinKey, "");
    if (const VehicleSkin* skin = FindVehicleSkin(saved)) return *skin;
    // Reached when the saved id is not in the table. The order of the table decides the fallback,
    // "1_1", without a look at any status, so moving the first entry changes the default skin.
    return StoreTabs().front().skins.front();
}

void ApplyVehicleSkin(GameObject& vehicle, const VehicleSkin& skin) {
    std::vector<MeshRenderer*> renderers;
    vehicle.GetComponentsInChildren(renderers, true);
    for (MeshRenderer* renderer : renderers) {
        // The materials are changed through shared pointers, not copied: whatever else holds the
        // same one changes colour with the vehicle.
        for (const std::shared_ptr<Material>& material : renderer->materials) {
            if (!material) continue;
            if (material->name == kPaintMaterial) Paint(*material, skin.paint, skin.pattern, skin.patternColor);
            // Trim stays plain under a patterned body: "2_2" puts white stripes on the paint and
            // leaves the chrome unpatterned.
            if (material->name == kTrimMaterial) Paint(*material, skin.trim, kPlain, Color::white());
        }
    }
}

void WearSelectedVehicleSkin(GameObject& vehicle) { ApplyVehicleSkin(vehicle, WornVehicleSkin()); }

}  // namespace gy
