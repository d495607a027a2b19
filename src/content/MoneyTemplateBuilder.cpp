/*
 * Describes how a money pile and a burst of notes are built, registers both under names, and asks
 * the two poolers for stocks of them. Register comes first: it makes sure the pickup layer exists,
 * because BuildPile looks that layer up by name each time it runs. The names given in Register and
 * AddPools have to stay the same.
 */
#include "content/MoneyTemplateBuilder.h"

#include "frame/ObjectPooler.h"
#include "frame/ParticlePooler.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "sales/WorldMoney.h"
#include "sales/WorldMoneyMessageReceiver.h"

namespace gy {

namespace {
// The search for a free layer starts here, so lower layers are left alone even when they have no
// name.
constexpr int kFirstGameLayer = 8;
constexpr Color kNoteGreen = Color::Hex(0x3CB371);
constexpr Color kBandGold = Color::Hex(0xFFC83D);
constexpr float kPickupRadius = 0.4f;

GameObject* BuildPile(Transform* parent, const std::shared_ptr<Material>& notes, const std::shared_ptr<Material>& band) {
    GameObject* root = GameObject::Create("WorldMoney1", parent);
    auto* money = root->AddComponent<WorldMoney>();
    money->moneyAmount = MoneyTemplates::kPileValue;
    GameObject* stack = GameObject::Create("Notes", &root->transform());
    // Half the height of 0.18, so the stack rests on the pile's origin.
    stack->transform().SetLocalPosition({0.0f, 0.09f, 0.0f});
    stack->transform().SetLocalScale({0.5f, 0.18f, 0.28f});
    stack->AddComponent<MeshRenderer>(MeshFactory::Cube(), notes);
    GameObject* strap = GameObject::Create("Band", &root->transform());
    strap->transform().SetLocalPosition({0.0f, 0.09f, 0.0f});
    // 0.01 taller and deeper than the notes around the same centre, so the band stands 0.005 proud
    // of them and their faces do not flicker against each other.
    strap->transform().SetLocalScale({0.1f, 0.19f, 0.29f});
    strap->AddComponent<MeshRenderer>(MeshFactory::Cube(), band);

    // A child of its own, so the layer and the trigger apply to the pickup and not to the visible
    // notes. The receiver on it leads from the collider back to the WorldMoney.
    GameObject* pickup = GameObject::Create("Pickup", &root->transform());
    pickup->SetLayer(PhysicsLayers::NameToLayer(MoneyTemplates::kLayerName));
    auto* collider = pickup->AddComponent<SphereCollider>();
    collider->SetRadius(kPickupRadius);
    collider->SetTrigger(true);
    money->trigger = collider;
    pickup->AddComponent<WorldMoneyMessageReceiver>()->worldMoney = money;
    return root;
}

GameObject* BuildBlast(Transform* parent) {
    GameObject* root = GameObject::Create("DollarbillBlast", parent);
    auto* notes = root->AddComponent<ParticleSystem>();
    notes->burstCount = 16;
    notes->startSpeed = 4.0f;
    notes->startSize = 0.2f;
    notes->startLifetime = 0.8f;
    notes->duration = 0.8f;
    notes->gravity = 6.0f;
    notes->spreadAngle = 50.0f;
    notes->startColor = kNoteGreen;
    return root;
}
}  // namespace

// Can be called repeatedly: once the layer has its name, that index is returned and nothing
// changes. If every layer from 8 up is named, it defines nothing and returns -1.
int MoneyTemplates::DefineLayer() {
    const int existing = PhysicsLayers::NameToLayer(kLayerName);
    if (existing >= 0) return existing;
    for (int layer = kFirstGameLayer; layer < PhysicsLayers::kCount; ++layer) {
        if (PhysicsLayers::LayerToName(layer).empty()) {
            PhysicsLayers::Define(layer, kLayerName);
            return layer;
        }
    }
    return -1;
}

void MoneyTemplates::Register(Templates& templates) {
    DefineLayer();
    auto notes = Material::Create("Money notes", kNoteGreen);
    auto band = Material::Create("Money band", kBandGold);
    // The lambda holds its own references to both materials, so they live as long as the template
    // does and all piles share them.
    templates.Register("WorldMoney1", [notes, band](Transform* parent) { return BuildPile(parent, notes, band); });
    templates.Register("DollarbillBlast", BuildBlast);
}

void MoneyTemplates::AddPools(ObjectPooler& objects, ParticlePooler& particles) {
    objects.AddToPool("WorldMoney1", "WorldMoney1", kPilePoolSize);
    particles.AddToPool("DollarbillBlast", "DollarbillBlast", kBlastPoolSize, true);
}

}  // namespace gy
