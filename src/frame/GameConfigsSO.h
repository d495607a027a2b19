#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace gy {

// The "GameConfigs" asset: the product's identity, shown by the splash screen.
struct GameConfigsSO {
    static constexpr std::string_view CONFIGSFILEPATH = "GameConfigs";

    std::string companyName = "Gearyard Works";
    std::string teamID = "GEARYARD";
    std::string productName;
    std::string bundleID;
    std::string version;
    int buildNo = 0;
    // The name of the icon picture.
    std::string icon;

    // nullptr when the asset is missing or malformed (its error line says which).
    static GameConfigsSO* GetGameConfigsSO();
    // The identity of `other` without its icon.
    static GameConfigsSO WithoutIcon(const GameConfigsSO& other);
};

void from_json(const nlohmann::json& json, GameConfigsSO& configs);

}  // namespace gy
