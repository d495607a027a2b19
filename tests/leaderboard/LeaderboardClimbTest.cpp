/*
 * Plays the leaderboard's climb from opening to a usable continue button and checks ranks, row
 * positions, timing and saved values on the way. Show first seeds the generator so that the climb
 * has a known length, then opens the prompt; the saved "playerPlacement" decides where the climb
 * starts. Cases that share a test write that value again and close the prompt before the next
 * showing, because a climb saves its destination. Rows count from the bottom, so row 0 carries the
 * largest rank number.
 */
#include "LeaderboardScene.h"
#include "frame/PlayerPrefKeys.h"

#include <set>

namespace gy::test {
namespace {

TEST_F(LeaderboardTest, FirstShowingSavesItsStartThenItsDestinationAsTheScrollStarts) {
    Show(10, 10);
    EXPECT_EQ(SavedPlacement(), 97) << "100 players less half of the 7 extra rows";
    EXPECT_EQ(PlayerRank(), "#97");
    // A climb of 10 plus the 7 extra rows. Row i shows #(100 - i), so the start #97 is row 3 and
    // the destination #87 is row 13.
    ASSERT_EQ(Rows(), 17);
    EXPECT_EQ(RowRank(0), "#100");
    EXPECT_EQ(RowRank(16), "#84");
    EXPECT_EQ(Row(0).opponentName->text, "P100");
    Frames(1);
    EXPECT_EQ(RowUnderPlayer(), 3) << "the player starts over its own rank";

    // The scroll starts 0.5 s after the board is built, so the two steps look just before and just
    // after that moment.
    Advance(0.45f);
    EXPECT_EQ(SavedPlacement(), 97);
    Advance(0.1f);
    EXPECT_EQ(SavedPlacement(), 87) << "saved when the scroll starts, before anything moves";
    EXPECT_FALSE(Row(13).transform().Find("OpponentInfo")->gameObject().activeSelf()) << "#87 is covered";
    EXPECT_EQ(RowRank(13), "#87");

    // The rank only ever counts down, and stops on the destination, which ends up under the player.
    int shown = 97;
    ASSERT_TRUE(RunUntil(5.0f, [&] {
        const int now = std::stoi(PlayerRank().substr(1));
        EXPECT_LE(now, shown);
        shown = now;
        return ContinueUsable();
    }));
    EXPECT_EQ(PlayerRank(), "#87");
    EXPECT_EQ(RowUnderPlayer(), 13);
}

TEST_F(LeaderboardTest, ClimbsFromTheConfiguredJumpWithinTwentyPerCent) {
    // Every draw of the deviation, through the real generator: 8 to 12 places from a jump of 10.
    std::set<int> climbs;
    // Covers the same range that SeedClimb draws from, -20 up to but not including 20, read as per
    // cent: -20 gives 8, and 19 gives 11.9, rounded to 12.
    for (int r = -20; r < 20; ++r) climbs.insert(ScrollViewLeaderboard::DeflectJump(10, r));
    EXPECT_EQ(climbs, (std::set<int>{8, 9, 10, 11, 12}));

    const struct {
        int strength;
        int jumpValue;
    } strengths[] = {{1, 15}, {-1, 5}, {0, 10}, {2, 10}};
    // The fixture's jump number is 10. Strengths 1 and -1 change it to 15 and 5, while 2 is no
    // known strength and leaves it at 10.
    for (const auto& c : strengths) {
        list->SetJumpStrength(c.strength);
        // A fixed seed makes the drawn climb the same on each run.
        Random::InitState(7);
        prompt->Open();
        EXPECT_EQ(list->jumpValue, c.jumpValue) << "strength " << c.strength;
        prompt->OnButtonClick();
        RunUntil(6.0f, [&] { return !prompt->IsShowing(); });
        // Opening has saved a new destination, so the start is put back for the next strength.
        PlayerPrefs::SetInt("playerPlacement", 97);
    }
}

TEST_F(LeaderboardTest, ShortClimbsAreFasterInProportion) {
    const struct {
        int climb;
        // The full 2.5 s belongs to a climb of 10: 8 takes 8/10 of it, 2.0 s, and 12 is held at
        // 2.5 s.
        float duration;
    } cases[] = {{8, 2.0f}, {9, 2.25f}, {10, 2.5f}, {12, 2.5f}};
    for (const auto& c : cases) {
        PlayerPrefs::SetInt("playerPlacement", 60);
        int completes = 0;
        // Declared after completes, so it disconnects before the counter it writes to goes away at
        // the end of the pass.
        ScopedConnection<> done(board->OnComplete, [&] { ++completes; });
        Show(10, c.climb);
        EXPECT_FLOAT_EQ(list->duration, c.duration) << "climb " << c.climb;
        // The climb ends its scroll 0.5 s + 0.6 s after the board is built, then shrinks the row for 0.2 s.
        const float end = 0.5f + 0.6f + c.duration + 0.2f;
        // Looks 0.1 s before and 0.1 s after the expected end, which pins the moment of completion
        // and shows that it is reported once.
        Advance(end - 0.1f);
        EXPECT_EQ(completes, 0) << "climb " << c.climb;
        Advance(0.2f);
        EXPECT_EQ(completes, 1) << "climb " << c.climb;
        prompt->OnButtonClick();
        RunUntil(1.0f, [&] { return !prompt->IsShowing(); });
    }
}

TEST_F(LeaderboardTest, ReachingTheTopThreeStopsOnThirdAndJumpsToFirst) {
    const struct {
        bool leagues;
        // With leagues, first place in league 0 moves the player to league 1, whose 30 players
        // less 2 give a new start at 28.
        int savedAfter;
        int leagueAfter;
    } cases[] = {{false, 1000, 0}, {true, 30 - 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leagues ? "with leagues" : "without leagues");
        UseOpponents(50, 100, 10);
        // UseLeagues switches this on, so each case clears it first.
        board->isLeaguesActive = false;
        if (c.leagues) UseLeagues({{"Low", 20, 10}, {"Mid", 30, 10}, {"High", 40, 10}});
        PlayerPrefKeys::SetCurrentLeague(0);
        PlayerPrefs::SetInt("playerPlacement", 12);
        Show(10, 10);
        // Ten places up from #12 would be #2, so the climb is cut to 9 to stop on #3.
        EXPECT_EQ(list->deflectedJumpValue, 9);
        EXPECT_TRUE(list->shouldJumpToOne);
        ASSERT_EQ(Rows(), 15);
        EXPECT_EQ(RowRank(0), "#15");
        EXPECT_EQ(RowRank(14), "#1");
        Advance(0.55f);
        EXPECT_EQ(SavedPlacement(), 3);

        // The scroll ends on #3 ...
        ASSERT_TRUE(RunUntil(4.0f, [&] { return !list->opponentSection->enabled(); }));
        EXPECT_EQ(PlayerRank(), "#3");
        EXPECT_EQ(RowUnderPlayer(), 12);
        // Row i shows #(15 - i), so these are #3, #2 and #1. Their centres must be read now,
        // before the jump shifts the rows.
        const float third = CentreY(Row(12).transform());
        const float second = CentreY(Row(13).transform());
        const float first = CentreY(Row(14).transform());
        // ... and the final jump over the last two rows, which slide down one row each.
        ASSERT_TRUE(RunUntil(4.0f, [&] { return ContinueUsable(); }));
        EXPECT_EQ(PlayerRank(), "#1");
        EXPECT_EQ(RowRank(13), "#3");
        EXPECT_EQ(RowRank(14), "#2");
        EXPECT_NEAR(CentreY(Row(13).transform()), third, 1.0f);
        EXPECT_NEAR(CentreY(Row(14).transform()), second, 1.0f);
        EXPECT_GT(Row(13).transform().GetSiblingIndex(), Row(12).transform().GetSiblingIndex())
            << "the row now showing #3 draws over the covered row it slid onto";
        EXPECT_NEAR(CentreY(*me->mainPlayerRT), first, 1.0f);
        EXPECT_EQ(SavedPlacement(), c.savedAfter);
        EXPECT_EQ(PlayerPrefKeys::CurrentLeague(), c.leagueAfter);
        prompt->OnButtonClick();
        RunUntil(1.0f, [&] { return !prompt->IsShowing(); });
    }
}

TEST_F(LeaderboardTest, FirstPlaceInTheLastLeagueStartsAgainInTheFirst) {
    UseOpponents(50, 100, 10);
    UseLeagues({{"Low", 20, 10}, {"Mid", 30, 10}, {"High", 40, 10}});
    PlayerPrefKeys::SetCurrentLeague(2);
    PlayerPrefs::SetInt("playerPlacement", 6);
    Show(10, 10);
    EXPECT_EQ(prompt->leaderboardController->TopSectionLeaderboard->titleTxt->text, "HIGH");
    ASSERT_TRUE(RunUntil(8.0f, [&] { return ContinueUsable(); }));
    EXPECT_EQ(PlayerPrefKeys::CurrentLeague(), 0);
    // League 2 is the last of three, so the index wraps to 0 and the new start is that league's 20
    // players less 2.
    EXPECT_EQ(SavedPlacement(), 18);
}

TEST_F(LeaderboardTest, EachLeagueReadsItsOwnStretchOfTheOpponents) {
    UseOpponents(50, 100, 10);
    UseLeagues({{"Low", 20, 5}, {"Mid", 30, 5}, {"High", 40, 5}});
    PlayerPrefKeys::SetCurrentLeague(1);
    PlayerPrefs::SetInt("playerPlacement", 25);
    // Starts on #25 with three rows below it, so row 0 is #28. Adding the 20 records of league 0
    // makes its name P48, and row 11, #17, becomes P37.
    Show(5, 5);
    EXPECT_EQ(board->LeaderboardSo.numberOfPlayers, 30) << "the league's size and jump are copied in";
    EXPECT_EQ(board->LeaderboardSo.jumpNumber, 5);
    ASSERT_EQ(Rows(), 12);
    // The rank numbers run on from the player's; the names start 20 records (the league below) further on.
    EXPECT_EQ(RowRank(0), "#28");
    EXPECT_EQ(RowRank(11), "#17");
    EXPECT_EQ(Row(0).opponentName->text, "P48");
    EXPECT_EQ(Row(11).opponentName->text, "P37");
}

TEST_F(LeaderboardTest, ShownAgainTheBoardClimbsOnFromWhereItStopped) {
    Show(10, 10);
    ASSERT_TRUE(RunUntil(6.0f, [&] { return ContinueUsable(); }));
    prompt->OnButtonClick();
    ASSERT_TRUE(RunUntil(1.0f, [&] { return !prompt->IsShowing(); }));
    EXPECT_FALSE(board->gameObject().activeSelf());

    // The second climb starts from the saved #87: 9 + 7 rows from #90 up, with the destination #78
    // in row 12.
    Show(10, 9);
    EXPECT_EQ(PlayerRank(), "#87");
    ASSERT_EQ(Rows(), 16);
    EXPECT_EQ(RowRank(0), "#90");
    Frames(1);
    EXPECT_EQ(RowUnderPlayer(), 3) << "the list starts from its designed place again";
    ASSERT_TRUE(RunUntil(6.0f, [&] { return ContinueUsable(); }));
    EXPECT_EQ(PlayerRank(), "#78");
    EXPECT_EQ(RowUnderPlayer(), 12);
    EXPECT_EQ(SavedPlacement(), 78);
}

}  // namespace
}  // namespace gy::test
