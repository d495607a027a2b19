#pragma once

#include <functional>
#include <vector>


namespace gy {

class FactoryArea;
class PlayerInsideTrigger;
class UpgradePrompt;

// The autopilot's shopping list: every station whose panel sells an upgrade (each open area's line, parking,
// showroom and worker factories, and the player's own), and which of them to visit next. Kinds take turns
// (line, parking, showroom, workers, player) so the money goes round the factory rather than into one line;
// within a kind the areas go in level order. Nothing here watches a video.
class AutopilotUpgrades {
public:
    struct Choice {
        const PlayerInsideTrigger* station = nullptr;  // where to stand to buy now; null: nothing to buy
        // An upgrade worth buying is on offer or being saved for: payments for the next area wait.
        bool worthBuying = false;
    };

    void Find(const std::vector<FactoryArea*>& areas);
    // `budget` is the dearest upgrade worth buying now.
    Choice Next(int money, int budget) const;
    // The upgrade panel on screen, if any: while one is, it takes the joystick's finger.
    UpgradePrompt* OpenPanel() const;
    // Taps the middle of the open panel's first money button the purse covers, as a finger would, and
    // hands the turn to the kind after the station's. False when the panel offers none.
    bool TapBuyableButton(const PlayerInsideTrigger* station);
    // Taps the open panel's close button; false when no panel is open.
    bool CloseOpenPanel();

private:
    enum class Kind { Line, Parking, Showroom, Workers, Player };
    static constexpr int kKindCount = 5;
    struct Station {
        Kind kind;
        std::function<PlayerInsideTrigger*()> trigger;  // null while out of reach (locked, at the last stage)
        // The slots' prices in the panel's order; past the last stage a price row holds the largest int.
        std::vector<std::function<int()>> prices;
    };

    // Both kinds of worker factory, each belonging to the area of its level.
    template <typename Factory, typename Manager, typename Prompt>
    void AddWorkerFactories(const std::vector<FactoryArea*>& areas);
    static const PlayerInsideTrigger* Reachable(const Station& station);

    std::vector<Station> stations_;
    std::vector<UpgradePrompt*> prompts_;
    int turn_ = 0;  // the kind whose turn it is
};

}  // namespace gy
