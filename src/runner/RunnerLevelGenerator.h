#pragma once

#include <string>
#include <vector>

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gy {

class CarDropZone;
class RunnerLevelIsland;

// Builds one runner level as a row of islands: the start island at slot 0, the finish island at the last
// slot, islands with upgrade, drop and adder/multiplier gates in random free slots, and default islands in
// every slot left over. Islands are named templates, made under modelHolder, so they move with the
// generator when the level is swapped to or from the play area.
class RunnerLevelGenerator : public Component {
public:
    std::string startIsland;
    std::string finishIsland;
    std::vector<std::string> defaultIslands;
    std::vector<std::string> upgradeGatedIslands;
    int minUpgradeGateAmount = 0;
    int maxUpgradeGateAmount = 0;
    std::vector<std::string> recycleGatedIslands;
    int minRecycleGateAmount = 0;
    int maxRecycleGateAmount = 0;
    std::vector<std::string> adderAndMultiplierGatedIslands;
    int minAdderAndMultiplierGateAmount = 0;
    int maxAdderAndMultiplierGateAmount = 0;
    int levelNumber = 0;
    int levelLenght = 2;
    Transform* startPivot = nullptr;
    float lenghtBetweenIslands = 20.0f;
    Transform* modelHolder = nullptr;

    int LevelNumber() const { return levelNumber; }
    void SetLevelNumber(int value) { levelNumber = value; }
    CarDropZone* CurrentCarDropZone() const { return _currentCarDropZone; }
    const std::vector<RunnerLevelIsland*>& GeneratedIslands() const { return _generatedIslands; }
    const std::vector<bool>& IsIslandIndexEmpty() const { return _isIslandIndexEmpty; }
    // World position of slot `index`, along startPivot's forward.
    Vec3 SlotPosition(int index) const;

    void GenerateLevel();
    void ClearLevel();

    // The level is built once, when the generator first runs (its fields are set by then).
    void Start() override;

private:
    RunnerLevelIsland* CreateIsland(const std::string& templateName, int slot);
    void SetGatedIsland(const std::vector<std::string>& templates, int count);
    void FillDefaultIslands();
    int DrawEmptySlot();
    static int DrawCount(int min, int max);

    CarDropZone* _currentCarDropZone = nullptr;
    std::string _lastGeneratedIsland;
    std::vector<bool> _isIslandIndexEmpty;
    std::vector<RunnerLevelIsland*> _generatedIslands;
    std::vector<int> freeSlots_;  // scratch for DrawEmptySlot
};

}  // namespace gy
