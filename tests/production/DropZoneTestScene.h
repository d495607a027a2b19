#pragma once

#include <vector>

#include "carrying/CarryingScene.h"
#include "carrying/ICollectorAgent.h"
#include "production/DropZone.h"

namespace gy::test {

// A forklift as drop zones see it: a kinematic body with its own stack.
class TestAgent : public Component, public ICollectorAgent {
public:
    ResourceContainer* stack = nullptr;
    ResourceContainer* GetContainer() override { return stack; }
};

// Drop zones on the floor beside the carrying scene's player and items.
class DropZoneTest : public CarryingTest {
protected:
    static constexpr Vec3 kZoneAt{0.0f, 0.0f, 0.0f};
    static constexpr Vec3 kAway{20.0f, 0.0f, 0.0f};

    // A 3 × 3 trigger on the floor with `spots` base spots in a row along x, 0.6 apart.
    DropZone* MakeZone(CargoType type, int spots = 3) {
        engine().BeginBuildBatch();
        GameObject* go = GameObject::Create("DropZone");
        go->transform().SetPosition(kZoneAt);
        auto* trigger = go->AddComponent<BoxCollider>();
        trigger->SetSize({3.0f, 1.0f, 3.0f});
        trigger->SetTrigger(true);
        auto* zone = go->AddComponent<DropZone>();
        for (int i = 0; i < spots; ++i) {
            GameObject* spot = GameObject::Create("Spot", &go->transform());
            spot->transform().SetLocalPosition({0.6f * static_cast<float>(i), 0.0f, 0.0f});
            zone->basePlaces.push_back(&spot->transform());
        }
        engine().EndBuildBatch();
        zone->SetType(type);
        return zone;
    }

    TestAgent* MakeAgent(Vec3 position) {
        engine().BeginBuildBatch();
        GameObject* go = GameObject::Create("Forklift");
        go->transform().SetPosition(position);
        go->AddComponent<BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        go->AddComponent<Rigidbody>()->SetKinematic(true);
        auto* agent = go->AddComponent<TestAgent>();
        agent->stack = go->AddComponent<ResourceContainer>();
        engine().EndBuildBatch();
        return agent;
    }

    static void MoveTo(Component& carrier, Vec3 position) { carrier.transform().SetPosition(position); }

    // Fresh boxes (or, with `produced`, finished cars) on top of the stack.
    static void Load(ResourceContainer& stack, CargoType type, int amount, bool produced = false) {
        for (int i = 0; i < amount; ++i) {
            ResourceItem* item = NewItem(type, stack.transform().position());
            item->cargo->isProduced = produced;
            stack.AddResourceItem(item, 0.0f);
        }
    }
};

}  // namespace gy::test
