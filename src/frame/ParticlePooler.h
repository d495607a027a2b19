#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frame/SpawnerBase.h"
#include "frame/TaggedPools.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"

namespace gy {

class ParticleSystem;

// Tagged pools of particle effects. Taking plays the effect; a pool marked AutoDeactivate switches a
// non-looping effect's object off once it has stopped, checked at growing real-time intervals
// (0.5 s, then 2 to the power of the previous interval: 1.41 s, 2.66 s, 6.3 s, ...).
class ParticlePooler : public SpawnerBase<ParticlePooler> {
public:
    struct Pool {
        std::string Tag;
        std::string Template;  // the name of a registered template with a ParticleSystem at its root
        int Size = 0;
        bool AutoDeactivate = false;
    };

    void Awake() override;
    void AddToPool(const std::string& tag, std::string_view templateName, int count, bool autoDeactivate = false);

    std::vector<Pool> Pools;

protected:
    GameObject* Take(std::string_view tag) override;

private:
    Routine DeactivateWhenStopped(Ref<ParticleSystem> system);

    TaggedPools PoolDictionary;
    std::set<std::string, std::less<>> autoDeactivated_;
};

}  // namespace gy
