#pragma once

#include <any>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Engine.h"
#include "platform/scene/EngineSystem.h"

namespace gy {

// Configuration assets loaded by name from the assets folder ("GameSettings" → assets/GameSettings.json).
// A loaded asset stays in memory for the engine's life and every load of that name returns the same object,
// so changes made in memory are seen by every later reader and never reach the file.
// The folder is $GEARYARD_ASSETS if set, else ../../assets beside the executable, else the source tree's.
class Resources : public EngineSystem {
public:
    // The asset, or nullptr with an error line naming the file when it is missing or does not parse as a T.
    template <typename T>
    static T* Load(std::string_view name) {
        Resources& self = Engine::Current().System<Resources>();
        auto it = self.loaded_.find(name);
        if (it != self.loaded_.end()) return std::any_cast<T>(&it->second);
        std::optional<nlohmann::json> json = ReadJson(name);
        if (!json) return nullptr;
        try {
            auto [inserted, added] = self.loaded_.emplace(std::string(name), json->get<T>());
            return std::any_cast<T>(&inserted->second);
        } catch (const nlohmann::json::exception& e) {
            ReportMalformed(name, e.what());
            return nullptr;
        }
    }

    static std::filesystem::path AssetsFolder();
    static std::filesystem::path PathOf(std::string_view name);

private:
    static std::optional<nlohmann::json> ReadJson(std::string_view name);
    static void ReportMalformed(std::string_view name, std::string_view reason);

    std::map<std::string, std::any, std::less<>> loaded_;
};

}  // namespace gy
