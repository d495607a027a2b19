/*
 * Builds runner levels from small stand-alone templates and checks which islands the generator
 * picks, where it puts them and how it sets them up. The fixture registers the templates under
 * names, MakeGenerator hands those names to a generator and runs one frame so that the level gets
 * built, and the helpers read the result back from GeneratedIslands(). Layout sorts the islands by
 * position, because the generated list itself is not in slot order. The tests then cover the
 * slots, the link from gates to the finish drop zone, the level sign, car levels, odd island mixes
 * and rebuilding.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "runner/CarDropGate.h"
#include "runner/CarDropZone.h"
#include "runner/CollectableCar.h"
#include "runner/FinishRunnerLevelIsland.h"
#include "runner/MidRunnerLevelIsland.h"
#include "runner/RunnerLevelGenerator.h"
#include "runner/StartRunnerLevelIsland.h"
#include "support/EngineTest.h"

namespace gy::test {
namespace {

// Fixes the sample size for the car level test: ten middle islands of six cars make 60.
constexpr int kCarsPerIsland = 6;

// Island templates named after their kind; every middle island carries a few loose cars and a drop gate.
class RunnerLevelGeneratorTest : public EngineTest {
protected:
    RunnerLevelGeneratorTest() {
        // Each object is named after the key it is registered under. Layout reads those object
        // names, so the two must stay equal.
        Templates& templates = engine().templates();
        templates.Register("Start", [](Transform* parent) {
            GameObject* go = GameObject::Create("Start", parent);
            auto* island = go->AddComponent<StartRunnerLevelIsland>();
            // One sign for each level number from 0 to 4, found by its index.
            for (int level = 0; level < 5; ++level) {
                island->gateLevels.push_back(GameObject::Create("Sign", &go->transform()));
            }
            return go;
        });
        templates.Register("Finish", [](Transform* parent) {
            GameObject* go = GameObject::Create("Finish", parent);
            auto* island = go->AddComponent<FinishRunnerLevelIsland>();
            island->_dropZone = GameObject::Create("Drop zone", &go->transform())->AddComponent<CarDropZone>();
            island->dropGate = GameObject::Create("Drop gate", &go->transform())->AddComponent<CarDropGate>();
            return go;
        });
        for (const char* name : {"Default1", "Default2", "Default3", "Upgrade", "Recycle", "Adder"}) {
            // The lambda keeps a copy of the pointer. It points to a string literal, which
            // outlives the loop, so the template can be built at any later time.
            templates.Register(name, [name](Transform* parent) {
                GameObject* go = GameObject::Create(name, parent);
                auto* island = go->AddComponent<MidRunnerLevelIsland>();
                for (int i = 0; i < kCarsPerIsland; ++i) {
                    island->collectableCars.push_back(
                        GameObject::Create("Car", &go->transform())->AddComponent<CollectableCar>());
                }
                island->carDropGates.push_back(GameObject::Create("Gate", &go->transform())->AddComponent<CarDropGate>());
                return go;
            });
        }
    }

    // A generator with every kind of island, the given gate counts (min = max) and length. It builds its
    // level when it first runs.
    RunnerLevelGenerator* MakeGenerator(int levelNumber, int length, int upgrades, int recycles, int adders,
                                        std::vector<std::string> defaults = {"Default1", "Default2", "Default3"}) {
        GameObject* go = GameObject::Create("Generator");
        // Off the origin, so a slot position that ignored the generator's own position would show
        // up as a wrong offset.
        go->transform().SetPosition({10.0f, 0.0f, 5.0f});
        auto* generator = go->AddComponent<RunnerLevelGenerator>();
        generator->startIsland = "Start";
        generator->finishIsland = "Finish";
        generator->defaultIslands = std::move(defaults);
        generator->upgradeGatedIslands = {"Upgrade"};
        generator->recycleGatedIslands = {"Recycle"};
        generator->adderAndMultiplierGatedIslands = {"Adder"};
        // With min equal to max the number of gates is no longer random; the choice and order of
        // islands may still vary.
        generator->minUpgradeGateAmount = generator->maxUpgradeGateAmount = upgrades;
        generator->minRecycleGateAmount = generator->maxRecycleGateAmount = recycles;
        generator->minAdderAndMultiplierGateAmount = generator->maxAdderAndMultiplierGateAmount = adders;
        generator->levelNumber = levelNumber;
        generator->levelLenght = length;
        generator->lenghtBetweenIslands = 20.0f;
        GameObject* pivot = GameObject::Create("Start pivot", &go->transform());
        generator->startPivot = &pivot->transform();
        generator->modelHolder = &GameObject::Create("Models", &go->transform())->transform();
        // Every field above must be set before this frame, as the level is built from them during
        // it. The caller gets a generator whose islands already exist.
        Frames(1);
        return generator;
    }

    // The template name of the island at each slot, in slot order.
    static std::vector<std::string> Layout(const RunnerLevelGenerator& generator) {
        // The map sorts by z offset, which grows with the slot. Two islands in one slot would
        // share a key and leave the result one name short, so the size checks on a layout also
        // catch overlaps.
        std::map<float, std::string> bySlot;
        for (const RunnerLevelIsland* island : generator.GeneratedIslands()) {
            const Vec3 offset = island->transform().position() - generator.SlotPosition(0);
            bySlot[offset.z] = island->gameObject().name();
        }
        std::vector<std::string> names;
        for (const auto& [z, name] : bySlot) names.push_back(name);
        return names;
    }

    static std::vector<CollectableCar*> Cars(const RunnerLevelGenerator& generator) {
        std::vector<CollectableCar*> cars;
        for (RunnerLevelIsland* island : generator.GeneratedIslands()) {
            // Start and finish islands fail the cast and are skipped; only middle islands hold
            // loose cars.
            if (auto* middle = dynamic_cast<MidRunnerLevelIsland*>(island)) {
                cars.insert(cars.end(), middle->collectableCars.begin(), middle->collectableCars.end());
            }
        }
        return cars;
    }
};

TEST_F(RunnerLevelGeneratorTest, IslandsStandAtTheirSlotsUnderTheModelHolderWithStartAndFinishAtTheEnds) {
    RunnerLevelGenerator* generator = MakeGenerator(1, 6, 1, 1, 1);
    ASSERT_EQ(generator->GeneratedIslands().size(), 6u);
    std::set<float> slots;
    for (const RunnerLevelIsland* island : generator->GeneratedIslands()) {
        EXPECT_EQ(island->transform().parent(), generator->modelHolder);
        EXPECT_EQ(island->OwnerGenerator(), generator);
        const Vec3 offset = island->transform().position() - Vec3{10.0f, 0.0f, 5.0f};
        EXPECT_NEAR(offset.x, 0.0f, 1e-4f);
        // Slots are 20 units apart, so the offsets of a six-island level are 0, 20, 40 and so on
        // up to 100, each a multiple of 20.
        EXPECT_NEAR(std::fmod(offset.z, 20.0f), 0.0f, 1e-3f);
        slots.insert(offset.z);
    }
    EXPECT_EQ(slots.size(), 6u);  // one island per slot
    const std::vector<std::string> layout = Layout(*generator);
    EXPECT_EQ(layout.front(), "Start");
    EXPECT_EQ(layout.back(), "Finish");
    // Once the level is built no slot may still be marked as empty.
    for (bool empty : generator->IsIslandIndexEmpty()) EXPECT_FALSE(empty);
}

TEST_F(RunnerLevelGeneratorTest, GatesOnTheWayAndAtTheFinishFeedTheFinishDropZone) {
    RunnerLevelGenerator* generator = MakeGenerator(2, 5, 1, 1, 1);
    // Gates on the middle islands have no zone of their own in the templates, so it must have been
    // passed to them while the level was built.
    CarDropZone* zone = generator->CurrentCarDropZone();
    ASSERT_NE(zone, nullptr);
    for (RunnerLevelIsland* island : generator->GeneratedIslands()) {
        if (auto* finish = dynamic_cast<FinishRunnerLevelIsland*>(island)) {
            EXPECT_EQ(finish->DropZone(), zone);
            EXPECT_EQ(finish->dropGate->DropZone(), zone);
        }
        if (auto* middle = dynamic_cast<MidRunnerLevelIsland*>(island)) {
            EXPECT_EQ(middle->carDropGates.front()->DropZone(), zone);
        }
    }
}

TEST_F(RunnerLevelGeneratorTest, TheStartIslandShowsOnlyTheSignOfTheLevelNumber) {
    RunnerLevelGenerator* generator = MakeGenerator(3, 4, 0, 0, 0);
    // The start island is at index 1 of this list although it stands in the first slot. The cast
    // and the assert end the test if that order ever changes.
    auto* start = dynamic_cast<StartRunnerLevelIsland*>(generator->GeneratedIslands()[1]);
    ASSERT_NE(start, nullptr);
    for (int level = 0; level < 5; ++level) EXPECT_EQ(start->gateLevels[level]->activeSelf(), level == 3) << level;
}

TEST_F(RunnerLevelGeneratorTest, LevelZeroHasNoUpgradeGatesAndOnlyLevelZeroCars) {
    // The layout and the cars depend on random choices, so five seeds try the rule on several
    // different levels.
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        Random::InitState(seed);
        // Three upgrade gates are asked for and six middle slots are free, so it is the level
        // number 0 that must keep them out, not a lack of room.
        RunnerLevelGenerator* generator = MakeGenerator(0, 8, 3, 1, 1);
        for (const std::string& name : Layout(*generator)) EXPECT_NE(name, "Upgrade");
        for (const CollectableCar* car : Cars(*generator)) EXPECT_EQ(car->cargoType, CargoType::BLUE);
    }
}

TEST_F(RunnerLevelGeneratorTest, FromLevelFourOnCarsTakeEveryLevelUpToRed) {
    // Level 9 must give the same range as level 4: car levels stop at 4 and do not grow with the
    // level number.
    for (int levelNumber : {4, 9}) {
        RunnerLevelGenerator* generator = MakeGenerator(levelNumber, 12, 2, 2, 2);
        std::map<int, int> counts;
        for (const CollectableCar* car : Cars(*generator)) ++counts[static_cast<int>(car->cargoType)];
        ASSERT_EQ(counts.size(), 5u) << levelNumber;  // 60 cars: every level appears
        // Five different keys with 0 as the lowest and 4 as the highest leave no gap and nothing
        // outside the range.
        EXPECT_EQ(counts.begin()->first, 0);
        EXPECT_EQ(counts.rbegin()->first, 4);
    }
}

TEST_F(RunnerLevelGeneratorTest, NoGatesGivesStartDefaultsFinishWithNoDefaultTwiceInARow) {
    RunnerLevelGenerator* generator = MakeGenerator(2, 9, 0, 0, 0);
    const std::vector<std::string> layout = Layout(*generator);
    ASSERT_EQ(layout.size(), 9u);
    EXPECT_EQ(layout.front(), "Start");
    EXPECT_EQ(layout.back(), "Finish");
    for (std::size_t i = 1; i + 1 < layout.size(); ++i) {
        // rfind with position 0 can match only at the very start, so this is a test for the
        // prefix.
        EXPECT_EQ(layout[i].rfind("Default", 0), 0u) << layout[i];
        // Slot 1 follows the start island, so the comparison of neighbours begins at slot 2.
        if (i > 1) EXPECT_NE(layout[i], layout[i - 1]);
    }
}

TEST_F(RunnerLevelGeneratorTest, LengthTwoHasOnlyStartAndFinish) {
    // Both slots go to the ends, so the three gates asked for have no place and are dropped.
    RunnerLevelGenerator* generator = MakeGenerator(2, 2, 1, 1, 1);
    EXPECT_EQ(Layout(*generator), (std::vector<std::string>{"Start", "Finish"}));
}

TEST_F(RunnerLevelGeneratorTest, ImpossibleLayoutsStillBuildALevel) {
    struct Case {
        const char* what;
        int length, upgrades, recycles, adders;
        std::vector<std::string> defaults;
    };
    // Length 5 leaves 3 middle slots for the 9 gates of the first case. In the second, one gate
    // and a single default must fill 4 slots, so a repeated neighbour cannot be avoided. The third
    // has nothing to put in the slots its one gate leaves over.
    const Case cases[] = {
        {"gate counts beyond the free slots", 5, 3, 3, 3, {"Default1", "Default2"}},
        {"a single default template", 6, 0, 1, 0, {"Default1"}},
        {"no default template", 5, 0, 1, 0, {}},
    };
    for (const Case& c : cases) {
        RunnerLevelGenerator* generator = MakeGenerator(1, c.length, c.upgrades, c.recycles, c.adders, c.defaults);
        const std::vector<std::string> layout = Layout(*generator);
        EXPECT_EQ(layout.front(), "Start") << c.what;
        EXPECT_EQ(layout.back(), "Finish") << c.what;
        // Without defaults the spare slots stay out of the level: start, one recycle island and
        // finish make 3, although the length is 5. With defaults, repeats fill every slot.
        const std::size_t expected = c.defaults.empty() ? 3u : static_cast<std::size_t>(c.length);
        EXPECT_EQ(layout.size(), expected) << c.what;
    }
}

TEST_F(RunnerLevelGeneratorTest, ClearingAndRebuildingReplacesEveryIsland) {
    RunnerLevelGenerator* generator = MakeGenerator(1, 5, 1, 1, 1);
    // Held as Ref, since a Ref tests false once its island is destroyed, whereas a raw pointer
    // could not be asked.
    std::vector<Ref<RunnerLevelIsland>> old(generator->GeneratedIslands().begin(), generator->GeneratedIslands().end());
    generator->ClearLevel();
    EXPECT_TRUE(generator->GeneratedIslands().empty());
    generator->GenerateLevel();
    // The old islands are checked only after this frame, when their removal has taken effect;
    // leftovers would also raise the model holder's child count above 5.
    Frames(1);
    for (const auto& island : old) EXPECT_FALSE(island);
    EXPECT_EQ(generator->GeneratedIslands().size(), 5u);
    EXPECT_EQ(generator->modelHolder->childCount(), 5);
}

}  // namespace
}  // namespace gy::test
