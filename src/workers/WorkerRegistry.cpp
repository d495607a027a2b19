/*
 * Turns a template name into a placed worker. The Forklift is looked up on the made object itself,
 * and the spawn position and both ends of its trip are set before the caller receives it.
 */
#include "workers/WorkerRegistry.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "workers/Forklift.h"

namespace gy {

GameObject* InstantiateWorker(std::string_view templateName, Vec3 spawnPosition, Vec3 startPosition, Vec3 endPosition) {
    GameObject* worker = Templates::Make(templateName);
    if (!worker) return nullptr;
    auto* forklift = worker->GetComponent<Forklift>();
    if (!forklift) {
        Log::Error("Worker template \"{}\" has no worker on its root", templateName);
        return worker;
    }
    worker->transform().SetPosition(spawnPosition);
    forklift->SetStartPosition(startPosition);
    forklift->SetEndPosition(endPosition);
    return worker;
}

}  // namespace gy
