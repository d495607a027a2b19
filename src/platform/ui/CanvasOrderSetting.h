#pragma once

#include <cstdint>

namespace gy {

// Counts the assignments to every canvas's order settings, of every kind: they all feed the same order.
class CanvasOrderEdits {
public:
    static std::uint64_t count() { return count_; }

protected:
    static inline std::uint64_t count_ = 0;
};

// A canvas setting that decides the drawing order (its render mode, its sortingOrder). It reads and assigns
// like the plain value it holds, and every assignment moves CanvasOrderEdits::count(), so the UI's order
// check, asked by every hit test, costs one comparison while no such setting was touched anywhere.
template <typename T>
class CanvasOrderSetting : public CanvasOrderEdits {
public:
    constexpr CanvasOrderSetting(T value) : value_(value) {}
    CanvasOrderSetting(const CanvasOrderSetting&) = delete;
    CanvasOrderSetting& operator=(const CanvasOrderSetting& other) { return *this = other.value_; }
    CanvasOrderSetting& operator=(T value) {
        value_ = value;
        ++count_;
        return *this;
    }
    constexpr operator T() const { return value_; }

private:
    T value_;
};

}  // namespace gy
