#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace gy {

// A pattern drawn in the shader from the texture coordinates, so belts and floors need no image files.
enum class MaterialPattern : std::uint8_t {
    None,
    Stripes,  // bands across v, half in `patternColor`
    Checker,  // squares of `color` and `patternColor`
};

// How a surface looks. Materials are shared (std::shared_ptr) between renderers: changing one changes every
// renderer that uses it, and renderers sharing a mesh and a material are drawn together in one call.
struct Material {
    std::string name;
    Color color = Color::white();
    MaterialPattern pattern = MaterialPattern::None;
    Color patternColor = Color::black();
    // An ImageRegistry image multiplied into the colour (0 = none); it repeats.
    std::uint32_t texture = 0;
    // uv × scale + offset picks the texel and the pattern; scroll the offset to move a belt.
    Vec2 textureScale = Vec2::one();
    Vec2 textureOffset = Vec2::zero();
    bool unlit = false;        // ignores the light (particles, markers)
    bool transparent = false;  // blended over the opaque scene, without writing depth

    static std::shared_ptr<Material> Create(std::string name, Color color) {
        auto material = std::make_shared<Material>();
        material->name = std::move(name);
        material->color = color;
        return material;
    }
    // Unity-style names for what game code tweens.
    Vec2 mainTextureOffset() const { return textureOffset; }
    void SetMainTextureOffset(Vec2 offset) { textureOffset = offset; }
};

}  // namespace gy
