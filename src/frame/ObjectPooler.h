#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame/SpawnerBase.h"

namespace gy {

// Tagged pools of copies made once from templates. Taking rotates the pool: the oldest copy is activated and
// handed out again even while it is still in use, so a pool never grows and never allocates after set-up.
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

    std::vector<Pool> Pools;

protected:
    GameObject* Take(std::string_view tag) override;

private:
    // A ring: `next` is the head of the queue, so taking is a rotation without moving anything.
    struct Queue {
        std::vector<GameObject*> objects;
        std::size_t next = 0;
    };
    std::map<std::string, Queue, std::less<>> PoolDictionary;
};

}  // namespace gy
