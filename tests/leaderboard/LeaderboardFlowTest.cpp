/*
 * Checks where the leaderboard sits in the flow of a level: after a success, at the end of a run,
 * and when the saved values are out of range. Events enter through UIManager, and the tests watch
 * the prompt, the "FullscreenSuccess" panel and the number of LevelComplete events. The panel must
 * wait until the continue button is pressed.
 */
#include "LeaderboardScene.h"
#include "frame/LevelManager.h"
#include "frame/PlayerPrefKeys.h"
#include "leaderboard/SpawnStar.h"
#include "platform/core/Log.h"
#include "ui/InGameUI.h"
#include "ui/UIManager.h"

namespace gy::test {
namespace {

class LeaderboardFlowTest : public LeaderboardTest {
protected:
    bool SuccessPanelShown() const {
        return UIManager::Instance()->InGameUI()->transform().FindDeep("FullscreenSuccess")->gameObject().activeSelf();
    }
    int completes = 0;
    // Declared after completes, so the connection is dropped before the counter it increments.
    ScopedConnection<> onComplete{LevelManager::LevelComplete, [this] { ++completes; }};
};

TEST_F(LeaderboardFlowTest, SuccessPlaysTheBoardBeforeTheSuccessPanel) {
    SeedClimb(10, 10);
    UIManager::Instance()->SuccessGame();
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(prompt->IsShowing());
    EXPECT_TRUE(board->gameObject().activeInHierarchy());
    EXPECT_FALSE(SuccessPanelShown());

    // The continue button waits for the stars and its own entrance.
    bool starsSeen = false;
    // Polls each frame because the order matters: a SpawnStar must have been seen by the first
    // frame in which the button can be used.
    ASSERT_TRUE(RunUntil(6.0f, [&] {
        if (engine().FindFirstObjectOfType<SpawnStar>()) starsSeen = true;
        if (prompt->continueBtn->IsInteractable()) {
            EXPECT_TRUE(starsSeen);
        }
        return ContinueUsable();
    }));
    EXPECT_FALSE(SuccessPanelShown()) << "the board stays until the player leaves it";

    // Raises the button's own event instead of calling the prompt, so the wiring between them is
    // tested too.
    prompt->continueBtn->onClick.Raise();
    Frames(2);
    EXPECT_FALSE(prompt->IsShowing());
    EXPECT_FALSE(board->gameObject().activeSelf());
    EXPECT_TRUE(SuccessPanelShown());
    EXPECT_EQ(completes, 1) << "the level's completion is reported once";
}

TEST_F(LeaderboardFlowTest, TheEndOfARunShowsTheBoardWithoutReportingAgain) {
    const struct {
        PlayerState state;
        bool shown;
    } cases[] = {{PlayerState::Idle, false}, {PlayerState::Runner, true}};
    // The state held when LevelComplete is called decides whether the board opens. Idle comes
    // first because the Runner case leaves the board open for the steps after the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown ? "leaving a run" : "entering a run");
        completes = 0;
        player->SetState(c.state);
        // What the run's entry and end report through the HUD.
        UIManager::Instance()->LevelComplete();
        Frames(2);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(prompt->IsShowing(), c.shown);
    }
    player->SetState(PlayerState::Idle);
    ASSERT_TRUE(RunUntil(6.0f, [&] { return ContinueUsable(); }));
    prompt->continueBtn->onClick.Raise();
    Frames(2);
    EXPECT_FALSE(prompt->IsShowing());
    EXPECT_FALSE(SuccessPanelShown()) << "a run's end is not the end of the level";
}

TEST_F(LeaderboardFlowTest, SavedPlacementAndLeagueOutsideTheirRangeAreBroughtBack) {
    UseOpponents(50, 100, 10);
    UseLeagues({{"Low", 20, 10}, {"Mid", 30, 10}, {"High", 40, 10}});
    const struct {
        int savedLeague;
        int savedPlacement;
        int league;
        int placement;
    } cases[] = {{7, 1, 2, 3}, {-3, -50, 0, 3}, {3, 0, 2, 3}, {1, 2, 1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("saved league {}, placement {}", c.savedLeague, c.savedPlacement));
        // Written straight to the stored keys, so the bad values are in place before the board
        // reads them.
        PlayerPrefs::SetInt("CurrentLeague", c.savedLeague);
        PlayerPrefs::SetInt("playerPlacement", c.savedPlacement);
        // Capturing must begin before Show, since the warnings counted below are logged while the
        // board opens.
        LogCapture log;
        Show(10, 10);
        EXPECT_EQ(board->leagueIndex, c.league);
        EXPECT_EQ(PlayerPrefKeys::CurrentLeague(), c.league);
        EXPECT_EQ(PlayerRank(), fmt::format("#{}", c.placement));
        EXPECT_EQ(log.Count("is below 3"), 1);
        // A negative league is already refused by the saved keys, which read it as league 0.
        EXPECT_EQ(log.Count("is outside the 3 leagues"), c.savedLeague >= 3 ? 1 : 0);
        // From 3 the board goes straight to the final jump.
        EXPECT_TRUE(list->shouldJumpToOne);
        // Three rows below the player's #3 and the three top ranks: #6 to #1.
        EXPECT_EQ(Rows(), 6);
        ASSERT_TRUE(RunUntil(6.0f, [&] { return ContinueUsable(); }));
        EXPECT_EQ(PlayerRank(), "#1");
        prompt->continueBtn->onClick.Raise();
        RunUntil(1.0f, [&] { return !prompt->IsShowing(); });
    }
}

}  // namespace
}  // namespace gy::test
