#include "platform/services/RemoteConfigFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Log.h"

namespace gy {

namespace {
void ReportMalformed(const std::filesystem::path& file, std::string_view problem) {
    Log::Error(
        "Remote configuration {} is malformed ({}); it is ignored. Write one JSON object of "
        "key → string or number.",
        file.string(), problem);
}
}  // namespace

std::optional<RemoteConfigSystem::Values> RemoteConfigFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Debug("No remote configuration at {}", file.string());
        return std::nullopt;
    }
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        ReportMalformed(file, "not valid JSON");
        return std::nullopt;
    }
    if (!root.is_object()) {
        ReportMalformed(file, "the top level is not an object");
        return std::nullopt;
    }
    RemoteConfigSystem::Values values;
    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (value.is_number()) {
            values.emplace(key, value.dump());
        } else {
            ReportMalformed(file, fmt::format("\"{}\" is neither a string nor a number", key));
            return std::nullopt;
        }
    }
    return values;
}

}  // namespace gy
