/*
 * Checks how settings assets are loaded from JSON files, first with the shipped ones and then with
 * a folder of broken ones. The second test points GEARYARD_ASSETS at a temporary folder, and each
 * kind of damage must give a null asset and an error that names the path.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "frame/GameConfigsSO.h"
#include "frame/GameSettings.h"
#include "frame/Resources.h"
#include "platform/core/Log.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace gy {
namespace {

class ResourcesTest : public test::EngineTest {};

TEST_F(ResourcesTest, TheShippedAssetsLoadAndInMemoryChangesAreSeenByLaterReads) {
    const SceneLoadSettingsSO* scenes = GameSettings::SelectedSceneLoadSettings();
    ASSERT_NE(scenes, nullptr);
    EXPECT_EQ(scenes->loadingScene.Name(), "LoadingScene");
    EXPECT_FALSE(scenes->gameSceneList.empty());
    for (const SceneReference& scene : scenes->gameSceneList) EXPECT_NE(scene.Name().find("GameScene"), std::string::npos);

    GameSettings::SetIsUsingLevelScene(true);
    EXPECT_TRUE(GameSettings::IsUsingLevelScene());

    GameConfigsSO* configs = GameConfigsSO::GetGameConfigsSO();
    ASSERT_NE(configs, nullptr);
    EXPECT_FALSE(configs->productName.empty());
    EXPECT_TRUE(GameConfigsSO::WithoutIcon(*configs).icon.empty());
    // Removing the icon must leave the other identifying data as it was.
    EXPECT_EQ(GameConfigsSO::WithoutIcon(*configs).bundleID, configs->bundleID);
}

TEST_F(ResourcesTest, MissingOrMalformedAssetsGiveNothingAndAnErrorNamingTheFile) {
    test::TempDir dir;
    std::ofstream(dir / "GameConfigs.json") << "{\"productName\": ";
    // This is valid JSON, but it lacks the scene settings the asset needs, so it fails after
    // parsing and not during it.
    std::ofstream(dir / "GameSettings.json") << "{\"IsDebugBuild\": true}";
    std::filesystem::create_directory(dir / "StoreReferences.json");
    const char* saved = std::getenv("GEARYARD_ASSETS");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string restore = saved ? saved : "";
    setenv("GEARYARD_ASSETS", dir.path().c_str(), 1);
    LogCapture log;
    EXPECT_EQ(GameSettings::SelectedSceneLoadSettings(), nullptr);  // no scene lists
    // With no settings asset to read, the flag comes back as false.
    EXPECT_FALSE(GameSettings::IsUsingLevelScene());
    EXPECT_EQ(GameConfigsSO::GetGameConfigsSO(), nullptr);  // cut short
    EXPECT_EQ(Resources::Load<GameConfigsSO>("StoreReferences"), nullptr);  // a folder
    EXPECT_EQ(Resources::Load<GameConfigsSO>("Leaderboard"), nullptr);
    // Put back before the log is checked. A variable that was not set is removed again, since an
    // empty value is not the same as none.
    if (saved) setenv("GEARYARD_ASSETS", restore.c_str(), 1); else unsetenv("GEARYARD_ASSETS");

    EXPECT_TRUE(log.Contains("Asset \"GameSettings\" is malformed (" + (dir / "GameSettings.json").string()));
    EXPECT_TRUE(log.Contains("Asset \"GameConfigs\" is malformed (" + (dir / "GameConfigs.json").string()));
    EXPECT_TRUE(log.Contains("Asset \"StoreReferences\" cannot be read: " + (dir / "StoreReferences.json").string() +
                             " is not a file"));
    EXPECT_TRUE(log.Contains("Asset \"Leaderboard\" is missing: cannot open " + (dir / "Leaderboard.json").string()));
}

}  // namespace
}  // namespace gy
