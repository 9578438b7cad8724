/*
 * Checks the meshes baked from YAML models by measuring them instead of comparing them with stored
 * ones. Text is parsed under a made-up file name, read into a model and baked; the tests then sum
 * volumes and areas over the triangles or look at the vertex nearest to a place. The file name
 * matters, as used models are looked up from its folder and mistakes are reported with it. Later
 * tests cover skeletons, storage and error messages.
 */
#include "engine/model/ModelBaker.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "support/WorldTest.h"

namespace engine::modeling {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelBakerTest : public WorldTest {
protected:
    static Model Read(const std::string& yaml) {
        return Model::Read(Node::Parse(yaml, "test/Made.model.yaml"));
    }
    static MeshData Bake(const std::string& yaml) { return BakeModel(Read(yaml)); }

    /// Sums a measure over the triangles, given each one's first vertex and its outward area.
    static float Sum(const MeshData& mesh, const std::function<float(const MeshVertex&, Vec3)>& measure) {
        const auto& [vertices, indices] = mesh.Triangles();
        float sum = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const auto at = [&](std::size_t corner) { return vertices[indices[i + corner]].position; };
            // The cross product is twice the triangle's area, and its direction follows the order
            // of the corners. A triangle wound the wrong way therefore counts against the others.
            sum += measure(vertices[indices[i]], glm::cross(at(1) - at(0), at(2) - at(0)) / 2.0f);
        }
        return sum;
    }

    // The result refers into the mesh, which must outlive it and have at least one vertex.
    static const MeshVertex& Nearest(const MeshData& mesh, Vec3 place) {
        return *std::ranges::min_element(mesh.Vertices(), {}, [&](const MeshVertex& vertex) {
            return glm::distance(vertex.position, place);
        });
    }

    // Full weight is 255. All slots that name the bone are added up, and a bone that is not among
    // them gives 0.
    static int WeightOf(const MeshData& mesh, Vec3 place, std::string_view bone) {
        const MeshVertex& vertex = Nearest(mesh, place);
        int weight = 0;
        for (std::size_t i = 0; i < vertex.bones.size(); ++i)
            if (mesh.bones[vertex.bones[i]].name == bone) weight += vertex.weights[i];
        return weight;
    }
};

// Only a closed surface that faces outwards everywhere encloses the right volume away from the origin.
TEST_F(ModelBakerTest, SolidsAreClosedAndFaceOutwards) {
    // The volumes come from geometry. The stretched cylinder is 3.14 plus a slab of 2 * 2 * 1, so
    // 7.14; the capsule's height of 4 includes its round ends, so 4.19 + 2 * 3.14 = 10.47; the
    // blend cuts away the upper half of a ball and leaves 2.09.
    const std::vector<std::pair<std::string, float>> cases{
        {"box: [1, 2, 3], round: 0.03", 6},
        {"box: [1, 2, 3], round: 0.03, mirror: x", 12},
        {"box: [2, 4, 0.2], round: 0.02, bend: 90", 1.6f},
        {"ball: [1, 2, 1]", 8.38f},
        {"cylinder: [1, 1], round: 0, stretch: [2, 0]", 7.14f},
        {"cone: [1, 0, 3], round: 0", 3.14f},
        {"capsule: [1, 4]", 10.47f},
        {"torus: [2, 1]", 39.5f},
        {"lathe: [[1, 0], [1, 1], [0.5, 1], [0.5, 0.5]], round: 0", 2.75f},
        {"frame: [4, 3, 1], border: 0.2, round: 0", 2.59f},
        {"tube: [[0, 0, 0], [0, 0, 2]], radius: 1, flatten: 0.5", 5.24f},
        {"arc: [2, 0, 360], radius: 1", 39.5f},
        {"outline: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 1", 3},
        {"disc: 1, puff: 1", 2.09f},
        {"blend: 0.02, shapes: {a: {ball: 1}, b: {box: 3, at: [0, 1.5, 0], cut: true}}", 2.09f},
    };
    for (const auto& [shape, volume] : cases) {
        const MeshData mesh = Bake("{at: [9, 8, 7], " + shape + "}");
        // Each triangle adds the signed volume of the tetrahedron between it and the origin. Any
        // of its corners would do, as the dot product with the area is the same for all.
        const float enclosed =
            Sum(mesh, [](const MeshVertex& at, Vec3 area) { return glm::dot(at.position, area) / 3; });
        EXPECT_NEAR(enclosed, volume, volume * 0.05f) << shape;
        // Counts the triangles whose normal points against their own face; the small tolerance
        // spares slivers with almost no area.
        EXPECT_EQ(
            Sum(mesh, [](const MeshVertex& at, Vec3 area) { return glm::dot(at.normal, area) < -1e-5f; }), 0)
            << shape;
    }
}

