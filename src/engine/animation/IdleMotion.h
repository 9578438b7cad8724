#pragma once

#include <optional>

#include "engine/scene/Component.h"

// Endless small movements that keep scenery alive. Each works on top of its object's pose, so code may still
// move the object, and is taken back when it is switched off.

namespace engine {

/// Turns steadily about the object's own axes.
class Spin : public Component {
public:
    static void Describe(Schema<Spin>& schema);

    Vec3 degreesPerSecond{0};

private:
    void OnUpdate() override;
};

/// A movement to and fro along a sine wave.
class Oscillator : public Component {
public:
    static void Describe(Schema<Oscillator>& schema);

    /// How far it goes each way.
    Vec3 amount{0};
    /// Seconds.
    float period = 2;
    /// Where in the period it starts, 0..1. Without one it follows from the object's name and place among
    /// its siblings, so that neighbours are out of step.
    std::optional<float> phase;

protected:
    /// Changes the pose from that of one deflection to that of another.
    virtual void Deflect(Vec3 from, Vec3 to) = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    float cycle = 0;
    Vec3 deflection{0};
};

/// Moves to and fro.
class Bob : public Oscillator {
    void Deflect(Vec3 from, Vec3 to) override;
};

/// Rocks to and fro, by degrees.
class Sway : public Oscillator {
    void Deflect(Vec3 from, Vec3 to) override;
};

/// Swells and shrinks, by a fraction of its size below 1.
class Pulse : public Oscillator {
    void Deflect(Vec3 from, Vec3 to) override;
};

}  // namespace engine
