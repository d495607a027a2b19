#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace gy {

class RectangeSpawnArea;

// A money station: while enabled it draws a random point of its spawn area every moneySpawnInterval seconds
// on a repeating timer named after its transform. Nothing is spawned at those points yet.
class BaseStation : public Component {
public:
    float moneySpawnInterval = 0.5f;
    RectangeSpawnArea* rectSpawnArea = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string TimerId() const;
};

}  // namespace gy
