#pragma once

#include "carrying/Player.h"
#include "content/Game.h"
#include "content/PromptDemoScene.h"
#include "frame/GameEconomy.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/HouseAdPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/prompts/UpgradeUI.h"
#include "support/EngineTest.h"
#include "support/RecordingAnalytics.h"
#include "ui/BetterButton.h"

namespace gy::test {

// The prompt demo scene as a player meets it: a level-2 line at speed stage 1, its parking, the player's
// station, 20000 in the purse, and the upgrade panels and house ad of the HUD. Buttons are pressed with
// taps at their centre, through the same input a player uses.
class PromptScene : public EngineTest {
protected:
    PromptScene() {
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        RegisterGame(engine());
    }
    // Open the scene; saved state set before this is what the scene restores.
    void Load() {
        engine().sceneManager().LoadScene("PromptDemoScene");
        Frames(2);
        Tap({Screen::width() * 0.5f, Screen::height() * 0.9f});  // the first touch starts the level
        panels = engine().FindFirstObjectOfType<UpgradeUI>();
        adPanel = HouseAdPanel::Instance();
        Advance(2.5f);  // the ads manager waits for analytics and a frame
    }

    static Vec2 Centre(const Component& ui) {
        Vec3 c[4];
        static_cast<const RectTransform&>(ui.transform()).GetWorldCorners(c);
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }
    void Tap(Vec2 at) {
        Input::InjectPointerDown(0, at);
        Frames(1);
        Input::InjectPointerUp(0, at);
        Frames(1);
    }
    void Tap(const Component& button) { Tap(Centre(button)); }
    static bool Usable(BetterButton* button) { return button->interactable(); }
    static bool Shown(const Component* panel) { return panel->gameObject().activeInHierarchy(); }

    RecordingAnalytics analytics;
    UpgradeUI* panels = nullptr;
    HouseAdPanel* adPanel = nullptr;
};

}  // namespace gy::test
