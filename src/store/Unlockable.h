#pragma once

#include <string>

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"
#include "store/ContentStatus.h"

namespace gy {

class Button;
class GameObject;
class Graphic;
class UnlockableCluster;

// One item of a store tab: its button, its saved status and its model in the 3D preview. Its status is
// saved under `id` at every change; the design's `initStatus` can withdraw it (NotAvailable) or give a
// withdrawn item back as Locked, and every other saved choice survives changes of the design.
class Unlockable : public Component {
public:
    // The saved key; derived from the names when empty: tab number, "_", item number ("1_3").
    std::string id;
    ContentStatus status = ContentStatus::Locked;
    ContentStatus initStatus = ContentStatus::Locked;
    Graphic* icon = nullptr;  // tinted black while it cannot be had
    GameObject* selectedBadge = nullptr;
    // Set by the tab as it lists its items.
    GameObject* previewModel = nullptr;

    // Raised after an item became the selected one of its tab (the player's choice or an unlock).
    static inline Signal<Unlockable&> OnSelected;

    UnlockableCluster* IncludedCluster() const { return cluster_; }
    void SetIncludedCluster(UnlockableCluster* cluster) { cluster_ = cluster; }
    // The item's own button and its child "SelectedStroke", found on first use.
    Button* selectButton();
    GameObject* selectedStroke();

    // Reconciles the saved status with the design's, then refreshes the button.
    void Init();
    void Select();
    void SaveStatus(ContentStatus s);
    // Throws std::out_of_range for a value that is no status.
    void AssignButtonState();
    // The number character of this item's name.
    char GetSelfNumber() const;

private:
    UnlockableCluster* cluster_ = nullptr;
    Button* selectButton_ = nullptr;
    GameObject* selectedStroke_ = nullptr;
    bool strokeSearched_ = false;
};

}  // namespace gy
