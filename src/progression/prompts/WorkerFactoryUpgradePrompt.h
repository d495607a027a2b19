#pragma once

#include <functional>
#include <string>

#include "platform/scene/Ref.h"
#include "progression/FactoryStage.h"
#include "progression/prompts/AreaUpgradePrompt.h"
#include "progression/IWorkerFactory.h"
#include "services/AnalyticsManager.h"

namespace gy {

// A worker factory's panel: the workers' speed and their count. The speed slot stays shut while the factory
// has no worker; both slots stay shut from a count purchase until the new worker has walked out, whatever
// the money does meanwhile. `Kind` names the factory's utilities, reward types and analytics words.
template <typename Kind>
class WorkerFactoryUpgradePrompt : public AreaUpgradePrompt {
public:
    WorkerFactoryUpgradePrompt() : AreaUpgradePrompt({&speed, &count}) {}

    UpgradeSlot speed{Kind::speedReward};
    UpgradeSlot count{Kind::countReward};
    // The scene's factory of an id, or nullptr; set by whoever builds the panels with the worker managers.
    std::function<IWorkerFactory*(const std::string& id)> findFactory;

    static int GetSpeedMoney(const std::string& id, int levelId) {
        return Kind::Utilities::GetSpeedValue(levelId)[Index(Kind::Utilities::GetNPCSlaveSpeedStage(id))];
    }
    static int GetCountMoney(const std::string& id, int levelId) {
        return Kind::Utilities::GetCountValue(levelId)[Index(Kind::Utilities::GetNPCSlaveCountStage(id))];
    }
    void SpeedMoneyOnClick() { MoneyOnClick(speed); }
    void CountMoneyOnClick() { MoneyOnClick(count); }
    void SpeedAdsOnClick() { AdsOnClick(speed); }
    void CountAdsOnClick() { AdsOnClick(count); }
    void TryUpgradeSpeed(bool useMoney) { TryUpgrade(speed, useMoney); }
    void TryUpgradeCount(bool useMoney) { TryUpgrade(count, useMoney); }
    bool IsSpawning() const { return isSpawning_; }

protected:
    int Stage(const UpgradeSlot& slot) const override {
        return static_cast<int>(&slot == &speed ? Kind::Utilities::GetNPCSlaveSpeedStage(targetId)
                                                : Kind::Utilities::GetNPCSlaveCountStage(targetId));
    }
    int MaxStage(const UpgradeSlot& slot) const override {
        return &slot == &speed ? Kind::Data::maxSpeedStage : Kind::Data::maxCountStage;
    }
    int Price(const UpgradeSlot& slot) const override {
        return &slot == &speed ? GetSpeedMoney(targetId, levelId) : GetCountMoney(targetId, levelId);
    }
    bool IsClosed(const UpgradeSlot& slot) const override {
        // Speed opens with the first worker, once it has walked out.
        const bool noWorkerYet =
            &slot == &speed && Kind::Utilities::GetNPCSlaveCountStage(targetId) == FactoryStage::Stage0;
        return noWorkerYet || isSpawning_;
    }
    bool HasTarget() const override { return Target() != nullptr; }
    void Apply(const UpgradeSlot& slot, int nextStage, bool byAds) override {
        IWorkerFactory* factory = Target();
        const auto stage = static_cast<FactoryStage>(nextStage);
        const bool isSpeed = &slot == &speed;
        AnalyticsManager::LogNPCUpgradeEvent(LevelText(), isSpeed ? Kind::speedWord : Kind::countWord,
                                             nextStage, byAds);
        if (isSpeed) {
            factory->SetSlaveSpeed(stage);
            Kind::Utilities::SetNPCSlaveSpeedStage(targetId, stage);
            return;
        }
        isSpawning_ = true;
        factory->SpawnWorker([self = Ref<WorkerFactoryUpgradePrompt>(this)] {
            if (!self) return;
            self->isSpawning_ = false;
            self->OnPlayerMoneyUpdate(0, false);
        });
        Kind::Utilities::SetNPCSlaveCountStage(targetId, stage);
    }
    void ClosePanel() override { Close(); }

private:
    static std::size_t Index(FactoryStage stage) { return static_cast<std::size_t>(stage); }
    IWorkerFactory* Target() const { return findFactory ? findFactory(targetId) : nullptr; }

    bool isSpawning_ = false;
};

}  // namespace gy
