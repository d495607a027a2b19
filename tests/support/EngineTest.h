#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/scene/Engine.h"

namespace gy::test {

// A fresh engine for each test, torn down after it.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine_(std::make_unique<Engine>(Engine::Options{42})) {}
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
