/*
 * Keeps effect properties in a short list searched by id, with ids handed out from one
 * process-wide name table. Setters add a missing entry; getters never do and return 0 or the clear
 * colour.
 */
#include "ui/UIMaterial.h"

#include <algorithm>
#include <string>

namespace gy {

int UIMaterial::PropertyToID(std::string_view name) {
    static std::vector<std::string> names;
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) it = names.insert(names.end(), std::string(name));
    // The first name registered gets 1 and the second 2; names are never removed, so ids stay
    // valid.
    return static_cast<int>(it - names.begin()) + 1;
}

UIMaterial::Property& UIMaterial::At(int id) {
    for (Property& p : properties_) {
        if (p.id == id) return p;
    }
    properties_.push_back({id, 0.0f, Color::clear()});
    return properties_.back();
}

const UIMaterial::Property* UIMaterial::Find(int id) const {
    for (const Property& p : properties_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

void UIMaterial::SetFloat(int id, float value) { At(id).value = value; }
float UIMaterial::GetFloat(int id) const {
    const Property* p = Find(id);
    return p ? p->value : 0.0f;
}
void UIMaterial::SetColor(int id, const Color& value) { At(id).color = value; }
Color UIMaterial::GetColor(int id) const {
    const Property* p = Find(id);
    return p ? p->color : Color::clear();
}

}  // namespace gy
