#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame/SpawnerBase.h"

namespace gy {

// Makes a fresh copy of a tagged template on every request; nothing is reused.
class ObjectSpawner : public SpawnerBase<ObjectSpawner> {
public:
    struct Pool {
        std::string Tag;
        std::string Template;  // the name of a registered template
    };

    void Awake() override;

    std::vector<Pool> Pools;

protected:
    GameObject* Take(std::string_view tag) override;

private:
    std::map<std::string, std::string, std::less<>> PoolDictionary;
};

}  // namespace gy
