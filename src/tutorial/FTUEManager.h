#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Singleton.h"
#include "platform/tween/Tween.h"
#include "tutorial/FTUESequence.h"

namespace gy {

class GameObject;
class PlayerInsideTrigger;
class Target;
struct Vec3;

// Guides a new player through the first minutes in three sequences: the first run and where its cars
// arrive; the production line from boxes to a sale; a second run, the line's upgrade point, the hiring
// point and the next area. Each sequence reveals scene objects step by step and points the way with
// indicator targets. Only a finished sequence is saved ("sequence0" … "sequence2" = 1), so an interrupted
// one starts again from its beginning at the next launch and a finished one never repeats.
class FTUEManager : public Singleton<FTUEManager> {
public:
    static constexpr int kSequenceCount = 3;

    PlayerInsideTrigger* conveyorUpgradeTrigger = nullptr;
    PlayerInsideTrigger* hireMeUpgradeTrigger = nullptr;
    // Addressed by index 0 … 5; object 0 needs at least 9 children.
    std::vector<GameObject*> toBeOpenedObjects;
    std::vector<FTUESequence> ftueSequences;
    // Each carries a Target and hint children addressed by index.
    GameObject* indicatorTarget001 = nullptr;
    GameObject* indicatorTarget001_A = nullptr;
    GameObject* indicatorTarget001_B = nullptr;
    GameObject* indicatorTarget002 = nullptr;
    GameObject* indicatorTarget003 = nullptr;
    GameObject* indicatorTarget004 = nullptr;
    GameObject* indicatorTarget005 = nullptr;
    GameObject* indicatorTarget006 = nullptr;
    GameObject* indicatorTarget007 = nullptr;
    GameObject* indicatorTarget008 = nullptr;
    GameObject* indicatorTarget009 = nullptr;
    // Kept for the scene; the sequences do not use them.
    GameObject* offScreenIndicatorCanvas = nullptr;
    GameObject* startArea = nullptr;

    bool isAllSequencesCompleted = false;
    int lastCompletedSequenceIndex = -1;
    Signal<int> OnSequenceCompleted;
    Signal<> UpdateRunnerEnter;  // for scene wiring; the sequences never raise it
    bool isPlayerEnterConveyorUpgrade = false;
    bool isPlayerEnterHireMeUpgrade = false;

    // The sequence after the last completed one, unless all are completed.
    void StartNextFTUESequence();
    // Reads the saved progress; whether every sequence counts as completed.
    bool CheckAllSequenceProgress();
    static void SetFTUEProgress(int index, int progress);
    static int GetFTUEProgress(int index);
    // Completed only when its key exists and holds a non-zero value.
    static bool IsSequenceCompleted(int index);
    void SaveSequenceProgress(int index);
    int FtueSequencesLastIndex() const { return static_cast<int>(ftueSequences.size()) - 1; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine RunSequence(int index);
    Routine FirstRunner();
    Routine ProductionLine();
    Routine SecondRunner();
    // The objects and child indexes the sequences address are all there.
    bool SceneIsComplete() const;
    void SetOpenedObjects(bool active);
    void ReleaseJoystick(bool hide);

    SignalConnection completedConnection_ = 0;
    // The zones as subscribed to: they may go before the manager when the scene unloads.
    Ref<PlayerInsideTrigger> upgradeZone_;
    Ref<PlayerInsideTrigger> hireZone_;
    SignalConnection upgradeConnection_ = 0;
    SignalConnection hireConnection_ = 0;
};

}  // namespace gy
