#include "content/TutorialBuilder.h"

#include <string>

#include "carrying/CargoType.h"
#include "carrying/PlayerInsideTrigger.h"
#include "content/FactoryArea.h"
#include "content/FloorPadBuilder.h"
#include "content/UiKit.h"
#include "content/WorldKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "production/ConveyorMachineFactory.h"
#include "production/DropZone.h"
#include "progression/areas/UnlockableTrigger.h"
#include "runner/RunnerContainer.h"
#include "sales/ParkingArea.h"
#include "sales/SaleArea.h"
#include "services/UserJourneyReporter.h"
#include "tutorial/Area2FTUE.h"
#include "tutorial/ArrowIndicator.h"
#include "tutorial/FTUEManager.h"
#include "tutorial/OffScreenIndicator.h"
#include "tutorial/Target.h"
#include "workers/NPCFactory.h"

namespace gy {

namespace {

constexpr Color kGuide = Color::Hex(0xFFC83D);
constexpr Vec3 kTargetSize{3.0f, 1.0f, 3.0f};
constexpr float kArrowHeight = 3.2f;
// Where the first run's gate will stand until the runner's content says where it is: beside the container.
constexpr Vec3 kGateBesideContainer{-4.0f, 0.0f, 0.0f};
constexpr Vec3 kSecondAreaMarker{-4.0f, 0.0f, 9.0f};

Vec3 Position(const Component* component) { return component ? component->transform().position() : Vec3::zero(); }

// A floor marking with a label, `size` metres across, at world `at`.
GameObject* Marking(const std::string& name, Transform* parent, Vec3 at, float size, const std::string& label,
                    Color color = kGuide) {
    GameObject* root = GameObject::Create(name, parent);
    root->transform().SetPosition(at + Vec3{0.0f, 0.02f, 0.0f});
    const FloorPad pad = FloorPad::Build("Pad", root->transform(), {size * 100.0f, size * 100.0f}, color);
    if (!label.empty()) pad.AddLabel(label, FloorPad::Edge::Near);
    return root;
}

// A bobbing diamond high over a place: the eye finds it from across the factory.
GameObject* Pointer(const std::string& name, Transform* parent, Color color) {
    GameObject* holder = GameObject::Create(name, parent);
    holder->transform().SetLocalPosition({0.0f, kArrowHeight, 0.0f});
    GameObject* diamond = world_kit::Box("Diamond", &holder->transform(), Vec3::zero(), {0.8f, 0.8f, 0.8f},
                                         Material::Create(name + " colour", color));
    diamond->transform().SetLocalEulerAngles({45.0f, 45.0f, 0.0f});
    holder->AddComponent<ArrowIndicator>();
    return holder;
}

// An indicator target at `at`, hidden until a sequence shows it. Its children, by index: 0 the bobbing
// pointer, 1 a hint label on the floor, 2 a ring round the place, 3 a glow under it.
GameObject* Indicator(const std::string& name, Vec3 at, const std::string& hint, bool distance) {
    GameObject* root = GameObject::Create(name);
    root->transform().SetPosition(at);
    auto* area = root->AddComponent<BoxCollider>();
    area->SetSize(kTargetSize);
    area->SetTrigger(true);
    auto* target = root->AddComponent<Target>();
    target->targetColor = kGuide;
    target->needDistanceText = distance;
    Pointer("Pointer", &root->transform(), kGuide);
    Marking("Hint", &root->transform(), at + Vec3{0.0f, 0.0f, -0.2f}, 3.4f, hint, Color::white())->SetActive(false);
    Marking("Ring", &root->transform(), at, 3.8f, "", kGuide)->SetActive(false);
    Marking("Glow", &root->transform(), at, 4.4f, "", Color::white().WithAlpha(0.5f));
    root->SetActive(false);
    return root;
}

// The first line's guide: a sign over each of its stations and chevrons along the belt. Child 1 marks the
// drop zone and child 8, named as the stand-and-wait zone it rings, the upgrade point.
GameObject* LineGuide(const FactoryArea& area) {
    GameObject* guide = GameObject::Create("Line guide");
    const Vec3 zone = Position(area.line ? area.line->Zone() : nullptr);
    const Vec3 entry = Position(area.line);
    Marking("Belt start", &guide->transform(), entry + Vec3{0.0f, 0.0f, -2.0f}, 1.2f, "");
    Marking("Drop boxes", &guide->transform(), zone, 4.6f, "");  // the zone has its own caption
    for (int i = 0; i < 6; ++i) {
        Marking("Chevron " + std::to_string(i), &guide->transform(), entry + Vec3{2.0f * static_cast<float>(i) + 1.0f, 0.0f, -1.6f},
                0.8f, "");
    }
    GameObject* upgrade = Marking("PlayerInsideTrigger", &guide->transform(),
                                  Position(area.line ? area.line->playerInsideTrigger : nullptr), 4.4f, "");
    upgrade->SetActive(false);
    return guide;
}

// Stood where it marks, so that growing it from nothing grows it in place.
GameObject* Sign(const std::string& name, Vec3 at, const std::string& label) {
    GameObject* sign = GameObject::Create(name);
    sign->transform().SetPosition(at);
    Marking("Sign", &sign->transform(), at, 4.6f, label);
    return sign;
}

// The money spot, a gold plate on the floor: at its natural size its scale is 0.01, as the sequence grows it to.
GameObject* MoneyGuide(Vec3 at) {
    constexpr float kNatural = 0.01f;
    GameObject* guide = GameObject::Create("Money guide");
    guide->transform().SetPosition(at);
    guide->transform().SetLocalScale(Vec3::one() * kNatural);
    world_kit::Box("Plate", &guide->transform(), {0.0f, 0.02f / kNatural, 0.0f}, Vec3{4.0f, 0.04f, 4.0f} / kNatural,
                   Material::Create("Money guide", kGuide.WithAlpha(0.6f)));
    return guide;
}

Vec3 HirePoint(const FactoryArea& area) {
    // The production workers' hiring point, beside the line.
    const NPCFactory* hiring = area.gameObject().GetComponentInChildren<NPCFactory>(true);
    return Position(hiring ? hiring->playerInsideTrigger : nullptr);
}

void BuildEdgeArrows(FTUEManager& manager) {
    Canvas* canvas = ui_kit::MakeCanvas("OffScreenIndicatorCanvas", 5);
    RectTransform* area = ui_kit::Fill("OffScreenIndicator", &canvas->transform());
    area->gameObject().AddComponent<OffScreenIndicator>();
    manager.offScreenIndicatorCanvas = &canvas->gameObject();
}

// Inside the second area, past its unlock pad: met once the area is open.
void BuildSecondAreaMarker(const FactoryArea& second) {
    GameObject* marker = GameObject::Create("Area2FTUE");
    marker->transform().SetPosition(Position(&second) + kSecondAreaMarker);
    auto* area = marker->AddComponent<BoxCollider>();
    area->SetSize(kTargetSize);
    area->SetTrigger(true);
    Marking("Welcome", &marker->transform(), marker->transform().position(), 3.4f, "NEW AREA!");
    Pointer("Pointer", &marker->transform(), kGuide);
    marker->AddComponent<Area2FTUE>();
}

}  // namespace

FTUEManager* BuildTutorial(const std::vector<FactoryArea*>& areas, RunnerContainer* container) {
    GameObject::Create("UserJourneyReporter")->AddComponent<UserJourneyReporter>();
    if (areas.size() >= 2) BuildSecondAreaMarker(*areas[1]);
    if (areas.empty() || !areas[0]->line || !areas[0]->parking || !areas[0]->showroom) return nullptr;
    const FactoryArea& first = *areas[0];
    const Vec3 parking = Position(first.parking);
    const Vec3 showroomZone = Position(first.showroom->Zone());
    const Vec3 pad = Position(container ? container->leftPlayerTrigger : nullptr);
    const Vec3 nextArea = areas.size() >= 2 ? Position(areas[1]->PendingTrigger()) : Position(&first) + Vec3{0, 0, 30};

    auto* manager = GameObject::Create("FTUEManager")->AddComponent<FTUEManager>();
    BuildEdgeArrows(*manager);
    manager->conveyorUpgradeTrigger = first.line->playerInsideTrigger;
    const NPCFactory* hiring = first.gameObject().GetComponentInChildren<NPCFactory>(true);
    manager->hireMeUpgradeTrigger = hiring ? hiring->playerInsideTrigger : nullptr;
    // Rings round the stations, which carry their own captions; the pad of the next area only shows a price.
    manager->toBeOpenedObjects = {LineGuide(first),
                                  Sign("Container guide", pad, ""),
                                  Sign("Hire guide", HirePoint(first), ""),
                                  MoneyGuide(showroomZone + Vec3{0.0f, 0.0f, 4.0f}),
                                  Sign("Next area guide", nextArea, "NEXT AREA"),
                                  Sign("Showroom guide", showroomZone, "")};
    manager->ftueSequences = {{false, false, "First run"}, {false, false, "Production line"},
                              {false, false, "Second run, upgrades and the next area"}};
    manager->indicatorTarget001 = Indicator("indicatorTarget001", pad + kGateBesideContainer, "START A RUN", true);
    manager->indicatorTarget001_A = Indicator("indicatorTarget001_A", pad, "TAKE BOXES", true);
    manager->indicatorTarget001_B = Indicator("indicatorTarget001_B", pad + Vec3{0.0f, 0.0f, -2.0f}, "", false);
    manager->indicatorTarget002 = Indicator("indicatorTarget002", Position(first.line->Zone()), "DROP BOXES", true);
    manager->indicatorTarget003 = Indicator("indicatorTarget003", showroomZone + Vec3{0.0f, 0.0f, 4.0f}, "COLLECT MONEY", true);
    manager->indicatorTarget004 = Indicator("indicatorTarget004", Position(first.line->playerInsideTrigger), "UPGRADE", true);
    manager->indicatorTarget005 = Indicator("indicatorTarget005", HirePoint(first), "HIRE WORKERS", true);
    manager->indicatorTarget006 = Indicator("indicatorTarget006", pad + kGateBesideContainer, "START A RUN", true);
    manager->indicatorTarget007 = Indicator("indicatorTarget007", parking, "PICK UP CARS", true);
    manager->indicatorTarget008 = Indicator("indicatorTarget008", showroomZone, "SELL CARS", true);
    manager->indicatorTarget009 = Indicator("indicatorTarget009", nextArea, "NEXT AREA", true);
    manager->startArea = manager->indicatorTarget001_A;
    return manager;
}

void AttachTutorialRunnerGate(int run, GameObject& gate) {
    FTUEManager* manager = FTUEManager::Instance();
    GameObject* target = !manager ? nullptr : run == 0 ? manager->indicatorTarget001 : manager->indicatorTarget006;
    if (!target) return;
    target->transform().SetParent(&gate.transform(), false);
    target->transform().SetLocalPosition(Vec3::zero());
}

}  // namespace gy
