/*
 * Renders small scenes into an offscreen picture and checks single pixels, and in places the
 * number of draw calls. The fixture registers hand-made meshes and a blue sprite, then builds one
 * orthographic camera, so tests only add what they want to see. Each pixel check captures a new
 * picture, which lets a test change an object and look again at once. Statistics are read after a
 * pixel check, since they come from that capture. Pure colours with full glow avoid any dependence
 * on light.
 */
#include "engine/render/Renderer.h"

#include "engine/model/MeshData.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Image.h"
#include "platform/OffscreenContext.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

/// A white unit square that faces +z.
MeshData Tile() {
    MeshTriangles triangles{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Centred on the origin, with uv running from 0 to 1. The whole weight goes to the first
        // bone, which matters once a test gives the mesh bones.
        triangles.vertices.push_back({.position = {corner - 0.5f, 0},
                                      .normal = {0, 0, 1},
                                      .uv = corner,
                                      .color = {255, 255, 255, 255},
                                      .weights = {255, 0, 0, 0}});
    }
    MeshData mesh;
    mesh.SetTriangles(std::move(triangles));
    mesh.subMeshes = {{.slot = "face", .indexCount = 6}};
    mesh.boundsMin = {-0.5f, -0.5f, 0};
    mesh.boundsMax = {0.5f, 0.5f, 0};
    return mesh;
}

/// Draws its children in order, inside a clip rectangle.
struct PlainOverlay : Overlay {
    int OverlayOrder() const override { return 0; }
    void DrawOverlay(DrawContext& context) override {
        // Cuts off everything above y = 1200, and must be popped again after the children are
        // drawn.
        context.PushClip({{0, 0}, {1080, 1200}});
        for (const auto& drawable : Owner().GetAllInChildren<Drawable>()) drawable->Draw(context);
        context.PopClip();
    }
};

/// A camera shows x from 5.4 on the left to -5.4 on the right, against black: 100 screen pixels a unit.
class RendererTest : public WorldTest {
protected:
    RendererTest() {
        MeshData boned = Tile();
        boned.bones = {{.name = "hinge"}};
        AddModel("Tile", Tile());
        AddModel("Boned", boned);
        // Set only after the boned mesh is registered. AddModel copies what it gets, so the two
        // models differ in this flag alone.
        boned.borrowsSkeleton = true;
        AddModel("Borrower", boned);
        content.AddFile("Blue.svg",
                        "<svg width='8' height='8'><rect width='8' height='8' fill='#00f'/></svg>");
        Build(
            "{position: [0, 0, 10], rotation: [0, 180, 0],"
            " Camera: {orthographic: true, orthographicSize: 9.6, background: '000000'}}");
    }

    void AddModel(const std::string& name, const MeshData& mesh) {
        // The file is left empty, and the mesh itself goes into the content cache under the
        // model's name.
        content.AddFile(name + ".model.yaml", "");
        content.Cached("MeshData:" + name, [&] { return std::make_shared<MeshData>(mesh); });
    }

    glm::ivec3 PixelAt(Vec2 screenPoint) {
        // The capture is a tenth of the screen in each direction. Screen y grows upward while
        // bitmap rows run downward, hence the flip: y = 960 reads row 191 - 96 = 95.
        const Bitmap picture = renderer.Capture(108, 192);
        const std::uint8_t* pixel =
            picture.At(FloorToInt(screenPoint.x / 10), 191 - FloorToInt(screenPoint.y / 10));
        return {pixel[0], pixel[1], pixel[2]};
    }

    glm::ivec3 SeenAt(float x, float y = 0) {
        return PixelAt(Vec2(Camera::Main()->WorldToScreenPoint({x, y, 0})));
    }

    const glm::ivec3 black{0};
    const glm::ivec3 red{255, 0, 0};
    const glm::ivec3 green{0, 255, 0};
    const glm::ivec3 blue{0, 0, 255};
    // Declared before the renderer, so it exists when the renderer is constructed and outlives it
    // on destruction.
    platform::OffscreenContext context;
    Renderer renderer;
};

