/*
 * Listens to the store only while enabled: a failure shows the panel and sets a deadline, and
 * Update hides the panel once that has passed.
 */
#include "ui/SaveFailureNotice.h"

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/SettingsStore.h"

namespace gy {

void SaveFailureNotice::OnEnable() {
    savingFailed_ = ScopedConnection<const SettingsStore&>(SettingsStore::SavingFailed(),
                                                           [this](const SettingsStore&) { Show(); });
}

void SaveFailureNotice::OnDisable() {
    savingFailed_.Reset();
}

void SaveFailureNotice::Show() {
    if (!panel) return;
    panel->SetActive(true);
    // A new announcement moves the deadline: one coming 3 s after the first keeps the panel up for
    // 7 s.
    hideAt_ = Time::realtimeSinceStartup() + showSeconds;
}

void SaveFailureNotice::Update() {
    if (panel && panel->activeSelf() && Time::realtimeSinceStartup() >= hideAt_) panel->SetActive(false);
}

}  // namespace gy
