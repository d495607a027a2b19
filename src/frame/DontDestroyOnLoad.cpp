/*
 * Marks its object to survive scene loads as soon as it awakes.
 */
#include "frame/DontDestroyOnLoad.h"

#include "platform/scene/GameObject.h"

namespace gy::frame {

// The gy:: prefix is needed: the bare name here means this class.
void DontDestroyOnLoad::Awake() { gy::DontDestroyOnLoad(&gameObject()); }

}  // namespace gy::frame