TEST_F(RendererTest, SharingDrawCallsKeepsWhatOverlapsInOrder) {
    Build(R"({Canvas: 0, children: {
        Card_$i: {repeat: 3, position: [0, $i * 400], children: {
            Back: {UiRect: {size: 300}, Image: {color: FF0000}},
            Icon: {UiRect: {size: 200}, Image: Blue},
            Badge: {UiRect: {size: 100}, Image: {color: 00FF00}}}}}})");
    world.Step();
    for (const float y : {960, 1360, 1760}) {
        // From a card's centre the badge reaches 50 pixels, the icon 100 and the back 150. The
        // samples at 0, 75 and 125 therefore each meet a different layer on top.
        EXPECT_EQ(PixelAt({540, y}), green);
        EXPECT_EQ(PixelAt({615, y}), blue);
        EXPECT_EQ(PixelAt({665, y}), red);
    }
    // Nine images in three calls: one for each layer, shared by the three cards.
    EXPECT_EQ(renderer.Statistics().drawCalls, 3);
}

TEST_F(RendererTest, OnlyWhatAnOpaquePanelHidesIsLeftOut) {
    Build("{scale: 2, MeshRenderer: {model: Tile, color: FF0000, glow: 1}}");
    Build("{position: [4, 0, 0], scale: 2, MeshRenderer: {model: Tile, color: 00FF00, glow: 1}}");
    const Object& canvas =
        Build("{Canvas: 0, children: {Panel: {UiRect: {size: 800}, Image: {color: 0000FF}}}}");
    world.Step();
    // The panel's 800 pixels reach 4 units to each side, while the green tile spans 3 to 5. It is
    // only half hidden and must still be drawn.
    EXPECT_EQ(SeenAt(4.2f), green);
    EXPECT_EQ(SeenAt(3.8f), blue);

    // Once the panel lets light through, the red tile that it covered completely has to come back.
    canvas.Child(0).Get<Image>()->SetAlpha(0.5f);
    EXPECT_NEAR(SeenAt(0).r, 128, 2);
}

TEST_F(RendererTest, LightDoesNotDependOnScaleOrMirroringAndBacksAreHidden) {
    Object& tile = Build("{position: [3, 4, 0], MeshRenderer: {model: Tile, color: '909090'}}");
    const glm::ivec3 lit = SeenAt(3, 4);
    EXPECT_GT(lit.r, 120);

    // A mirrored x reverses the order of the corners, but the tile still faces the camera. Depths
    // of 0.001 and 0 flatten a tile that is flat already, so its light may not change.
    for (const Vec3& scale : {Vec3(3), Vec3(-1, 1, 1), Vec3(2, 1, 0.001f), Vec3(1, 1, 0)}) {
        tile.SetLocalScale(scale);
        EXPECT_EQ(SeenAt(3, 4), lit);
    }
    // A negative z turns the face away from the camera, and a zero scale leaves nothing to draw.
    for (const Vec3& scale : {Vec3(1, 1, -1), Vec3(0)}) {
        tile.SetLocalScale(scale);
        EXPECT_EQ(SeenAt(3, 4), black);
    }
}

TEST_F(RendererTest, NightDimsAllButGlowAndEndsWithItsScene) {
    Build("{position: [2, 0, 0], MeshRenderer: Tile}");
    Build("MeshRenderer: {model: Tile, color: FF0000, glow: 1}");
    Lighting::SetAmbient({0.3f, 0.3f, 0.6f});
    // White under an ambient red of 0.3 gives at most about 77 of 255, whereas the glowing tile
    // keeps its full colour.
    EXPECT_LT(SeenAt(2).r, 80);
    EXPECT_EQ(SeenAt(0), red);

    content.AddFile("Day.scene.yaml", "children: {Empty: {}}");
    world.LoadScene("Day");
    StepFrames(2);
    EXPECT_EQ(Lighting::Ambient(), Color{});
}

TEST_F(RendererTest, ClothesFollowABoneAlsoFromOutOfSight) {
    const Object& pet = Build(R"(
        position: [50, 0, 0]
        MeshRenderer: {model: Boned, enabled: false}
        children:
          Shirt: {MeshRenderer: {model: Borrower, color: 00FF00, glow: 1}})");
    EXPECT_EQ(SeenAt(2), black);
    // The pet stands at x = 50, far outside the view's 5.4, so its shirt is skipped altogether.
    EXPECT_EQ(renderer.Statistics().drawCalls, 0);

    // Only the bone moves into view; the pet and the shirt's own object stay at 50. A visibility
    // check based on the object's position would lose the shirt.
    pet.FindDescendant("hinge")->SetPosition({2, 0, 0});
    EXPECT_EQ(SeenAt(2), green);
}

