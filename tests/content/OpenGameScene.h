#pragma once

#include <string>

#include "content/Game.h"
#include "frame/LevelManager.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"

namespace gy::test {

// A scene of the game as the app opens it, on a phone-sized screen, woken and started.
inline void OpenGameScene(Engine& engine, const std::string& name = "GameScene1") {
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    LevelManager::IsLevelPlaying = false;
    RegisterGame(engine);
    engine.sceneManager().LoadScene(name);
    engine.Frame();
    engine.Frame();
}

}  // namespace gy::test
