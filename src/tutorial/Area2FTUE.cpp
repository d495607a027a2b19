/*
 * Hides the marker at start if it was touched in an earlier session; otherwise the first touch
 * saves that.
 */
#include "tutorial/Area2FTUE.h"

#include "platform/scene/GameObject.h"
#include "platform/storage/PlayerPrefs.h"

namespace gy {

void Area2FTUE::Awake() {
    if (PlayerPrefs::GetInt(kKey, 0) == 1) gameObject().SetActive(false);
}

void Area2FTUE::OnTriggerEnter(Collider&) {
    PlayerPrefs::SetInt(kKey, 1);
    gameObject().SetActive(false);
}

}  // namespace gy
