#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame/SpawnerBase.h"
#include "frame/TemplateSnapshot.h"
#include "platform/scene/Ref.h"

namespace gy {

// Makes objects from tagged templates. An object whose life is over comes back through Recycle (a sold car):
// it takes a new identity at once (instance ids, update order; Refs to its old life read empty) and waits,
// inactive, under the spawner. The next request of its tag gets it again, put back as its template made it
// (poses, flags, the components' own state through IRecyclable), so a steady stream of items allocates
// nothing. Only when no used one waits is a fresh copy made.
class ObjectSpawner : public SpawnerBase<ObjectSpawner> {
public:
    struct Pool {
        std::string Tag;
        std::string Template;  // the name of a registered template
    };

    void Awake() override;
    // Takes back an object made by the scene's spawner; anything else, or with no spawner, is destroyed.
    static void Recycle(GameObject* object);

    std::vector<Pool> Pools;

protected:
    GameObject* Take(std::string_view tag) override;

private:
    struct Kept {
        std::string templateName;
        std::string rootName;  // the name of what the template makes, to know its objects when they come back
        TemplateSnapshot made;   // the first copy as it was made
        std::vector<Ref<GameObject>> used;
    };
    Kept* KeptFor(const GameObject& object);
    // A used object of `kept`, made to look new, or nullptr when none is left.
    GameObject* Reuse(Kept& kept);

    std::map<std::string, Kept, std::less<>> PoolDictionary;
};

}  // namespace gy
