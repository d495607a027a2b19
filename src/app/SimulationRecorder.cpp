/*
 * Watches a running game by polling and turns changes into milestones and minute rows. Started
 * sets the baseline; AfterFrame then checks for a run every frame, for upgrades, hires and unlocks
 * about once a game second, and samples a row at each minute passed. The last seen stages and open
 * areas are kept between looks, and a milestone is a rise against them.
 */
#include "app/SimulationRecorder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "carrying/Player.h"
#include "content/FactoryArea.h"
#include "frame/GameEconomy.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/storage/PlayerPrefs.h"
#include "progression/SavedStages.h"

namespace gy {

namespace {

// Indexed by the numeric value of CargoType, so the order here must follow the enum.
constexpr std::array<const char*, kCargoTypeCount> kColourNames{"BLUE", "GREEN", "ORANGE", "YELLOW", "RED"};

const char* ColourName(CargoType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kColourNames.size() ? kColourNames[index] : "?";
}

// Hiring is bought like an upgrade, but a designer counts it apart.
bool IsHire(const std::string& key) { return key.starts_with("npcslave_count") || key.starts_with("salenpcslave_count"); }

std::map<std::string, int> StagesNow() {
    std::map<std::string, int> stages;
    for (const SavedStage& saved : SavedStages()) stages[saved.key] = saved.stage;
    return stages;
}

}  // namespace

void SimulationRecorder::Started(const PlayTally::Figures& tally) {
    // Keeps a pointer, not a copy: each sample reads the current figures, so the tally must
    // outlive the sampling.
    tally_ = &tally;
    // Whatever the save already held is where this run starts, not something it achieved.
    stages_ = StagesNow();
}

void SimulationRecorder::AfterFrame() {
    const double now = Time::time();
    LookForRun(now);
    if (now >= nextSecond_) {
        // Moves to the next whole second, so 12.4 gives 13, and a frame that skips several seconds
        // causes one look, not several.
        nextSecond_ = static_cast<int>(std::floor(now)) + 1;
        // Must come before the minute rows below, which copy the stages_ and areasOpenCount_
        // refreshed here. Those rows catch up one by one if a frame passes several minutes.
        LookForMilestones(now);
        progress_.Update(now);
    }
    while (now >= nextMinute_ * 60.0) SampleMinute(nextMinute_++);
}

void SimulationRecorder::Add(double now, std::string kind, std::string name, std::optional<int> stage) {
    record_.milestones.push_back({now, std::move(kind), std::move(name), stage});
}

void SimulationRecorder::LookForRun(double now) {
    const Player* player = Player::Instance();
    const bool inRun = player && player->CurrentState() == PlayerState::Runner;
    // Only the change into the Runner state counts, so a run lasting many frames is added once.
    if (inRun && !inRun_) Add(now, "run", std::to_string(++runs_), std::nullopt);
    inRun_ = inRun;
}

void SimulationRecorder::LookForMilestones(double now) {
    // Listing every saved key each game second would cost the simulation a few percent; the stage keys
    // change only when an upgrade is first bought, and their values are in memory.
    if (stageKeysVersion_ != SettingsStore::KeySetVersion()) {
        stageKeysVersion_ = SettingsStore::KeySetVersion();
        stageKeys_.clear();
        for (const auto& [key, stage] : StagesNow()) stageKeys_.push_back(key);
    }
    for (const std::string& key : stageKeys_) {
        const int stage = PlayerPrefs::GetInt(key);
        // A key not seen before starts at 0, so its first stage counts as a rise.
        int& known = stages_[key];
        if (stage > known) Add(now, IsHire(key) ? "hire" : "upgrade", key, stage);
        // Stored even when lower, so a stage that drops and rises again is a new milestone. Two
        // stages gained between looks give one milestone, with the later stage.
        known = stage;
    }
    LookForUnlocks(now);
}

const std::vector<Ref<FactoryArea>>& SimulationRecorder::Areas() {
    const bool gone = areas_.empty() || std::any_of(areas_.begin(), areas_.end(), [](const auto& area) { return !area; });
    if (!gone || !Engine::HasCurrent()) return areas_;
    std::vector<FactoryArea*> found;
    Engine::Current().FindObjectsOfType(found, true);
    areas_.assign(found.begin(), found.end());
    return areas_;
}

void SimulationRecorder::LookForUnlocks(double now) {
    const std::vector<Ref<FactoryArea>>& areas = Areas();
    if (areas.empty()) return;  // between scenes: keep the last count
    areasOpenCount_ = 0;
    for (const Ref<FactoryArea>& area : areas) {
        const bool open = area->IsOpen();
        areasOpenCount_ += open ? 1 : 0;
        // Such an area counts as open or closed but never gives a milestone.
        if (!area->behindUnlockZone) continue;
        // An area open when first seen was opened before this run.
        const auto [known, firstSeen] = areasOpen_.try_emplace(area->unlockId, open);
        // Here firstSeen is true when the entry was just inserted. Entries go by unlock id, not by
        // object, so what is known of an area outlives a new lookup of the scene.
        if (!firstSeen && open && !known->second) Add(now, "unlock", ColourName(area->cargoType), std::nullopt);
        known->second = open;
    }
}

void SimulationRecorder::SampleMinute(int minute) {
    SimulationRecord::Minute row;
    row.minute = minute;
    row.money = GameEconomy::PlayerMoney();
    // Without a tally the row keeps its zero figures.
    if (tally_) {
        row.earned = tally_->moneyEarned;
        row.spent = tally_->moneySpent;
        row.carsSold = tally_->carsSold;
        row.boxesDelivered = tally_->boxesDelivered;
    }
    row.areasOpen = areasOpenCount_;
    row.stages = stages_;
    record_.timeline.push_back(std::move(row));
}

}  // namespace gy
