/*
 * Builds a milestone's label from its kind and name, adding the stage only when one is set.
 */
#include "app/SimulationRecord.h"

#include <fmt/format.h>

namespace gy {

std::string MilestoneLabel(const SimulationRecord::Milestone& milestone) {
    if (!milestone.stage) return fmt::format("{} {}", milestone.kind, milestone.name);
    return fmt::format("{} {} {}", milestone.kind, milestone.name, *milestone.stage);
}

}  // namespace gy
