/*
 * Maps names to builder functions and runs one to make an object tree; registering a name again
 * replaces its builder. Make does the same through the current engine's templates.
 */
#include "platform/scene/Templates.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace gy {

void Templates::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool Templates::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

GameObject* Templates::Instantiate(std::string_view name, Transform* parent) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error("No template named \"{}\" is registered", name);
        return nullptr;
    }
    Engine& engine = Engine::Current();
    // The batch spans the whole builder call, so objects wake only once their tree is complete.
    engine.BeginBuildBatch();
    GameObject* root = it->second(parent);
    engine.EndBuildBatch();
    return root;
}

GameObject* Templates::Make(std::string_view name, Transform* parent) {
    return Engine::Current().templates().Instantiate(name, parent);
}

}  // namespace gy
