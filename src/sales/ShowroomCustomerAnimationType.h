#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/scene/Singleton.h"

namespace gy {

// The animator states a showroom customer plays, looked up by kind.
class ShowroomCustomerAnimationType : public Singleton<ShowroomCustomerAnimationType> {
public:
    enum class AnimationType : std::uint8_t { Idle = 0, Walk = 1 };

    std::unordered_map<std::uint8_t, int> animatorHashDictionary;

    int GetHash(AnimationType type) const { return animatorHashDictionary.at(static_cast<std::uint8_t>(type)); }

    void Awake() override;
};

}  // namespace gy
