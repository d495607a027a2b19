#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/SimulationRecord.h"

namespace gy {

// Writes timeline.csv (one row per game minute, a column per saved upgrade stage), milestones.csv and
// summary.json into `dir`, which must exist. Returns an error naming the file, or nothing.
std::optional<std::string> WriteSimulationFiles(const std::filesystem::path& dir, const SimulationRecord& record,
                                                const nlohmann::json& summary);

// A JSON file read whole: an error naming the file when it cannot be read or parsed.
std::optional<std::string> ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out);

}  // namespace gy
