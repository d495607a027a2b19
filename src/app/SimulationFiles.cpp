/*
 * Renders a record as two CSV texts and writes them, then the summary as indented JSON, stopping
 * at the first file that fails, so earlier files may already be on disk. Errors come back as text,
 * and an empty optional means success.
 */
#include "app/SimulationFiles.h"

#include <fmt/format.h>

#include <fstream>
#include <set>

namespace gy {

namespace {

std::string TimelineCsv(const SimulationRecord& record) {
    // Rows can hold different stage keys, as a key may first appear mid-run. Collecting them all
    // first gives every row the same columns, in sorted order.
    std::set<std::string> stageKeys;
    for (const SimulationRecord::Minute& row : record.timeline) {
        for (const auto& [key, stage] : row.stages) stageKeys.insert(key);
    }
    std::string csv = "minute,money,earned,spent,carsSold,boxesDelivered,areasOpen";
    for (const std::string& key : stageKeys) csv += "," + key;
    csv += "\n";
    for (const SimulationRecord::Minute& row : record.timeline) {
        csv += fmt::format("{},{},{},{},{},{},{}", row.minute, row.money, row.earned, row.spent, row.carsSold,
                           row.boxesDelivered, row.areasOpen);
        for (const std::string& key : stageKeys) {
            const auto found = row.stages.find(key);
            // A row without the key writes 0 to keep its columns aligned.
            csv += fmt::format(",{}", found != row.stages.end() ? found->second : 0);
        }
        csv += "\n";
    }
    return csv;
}

std::string MilestonesCsv(const SimulationRecord& record) {
    std::string csv = "seconds,kind,name,stage\n";
    for (const SimulationRecord::Milestone& m : record.milestones) {
        csv += fmt::format("{:.2f},{},{},{}\n", m.seconds, m.kind, m.name, m.stage ? std::to_string(*m.stage) : "");
    }
    return csv;
}

std::optional<std::string> Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a late write failure shows in the stream state only after
    // this.
    out.close();
    if (!out) return "cannot write " + file.string();
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteSimulationFiles(const std::filesystem::path& dir, const SimulationRecord& record,
                                                const nlohmann::json& summary) {
    if (auto error = Write(dir / "timeline.csv", TimelineCsv(record))) return error;
    if (auto error = Write(dir / "milestones.csv", MilestonesCsv(record))) return error;
    return Write(dir / "summary.json", summary.dump(2) + "\n");
}

std::optional<std::string> ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read " + file.string();
    // The false turns parse exceptions off; bad input yields a discarded value instead.
    out = nlohmann::json::parse(in, nullptr, false);
    if (out.is_discarded()) return file.string() + " is not valid JSON";
    return std::nullopt;
}

}  // namespace gy
