#pragma once

#include <nlohmann/json.hpp>

#include "app/PlayTally.h"
#include "platform/storage/SettingsStore.h"

namespace gy {

// The one JSON object `--report` prints at exit: every saved key with its value under "prefs", plus
// whatever the run adds (time played, bot figures) at the top level.
nlohmann::json BuildReport(SettingsStore& store, const nlohmann::json& extras);

// What the level scenes achieved, as the tally counted it, into `figures`.
void AddTallyFigures(nlohmann::json& figures, const PlayTally::Figures& tally);

// The factory areas behind unlock pads in the open scene, in the order they open: each with its registry
// `id`, the `level` of its price, whether it is `unlocked`, the `paidPercent` saved for it and the money
// still to pay (`remaining`, as its pad shows it). Empty when the scene has none.
nlohmann::json AreasReport();

// The worker factories of the open scene by registry id: each with its workers' `count`, its `speedStage`,
// the `trips` its workers completed and the longest any of them went without one
// (`longestTripGapSeconds`, game seconds, up to now for the time since the last). Empty when the scene has
// none.
nlohmann::json WorkersReport(const PlayTally::Figures& tally);
// Every upgrade stage in the save, `{key: stage}`; an empty object before the first upgrade.
nlohmann::json UpgradesReport();

}  // namespace gy
