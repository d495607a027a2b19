#pragma once

#include "platform/scene/Component.h"

namespace gy {

class Image;

// The three pips of an upgrade's stage: stage 1 and 2 fill that many, and every other stage (the last one,
// or a value no upgrade should have) shows all three.
class UILevelBar : public Component {
public:
    void SetLevel(int level);

    Image* level1Image = nullptr;
    Image* level2Image = nullptr;
    Image* level3Image = nullptr;
};

}  // namespace gy
