#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/RunObserver.h"
#include "app/SimulationProgress.h"
#include "app/SimulationRecord.h"
#include "platform/scene/Ref.h"

namespace gy {

class FactoryArea;

// Fills a SimulationRecord from a running game: samples the economy every game minute and looks for new
// milestones every game second (runs every frame, as a run can be short). It only reads the game.
class SimulationRecorder : public RunObserver {
public:
    explicit SimulationRecorder(SimulationProgress& progress) : progress_(progress) {}

    void Started(const PlayTally::Figures& tally) override;
    void AfterFrame() override;
    void Finished(const nlohmann::json& report) override { report_ = report; }

    const SimulationRecord& record() const { return record_; }
    // The run's --report object, stateHash included; empty until the run is over.
    const nlohmann::json& report() const { return report_; }

private:
    void LookForMilestones(double now);
    void LookForUnlocks(double now);
    // The areas of the open scene, looked up again only when a scene change took them away: a search of
    // the whole scene every game second would cost the simulation a tenth of its speed.
    const std::vector<Ref<FactoryArea>>& Areas();
    void LookForRun(double now);
    void SampleMinute(int minute);
    void Add(double now, std::string kind, std::string name, std::optional<int> stage);

    SimulationProgress& progress_;
    const PlayTally::Figures* tally_ = nullptr;
    SimulationRecord record_;
    nlohmann::json report_;
    std::map<std::string, int> stages_;        // as last seen
    std::vector<std::string> stageKeys_;       // the saved stage keys, in key order, as of the version below
    std::uint64_t stageKeysVersion_ = 0;
    std::vector<Ref<FactoryArea>> areas_;
    std::map<std::string, bool> areasOpen_;    // by unlock id, from when the area was first seen
    int areasOpenCount_ = 1;                   // the first area is always open
    bool inRun_ = false;
    int runs_ = 0;
    int nextMinute_ = 0;
    int nextSecond_ = 0;
};

}  // namespace gy
