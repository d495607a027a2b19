#include "services/AnalyticsBackendStarter.h"

#include <gtest/gtest.h>

#include "frame/PlayerPrefKeys.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Backend.h"
#include "platform/services/LocalBackend.h"
#include "platform/services/LocalSocial.h"
#include "platform/services/Social.h"
#include "services/AnalyticsManager.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

class BackendStartTest : public test::EngineTest {
protected:
    ~BackendStartTest() override {
        Backend::Use(nullptr);
        Social::Use(nullptr);
        AnalyticsBackendStarter::Instance = nullptr;
    }
};

TEST_F(BackendStartTest, TheCheckRunsOffTheMainThreadAndBringsTheBackEndUpOnce) {
    LocalBackend backend;
    Backend::Use(&backend);
    GameObject::Create("Starter")->AddComponent<AnalyticsBackendStarter>();
    GameObject* second = GameObject::Create("Second starter");
    second->AddComponent<AnalyticsBackendStarter>();
    // Gives the second starter's removal a frame to take effect.
    Frames(1);
    backend.Join();
    EXPECT_TRUE(backend.IsUp());
    EXPECT_TRUE(backend.IsAnalyticsCollectionEnabled());
    EXPECT_EQ(GameObject::Find("Second starter"), nullptr) << "a later starter removes itself";
}

TEST_F(BackendStartTest, UnresolvedDependenciesOnlyWriteTheirErrorAndConsentOffCollectsNothing) {
    PlayerPrefKeys::SetIsAnalyticsEnable(false);
    LocalBackend backend(DependencyStatus::UnavailableMissing);
    Backend::Use(&backend);
    // In place before the starter exists, so that the error is captured whenever the check writes
    // it.
    LogCapture log;
    GameObject::Create("Starter")->AddComponent<AnalyticsBackendStarter>();
    backend.Join();
    EXPECT_FALSE(backend.IsUp());
    EXPECT_FALSE(backend.IsAnalyticsCollectionEnabled());
    EXPECT_TRUE(log.Contains("dependencies: UnavailableMissing"));
}

TEST_F(BackendStartTest, TheSocialSdkIsInitialisedOnceAndToldOfEveryActivation) {
    LocalSocial social;
    Social::Use(&social);
    GameObject::Create("First")->AddComponent<AnalyticsManager>();
    EXPECT_TRUE(social.IsInitialized());
    EXPECT_EQ(social.activations(), 1);
    GameObject::Create("Again")->AddComponent<AnalyticsManager>();
    EXPECT_EQ(social.activations(), 2) << "already initialised: only the activation is reported";
}

}  // namespace
}  // namespace gy
