#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gy {

class GameObject;
class Transform;

// The queues behind the object and particle pools: per tag, copies made once from a template, handed out
// oldest first and put straight back at the end, so a pool never grows and taking allocates nothing.
class TaggedPools {
public:
    // Makes `count` inactive copies of the template under `owner`. A tag already registered is skipped with
    // the warning "<owner name>: "<tag>" Tag has already exists! Skipped."; returns whether it was added.
    bool Add(Transform& owner, const std::string& tag, std::string_view templateName, int count);
    // The activated head of the tag's queue, now at its tail; nullptr for an unknown (or empty) tag.
    GameObject* Take(std::string_view tag);

private:
    // A ring: `next` is the head of the queue, so a rotation moves nothing.
    struct Queue {
        std::vector<GameObject*> objects;
        std::size_t next = 0;
    };
    std::map<std::string, Queue, std::less<>> queues_;
};

}  // namespace gy