TEST_F(RendererTest, ASharedMaterialChangesEveryWearer) {
    content.AddFile("Skin.material.yaml", "{paint: FF0000, glow: 1}");
    Build("{position: [2, 0, 0], MeshRenderer: {model: Tile, material: Skin}}");
    Build("MeshRenderer: {model: Tile, materials: {face: Skin}}");
    const Asset<Material> skin("Skin");

    // Changing the shared asset must reach both tiles, whether they name it for the whole model or
    // for one slot.
    skin->texture = Asset<Sprite>("Blue");
    EXPECT_EQ(SeenAt(0), blue);
    EXPECT_EQ(SeenAt(2), blue);
    skin->texture = {};
    EXPECT_EQ(SeenAt(0), red);
    // The mesh's only slot is called face, so a name that matches no slot is an error instead of
    // being ignored.
    EXPECT_THROW(Build("MeshRenderer: {model: Tile, materials: {fase: Skin}}"), ContentError);
}

TEST_F(RendererTest, SpritesGoBySortingOrderButBehindSolids) {
    Build("{position: [0, 0, -2], SpriteRenderer: {sprite: Blue, size: 6, sortingOrder: 1}}");
    Build("{position: [0, 0, -1], SpriteRenderer: {sprite: Blue, size: 6, color: '000000'}}");
    Build("MeshRenderer: {model: Tile, color: FF0000, glow: 1}");
    // The camera looks toward -z, so the black sprite is nearer. The blue one wins by its sorting
    // order, yet the solid tile at z = 0 covers both in the middle.
    EXPECT_EQ(SeenAt(2), blue);
    EXPECT_EQ(SeenAt(0), red);
    // One call for the tile and one for both sprites, which use the same picture.
    EXPECT_EQ(renderer.Statistics().drawCalls, 2);

    Build("{position: [0, 0, 1], SpriteRenderer: {sprite: Blue, size: 6, blend: Additive}}");
    EXPECT_EQ(SeenAt(0), red + blue);
}

TEST_F(RendererTest, AnOverlayLayersModelsAndSpritesInOrderWhateverTheirDepth) {
    Object& overlay = Build(R"(
        position: [540, 960, 0]
        children:
          Near: {position: [0, 0, -900], ModelIcon: {model: Tile, size: 900, tilt: 0, color: FF0000, glow: 1}}
          Hidden: {position: [0, 0, -800], ModelIcon: {model: Tile, size: 900, tilt: 0, color: '000000'}}
          Panel: {SpriteRenderer: {sprite: Blue, size: 600}}
          Far: {position: [0, 0, 900], ModelIcon: {model: Tile, size: 300, tilt: 0, color: 00FF00, glow: 1}}
          Badge: {SpriteRenderer: {sprite: Blue, size: 100}})");
    overlay.Add<PlainOverlay>();

    EXPECT_EQ(PixelAt({540, 960}), blue);
    // Half sizes decide what shows: at 100 pixels from the centre the badge (50) has ended and the
    // green model (150) shows, though its z lies behind the panel's.
    EXPECT_EQ(PixelAt({640, 960}), green);
    EXPECT_EQ(PixelAt({790, 960}), blue);
    // Both large models cover this point. The red one wins with its lower z although the black one
    // comes later, so depth still counts between neighbouring models.
    EXPECT_EQ(PixelAt({940, 960}), red);
    // The panel reaches up to 1260, but the overlay's clip ends at 1200.
    EXPECT_EQ(PixelAt({540, 1250}), black);
}

TEST_F(RendererTest, ATrailFollowsItsObjectAndFades) {
    Object& finger = Build("TrailRenderer: {seconds: 1, width: 1, endWidth: 1, color: FF0000}");
    StepFrames(2);
    finger.SetPosition({4, 0, 0});
    StepFrames(1);
    // The object jumped from 0 to 4 within one frame, so only the trail can colour the point
    // halfway.
    EXPECT_EQ(SeenAt(2), red);

    RunFor(1.1f);
    EXPECT_EQ(SeenAt(2), black);
}

}  // namespace
