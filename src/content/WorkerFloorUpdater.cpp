#include "content/WorkerFloorUpdater.h"

#include <cstddef>

#include "content/FactoryArea.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/scene/Engine.h"
#include "progression/areas/UnlockableObject.h"

namespace gy {

void WorkerFloorUpdater::Start() {
    for (std::size_t i = 0; i < areas.size() && i < unlocks_.size(); ++i) {
        if (areas[i]->IsOpen()) continue;
        unlocks_[i].Connect(areas[i]->PendingTrigger(), &UnlockableTrigger::OnUnlocked,
                            [this] { StartCoroutine(RebuildOnceTheWallIsGone()); });
    }
}

Routine WorkerFloorUpdater::RebuildOnceTheWallIsGone() {
    // The wall goes when the grey cover has flattened; a frame more lets it be switched off first.
    co_await Wait{UnlockableObject::kFlattenDuration};
    co_await NextFrame{};
    co_await NextFrame{};
    if (auto* floor = Engine::Current().FindFirstObjectOfType<NavMeshSurface>()) floor->Rebuild();
}

}  // namespace gy
