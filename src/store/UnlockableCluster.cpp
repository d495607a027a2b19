/*
 * Runs one store tab: it finds the tab's panel and preview node, collects the items in them and
 * switches both on and off. A refresh reloads the saved status, fills in missing references and
 * then initialises the items, so it can be repeated. A tap on the tab goes up to the store, which
 * is asked to open the tab by its index. Items come back here when selected, so that the tab can
 * demote the previous choice and swap the models.
 */
#include "store/UnlockableCluster.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "store/Content3DRenderSystem.h"
#include "store/StoreColors.h"
#include "store/StoreNaming.h"
#include "store/StoreSystem.h"
#include "store/Unlockable.h"

namespace gy {

namespace {
// A null parent or an index out of range gives nullptr, so the lookups below can be chained
// through nodes the scene lacks.
GameObject* ChildAt(Transform* parent, int index) {
    if (!parent || index < 0 || index >= parent->childCount()) return nullptr;
    return &parent->GetChild(index)->gameObject();
}
}  // namespace

StoreSystem* UnlockableCluster::Store() const { return GetComponentInParent<StoreSystem>(); }

void UnlockableCluster::Init() {
    // Must come first: the button state needs the status, button and icon found here, and the
    // badge's key is built from the id.
    CheckReferenceAssignments();
    AssignButtonState();
    CheckNotificationBadge();
}

void UnlockableCluster::CheckReferenceAssignments() {
    const int place = PlaceOf(gameObject().name());
    if (id.empty()) id = std::string("Cluster_") + NumberCharOf(gameObject().name());
    // The saved value replaces the one in memory. Show does not save Selected, so a refresh of a
    // shown tab brings back what was saved, such as Unlocked, until Show runs again.
    if (std::optional<ContentStatus> saved = LoadSavedStatus(id, ContentStatus::Selected)) {
        status = *saved;
    } else {
        SaveStatusUnder(id, status);
    }
    if (!panel) {
        Transform* parent = transform().parent();
        Transform* grandparent = parent ? parent->parent() : nullptr;
        panel = ChildAt(grandparent ? grandparent->FindDeep("TabContents") : nullptr, place);
        if (!panel) Log::Debug("{} panel missing !", id);
    }
    // The list counts as built only once a panel was found, so a tab without one tries again at
    // the next refresh.
    if (!listed_) ListUnlockables();
    if (!button) {
        button = GetComponent<Button>();
        if (Transform* iconNode = transform().Find("Icon")) icon = iconNode->gameObject().GetComponent<Graphic>();
        if (button) {
            // Added only while the button is still unset, so repeated refreshes do not stack
            // handlers. The badge goes off as the tab is opened.
            button->onClick.Add([this] {
                ToggleNotificationBadge(false);
                if (StoreSystem* store = Store()) store->InitTab(store->IndexOf(*this));
            });
        }
    }
    for (Unlockable* u : unlockables_) u->Init();
}

void UnlockableCluster::ListUnlockables() {
    if (!panel) return;
    listed_ = true;
    StoreSystem* store = Store();
    Content3DRenderSystem* preview = store ? store->content3DRenderSystem : nullptr;
    if (preview && !threeDPanel) {
        GameObject* stage = ChildAt(&preview->transform(), 0);
        GameObject* tabs = stage ? ChildAt(&stage->transform(), 1) : nullptr;
        threeDPanel = tabs ? ChildAt(&tabs->transform(), PlaceOf(gameObject().name())) : nullptr;
    }
    for (Transform* child : panel->transform().children()) {
        auto* u = child->gameObject().GetComponent<Unlockable>();
        if (!u) continue;
        // The model is matched by the number in the item's name, not by its position in the panel:
        // item 3 takes child 2 of the preview node, wherever its button stands.
        u->previewModel = threeDPanel ? ChildAt(&threeDPanel->transform(), PlaceOf(child->gameObject().name())) : nullptr;
        u->SetIncludedCluster(this);
        unlockables_.push_back(u);
    }
}

void UnlockableCluster::AssignButtonState() {
    const StoreColors* colors = StoreColors::Instance();
    Color buttonTint;
    Color iconTint = Color::white();
    bool usable = false;
    switch (status) {
        case ContentStatus::Locked:
            buttonTint = Color::white().WithAlpha(0.5f);
            iconTint = Color::black();
            break;
        case ContentStatus::Selected:
            buttonTint = colors ? colors->clusterSelectedColor : Color::white();
            break;
        case ContentStatus::Unlocked:
            // Only an unlocked tab that is not shown can be tapped; a Selected one is already
            // open.
            usable = true;
            buttonTint = colors ? colors->clusterUnlockedColor : Color::white();
            iconTint = Color::white().WithAlpha(0.7f);
            break;
        // NotAvailable is valid for an item but not for a tab, and ends here.
        default:
            throw std::out_of_range("status");
    }
    if (button) {
        button->interactable = usable;
        button->disabledColor = Color::white();
        Graphic* graphic = button->targetGraphic ? button->targetGraphic : button->GetComponent<Graphic>();
        if (graphic) graphic->color = buttonTint;
    }
    if (icon) icon->color = iconTint;
    if (lockedIcon) lockedIcon->SetActive(status == ContentStatus::Locked);
}

void UnlockableCluster::UnlockCluster() {
    status = ContentStatus::Unlocked;
    // Saved so that the next refresh, which reloads the status, does not lock the tab again.
    SaveStatusUnder(id, status);
    AssignButtonState();
    ToggleNotificationBadge(true);
}

void UnlockableCluster::CheckNotificationBadge() {
    if (notificationBadge) notificationBadge->SetActive(PlayerPrefs::GetInt(BadgeKey(), 0) != 0);
}

void UnlockableCluster::ToggleNotificationBadge(bool on) {
    // Stored before the check, which reads the value back; the badge therefore stays as set after
    // a restart.
    PlayerPrefs::SetInt(BadgeKey(), on ? 1 : 0);
    CheckNotificationBadge();
}

void UnlockableCluster::ShowSelected3DContent() {
    for (Unlockable* u : unlockables_) {
        if (u->previewModel) u->previewModel->SetActive(u->status == ContentStatus::Selected);
    }
}

void UnlockableCluster::AssignNewSelected(Unlockable& chosen) {
    // Select has already marked the chosen item Selected, so it is skipped here. With item 1
    // selected and item 3 chosen, item 1 becomes Unlocked and its model goes off. The loop stops
    // there, relying on at most one earlier selection.
    for (Unlockable* u : unlockables_) {
        if (u == &chosen || u->status != ContentStatus::Selected) continue;
        u->SaveStatus(ContentStatus::Unlocked);
        if (u->previewModel) u->previewModel->SetActive(false);
        u->AssignButtonState();
        break;
    }
    // Also when the tab had no selected item: the new choice shows at once rather than at the next refresh.
    if (chosen.previewModel) chosen.previewModel->SetActive(true);
    chosen.AssignButtonState();
}

void UnlockableCluster::Show() {
    if (panel) panel->SetActive(true);
    // The right model is picked before the node holding the models is switched on.
    ShowSelected3DContent();
    if (threeDPanel) threeDPanel->SetActive(true);
    isOn_ = true;
    // Changed in memory without saving; a Locked tab keeps its status even while its panel is
    // shown.
    if (status == ContentStatus::Unlocked) status = ContentStatus::Selected;
    AssignButtonState();
}

void UnlockableCluster::Hide() {
    // Finds the panel and preview node first, so that a tab not refreshed before can be hidden as
    // well.
    CheckReferenceAssignments();
    if (panel) panel->SetActive(false);
    if (threeDPanel) threeDPanel->SetActive(false);
    isOn_ = false;
    if (status == ContentStatus::Selected) status = ContentStatus::Unlocked;
    AssignButtonState();
}

}  // namespace gy
