/*
 * Gives a test its content and world, steps frames for it and gathers what is logged meanwhile.
 * Exceptions are kept apart from the other lines, and those still held at the end become test
 * failures.
 */
#include "support/WorldTest.h"

#include <algorithm>

#include "engine/assets/DataFolder.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"

using namespace engine;

WorldTest::WorldTest() : WorldTest(FindDataFolder()) {}

WorldTest::WorldTest(std::string dataFolder) : content(std::move(dataFolder)) {
    // A fixed seed gives the random choices the same sequence in each test.
    Random::Seed(1);
    Log::SetSink([this](LogLevel level, std::string_view line) {
        logged.emplace_back(line);
        if (level == LogLevel::Exception) exceptions.emplace_back(line);
    });
}

WorldTest::~WorldTest() {
    // The sink holds a pointer to this fixture, so it has to go before the lists it writes to are
    // destroyed.
    Log::SetSink(nullptr);
    for (const std::string& exception : exceptions) ADD_FAILURE() << "Logged exception: " << exception;
}

Object& WorldTest::Build(std::string_view yaml, Handle<Object> parent) {
    return Template::LoadInline(Node::Parse(yaml, "Test.template.yaml")).Instantiate(parent);
}

void WorldTest::StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) world.Step();
}

void WorldTest::RunFor(float seconds) {
    StepFrames(RoundToInt(seconds * Time::framesPerSecond));
}

bool WorldTest::WasLogged(std::string_view text) const {
    return std::ranges::any_of(
        logged, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::vector<std::string> WorldTest::TakeExceptions() {
    return std::exchange(exceptions, {});
}
