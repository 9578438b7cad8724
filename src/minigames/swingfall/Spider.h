#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace engine {
class Animator;
class Rope;
}  // namespace engine

namespace minigames {

class Candy;

/// A wind-up spider that walks down a rope to steal the candy, and tumbles off when that rope is cut.
class Spider : public Component {
public:
    /// An automatic rope has caught the candy.
    static inline Channel<> ropeConnectedEvent;

    static void Describe(Schema<Spider>& schema);

    void SpiderCatch(Candy& candy);

    /// Only then can it take the candy.
    bool spiderOnLastNode = false;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    /// This takes the listeners of every other spider too, which is why a level has only one.
    void OnDisable() override { ropeConnectedEvent.Clear(); }

    void RopeConnected();
    void Walk();
    Sequence AnimateSpider();
    Sequence SpiderFail();

    Handle<Rope> ropeObject;
    /// Otherwise it waits for an automatic rope.
    bool runSpiderOnStart = false;
    /// In units per frame.
    float speed = 0.01f;

    Handle<Animator> animator;
    bool spiderInitialized = false;
    bool spiderGo = false;
    /// How far it has come, in nodes.
    float progress = 0;
};

}  // namespace minigames
