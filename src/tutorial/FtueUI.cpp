/*
 * Looks up the HUD's hand hints once at wake-up and keeps the pointers, so later calls only switch
 * an object on or off.
 */
#include "tutorial/FtueUI.h"

#include <string_view>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace gy {

namespace {
// Searches depth first: a child is tested, then everything below it, before its next sibling, so
// among duplicate names the first in that order wins. The root itself is not tested.
GameObject* FindBelow(const Transform& root, std::string_view name) {
    for (Transform* child : root.children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
        if (GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

GameObject* FindHint(const Transform& root, std::string_view name) {
    GameObject* hint = FindBelow(root, name);
    if (!hint) Log::Debug("{} missing !", name);
    return hint;
}

void SetHint(GameObject* hint, bool active) {
    if (hint) hint->SetActive(active);
}
}  // namespace

void FtueUI::Awake() {
    joystickFtue_ = FindHint(transform(), "JoystickFtue");
    pathDragDropFtue_ = FindHint(transform(), "PathDragDropFtue");
    dragFtue_ = FindHint(transform(), "DragFtue");
}

void FtueUI::JoystickFtue(bool active) { SetHint(joystickFtue_, active); }
void FtueUI::DragFtue(bool active) { SetHint(dragFtue_, active); }
void FtueUI::DragDropFtue(bool active) { SetHint(pathDragDropFtue_, active); }

}  // namespace gy
