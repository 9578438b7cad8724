/*
 * Turns written poses into lists of property changes. ClipPoseReader::Read takes the named poses
 * first and then the settings and objects written beside them, merging everything through
 * ClipPose::Add, so what comes later works on top of what came before. Named looks in the poses
 * already read, then in the clip's own, then in the libraries, and calls Read again for what it
 * finds, so poses can be built from other poses.
 */
#include "engine/animation/ClipPose.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/assets/ComponentRegistration.h"
#include "engine/assets/Content.h"

namespace engine {
namespace {

using Kind = AnimatedProperty::Kind;

bool IsText(const Node& node, std::string_view text) {
    return node.IsScalar() && node.AsString() == text;
}

/// Exchanges "Left" with "Right", and a lone capital L with R, as in "armL" or "ear_R2".
std::string OtherSide(std::string name) {
    // Only the first match is exchanged, and a name with a whole word in it never reaches the
    // search for single letters.
    if (const size_t at = name.find("Left"); at != std::string::npos) return name.replace(at, 4, "Right");
    if (const size_t at = name.find("Right"); at != std::string::npos) return name.replace(at, 5, "Left");
    for (size_t at = 1; at < name.size(); ++at) {
        // In "ear_R2" the R stands alone and becomes L, while the L of "armLower" is followed by a
        // small letter and stays. After the last letter the string yields its closing null, which
        // is not lower case.
        const bool alone = !std::isupper(name[at - 1]) && !std::islower(name[at + 1]);
        if (alone && (name[at] == 'L' || name[at] == 'R')) name[at] = name[at] == 'L' ? 'R' : 'L';
    }
    return name;
}

/// "Image.color": a registered component before the dot tells it from an object's name.
const ComponentType* ComponentOfKey(std::string_view key) {
    const size_t dot = key.find('.');
    return dot == std::string_view::npos ? nullptr : ComponentType::Named(key.substr(0, dot));
}

// Without a kind, ClipPoseReader::Read takes the key for an object's name, whereas ReadPart
// reports it as an error.
std::optional<Kind> KindOfKey(std::string_view key) {
    if (key == "position" || key == "x" || key == "y" || key == "z") return Kind::Position;
    if (key == "rotation") return Kind::Rotation;
    if (key == "scale" || key == "squash") return Kind::Scale;
    if (key == "active") return Kind::Active;
    if (ComponentOfKey(key)) return Kind::Field;
    return std::nullopt;
}

/// Sets the numbers where `share` is 1, in place of their rest values or added to them.
PropertyChange Shift(Vec4 amount, bool absolute, Vec4 share = Vec4(1)) {
    // An absolute y of 2 has the share (0, 1, 0, 0), which gives the offset (0, 2, 0, 0) and the
    // factor (1, 0, 1, 1): y becomes 2 while x and z keep their rest.
    return {amount * share, absolute ? Vec4(1) - share : Vec4(1)};
}

PropertyChange ReadPosition(std::string_view key, const Node& value, bool absolute) {
    if (key == "position") return Shift(Vec4(value.AsVec3(), 0), absolute);
    Vec4 axis(0);
    // The key is x, y or z here, so the distance from 'x' is the index 0, 1 or 2.
    axis[key.front() - 'x'] = 1;
    return Shift(Vec4(value.AsFloat()), absolute, axis);
}

// A squash of 0.2 gives a height of 0.8 and a width of about 1.118 on the other two axes, so the
// product of all three stays 1. A height of 0 or less would have no such width.
Vec3 ReadScale(std::string_view key, const Node& value) {
    if (key == "scale") return value.Items().size() == 2 ? Vec3(value.AsVec2(), 1) : value.AsVec3();
    const float height = 1 - value.AsFloat();
    if (height <= 0) value.Fail("a squash is below 1: 0.2 is a fifth lower, -0.2 a fifth taller");
    const float widthAtSameVolume = 1 / std::sqrt(height);
    return {widthAtSameVolume, height, widthAtSameVolume};
}

PropertyChange ReadChange(const AnimatedProperty& property, const Node::Entry& entry, bool absolute) {
    const Node& value = entry.value;
    if (IsText(value, "rest")) return {};
    switch (property.kind) {
        case Kind::Position: return ReadPosition(entry.key, value, absolute);
        case Kind::Rotation:
            // A single number is an angle about z.
            return Shift(Vec4(value.IsScalar() ? Vec3(0, 0, value.AsFloat()) : value.AsVec3(), 0), absolute);
        case Kind::Scale: {
            const Vec4 scale(ReadScale(entry.key, value), 1);
            // A relative scale multiplies the rest instead of being added to it: 2 on a rest of
            // 1.5 gives 3.
            return absolute ? Shift(scale, true) : PropertyChange{.factor = scale};
        }
        // On and off cannot be added to a rest value, so this is absolute whatever the clip says,
        // as are the component fields below.
        case Kind::Active: return Shift(Vec4(value.AsBool() ? 1.0f : 0.0f), true);
        case Kind::Field: break;
    }
    // This is the case where FindAnimatedField fell back from alpha to color. Only the fourth
    // number is set, and the other three keep their rest.
    const bool alphaOfColor = entry.key.ends_with(".alpha") && property.field->name == "color";
    if (alphaOfColor) return Shift(Vec4(value.AsFloat()), true, {0, 0, 0, 1});
    return Shift(property.field->parse(value), true);
}

const FieldInfo* FindAnimatedField(const ComponentType& component, const Node::Entry& entry) {
    const std::string name = entry.key.substr(entry.key.find('.') + 1);
    const FieldInfo* field = component.schema().FindField(name);
    // A field that is really called alpha comes first; only without one does the name mean part of
    // the color.
    if (!field && name == "alpha") field = component.schema().FindField("color");
    if (!field || !field->parse) {
        entry.value.Fail(fmt::format("{} has no field '{}' that can be animated", component.name, name));
    }
    return field;
}

ClipPose::Part ReadPart(const std::string& target, const Node::Entry& entry, bool absolute) {
    const std::optional<Kind> kind = KindOfKey(entry.key);
    if (!kind) {
        entry.value.Fail(
            fmt::format("'{}' is none of position, x, y, z, rotation, scale, squash, active and "
                        "Component.field",
                        entry.key));
    }
    AnimatedProperty property;
    property.target = target;
    property.kind = *kind;
    property.written = entry.value;
    // A field written as true or false counts as a switch too, and ClipReader makes the keys of
    // switches step instead of ease.
    property.isSwitch = *kind == Kind::Active || IsText(entry.value, "true") || IsText(entry.value, "false");
    property.component = ComponentOfKey(entry.key);
    // The field has to be set before ReadChange, which parses the value with it.
    if (property.component) property.field = FindAnimatedField(*property.component, entry);
    return {property, ReadChange(property, entry, absolute)};
}

/// Higher for a library that shares more folders with `file`, and among those for the one least deep.
std::pair<std::ptrdiff_t, std::ptrdiff_t> Nearness(const std::string& address, const std::string& file) {
    // For the address "a/b/wave" and the file "a/b/fly" the common start is "a/b/", which gives
    // (2, -2). The address "a/wave" gives (1, -1) and so counts as less near.
    const auto parting = std::ranges::mismatch(address, file).in1;
    return {std::count(address.begin(), parting, '/'), -std::ranges::count(address, '/')};
}

}  // namespace

// Add keeps one part for a property: a second change is chained after the first, so the order of
// calls can matter.
void ClipPose::Add(const AnimatedProperty& property, const PropertyChange& change) {
    const auto part = std::ranges::find(parts, property, &Part::property);
    if (part == parts.end()) {
        parts.push_back({property, change});
    } else {
        part->change = part->change.Then(change);
    }
}

void ClipPose::Add(const ClipPose& other, float weight) {
    for (const Part& part : other.parts) Add(part.property, part.change.Weighted(weight));
}

const PropertyChange* ClipPose::Find(const AnimatedProperty& property) const {
    const auto part = std::ranges::find(parts, property, &Part::property);
    return part == parts.end() ? nullptr : &part->change;
}

// Mirrors across the plane where x is 0: positions change sign in x, and rotations in their y and
// z angles. An offset of [10, 20, 30] degrees for "armL" becomes [10, -20, -30] for "armR".
// Factors, scales and switches stay as they are.
ClipPose ClipPose::Mirrored() const {
    ClipPose mirrored = *this;
    for (Part& part : mirrored.parts) {
        part.property.target = OtherSide(part.property.target);
        if (part.property.kind == Kind::Position) part.change.offset *= Vec4(-1, 1, 1, 1);
        if (part.property.kind == Kind::Rotation) part.change.offset *= Vec4(1, -1, -1, 1);
    }
    return mirrored;
}

ClipPoseReader::ClipPoseReader(Node posesOfClip, bool absoluteByDefault)
    : ownPoses(std::move(posesOfClip)), absolute(absoluteByDefault) {}

ClipPose ClipPoseReader::Read(const Node& node) {
    if (!node.IsMap()) return ReadMixture(node);
    ClipPose pose = ReadMixture(node["pose"]);
    for (const Node::Entry& entry : node.Entries()) {
        if (entry.key == "pose") continue;
        // Settings are recognised before object names. The empty target stands for the clip's own
        // object.
        if (KindOfKey(entry.key)) {
            const ClipPose::Part part = ReadPart("", entry, absolute);
            pose.Add(part.property, part.change);
        } else if (entry.key.find('*') != std::string::npos) {
            // "arm*" is read once as "armL", and its mirror image then supplies "armR", so the
            // written values are those of the left side.
            std::string leftName = entry.key;
            std::ranges::replace(leftName, '*', 'L');
            const ClipPose left = ReadTarget(leftName, entry.value);
            pose.Add(left);
            pose.Add(left.Mirrored());
        } else {
            pose.Add(ReadTarget(entry.key, entry.value));
        }
    }
    return pose;
}

ClipPose ClipPoseReader::ReadMixture(const Node& references) {
    ClipPose mixture;
    for (const Node& reference : references.Items()) {
        std::istringstream words(reference.AsString());
        std::string name;
        words >> name;
        // Rest adds no changes. ClipReader treats a moment that names it as whole, which brings
        // the properties back to rest.
        if (name == "rest") continue;
        ClipPose pose = Named(name, reference);
        float weight = 1;
        // The words after the name may come in either order, as in "wave mirrored 0.5". Of several
        // numbers the last one counts.
        for (std::string word; words >> word;) {
            if (word == "mirrored") {
                pose = pose.Mirrored();
            } else {
                weight = reference.WithText(word).AsFloat();
            }
        }
        mixture.Add(pose, weight);
    }
    return mixture;
}

const ClipPose& ClipPoseReader::Named(const std::string& name, const Node& reference) {
    constexpr int deepestNesting = 16;
    if (const auto found = known.find(name); found != known.end()) return found->second;
    // A pose enters `known` only after it has been read completely, so one that refers to itself
    // never finds itself there. The depth ends that recursion at the seventeenth level.
    if (++depth > deepestNesting) reference.Fail(fmt::format("the pose '{}' is made of itself", name));
    ClipPose pose = Read(ownPoses.Has(name) ? ownPoses[name] : FindInLibraries(name, reference));
    --depth;
    return known[name] = std::move(pose);
}

Node ClipPoseReader::FindInLibraries(const std::string& name, const Node& reference) {
    if (libraryAddresses.empty()) libraryAddresses = Content::Current().Addresses("pose");
    // The slash makes the whole last part of the address match: "wave" finds "a/wave" but not
    // "a/microwave".
    const std::string ending = '/' + name;
    // Sorted with the nearest first. Equal nearness is kept rather than overwritten, so that a tie
    // can be reported below.
    std::multimap<std::pair<std::ptrdiff_t, std::ptrdiff_t>, std::string, std::greater<>> candidates;
    for (const std::string& address : libraryAddresses) {
        if (address.ends_with(ending)) candidates.emplace(Nearness(address, reference.File()), address);
    }
    if (candidates.empty()) reference.Fail(fmt::format("there is no pose '{}'", name));
    const auto best = candidates.begin();
    if (candidates.count(best->first) > 1) {
        reference.Fail(fmt::format("'{}' could be {} or {}", name, best->second, std::next(best)->second));
    }
    return Content::Current().Definition("pose", best->second);
}

ClipPose ClipPoseReader::ReadTarget(const std::string& target, const Node& node) const {
    // A bare list is short for the rotation of the object.
    if (node.IsList()) return {{ReadPart(target, {"rotation", node}, absolute)}};
    if (!node.IsMap()) {
        node.Fail(fmt::format("'{}' is no setting, so it is an object and needs [x, y, z] angles or a map",
                              target));
    }
    ClipPose pose;
    for (const Node::Entry& entry : node.Entries()) {
        if (entry.key == "absolute") continue;
        // An object's own `absolute` overrides that of the clip, for the keys of this map only.
        const ClipPose::Part part = ReadPart(target, entry, node["absolute"].AsBool(absolute));
        pose.Add(part.property, part.change);
    }
    return pose;
}

}  // namespace engine
