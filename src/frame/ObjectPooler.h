#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/SpawnerBase.h"
#include "frame/TaggedPools.h"

namespace gy {

// Tagged pools of copies made once from templates. Taking rotates the pool: the oldest copy is activated and
// handed out again even while it is still in use, so a pool never grows.
class ObjectPooler : public SpawnerBase<ObjectPooler> {
public:
    struct Pool {
        std::string Tag;
        std::string Template;  // the name of a registered template
        int Size = 0;
    };

    // Fills the pools of the descriptions, in order.
    void Awake() override;
    // Makes `count` inactive copies under the pooler; a tag already registered is skipped with a warning.
    void AddToPool(const std::string& tag, std::string_view templateName, int count);
    // Hides a copy that is done and puts it back under the pooler, so the parents it visited do not keep
    // growing their child lists with idle copies.
    void Return(GameObject& copy);

    std::vector<Pool> Pools;

protected:
    GameObject* Take(std::string_view tag) override { return PoolDictionary.Take(tag); }

private:
    TaggedPools PoolDictionary;
};

}  // namespace gy
