#include "carrying/PlayerCollector.h"

#include "carrying/IPickUpReceiver.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace gy {

void PlayerCollector::Update() {
    for (Collider* collider : FindNearby()) {
        const auto& components = collider->gameObject().components();
        // By index: a receiver may add components to its object while it is being told.
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (auto* receiver = ComponentCast<IPickUpReceiver>(components[i].get())) receiver->SetPicked();
        }
    }
}

}  // namespace gy
