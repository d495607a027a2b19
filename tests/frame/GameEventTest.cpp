/*
 * Covers the order in which an event calls its listeners and what happens when the set of
 * listeners changes between or during raises. Plain listeners write into one shared log, so a
 * single comparison shows both who was called and in which order. The component version is tied to
 * the active state of its game object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/GameEventTypes.h"
#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

class Recorder : public IGameEventListener<int> {
public:
    // With leaveOn null the recorder stays registered; otherwise it unregisters itself from that
    // event inside its response. The log is held by reference and must outlive the recorder.
    Recorder(std::string name, std::vector<std::string>& log, IntEvent* leaveOn = nullptr)
        : name_(std::move(name)), log_(log), leaveOn_(leaveOn) {}
    void OnEventRaised(int item) override {
        log_.push_back(name_ + ":" + std::to_string(item));
        if (leaveOn_) leaveOn_->UnregisterListener(this);
    }

private:
    std::string name_;
    std::vector<std::string>& log_;
    IntEvent* leaveOn_;
};

TEST(GameEventTest, RaisesLastRegisteredFirstAndSurvivesAListenerLeavingInsideItsResponse) {
    IntEvent event;
    std::vector<std::string> log;
    Recorder first("first", log), second("second", log), leaver("leaver", log, &event);
    event.RegisterListener(&first);
    event.RegisterListener(&second);
    event.RegisterListener(&leaver);
    event.RegisterListener(&first);  // already registered: ignored

    event.Raise(1);
    event.Raise(2);
    // The leaver is missing from the second raise, yet its removal during the first did not skip
    // the two listeners after it.
    EXPECT_EQ(log, (std::vector<std::string>{"leaver:1", "second:1", "first:1", "second:2", "first:2"}));
}

class GameEventListenerTest : public test::EngineTest {};

TEST_F(GameEventListenerTest, AListenerComponentIsRegisteredOnlyWhileEnabled) {
    static VoidEvent gameOver;  // assets outlive the scenes that listen to them
    engine().BeginBuildBatch();
    auto* listener = GameObject::Create("GameOverListener")->AddComponent<VoidListener>();
    listener->gameEvent = &gameOver;
    engine().EndBuildBatch();
    int responses = 0;
    listener->OnEngineEventResponse().Add([&](Void) { ++responses; });

    gameOver.Raise();
    listener->gameObject().SetActive(false);
    gameOver.Raise();
    listener->gameObject().SetActive(true);
    gameOver.Raise();
    // The first and third raises count; the second came while the object was inactive.
    EXPECT_EQ(responses, 2);
}

}  // namespace
}  // namespace gy
