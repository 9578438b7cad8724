/*
 * Reads the levels under one folder into flat lists of pieces, then checks them in two ways.
 * CheckOrder compares them with the level list and its ids, and CheckCopies compares each pair of
 * levels, trying four flips and two pieces to line them up by. Findings are logged as errors, with
 * the place in the source they come from. A Layout has to be filled by Read, since the comparison
 * counts on the order of its first two pieces and on its tally of kinds.
 */
#include <algorithm>
#include <array>
#include <set>

#include "engine/assets/Content.h"
#include "engine/assets/Pipeline.h"
#include "engine/core/Log.h"

// Swingfall's level list plays every level once, in the order of its ids, and each level is new to the
// player: none is another one moved about, or turned over left to right or upside down.

using namespace engine;

namespace {

constexpr std::string_view levelFolder = "minigames/swingfall/levels";
constexpr std::string_view levelList = "minigames/swingfall/LevelList";
/// Pieces that are nearer to each other than this stand in the same place, as a player sees it.
constexpr float samePlace = 0.5f;

struct Piece {
    std::string kind;
    Vec2 place;
};

struct Layout {
    std::string address;
    // Kept after reading so that an error can say where the level is written.
    Node written;
    /// The candy first and Pibbo second: either can line up two layouts.
    std::vector<Piece> pieces;
    // The kind of each piece, repeated as often as it occurs, so that two layouts can be compared
    // by their numbers of pieces before any place is looked at.
    std::multiset<std::string> kinds;
};

void AddPieces(Layout& layout, const Node& with, std::string_view list, const std::string& kind) {
    for (const Node& entry : with[list].Items()) {
        // An entry is either a bare pair of numbers or a map with x and y next to its other
        // settings.
        const Vec2 place = entry.IsList() ? entry.AsVec2() : Vec2(entry["x"].AsFloat(), entry["y"].AsFloat());
        layout.pieces.push_back({kind, place});
    }
}

Layout Read(const std::string& address) {
    Layout layout{address, Content::Current().Written("template", address), {}, {}};
    const Node& with = layout.written["with"];
    layout.pieces.push_back({"candy", with["candy"].AsVec2()});
    layout.pieces.push_back({"pibbo", with["pibbo"].AsVec2()});
    for (const Node& rope : with["ropes"].Items()) {
        // A rope that names no hook counts as one on a Peg, so writing the default out does not
        // make a level look new.
        const std::string kind = "rope " + rope["hook"].AsString("Peg");
        layout.pieces.push_back({kind, {rope["x"].AsFloat(), rope["y"].AsFloat()}});
    }
    // The four sorts of star share one kind, so a level that only swaps still stars for timed ones
    // is still found to be a copy.
    for (const std::string_view stars : {"stars", "timedStars", "slidingStars", "circlingStars"})
        AddPieces(layout, with, stars, "star");
    for (const std::string_view list : {"bubbles", "horns", "trampolines", "spikes", "sparks", "spiders"})
        AddPieces(layout, with, list, std::string(list));
    for (const Piece& piece : layout.pieces) layout.kinds.insert(piece.kind);
    return layout;
}

/// Whether `a`, flipped by `flip` and moved so that its piece `anchor` lies on that of `b`, has every piece
/// where `b` has one of its kind.
bool Covers(const Layout& a, const Layout& b, Vec2 flip, size_t anchor) {
    // With the anchor at (2, 3) in a and (5, 1) in b, and the flip (-1, 1), the shift is (5, 1) -
    // (-2, 3) = (7, -2). A piece of a at (4, 3) then lands on (3, 1).
    const Vec2 shift = b.pieces[anchor].place - a.pieces[anchor].place * flip;
    std::vector<bool> taken(b.pieces.size(), false);
    for (const Piece& piece : a.pieces) {
        const Vec2 place = piece.place * flip + shift;
        size_t nearest = b.pieces.size();
        for (size_t index = 0; index < b.pieces.size(); ++index) {
            const Piece& other = b.pieces[index];
            // A piece of b that has been matched is out of the running, so two pieces of a that
            // lie close together need two partners.
            if (taken[index] || other.kind != piece.kind || distance(place, other.place) > samePlace)
                continue;
            if (nearest == b.pieces.size() ||
                distance(place, other.place) < distance(place, b.pieces[nearest].place)) {
                nearest = index;
            }
        }
        if (nearest == b.pieces.size()) return false;
        taken[nearest] = true;
    }
    return true;
}

std::string_view CopyKind(const Layout& a, const Layout& b) {
    struct Flip {
        Vec2 factor;
        std::string_view name;
    };
    constexpr std::array flips{Flip{{1, 1}, "moved"}, Flip{{-1, 1}, "mirrored"}, Flip{{1, -1}, "upside down"},
                               Flip{{-1, -1}, "turned round"}};
    // Covers only asks whether the pieces of a find partners. Equal tallies mean equal numbers, so
    // a full match leaves no piece of b over.
    if (a.kinds != b.kinds) return {};
    for (const Flip& flip : flips) {
        // Pieces 0 and 1 are the candy and Pibbo. If one of them was nudged, lining up by it puts
        // the rest off, but the other may still fit. The first flip that fits gives the name, so a
        // symmetrical copy is called moved rather than mirrored.
        if (Covers(a, b, flip.factor, 0) || Covers(a, b, flip.factor, 1)) return flip.name;
    }
    return {};
}

void CheckCopies(const std::vector<Layout>& layouts) {
    for (size_t first = 0; first < layouts.size(); ++first) {
        // Starting after the first visits each pair once, and the error is reported at the later
        // of the two.
        for (size_t second = first + 1; second < layouts.size(); ++second) {
            const Layout& a = layouts[first];
            const Layout& b = layouts[second];
            const std::string_view kind = CopyKind(a, b);
            if (kind.empty()) continue;
            Log::Error("{}: {} is {}, {}", b.written.Where(), b.address, a.address, kind);
        }
    }
}

void CheckOrder(const std::vector<Layout>& layouts) {
    const Content& content = Content::Current();
    const Node list = content.Written("data", levelList);
    std::set<std::string> listed;
    int expectedId = 1;
    for (const Node& entry : list.Items()) {
        const std::string& address = entry["addressablePath"].AsString();
        // The expected id follows the place in the list, not the id before it, so ids 1, 3, 3 give
        // one error, for the second place.
        if (entry["levelId"].AsInt() != expectedId)
            Log::Error("{}: the level in place {} must have the id {}", entry.Where(), expectedId,
                       expectedId);
        if (!content.Has("template", address)) Log::Error("{}: there is no level {}", entry.Where(), address);
        listed.insert(address);
        ++expectedId;
    }
    for (const Layout& layout : layouts) {
        if (!listed.contains(layout.address))
            Log::Error("{}: {} is not in {}", layout.written.Where(), layout.address, levelList);
        // Read uses the name of the list as the kind here, so this counts the single spiders.
        if (layout.kinds.count("spiders") > 1)
            Log::Error("{}: {} has more than one spider", layout.written.Where(), layout.address);
    }
}

void CheckLevels(const std::string&) {
    std::vector<Layout> layouts;
    for (const std::string& address : Content::Current().Addresses("template", levelFolder))
        layouts.push_back(Read(address));
    CheckOrder(layouts);
    CheckCopies(layouts);
}

const Registered<ContentCheck> levelCheck({"", CheckLevels});

}  // namespace
