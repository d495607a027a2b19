#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "carrying/Player.h"
#include "content/Game.h"
#include "content/HudBuilder.h"
#include "content/PlayerBuilder.h"
#include "content/WorldKit.h"
#include "leaderboard/LeaderboardController.h"
#include "leaderboard/LeaderboardUI.h"
#include "leaderboard/MainPlayerLeaderboard.h"
#include "leaderboard/Opponent.h"
#include "leaderboard/ScrollViewLeaderboard.h"
#include "leaderboard/TopSectionLeaderboard.h"
#include "platform/core/Random.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/EngineTest.h"

namespace gy::test {

// The game's HUD with its leaderboard prompt and a player, on a phone-sized screen. Each test gives the
// board small opponent lists and leagues of its own, so the numbers are easy to follow.
class LeaderboardTest : public EngineTest {
protected:
    LeaderboardTest() {
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        RegisterGame(engine());
        engine().sceneManager().Register("LeaderboardTestScene", [this](Scene&) {
            BuildHud();
            world_kit::BuildCameraAndLight(Color::Hex(0x8CC8E8));
            world_kit::BuildWalledFloor(20.0f, 20.0f);
            player = BuildPlayer(Engine::Current().FindFirstObjectOfType<Joystick>(), {0.0f, 0.0f, 0.0f});
        });
        engine().sceneManager().LoadScene("LeaderboardTestScene");
        Frames(2);
        prompt = engine().FindFirstObjectOfType<LeaderboardUI>();
        board = prompt->leaderboardController;
        list = board->ScrollViewLeaderboard;
        me = list->MainPlayerLeaderboard;
        UseOpponents(100, 100, 10);
        board->isLeaguesActive = false;
    }

    // `count` opponents named "P1" … whose records show the ranks 1, 2, 3 … in order.
    void UseOpponents(int count, int numberOfPlayers, int jumpNumber) {
        board->LeaderboardSo = {};
        for (int i = 0; i < count; ++i) {
            board->LeaderboardSo.players.push_back({{}, fmt::format("P{}", i + 1), -1, i + 1});
        }
        board->LeaderboardSo.numberOfPlayers = numberOfPlayers;
        board->LeaderboardSo.jumpNumber = jumpNumber;
    }
    void UseLeagues(std::vector<League> leagues) {
        board->LeaguesSo.leagues = std::move(leagues);
        board->isLeaguesActive = true;
    }

    // Seeds the engine's generator so that the next showing climbs `climb` places from a jump of jumpValue.
    static void SeedClimb(int jumpValue, int climb) {
        for (std::uint64_t seed = 1; seed < 5000; ++seed) {
            Random::InitState(seed);
            if (ScrollViewLeaderboard::DeflectJump(jumpValue, Random::Range(-20, 20)) != climb) continue;
            Random::InitState(seed);
            return;
        }
        FAIL() << "no seed climbs " << climb << " from " << jumpValue;
    }
    void Show(int jumpValue, int climb) {
        SeedClimb(jumpValue, climb);
        prompt->Open();
    }

    static int SavedPlacement() { return PlayerPrefs::GetInt("playerPlacement", -1); }
    const std::string& PlayerRank() const { return me->rankingTMP->text; }
    int Rows() const { return static_cast<int>(list->Rows().size()); }
    const Opponent& Row(int index) const { return *list->Rows().at(static_cast<std::size_t>(index)); }
    std::string RowRank(int index) const { return Row(index).placement->text; }
    static float CentreY(const Transform& t) {
        Vec3 c[4];
        RectTransform::Of(&t)->GetWorldCorners(c);
        return (c[0].y + c[2].y) * 0.5f;
    }
    // The row the player's own row is drawn over, by the height of their centres.
    int RowUnderPlayer() const {
        for (int i = 0; i < Rows(); ++i) {
            if (std::abs(CentreY(Row(i).transform()) - CentreY(*me->mainPlayerRT)) < 1.0f) return i;
        }
        return -1;
    }

    // Frames until `done` holds or `seconds` ran out; whether it held.
    bool RunUntil(float seconds, const std::function<bool()>& done) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            Frames(1);
            if (done()) return true;
        }
        return false;
    }
    bool ContinueUsable() const {
        return prompt->continueBtn->gameObject().activeInHierarchy() && prompt->continueBtn->IsInteractable();
    }

    Player* player = nullptr;
    LeaderboardUI* prompt = nullptr;
    LeaderboardController* board = nullptr;
    ScrollViewLeaderboard* list = nullptr;
    MainPlayerLeaderboard* me = nullptr;
};

}  // namespace gy::test
