#pragma once

#include <string>
#include <vector>

#include "Hands.h"
#include "engine/core/Random.h"

namespace play {

/// Plays like a small child with an unreliable phone: touches whatever can be touched, most of all what is
/// new to it, and now and then anything else. It depends only on the seed and on when it starts.
class Monkey {
public:
    explicit Monkey(Session& playSession);

    /// Fails as soon as a balance or a count is out of range.
    void Play(double seconds);

    engine::RandomStream random;

private:
    struct Target {
        engine::Vec2 point;
        std::string path;
    };

    void Act();
    void Tap();
    void DoubleTap();
    void Drag();
    void Rub();
    void Interfere();
    void Imitate();
    void PressBack();
    void Watch();
    void Leave();
    void SpoilServices();
    void Rest();

    Target PickTarget();
    engine::Vec2 PickGoal();
    engine::Vec2 AnyPoint();
    std::vector<Target> ReachableTargets();

    Session& session;
    Hands hands;
};

}  // namespace play
