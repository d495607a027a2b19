/*
 * Guides a new player through up to three scripted sequences, one after another, resuming after
 * the last one saved. Each sequence is a coroutine that shows a marker, waits for the player to
 * reach it or to finish a task, and then moves on. Its last step raises OnSequenceCompleted, whose
 * listener saves the progress and starts the next sequence. The sequences address scene objects by
 * fixed indexes without checking them, so SceneIsComplete has to pass first.
 */
#include "tutorial/FTUEManager.h"

#include <string>

#include <fmt/format.h>

#include "carrying/Player.h"
#include "carrying/PlayerInsideTrigger.h"
#include "carrying/ResourceContainer.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Joystick.h"
#include "tutorial/Target.h"
#include "ui/UIManager.h"

namespace gy {

namespace {
constexpr std::string_view kClassName = "FTUEManager";
constexpr std::string_view kKeptChildName = "PlayerInsideTrigger";
// The sequences address children 1 and 8 of the first object, so it needs at least nine.
constexpr int kFirstObjectChildren = 9;

std::string ProgressKey(int index) { return fmt::format("sequence{}", index); }

GameObject* ChildOf(GameObject* object, int index) { return &object->transform().GetChild(index)->gameObject(); }

void Show(GameObject* object, bool active = true) { object->SetActive(active); }
void Hide(GameObject* object) { object->SetActive(false); }

Target* TargetOf(GameObject* object) { return object ? object->GetComponent<Target>() : nullptr; }

auto Entered(GameObject* object) {
    // The target is looked up once, when the wait is made, and used without a null check;
    // SceneIsComplete has made sure it exists. An entry made before the wait began also counts if
    // the flag is already set.
    return Until([target = TargetOf(object)] { return target->hasPlayerEnteredOnce; });
}
auto Left(GameObject* object) {
    return Until([target = TargetOf(object)] { return target->hasPlayerExitOnce; });
}

bool PlayerIs(PlayerState state) {
    const Player* player = Player::Instance();
    // Without a player the answer is false for either state, so a sequence waiting on it keeps
    // waiting.
    return player && player->CurrentState() == state;
}

int CarriedCount() {
    const ResourceContainer* stack = Player::IdleStack();
    // A missing stack counts as empty: it meets the waits for zero boxes but not the wait for at
    // least one.
    return stack ? stack->BoxCount() : 0;
}

int CarriedCars() {
    const ResourceContainer* stack = Player::IdleStack();
    return stack ? stack->GetCarCount() : 0;
}

// Scale zero, shown, then grown to `to`.
Tween PopIn(GameObject* object, Vec3 to, float duration) {
    // Shrunk before it is activated, so that it does not flash at its old size.
    object->transform().SetLocalScale(Vec3::zero());
    object->SetActive(true);
    return TweenScale(object->transform(), to, duration);
}
}  // namespace

void FTUEManager::SetFTUEProgress(int index, int progress) { PlayerPrefs::SetInt(ProgressKey(index), progress); }

int FTUEManager::GetFTUEProgress(int index) { return PlayerPrefs::GetInt(ProgressKey(index), 0); }

bool FTUEManager::IsSequenceCompleted(int index) {
    // A missing key and a stored 0 both mean not completed.
    return PlayerPrefs::HasKey(ProgressKey(index)) && GetFTUEProgress(index) != 0;
}

bool FTUEManager::CheckAllSequenceProgress() {
    // No sequence listed means nothing to guide through.
    bool last = ftueSequences.empty();
    // The result is that of the last sequence alone, while the index keeps the highest completed
    // one. With a last index of 2 and sequences 0 and 1 saved, the result is false, the index is 1
    // and sequence 2 runs next.
    for (int i = 0; i <= FtueSequencesLastIndex(); ++i) {
        last = IsSequenceCompleted(i);
        if (last) lastCompletedSequenceIndex = i;
    }
    isAllSequencesCompleted = last;
    return isAllSequencesCompleted;
}

void FTUEManager::StartNextFTUESequence() {
    if (CheckAllSequenceProgress()) return;
    StartCoroutine(RunSequence(lastCompletedSequenceIndex + 1));
}

void FTUEManager::SaveSequenceProgress(int index) {
    if (index >= 0 && index <= FtueSequencesLastIndex()) ftueSequences[static_cast<std::size_t>(index)].isCompleted = true;
    // Must be saved before the next sequence is chosen, since that choice reads the saved
    // progress; otherwise the same sequence would start again.
    SetFTUEProgress(index, 1);
    Log::Debug("{}-> Sequence {} completed. Progress saved.", kClassName, index);
    StartNextFTUESequence();
}

void FTUEManager::OnEnable() {
    completedConnection_ = OnSequenceCompleted.Add([this](int index) { SaveSequenceProgress(index); });
}

void FTUEManager::OnDisable() { OnSequenceCompleted.Remove(completedConnection_); }

void FTUEManager::Start() {
    StartNextFTUESequence();
    // The triggers are remembered so that OnDestroy disconnects from the same ones that were
    // connected here.
    upgradeZone_ = conveyorUpgradeTrigger;
    hireZone_ = hireMeUpgradeTrigger;
    if (upgradeZone_) {
        // SecondRunner polls this flag, so an entry made before it reaches that wait is not lost.
        upgradeConnection_ = upgradeZone_->OnEnterTrigger.Add([this] { isPlayerEnterConveyorUpgrade = true; });
    }
    if (hireZone_) {
        hireConnection_ = hireZone_->OnEnterTrigger.Add([this] { isPlayerEnterHireMeUpgrade = true; });
    }
}

void FTUEManager::OnDestroy() {
    if (upgradeZone_) upgradeZone_->OnEnterTrigger.Remove(upgradeConnection_);
    if (hireZone_) hireZone_->OnEnterTrigger.Remove(hireConnection_);
}

bool FTUEManager::SceneIsComplete() const {
    struct Need {
        GameObject* object;
        int children;
    };
    // Index 5 is the highest one the sequences use.
    if (toBeOpenedObjects.size() < 6) return false;
    for (GameObject* object : toBeOpenedObjects) {
        if (!object) return false;
    }
    // Each count is the highest child index used plus one: ProductionLine takes child 3 of
    // indicatorTarget002, so four are needed. Zero asks only that the object exists.
    const Need needs[] = {{toBeOpenedObjects[0], kFirstObjectChildren},
                          {toBeOpenedObjects[2], 1},
                          {indicatorTarget001, 0},
                          {indicatorTarget001_A, 3},
                          {indicatorTarget001_B, 0},
                          {indicatorTarget002, 4},
                          {indicatorTarget003, 2},
                          {indicatorTarget004, 0},
                          {indicatorTarget005, 2},
                          {indicatorTarget006, 0},
                          {indicatorTarget007, 2},
                          {indicatorTarget008, 0},
                          {indicatorTarget009, 0}};
    for (const Need& need : needs) {
        if (!need.object || need.object->transform().childCount() < need.children) return false;
    }
    // These are the markers whose entry or exit is waited for. indicatorTarget001_B is left out
    // because it is only hidden.
    for (GameObject* target : {indicatorTarget001, indicatorTarget001_A, indicatorTarget002, indicatorTarget003,
                               indicatorTarget004, indicatorTarget005, indicatorTarget006, indicatorTarget007,
                               indicatorTarget008, indicatorTarget009}) {
        if (!TargetOf(target)) return false;
    }
    return true;
}

void FTUEManager::SetOpenedObjects(bool active) {
    for (GameObject* object : toBeOpenedObjects) object->SetActive(active);
}

void FTUEManager::ReleaseJoystick(bool hide) {
    UIManager* ui = UIManager::Instance();
    Joystick* joystick = ui ? ui->Joystick() : nullptr;
    if (!joystick) return;
    // Released while still active, so that a held stick is let go before its object is switched
    // off.
    if (hide) joystick->Release();
    joystick->gameObject().SetActive(!hide);
}

Routine FTUEManager::RunSequence(int index) {
    // Ends quietly when more sequences are listed than there are scripts for.
    if (index < 0 || index >= kSequenceCount) co_return;
    if (!SceneIsComplete()) {
        Log::Error("{}-> the scene lacks objects or hint children the sequences address; the tutorial stops",
                   kClassName);
        co_return;
    }
    Log::Debug("{}-> Sequence {} started", kClassName, index);
    if (index <= FtueSequencesLastIndex()) ftueSequences[static_cast<std::size_t>(index)].isStarted = true;
    switch (index) {
        case 0: co_await FirstRunner(); break;
        case 1: co_await ProductionLine(); break;
        default: co_await SecondRunner(); break;
    }
}

Routine FTUEManager::FirstRunner() {
    GameObject* line = toBeOpenedObjects[0];
    SetOpenedObjects(false);
    Show(line);
    Hide(ChildOf(line, 1));
    Hide(ChildOf(line, 8));

    Show(indicatorTarget001);
    co_await Entered(indicatorTarget001);
    Hide(indicatorTarget001);

    // Both waits are needed: the player may still be idle here, and waiting for Idle alone could
    // pass before the run has begun.
    co_await Until([] { return PlayerIs(PlayerState::Runner); });
    co_await Until([] { return PlayerIs(PlayerState::Idle); });

    Show(indicatorTarget001_A);
    Show(ChildOf(indicatorTarget001_A, 2));
    co_await Wait{1.0f};
    co_await Entered(indicatorTarget001_A);
    co_await Wait{1.0f};

    Hide(indicatorTarget001_A);
    Hide(indicatorTarget001_B);
    // Saves sequence 0 and starts the next one through the listener added in OnEnable.
    OnSequenceCompleted.Raise(0);
}

Routine FTUEManager::ProductionLine() {
    GameObject* line = toBeOpenedObjects[0];
    SetOpenedObjects(false);
    Show(line);
    GameObject* dropZone = ChildOf(line, 1);
    // The loop below may activate this zone with the other children; at scale zero it stays unseen
    // until its tween.
    dropZone->transform().SetLocalScale(Vec3::zero());
    Hide(ChildOf(line, 8));
    for (Transform* child : line->transform().children()) {
        if (child->gameObject().name() != kKeptChildName) Show(&child->gameObject());
    }
    co_await Wait{1.0f};

    // Someone who skipped the run still gets boxes to learn the line with.
    const Player* player = Player::Instance();
    ResourceContainer* stack = Player::IdleStack();
    // Tops the stack up to five: with 2 boxes 3 are added, and with 5 or more none.
    if (player && stack && !player->IsEnterRunnerOnceTime && stack->BoxCount() <= 4) {
        stack->AddResourceItem(5 - stack->BoxCount(), CargoType::BLUE);
    }
    co_await Wait{0.5f};

    dropZone->transform().SetLocalScale(Vec3::zero());
    Show(indicatorTarget002);
    Show(ChildOf(indicatorTarget002, 2));
    GameObject* dropHint = ChildOf(indicatorTarget002, 3);
    // The tween waits 1 second and runs 1.5, so the hint goes after about 2.5 seconds. The
    // sequence does not wait for it and is already watching for the player.
    TweenScale(dropZone->transform(), 1.0f, 1.5f).SetDelay(1.0f).SetEase(Ease::OutElastic).OnComplete([dropHint] {
        Hide(dropHint);
    });
    co_await Entered(indicatorTarget002);
    co_await Until([] { return CarriedCount() == 0; });
    Hide(indicatorTarget002);
    co_await Wait{3.0f};

    Show(indicatorTarget007);
    // The joystick is away for the 2 seconds the hint is up, so the player has time to see it.
    ReleaseJoystick(true);
    GameObject* parkingHint = ChildOf(indicatorTarget007, 1);
    Show(parkingHint);
    co_await Wait{2.0f};
    Hide(parkingHint);
    ReleaseJoystick(false);
    co_await Entered(indicatorTarget007);
    co_await Wait{1.0f};
    Hide(ChildOf(indicatorTarget007, 0));
    // The earlier wait emptied the stack, so one box here means the player has picked up something
    // new.
    co_await Until([] { return CarriedCount() >= 1; });
    co_await Wait{1.0f};
    Hide(indicatorTarget007);

    Show(indicatorTarget008);
    // Not awaited: the object grows while the sequence goes on to wait for the player.
    PopIn(toBeOpenedObjects[5], Vec3::one(), 1.0f);
    GameObject* collectZone = toBeOpenedObjects[3];
    co_await Entered(indicatorTarget008);
    PopIn(collectZone, Vec3::one() * 0.01f, 1.0f);
    // Counts cars rather than boxes; if none is carried on arrival, this step passes at once.
    co_await Until([] { return CarriedCars() == 0; });
    Hide(indicatorTarget008);
    co_await Wait{0.5f};

    Show(collectZone);
    Show(indicatorTarget003);
    GameObject* moneyHint = ChildOf(indicatorTarget003, 1);
    Show(moneyHint);
    co_await Wait{2.0f};
    Hide(moneyHint);
    co_await Entered(indicatorTarget003);
    TargetOf(indicatorTarget003)->SetEnabled(false);
    Hide(indicatorTarget003);
    OnSequenceCompleted.Raise(1);
}

Routine FTUEManager::SecondRunner() {
    // Objects 2 and 4 stay hidden because they are revealed later, as the hire point and the next
    // area.
    for (std::size_t i = 0; i < toBeOpenedObjects.size(); ++i) Show(toBeOpenedObjects[i], i != 2 && i != 4);
    GameObject* collectZone = nullptr;
    for (Transform* child : toBeOpenedObjects[0]->transform().children()) {
        const bool kept = child->gameObject().name() == kKeptChildName;
        Show(&child->gameObject(), !kept);
        // Found by name and kept hidden until the player has made the run and emptied the stack.
        if (kept) collectZone = &child->gameObject();
    }
    // Read before PopIn sets the scale to zero, or the size to grow back to would be lost.
    const Vec3 collectScale = collectZone ? collectZone->transform().localScale() : Vec3::one();

    Show(indicatorTarget006);
    co_await Entered(indicatorTarget006);
    Hide(indicatorTarget006);

    co_await Until([] { return PlayerIs(PlayerState::Runner); });
    co_await Until([] { return PlayerIs(PlayerState::Idle); });
    co_await Wait{3.0f};
    co_await Until([] { return CarriedCount() == 0; });
    co_await Wait{1.0f};
    // Awaited, unlike the earlier pop-ins, so the next marker appears only after the zone has
    // grown. Without such a child the step is skipped.
    if (collectZone) co_await PopIn(collectZone, collectScale, 0.5f);

    Show(indicatorTarget004);
    // Two conditions in turn: the upgrade trigger has been entered, then the marker's own target
    // has been left.
    co_await Until([this] { return isPlayerEnterConveyorUpgrade; });
    co_await Left(indicatorTarget004);
    Hide(indicatorTarget004);
    co_await Wait{1.0f};

    GameObject* hirePoint = toBeOpenedObjects[2];
    GameObject* hireSign = ChildOf(hirePoint, 0);
    hireSign->transform().SetLocalScale(Vec3::zero());
    Show(hirePoint);
    Show(indicatorTarget005);
    GameObject* hireHint = ChildOf(indicatorTarget005, 1);
    Show(hireHint);
    ReleaseJoystick(true);
    // This callback gives the joystick back, so the player cannot steer to the hire point until
    // the sign has grown for 2.5 seconds.
    TweenScale(hireSign->transform(), 1.0f, 2.5f).SetEase(Ease::OutElastic).OnComplete([this, hireHint] {
        Hide(hireHint);
        ReleaseJoystick(false);
    });
    co_await Until([this] { return isPlayerEnterHireMeUpgrade; });
    co_await Left(indicatorTarget005);
    Hide(indicatorTarget005);
    co_await Wait{1.0f};

    // The growth and the marker start together, but the entry is checked only once the growth has
    // ended.
    Tween nextArea = PopIn(toBeOpenedObjects[4], Vec3::one(), 1.0f);
    Show(indicatorTarget009);
    co_await nextArea;
    co_await Entered(indicatorTarget009);
    Hide(indicatorTarget009);
    OnSequenceCompleted.Raise(2);
}

}  // namespace gy