TEST_F(ModelBakerTest, PaintCoversItsOwnAreaHoweverCoarseTheMeshIs) {
    // The wanted numbers are black areas. Two discs of radius 0.3 make 0.565; the strip above 1 on
    // the wall is 4, less the half of the hole that lies in it, 3.5; lines of 0.1 leave 0.81 of
    // each tile, so 16 * 0.19 = 3.04. The row is centred, so only half of one wall lies beyond x =
    // 1.
    const std::vector<std::pair<std::string, float>> cases{
        {"wall: 4, detail: 0.4, paint: {disc: 0.3, at: [0.7, 0.2], mirror: x, color: black}", 0.565f},
        {"wall: 4, paint: [{above: 1, color: black}, {rect: 1, round: 0, at: [0, 1], hole: true}]", 3.5f},
        {"floor: 4, color: {stripes: [black, white], size: [0.1, 0.4]}", 3.2f},
        {"floor: 4, color: {tiles: white, size: 1, lines: black, line: 0.1}", 3.04f},
        {"ball: 1, turn: [30, 0, 20], color: {wedges: [white, black, white]}", 4.19f},
        {"shapes: {a: {wall: 1, row: 2, step: [2, 0, 0]}}, paint: {above: 1, along: x, color: black}", 0.5f},
        {"blend: 0, shapes: {a: {ball: 1}, b: {box: 4, at: [0, 2, 0], cut: true, melt: 0.02, color: black}}",
         3.14f},
    };
    for (const auto& [shape, wanted] : cases) {
        // A triangle counts whole by its first vertex, so the mesh has to be split along the edges
        // of the paint for the sums to come out.
        const auto black = [](const MeshVertex& at, Vec3 area) {
            return at.color[0] == 0 ? glm::length(area) : 0;
        };
        EXPECT_NEAR(Sum(Bake("{" + shape + "}"), black), wanted, wanted * 0.1f) << shape;
    }
}

TEST_F(ModelBakerTest, AnOccluderShadesWithoutBeingDrawn) {
    const MeshData mesh = Bake("{floor: 8, occluders: {ball: {ball: 0.8, at: [0, 0.9, 0]}}}");
    // The ball would reach up to 1.7 if it were part of the mesh.
    EXPECT_EQ(mesh.boundsMax.y, 0);
    EXPECT_LT(Nearest(mesh, Vec3(0)).openness, 128);
    EXPECT_EQ(Nearest(mesh, {3.5f, 0, 3.5f}).openness, 255);
    // The shadow falls towards negative x and z, so the place opposite must be lit.
    EXPECT_LT(Nearest(mesh, {-0.6f, 0, -0.85f}).sunlight, 60);
    EXPECT_GT(Nearest(mesh, {0.6f, 0, 0.85f}).sunlight, 240);
}

TEST_F(ModelBakerTest, MirroredLimbsAndClothesFollowTheBonesOfTheirSide) {
    // The scale halves everything: the hand bone at 3 is found at 1.5 in the checks below.
    // Mirroring armR and handR also makes the bones of the left side, which the tests ask for as
    // handL.
    const std::string body = R"(
scale: 0.5
bones:
  body: {}
  armR: {parent: body, at: [1, 0, 0], mirror: x}
  handR: {parent: armR, at: [3, 0, 0], mirror: x}
blend: 0.2
shapes:
  trunk: {ball: 1}
  arm: {tube: [[1, 0], [5, 0]], radius: 0.4, bone: [armR, handR], mirror: x}
)";
    content.AddFile("test/Body.model.yaml", body);
    const MeshData shirt = Bake("{skeleton: Body, tube: [[-5, 0], [5, 0]], radius: 0.5, detail: 2}");
    EXPECT_TRUE(shirt.borrowsSkeleton);
    // A ball of 0.8 lies wholly within the trunk's ball of 1.
    EXPECT_TRUE(Bake("{skeleton: Body, ball: 0.8}").Indices().empty())
        << "nothing is drawn inside the wearer";
    for (const MeshData& mesh : {Bake(body), shirt}) {
        EXPECT_GT(WeightOf(mesh, {0.3f, 0.4f, 0}, "body"), 100);
        EXPECT_GT(WeightOf(mesh, {0.9f, 0.2f, 0}, "armR"), 200);
        EXPECT_NEAR(WeightOf(mesh, {-1.5f, 0.2f, 0}, "handL"), 128, 100) << "the wrist is shared";
        EXPECT_EQ(WeightOf(mesh, {-2.5f, 0, 0}, "handL"), 255);
    }
}

