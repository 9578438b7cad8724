#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/AnimatedProperty.h"

namespace engine {

/// Changes to some properties: a named pose, or what one key of a clip asks for.
struct ClipPose {
    struct Part {
        AnimatedProperty property;
        PropertyChange change;
    };

    /// Adds on top of what is there.
    void Add(const AnimatedProperty& property, const PropertyChange& change);
    void Add(const ClipPose& other, float weight = 1);
    /// Null when the pose leaves that property alone.
    const PropertyChange* Find(const AnimatedProperty& property) const;
    /// With left and right exchanged.
    ClipPose Mirrored() const;

    std::vector<Part> parts;
};

/// Reads the poses of one clip. A name means one of the clip's own `poses`, or else the pose of that name in
/// the `.poses.yaml` file nearest to where the name is written.
class ClipPoseReader {
public:
    ClipPoseReader(Node posesOfClip, bool absoluteByDefault);

    /// Names of poses, or a map that may hold them under `pose` beside objects and properties.
    ClipPose Read(const Node& node);

private:
    ClipPose ReadMixture(const Node& references);
    const ClipPose& Named(const std::string& name, const Node& reference);
    Node FindInLibraries(const std::string& name, const Node& reference);
    ClipPose ReadTarget(const std::string& target, const Node& node) const;

    Node ownPoses;
    bool absolute;
    std::vector<std::string> libraryAddresses;
    std::map<std::string, ClipPose> known;
    int depth = 0;
};

}  // namespace engine
