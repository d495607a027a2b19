#pragma once

#include <cstdint>
#include <type_traits>

namespace gy {

class Component;

// The per-frame hooks a component type overrides. The frame loop keeps one list per hook and visits only the
// components whose type has work there, so a Transform or a renderer costs nothing per frame.
enum class FramePhase : std::uint8_t { FixedUpdate = 1 << 0, Update = 1 << 1, LateUpdate = 1 << 2 };
using FramePhases = std::uint8_t;

constexpr bool HasPhase(FramePhases phases, FramePhase phase) {
    return (phases & static_cast<FramePhases>(phase)) != 0;
}

// Read from the type at compile time: a hook the type does not override still names Component's own.
// (An override must therefore be public, which every component's hooks are.)
template <typename T>
constexpr FramePhases FramePhasesOf() {
    using Hook = void (Component::*)();
    FramePhases phases = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Hook>) phases |= static_cast<FramePhases>(FramePhase::FixedUpdate);
    if constexpr (!std::is_same_v<decltype(&T::Update), Hook>) phases |= static_cast<FramePhases>(FramePhase::Update);
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Hook>) phases |= static_cast<FramePhases>(FramePhase::LateUpdate);
    return phases;
}

}  // namespace gy
