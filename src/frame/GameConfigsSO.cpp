/*
 * Loads the product's identity from its JSON asset and makes icon-free copies of it.
 */
#include "frame/GameConfigsSO.h"

#include "frame/Resources.h"

namespace gy {

GameConfigsSO* GameConfigsSO::GetGameConfigsSO() { return Resources::Load<GameConfigsSO>(CONFIGSFILEPATH); }

GameConfigsSO GameConfigsSO::WithoutIcon(const GameConfigsSO& other) {
    // A full copy first, so the loaded asset keeps its icon.
    GameConfigsSO copy = other;
    copy.icon.clear();
    return copy;
}

void from_json(const nlohmann::json& json, GameConfigsSO& configs) {
    // Fallbacks come from the struct's own initialisers, which keeps them in one place.
    const GameConfigsSO defaults;
    configs.companyName = json.value("companyName", defaults.companyName);
    configs.teamID = json.value("teamID", defaults.teamID);
    // These four are required: at() throws when a key is missing, whereas value() above falls
    // back.
    json.at("productName").get_to(configs.productName);
    json.at("bundleID").get_to(configs.bundleID);
    json.at("version").get_to(configs.version);
    json.at("buildNo").get_to(configs.buildNo);
    configs.icon = json.value("icon", std::string{});
}

}  // namespace gy
