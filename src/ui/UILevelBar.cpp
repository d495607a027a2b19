/*
 * Turns a stage number into whole fills, so level 0 empties all three pips while -1 fills them.
 */
#include "ui/UILevelBar.h"

#include "platform/ui/Image.h"

namespace gy {

void UILevelBar::SetLevel(int level) {
    const int filled = level >= 0 && level <= 2 ? level : 3;
    Image* pips[] = {level1Image, level2Image, level3Image};
    for (int i = 0; i < 3; ++i) {
        if (pips[i]) pips[i]->fillAmount = i < filled ? 1.0f : 0.0f;
    }
}

}  // namespace gy
