#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace gy {

// The named float and colour properties a UI effect reads when it draws ("_R", "_Progression", corner
// colours). Each user keeps its own instance, so changing one ring never changes another.
class UIMaterial {
public:
    // The same id for the same name for the whole process; look it up once and keep it.
    static int PropertyToID(std::string_view name);

    void SetFloat(int id, float value);
    float GetFloat(int id) const;
    void SetColor(int id, const Color& value);
    Color GetColor(int id) const;

private:
    struct Property {
        int id = 0;
        float value = 0.0f;
        Color color;
    };
    Property& At(int id);
    const Property* Find(int id) const;

    std::vector<Property> properties_;
};

}  // namespace gy
