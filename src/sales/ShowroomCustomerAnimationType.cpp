/*
 * Fills the kind-to-hash table in Awake; GetHash reads it with at(), which throws for a kind not
 * yet entered.
 */
#include "sales/ShowroomCustomerAnimationType.h"

#include "platform/render/Animator.h"

namespace gy {

void ShowroomCustomerAnimationType::Awake() {
    animatorHashDictionary[static_cast<std::uint8_t>(AnimationType::Idle)] = Animator::StringToHash("Idle");
    animatorHashDictionary[static_cast<std::uint8_t>(AnimationType::Walk)] = Animator::StringToHash("Walk");
}

}  // namespace gy
