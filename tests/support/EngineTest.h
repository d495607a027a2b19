#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/scene/Engine.h"
#include "platform/storage/PlayerPrefs.h"

namespace gy::test {

// A fresh engine for each test, torn down after it.
class EngineTest : public ::testing::Test {
protected:
    // Each test also starts from an empty in-memory save.
    EngineTest() : engine_(std::make_unique<Engine>(Engine::Options{42})) { PlayerPrefs::Use(nullptr); }
    Engine& engine() { return *engine_; }
    // Frames of 1/60 s until `seconds` have passed.
    void Advance(float seconds) { engine_->Advance(seconds); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine_->Frame();
    }

private:
    std::unique_ptr<Engine> engine_;
};

}  // namespace gy::test
