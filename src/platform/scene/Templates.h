#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace gy {

class GameObject;
class Transform;

// Named builders that make a fresh object tree (the stand-in for prefabs). Each call builds a new copy.
class Templates {
public:
    using Builder = std::function<GameObject*(Transform* parent)>;

    void Register(std::string name, Builder builder);
    bool Has(std::string_view name) const;
    // A new tree from the named template, woken after it is built; nullptr with an error line when unknown.
    GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);

    // Through the current engine.
    static GameObject* Make(std::string_view name, Transform* parent = nullptr);

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace gy
