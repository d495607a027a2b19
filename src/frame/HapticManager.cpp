#include "frame/HapticManager.h"

#include "frame/PlayerSettings.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Haptics.h"

namespace gy {

void HapticManager::Haptic(HapticType type) {
    if (isLocked || !PlayerSettings::HapticsEnabled()) return;
    isLocked = true;
    Haptics::Current().Play(HapticTypeName(type));
}

void HapticManager::Awake() {
    // A new manager starts a new run of pulses; a lock left over from an ended engine must not silence it.
    isLocked = false;
    DontDestroyOnLoad(&gameObject());
}

void HapticManager::OnEnable() { Haptics::Current().Initialize(); }

void HapticManager::OnDisable() { Haptics::Current().Release(); }

void HapticManager::Update() {
    if (!isLocked) return;
    currentTime += Time::unscaledDeltaTime();
    if (currentTime >= maxTime) {
        currentTime = 0.0f;
        isLocked = false;
    }
}

}  // namespace gy
