/*
 * Builds a complete production line and its cargo items in code, so that tests can run the real
 * components without a scene file. BuildLine creates the objects inside one build batch, wires
 * them to each other as it goes, and hands back a TestLine of plain pointers through which a test
 * reads and changes the parts. MakeItem and FillZone supply the boxes that a line consumes. The
 * wiring has to be finished before the batch closes, because that is when the components wake and
 * may read their fields.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "carrying/Cargo.h"
#include "carrying/ResourceItem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "production/ConveyorBelt.h"
#include "production/ConveyorMachineFactory.h"
#include "production/ConveyorMachineManager.h"
#include "production/DropZone.h"
#include "production/PathController.h"
#include "production/ProcessMachine.h"
#include "production/SinglePath.h"
#include "production/WorldCanvasRatioText.h"
#include "sales/ParkPoint.h"
#include "sales/ParkingArea.h"
#include "support/EngineTest.h"

namespace gy::test {

// Everything built inside it wakes together when it closes, after its fields are filled, as in a scene.
struct BuildBatch {
    // Opening and closing are tied to scope, so the batch ends even when a function returns early.
    // Keep the object in a named local: a temporary would close the batch at once.
    BuildBatch() { Engine::Current().BeginBuildBatch(); }
    ~BuildBatch() { Engine::Current().EndBuildBatch(); }
};

struct LineOptions {
    int nodeCount = 3;
    float nodeSpacing = 4.0f;
    // Machines stand on the first segment, one unit apart, starting 1 unit past the first node.
    std::vector<ProcessingMachineType> machines;
    // Each point is one ParkPoint child of the parking area; 0 gives a line whose parking area has
    // no points.
    int parkingPoints = 9;
    std::string id = "blue";
    int levelId = 1;
    Vec3 origin;  // lines of one test stand apart so their triggers never meet
};

// A real line along +Z: manager, factory, path, one belt, machines with trigger boxes, drop zone, parking
// off to the side of the path's end, and the label.
struct TestLine {
    // The pointers do not own what they point to. Copying a TestLine copies the pointers, not the
    // line.
    ConveyorMachineManager* manager = nullptr;
    ConveyorMachineFactory* factory = nullptr;
    PathController* controller = nullptr;
    DropZone* zone = nullptr;
    ParkingArea* parking = nullptr;
    ConveyorBelt* belt = nullptr;
    // Same order as LineOptions::machines, so index m here is the type asked for at index m.
    std::vector<ProcessMachine*> machines;
    std::vector<Transform*> nodes;
    WorldCanvasRatioText* label = nullptr;
};

class ConveyorLineTest : public EngineTest {
protected:
    static constexpr int kItemLayer = 8;

    // The layer is named before a test body runs, so it is defined by the time MakeItem assigns it
    // to a collider.
    ConveyorLineTest() { PhysicsLayers::Define(kItemLayer, "ConveyorItem"); }

    TestLine BuildLine(const LineOptions& options = {}) {
        // Declared first and therefore destroyed last: the line wakes as this function returns,
        // with its fields filled. Anything a component reads on waking, such as saved stages, must
        // be in place before BuildLine is called.
        BuildBatch batch;
        TestLine line;
        GameObject* root = GameObject::Create("Line");
        // The parts below are children of this root and are placed in local coordinates, so moving
        // the origin shifts the whole line.
        root->transform().SetPosition(options.origin);
        line.manager = GameObject::Create("ConveyorMachineManager")->AddComponent<ConveyorMachineManager>();
        line.manager->conveyorMaterials.push_back({CargoType::BLUE, Material::Create("blue", Color::blue())});
        line.factory = root->AddComponent<ConveyorMachineFactory>();
        line.factory->levelId = options.levelId;
        // Ties the factory to its id; the manager's lookups by id and by factory both rest on this
        // entry.
        line.manager->conveyorData.push_back({line.factory, options.id});

        auto* path = GameObject::Create("Path", &root->transform())->AddComponent<SinglePath>();
        for (int i = 0; i < options.nodeCount; ++i) {
            GameObject* node = GameObject::Create("Node", &path->transform());
            // With the defaults the nodes stand at z = 0, 4 and 8.
            node->transform().SetLocalPosition({0.0f, 0.0f, options.nodeSpacing * static_cast<float>(i)});
            path->nodes.push_back(&node->transform());
        }
        line.nodes = path->nodes;

        GameObject* beltObject = GameObject::Create("Belt", &root->transform());
        line.belt = beltObject->AddComponent<ConveyorBelt>();
        line.belt->renderer = beltObject->AddComponent<MeshRenderer>();
        // The order matters: the scrolling surface is the second material, after the frame.
        line.belt->renderer->materials = {Material::Create("frame", Color::gray()),
                                          Material::Create("surface", Color::black())};
        // One entry for each speed stage, indexed by the stage, so Stage3 shows entry 3, red.
        line.belt->rampTextures = {Color::white(), Color::green(), Color::yellow(), Color::red()};

        line.controller = root->AddComponent<PathController>();
        line.controller->path = path;
        line.controller->conveyorBelts = {line.belt};

        GameObject* zoneObject = GameObject::Create("DropZone", &root->transform());
        zoneObject->transform().SetLocalPosition({-3.0f, 0.0f, -2.0f});
        line.zone = zoneObject->AddComponent<DropZone>();
        // The zone is its own single base spot, so items placed by it can only pile upwards.
        line.zone->basePlaces = {&zoneObject->transform()};
        line.controller->targetDropZone = line.zone;

        GameObject* parkingObject = GameObject::Create("Parking", &root->transform());
        line.parking = parkingObject->AddComponent<ParkingArea>();
        for (int i = 0; i < options.parkingPoints; ++i) {
            GameObject* point = GameObject::Create("ParkPoint", &parkingObject->transform());
            // The default nine points run along x from 6 to 6 + 1.5 × 8 = 18.
            point->transform().SetLocalPosition({6.0f + 1.5f * static_cast<float>(i), 0.0f, 0.0f});
            line.parking->parkPoints.push_back(point->AddComponent<ParkPoint>());
        }
        line.controller->parkingArea = line.parking;

        for (std::size_t m = 0; m < options.machines.size(); ++m) {
            GameObject* machineObject = GameObject::Create("Machine", &root->transform());
            // Machine m stands at z = 1 + m. With the default spacing of 4, three machines (z = 1,
            // 2, 3) fit before the second node; more need a larger nodeSpacing to stay on the
            // first segment.
            machineObject->transform().SetLocalPosition({0.0f, 0.0f, 1.0f + static_cast<float>(m)});
            // Only 0.2 deep along the path, which leaves a gap of 0.8 between neighbouring
            // triggers, so an item's centre is never in two at once.
            machineObject->AddComponent<BoxCollider>()->SetSize({1.0f, 1.0f, 0.2f});
            machineObject->GetComponent<BoxCollider>()->SetTrigger(true);
            auto* machine = machineObject->AddComponent<ProcessMachine>();
            machine->type = options.machines[m];
            line.machines.push_back(machine);
        }
        line.factory->machines = line.machines;
        line.factory->pathController = line.controller;
        line.factory->dropZone = line.zone;

        auto* labelObject = GameObject::Create("Label", &root->transform());
        line.label = labelObject->AddComponent<WorldCanvasRatioText>();
        line.label->speedText = GameObject::Create("Speed", &labelObject->transform())->AddComponent<Text>();
        line.label->incomeText = GameObject::Create("Income", &labelObject->transform())->AddComponent<Text>();
        // The stats object is the speed text's own object, so hiding the stats hides that text as
        // well; its string can still be read.
        line.label->stats = &line.label->speedText->gameObject();
        line.label->upgradeTexts = GameObject::Create("Upgrade", &labelObject->transform());
        // Starts hidden, so a test that sees it active knows that the label switched it on.
        line.label->stats->SetActive(false);
        line.factory->worldCanvasRatioText = line.label;
        return line;
    }

    // A box: a kinematic body (unless told otherwise), the belt collider on a child, a model with a cube,
    // body, painted body, two wheels and a stretchable part per colour.
    ResourceItem* MakeItem(Vec3 position = {}, bool withBody = true) {
        // Both are declared outside the inner scope, since the item is still needed after the
        // batch has closed.
        GameObject* root;
        ResourceItem* item;
        {
            BuildBatch batch;
            root = GameObject::Create("Item");
            root->transform().SetPosition(position);
            if (withBody) root->AddComponent<Rigidbody>()->SetKinematic(true);
            item = root->AddComponent<ResourceItem>();
            GameObject* colliderObject = GameObject::Create("Collider", &root->transform());
            // The layer goes on the child that carries the collider, not on the root with the
            // body.
            colliderObject->SetLayer(kItemLayer);
            item->col = colliderObject->AddComponent<BoxCollider>();
            GameObject* model = GameObject::Create("Model", &root->transform());
            item->cargo = model->AddComponent<Cargo>();
            for (Vehicle& vehicle : item->cargo->cars) {
                vehicle.metalCube = GameObject::Create("Cube", &model->transform());
                vehicle.alVehicle = GameObject::Create("Body", &model->transform());
                vehicle.paintedVehicle = GameObject::Create("Painted", &model->transform());
                vehicle.wheels = {GameObject::Create("Wheel", &model->transform()),
                                  GameObject::Create("Wheel", &model->transform())};
                // The stretchable part hangs under the body rather than the model, so it
                // disappears when the body is deactivated.
                vehicle.scaleUpObject = &GameObject::Create("Roof", &vehicle.alVehicle->transform())->transform();
            }
        }
        // Set after the batch has closed, so the item is already awake when it receives its
        // colour.
        item->SetCargoType(CargoType::BLUE);
        return item;
    }

    void FillZone(DropZone& zone, int count) {
        // Appends to the list directly, without a carrier or the zone's pull. The boxes lie on one
        // point instead of in layers, and their order in the list is the order of creation.
        for (int i = 0; i < count; ++i) zone.resourceItems.push_back(MakeItem(zone.transform().position()));
    }
};

}  // namespace gy::test
