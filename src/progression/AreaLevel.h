#pragma once

namespace gy {

// Picks the row of an area's level. Levels 1 to 4 have their own rows; every other level (5, but also 0,
// negative or larger ones a scene may carry) uses the level-5 row, so a lookup never fails.
class AreaLevel {
public:
    template <typename Row>
    static Row& Pick(int level, Row& level1, Row& level2, Row& level3, Row& level4, Row& level5) {
        switch (level) {
            case 1:
                return level1;
            case 2:
                return level2;
            case 3:
                return level3;
            case 4:
                return level4;
            default:
                return level5;
        }
    }
};

}  // namespace gy
