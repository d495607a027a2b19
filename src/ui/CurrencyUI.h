#pragma once

#include <string>
#include <vector>

#include "platform/core/Vec3.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace gy {

class Camera;
class MoneyIconGroup;
class Text;
class Transform;

// The HUD's money counter and the only writer of the player's money. Every change is saved at once; the
// counter then catches up with an animation: an icon flying in from the world, a burst with a counting
// number for a reward, or an icon tumbling out for a spending.
class CurrencyUI : public Component {
public:
    static constexpr int kIconPoolSize = 300;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // A reward: the burst of icons, and the number counting up from 1.25 s on.
    void AddMoney(int amount);
    // Collected in the world: one icon flies from `from` to the counter. `multiple` is accepted for the
    // callers' sake; one icon flies either way.
    void AddMoney(int amount, Vec3 from, bool multiple);
    void SpendMoney(int amount, bool isIconAnimated, bool isTextAnimated);

    // Developer shortcuts of the debug panel.
    void Add1000() { AddMoney(1000); }
    void Add10000() { AddMoney(10000); }
    void Add100000() { AddMoney(100000); }
    void Add100000000() { AddMoney(100000000); }
    void Spend() { SpendMoney(50, true, false); }

    MoneyIconGroup* moneyIconGroup = nullptr;
    Text* moneyText = nullptr;
    Ref<Camera> cam;
    Transform* target = nullptr;
    std::string iconTemplate = "MoneyIcon";
    float moneyAnimationDuration = 1.0f;

private:
    // A collected amount on its way to the counter: it settles, then shows its balance once the icon's flight
    // is over. Kept in a list reserved for a full pool of icons rather than a routine each, so that a player
    // sweeping up a whole showroom of piles at once allocates nothing.
    struct Arrival {
        int balance;
        double until;  // unscaled time
        long startFrame;
        bool settled;
    };

    Routine BurstRoutine(int amount);
    Routine SpendIconRoutine();
    void ShowMoney(int amount);
    void PunchTarget();

    std::vector<Arrival> arrivals_;
};

}  // namespace gy
