#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace gy {

class Object;

// Counts the objects that tweens aim at, by a hash of their address. Most look-ups by target (every
// recycled object asks for each of its parts) find no tween at all, and a zero count says so without a
// walk over every tween. Objects may share a count, so a count above zero only means "look".
class AimedTargets {
public:
    void Add(const Object* object) {
        if (object) ++counts_[Slot(object)];
    }
    void Remove(const Object* object) {
        if (object) --counts_[Slot(object)];
    }
    bool MayBeAimedAt(const Object* object) const { return object && counts_[Slot(object)] != 0; }

private:
    static constexpr int kSlotBits = 10;
    static std::size_t Slot(const Object* object) {
        // Fibonacci hashing: the high bits of the product mix every bit of the address.
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(object) * 0x9E3779B97F4A7C15ull) >>
                                        (64 - kSlotBits));
    }

    std::array<std::uint32_t, std::size_t{1} << kSlotBits> counts_{};
};

}  // namespace gy
