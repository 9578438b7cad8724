#pragma once

namespace engine {

class Object;

/// For a component that sizes its own rectangle or places its children. Children are arranged first.
class Arranger {
public:
    virtual ~Arranger() = default;
    virtual void Arrange() = 0;
};

/// Brings the sizes and places of `root` and its shown descendants up to date. Every canvas does so at the
/// end of each frame; call it to read the outcome of a change at once.
void ArrangeTree(Object& root);

}  // namespace engine
