#include "frame/RandomExtensions.h"

namespace gy {

bool RandomExtensions::TestChance(int chance, int chanceMax) { return Random::Range(0, chanceMax) < chance; }

Color RandomExtensions::GetRandomColor() {
    const float r = Random::Range(0.0f, 1.0f);
    const float g = Random::Range(0.0f, 1.0f);
    const float b = Random::Range(0.0f, 1.0f);
    return {r, g, b, 1.0f};
}

Vec3 RandomExtensions::GetRandomDir() {
    const float x = Random::Range(-1.0f, 1.0f);
    const float y = Random::Range(-1.0f, 1.0f);
    return Vec3(x, y, 0.0f).normalized();
}

Vec3 RandomExtensions::GetRandomDirXZ() {
    const float x = Random::Range(-1.0f, 1.0f);
    const float z = Random::Range(-1.0f, 1.0f);
    return Vec3(x, 0.0f, z).normalized();
}

Vec3 RandomExtensions::GetRandomPositionWithinRectangle(float xMin, float xMax, float yMin, float yMax) {
    const float x = Random::Range(xMin, xMax);
    const float y = Random::Range(yMin, yMax);
    return {x, y, 0.0f};
}

Vec3 RandomExtensions::GetRandomPositionWithinRectangle(Vec3 lowerLeft, Vec3 upperRight) {
    return GetRandomPositionWithinRectangle(lowerLeft.x, upperRight.x, lowerLeft.y, upperRight.y);
}

Vec3 RandomExtensions::GetRandomPositionInLine(Vec3 startPos, Vec3 endPos) {
    const float x = Random::Range(startPos.x, endPos.x);
    const float y = Random::Range(startPos.y, endPos.y);
    const float z = Random::Range(startPos.z, endPos.z);
    return {x, y, z};
}

}  // namespace gy
