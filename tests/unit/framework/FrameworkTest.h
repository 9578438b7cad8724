#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"
#include "platform/SimulatedDevice.h"
#include "support/WorldTest.h"

namespace framework {

/// A test with a save of its own, fresh global flags, and fingers and keys to press.
class FrameworkTest : public WorldTest {
protected:
    FrameworkTest();
    explicit FrameworkTest(std::string dataFolder);
    ~FrameworkTest() override;

    /// Each runs one frame, and Tap and PressBack two.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Tap(Vec2 position);
    void PressBack();
    /// Runs frames that see the input too.
    void Play(float seconds);

    /// What `Listen` and the tests' own handlers have heard since the last call.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    /// Notes each raise as the name followed by its enumerators, switches and objects.
    template <class... Args>
    void Listen(Channel<Args...>& channel, std::string name) {
        channel.Add(&listener, [this, name](Args... args) { heard.push_back((name + ... + Spell(args))); });
    }

    platform::SimulatedDevice device;
    Tracked listener;
    std::vector<std::string> heard;

private:
    template <class Enum>
        requires std::is_enum_v<Enum>
    static std::string Spell(Enum value) {
        return " " + std::string(EnumName(value));
    }
    static std::string Spell(bool value) { return value ? " true" : " false"; }
    static std::string Spell(int value) { return " " + std::to_string(value); }
    static std::string Spell(const std::string& text) { return " " + text; }
    static std::string Spell(const Handle<Object>& object) { return object ? " " + object->name : " none"; }
};

/// The framework's managers over a tiny made-up content, so that no feature takes part. Every scene but the
/// loading scene has the three loaders.
class BareGameTest : public FrameworkTest {
protected:
    BareGameTest();

    /// Starts the managers, and runs on until the main scene's loader has closed.
    void Boot(std::string_view catalogue);
    void SwitchTo(SceneReferenceId scene);
    static bool IsShown(std::string_view name) { return static_cast<bool>(Find(name)); }
};

}  // namespace framework
