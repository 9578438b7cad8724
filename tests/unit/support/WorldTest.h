#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/scene/World.h"

/// A test with the game's content and an empty world. An exception that is logged and not taken fails it.
class WorldTest : public testing::Test {
protected:
    WorldTest();
    /// With other content than the game's.
    explicit WorldTest(std::string dataFolder);
    ~WorldTest() override;

    /// Instantiates a template written in the test.
    engine::Object& Build(std::string_view yaml, engine::Handle<engine::Object> parent = nullptr);

    void StepFrames(int count);
    void RunFor(float seconds);

    bool WasLogged(std::string_view text) const;
    /// The exceptions logged so far, which then no longer fail the test.
    std::vector<std::string> TakeExceptions();

private:
    std::vector<std::string> logged;
    std::vector<std::string> exceptions;

protected:
    engine::Content content;
    engine::World world;
};
