/*
 * Keeps one store item's status, its saved copy and its look in step. Init settles which status
 * holds, and a tap on an unlocked item runs Select, which saves the new status before the tab
 * demotes the previous choice. The look is drawn from the status alone, so a change made through
 * SaveStatus is not seen until AssignButtonState runs.
 */
#include "store/Unlockable.h"

#include <stdexcept>

#include "frame/HapticManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "store/StoreNaming.h"
#include "store/UnlockableCluster.h"

namespace gy {

Button* Unlockable::selectButton() {
    if (!selectButton_) selectButton_ = GetComponent<Button>();
    return selectButton_;
}

GameObject* Unlockable::selectedStroke() {
    // The flag records a failed search too, so an item without this child is searched only once.
    if (!strokeSearched_) {
        strokeSearched_ = true;
        if (Transform* stroke = transform().Find("SelectedStroke")) selectedStroke_ = &stroke->gameObject();
    }
    return selectedStroke_;
}

char Unlockable::GetSelfNumber() const { return NumberCharOf(gameObject().name()); }

void Unlockable::Init() {
    if (id.empty()) {
        const Transform* holder = transform().parent();
        id = std::string(1, NumberCharOf(holder ? holder->gameObject().name() : "")) + "_" + GetSelfNumber();
    }
    if (std::optional<ContentStatus> saved = LoadSavedStatus(id, ContentStatus::NotAvailable)) {
        if (initStatus == ContentStatus::Locked && status == ContentStatus::NotAvailable) {
            SaveStatus(ContentStatus::Locked);
        } else if (initStatus == ContentStatus::NotAvailable && status != ContentStatus::NotAvailable) {
            SaveStatus(ContentStatus::NotAvailable);
        } else {
            status = *saved;
        }
    } else {
        // Nothing is saved yet, so the status held now becomes the first saved value.
        SaveStatusUnder(id, status);
    }
    AssignButtonState();
}

void Unlockable::Select() {
    HapticManager::Haptic(HapticType::LightImpact);
    // Saved first, because AssignNewSelected redraws this item's button from its status. The
    // signal comes last, when the tab has already demoted its previous choice.
    SaveStatus(ContentStatus::Selected);
    if (cluster_) cluster_->AssignNewSelected(*this);
    if (OnSelected.HasSubscribers()) OnSelected.Raise(*this);
}

void Unlockable::SaveStatus(ContentStatus s) {
    status = s;
    SaveStatusUnder(id, s);
}

void Unlockable::AssignButtonState() {
    Button* button = selectButton();
    Color buttonTint = Color::white();
    Color iconTint = Color::white();
    bool usable = false;
    bool marked = false;
    switch (status) {
        case ContentStatus::Unlocked:
            usable = true;
            break;
        case ContentStatus::Selected:
            marked = true;
            break;
        case ContentStatus::Locked:
        case ContentStatus::NotAvailable:
            buttonTint = Color::white().WithAlpha(0.5f);
            iconTint = Color::black();
            break;
        // Thrown before the button, icon or marks are touched, so an unknown value leaves the look
        // as it was.
        default:
            throw std::out_of_range("status");
    }
    if (button) {
        // Init runs again at each refresh of the tab; without clearing, handlers would pile up and
        // one tap would run Select several times.
        button->onClick.Clear();
        button->interactable = usable;
        if (usable) button->onClick.Add([this] { Select(); });
        // The table's tint is the whole look: the button's own dimming would darken it twice.
        button->disabledColor = Color::white();
        Graphic* graphic = button->targetGraphic ? button->targetGraphic : button->GetComponent<Graphic>();
        if (graphic) graphic->color = buttonTint;
    }
    if (icon) icon->color = iconTint;
    if (selectedBadge) selectedBadge->SetActive(marked);
    if (GameObject* stroke = selectedStroke()) stroke->SetActive(marked);
}

}  // namespace gy
