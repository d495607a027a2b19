#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "store/ContentStatus.h"
#include "store/UnlockableClusterType.h"

namespace gy {

class Button;
class GameObject;
class Graphic;
class StoreSystem;
class Unlockable;

// One store tab: its button (this object), the panel of its item buttons and the node of the 3D preview
// holding their models. Found by names: the panel is child (number − 1) of "TabContents" under the tab
// button's grandparent; the preview node is child (number − 1) of child 1 of child 0 of the preview root.
// Its status (Locked, Unlocked, Selected while shown) is saved under `id`; Selected lives in memory only.
class UnlockableCluster : public Component {
public:
    // The saved key; "Cluster_" and the tab's number when empty.
    std::string id;
    UnlockableClusterType type = UnlockableClusterType::None;
    ContentStatus status = ContentStatus::Locked;
    GameObject* panel = nullptr;
    GameObject* threeDPanel = nullptr;
    GameObject* lockedIcon = nullptr;
    GameObject* notificationBadge = nullptr;
    Button* button = nullptr;
    Graphic* icon = nullptr;  // tinted black while it cannot be had

    bool IsOn() const { return isOn_; }
    // In the order of the panel's children; empty until the first refresh.
    const std::vector<Unlockable*>& Unlockables() const { return unlockables_; }

    void OnEnable() override { Init(); }

    void Init();
    void Show();
    void Hide();
    void CheckReferenceAssignments();
    // Throws std::out_of_range for a value a tab cannot take.
    void AssignButtonState();
    void UnlockCluster();
    void CheckNotificationBadge();
    void ToggleNotificationBadge(bool isOn);
    void ShowSelected3DContent();
    void AssignNewSelected(Unlockable& u);

private:
    StoreSystem* Store() const;
    void ListUnlockables();
    std::string BadgeKey() const { return id + "_notificationBadge"; }

    bool isOn_ = false;
    bool listed_ = false;
    std::vector<Unlockable*> unlockables_;
};

}  // namespace gy