TEST_F(ModelBakerTest, AMouthIsLinedAndOnlyItsMuzzleFollowsTheLips) {
    const MeshData mesh = Bake(R"(
bones: {head: {}, right: {}, top: {}, left: {}, bottom: {}}
ball: 1
mouth: {at: [0, 0], size: [0.6, 0.2], color: black, muzzle: {at: [0, 0], size: [1, 0.8]}, bones: [right, top, left, bottom]}
)");
    // The area vectors of a closed surface cancel out. A mouth without a lining would leave the
    // area of its opening.
    EXPECT_NEAR(Sum(mesh, [](const MeshVertex&, Vec3 area) { return area.z; }), 0, 1e-3f) << "it has a gap";
    // The opening is 0.2 high, so the nearest edge is about 0.1 from its middle.
    EXPECT_GT(glm::distance(Nearest(mesh, {0, 0, 1}).position, Vec3(0, 0, 1)), 0.09f);
    EXPECT_GT(WeightOf(mesh, {0, 0.1f, 1}, "top"), 180);
    // The corner of the mouth follows the lips alone. Above the muzzle, and at the back of the
    // ball behind the mouth, the head keeps full weight.
    EXPECT_EQ(WeightOf(mesh, {-0.3f, 0, 0.95f}, "head"), 0);
    EXPECT_EQ(WeightOf(mesh, {0, 0.6f, 0.8f}, "head"), 255);
    EXPECT_EQ(WeightOf(mesh, {0, 0.1f, -1}, "head"), 255);
}

TEST_F(ModelBakerTest, AUsedModelKeepsItsSizeAndItsChangesReachTheFingerprint) {
    content.AddFile("test/Parts.models.yaml", "Real: {scale: 0.5, box: 2}\nLoose: {box: 2}");
    content.AddFile("other/Parts.models.yaml", "Real: {scale: 0.5, box: 3}");
    // Real keeps its own scale, 1 * 0.5 = 0.5, whatever the user's is. Loose has none and takes
    // the user's, 1 * 0.1 = 0.1.
    EXPECT_NEAR(Bake("{scale: 0.1, use: Parts/Real}").boundsMax.x, 0.5f, 1e-4f);
    EXPECT_NEAR(Bake("{scale: 0.1, use: Parts/Loose}").boundsMax.x, 0.1f, 1e-4f);
    // The text is the same, but from the other folder Parts/Real is a different box, and that
    // alone must change the fingerprint.
    EXPECT_NE(Read("{use: Parts/Real}").fingerprint,
              Model::Read(Node::Parse("{use: Parts/Real}", "other/Made.model.yaml")).fingerprint);
}

TEST_F(ModelBakerTest, TheBakedFormIsRepeatableAndSurvivesStorage) {
    const std::string yaml =
        "{bones: {root: {at: 1}}, shapes: {a: {ball: 1, slot: fur}, b: {ball: 0.1, on: a, scatter: 5, color: "
        "red/50}}}";
    const std::string bytes = Bake(yaml).ToBytes();
    // Scattered shapes must land in the same places each time. Comparing inside EXPECT_TRUE keeps
    // the raw bytes out of a failure message.
    EXPECT_TRUE(Bake(yaml).ToBytes() == bytes);

    const MeshData loaded = MeshData::FromBytes(bytes);
    ASSERT_EQ(loaded.subMeshes.size(), 2);
    EXPECT_EQ(loaded.subMeshes[0].slot, "fur");
    EXPECT_TRUE(loaded.subMeshes[1].translucent);
    EXPECT_EQ(loaded.bones.at(0).position, Vec3(1));
    // Data that is cut short must be refused, not read as a smaller mesh.
    EXPECT_THROW(MeshData::FromBytes(bytes.substr(0, bytes.size() / 2)), ContentError);
}

TEST_F(ModelBakerTest, AModelLoadedByAddressReadsItsTrianglesFromTheBakeOnlyWhenAsked) {
    const std::string address = "house/pet/Pibbo";
    const MeshData loaded = MeshData::Load(address);
    EXPECT_FALSE(loaded.bones.empty());
    // Writing the bytes needs the triangles too, so this proves that they arrive when asked for
    // and match the bake.
    EXPECT_TRUE(loaded.ToBytes() == content.Baked(MeshData::kind, address));
}

TEST_F(ModelBakerTest, AMistakeNamesItsLine) {
    content.AddFile("test/Loop.model.yaml", "\n\n{use: Loop}");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{ball: 1, colour: red}", "colour"},
        {"{ball: 1, round: 0.1}", "round"},
        {"{sphere: 1}", "needs one of"},
        {"{box: [1, 2]}", "above zero"},
        {"{cylinder: [1, 2, 3]}", "radius, height"},
        {"{ball: 1, bone: tail}", "no bone 'tail'"},
        {"{ball: 1, on: later}", "no shape 'later'"},
        {"{ball: 1, cut: true}", "inside a blend"},
        {"{blend: 0.1, shapes: {a: {ball: 1}, b: {ball: 2, cut: true}}}", "nothing is left"},
        {"{use: Loop}", "uses itself"},
    };
    for (const auto& [shape, message] : cases) {
        EXPECT_THAT(
            [&] { Bake("shapes:\n  fine: {ball: 1}\n  wrong: " + shape); },
            ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(".model.yaml:3"), HasSubstr(message))))
            << shape;
    }
}

}  // namespace
}  // namespace engine::modeling
