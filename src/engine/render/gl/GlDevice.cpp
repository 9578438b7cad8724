/*
 * Turns a frame's passes into draw calls on a four-sample target, averages that into a plain
 * picture, and keeps the picture for the window or for reading back. Cameras use the far part of
 * the depth range, while overlay meshes take slices of the near part. A pass's flat batches share
 * one index buffer and are found by a running offset, so they must be drawn in the order of
 * upload. OpenGL keeps its state between calls, so the drawing methods set what they depend on.
 * The picture is made in BeginFrame, so Draw must come before CopyToWindow or ReadPicture.
 */
#include "engine/render/gl/GlDevice.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <utility>

#include "engine/model/MeshData.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Shaders.h"

namespace engine {

namespace {

constexpr Color barColor = Color::FromBytes(0x1C, 0x10, 0x26);

// The near end of the depth buffer is kept for overlays. Each run of meshes takes a slice of it nearer
// than the last, and so covers all before it without the cost of clearing.
constexpr float overlayDepth = 0.125f;
// With 0.125 of the depth range to share, each slice is 1/512 thick.
constexpr int depthSlices = 64;

constexpr GlVertexArray::Attribute flatLayout[] = {
    {GlVertexArray::Type::Float, 3, offsetof(PackedVertex, position)},
    {GlVertexArray::Type::Float, 2, offsetof(PackedVertex, uv)},
    {GlVertexArray::Type::Fraction, 4, offsetof(PackedVertex, color)},
    {GlVertexArray::Type::Float, 1, offsetof(PackedVertex, softness)},
};

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

// glClear obeys the depth mask, which flat drawing leaves off, so it is turned on first. It obeys
// the scissor too, which callers must have disabled.
void Clear(GLbitfield buffers, Color color = barColor) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
}

bool IsMesh(const std::variant<FlatBatch, MeshDraw>& item) {
    return std::holds_alternative<MeshDraw>(item);
}

// The inverse transpose but for its size, and defined also when a scale is zero.
glm::mat3 NormalMatrix(const glm::mat3& matrix) {
    // Dividing by the longest column keeps the products below in a sensible range, and the tiny
    // minimum avoids dividing by zero when the whole matrix is zero.
    const float size =
        std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]), 1e-12f});
    const glm::mat3 unit = matrix / size;
    // For a scale of (2, 1, 1), unit is (1, 0.5, 0.5) and the cofactors are (0.25, 0.5, 0.5): the
    // same direction as the true inverse, (0.5, 1, 1).
    const glm::mat3 cofactors(glm::cross(unit[1], unit[2]), glm::cross(unit[2], unit[0]),
                              glm::cross(unit[0], unit[1]));
    // Cofactors equal the inverse transpose times the determinant, so a mirrored matrix would turn
    // the normals inside out without this change of sign.
    return glm::determinant(unit) < 0 ? -cofactors : cofactors;
}

void SetPose(GlProgram& program, const RenderPass& pass, const MeshDraw& draw) {
    const Mat4 view = InverseAffine(pass.pose);
    program.Set("projection", pass.projection);
    if (draw.skin.empty()) {
        program.Set("modelView", view * draw.transform);
        program.Set("normalToView", NormalMatrix(glm::mat3(view * draw.transform)));
        return;
    }
    // The bones alone place a skinned mesh; its transform is not sent. The last row of an affine
    // matrix is known, so three rows a bone are enough: 20 bones take 60 vectors. Transposing
    // turns those rows into columns that can be copied.
    std::vector<Vec4> rows;
    for (const Mat4& bone : draw.skin) {
        const Mat4 turned = glm::transpose(view * bone);
        rows.insert(rows.end(), {turned[0], turned[1], turned[2]});
    }
    program.Set("bones", rows.data(), static_cast<int>(rows.size()));
}

void SetLook(GlProgram& program, const RenderPass& pass, const MeshDraw& draw) {
    const Vec4 tint = draw.tint.ToVec4();
    const Vec4 paint = draw.paint.ToVec4();
    program.Set("tint", &tint);
    program.Set("paint", &paint);
    program.Set("extraGlow", draw.glow);
    program.Set("ambient", Vec3(pass.ambient.ToVec4()));
    // The light follows the viewer. It agrees with the baked shadows in the usual view: from a model's front,
    // a little above it.
    static const Quat toUsualView = Inverse(FromEuler({10, 180, 0}));
    program.Set("keyDirection", toUsualView * keyLightDirection);
    program.Set("skyDirection", toUsualView * Vec3(0, 1, 0));
    program.Set("underlay", draw.mesh->subMeshes[draw.part].translucent ? 0.0f : 1.0f);
    // Clip space is 2 wide across the viewport, so a width of 3 in a viewport 600 wide becomes
    // 0.01.
    program.Set("outlineReach", 2 * draw.outlineWidth / pass.viewport.Size());
}

}  // namespace

GlDevice::GlDevice()
    : flatVertices(flatLayout, sizeof(PackedVertex)), viewportVertices(flatLayout, sizeof(PackedVertex)) {
    glDisable(GL_DITHER);
    // Equal depths must pass. The second drawing of a fading mesh meets its own depth, and the
    // background at the far plane meets the cleared depth; a strict comparison would reject both.
    glDepthFunc(GL_LEQUAL);
    // This blending expects colors that are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

FrameStatistics GlDevice::Draw(std::span<const RenderPass> passes, int width, int height) {
    BeginFrame(passes, width, height);
    for (const RenderPass& pass : passes) {
        if (pass.isOverlay) {
            DrawOverlayPass(pass);
        } else {
            DrawCameraPass(pass, &pass == passes.data());
        }
    }
    // This does nothing if an overlay has already caused the copy. Frames without flat overlays
    // after their last mesh get it here.
    Resolve();
    textures.EndFrame();
    meshes.EndFrame();
    // An empty frame is left as cheap as it can be.
    if (!std::exchange(madeProgram, false) && !passes.empty()) PrepareAnotherProgram();
    return statistics;
}

void GlDevice::BeginFrame(std::span<const RenderPass> passes, int width, int height) {
    // Both targets are replaced together, because the copy between them needs equal sizes.
    if (!picture || picture->Width() != width || picture->Height() != height) {
        smooth.emplace(GlTarget::Kind::Smooth, width, height);
        picture.emplace(GlTarget::Kind::Plain, width, height);
    }
    statistics = {};
    isResolved = false;
    depthSlicesLeft = depthSlices;
    // Meshes are counted over all overlay passes before drawing starts, since the picture has no
    // depth buffer and the move to it must wait for the last of them.
    overlayMeshesLeft = 0;
    for (const RenderPass& pass : passes) {
        if (pass.isOverlay)
            overlayMeshesLeft += static_cast<int>(std::ranges::count_if(pass.ordered, IsMesh));
    }

    // Clearing a part of the screen is far slower than clearing all of it, so the first camera's is done
    // here.
    const bool fillsScreen =
        !passes.empty() && passes[0].background && passes[0].viewport.Size() == Screen::Size();
    smooth->Bind();
    glDisable(GL_SCISSOR_TEST);
    // A full-screen first background starts as its top color, so a background of one color needs
    // no further drawing.
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, fillsScreen ? passes[0].background->top : barColor);
}

void GlDevice::BeginPass(const RenderPass& pass) {
    const glm::ivec4 viewport = ToPixels(pass.viewport);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);

    // All batches go up in one buffer. With batches of 6 and 12 indices, DrawFlat starts the
    // second at 6 and a third at 18, so none may be skipped or drawn out of order.
    std::vector<std::uint32_t> indices;
    for (const auto& item : pass.ordered) {
        if (const auto* batch = std::get_if<FlatBatch>(&item))
            indices.insert(indices.end(), batch->indices.begin(), batch->indices.end());
    }
    flatVertices.Fill(std::as_bytes(std::span(pass.vertices)), indices, GL_STREAM_DRAW);
    nextFlatIndex = 0;
}

void GlDevice::DrawCameraPass(const RenderPass& pass, bool isFirst) {
    BeginPass(pass);
    glDepthRangef(overlayDepth, 1);
    glDisable(GL_SCISSOR_TEST);
    // Without this, what an earlier camera drew would hide this one's models. BeginFrame has
    // already cleared the depth for the first.
    if (!isFirst) Clear(GL_DEPTH_BUFFER_BIT);
    // This must come before the solids, which are tested against the depth that it lays down.
    if (pass.hidden) BlockOut(*pass.hidden);

    for (const MeshDraw& solid : pass.solids) DrawMesh(pass, solid);
    if (const auto& background = pass.background) {
        const bool isCleared = isFirst && pass.viewport.Size() == Screen::Size();
        if (!isCleared || background->top != background->bottom) DrawGradient(*background);
    }
    for (const auto& item : pass.ordered) {
        if (IsMesh(item)) {
            DrawMesh(pass, std::get<MeshDraw>(item));
        } else {
            DrawFlat(pass, std::get<FlatBatch>(item));
        }
    }
}

void GlDevice::DrawOverlayPass(const RenderPass& pass) {
    BeginPass(pass);
    // Neighboring meshes share a slice and so hide each other by depth. In mesh, mesh, flat, mesh,
    // the first two take one slice, and the last takes a nearer one to cover the flat batch as
    // well.
    bool followsMesh = false;
    for (const auto& item : pass.ordered) {
        if (IsMesh(item)) {
            if (!followsMesh) TakeNearerDepthSlice();
            DrawMesh(pass, std::get<MeshDraw>(item));
            --overlayMeshesLeft;
        } else {
            // From here on the frame has no overlay mesh, so nothing more needs the depth buffer.
            if (overlayMeshesLeft == 0) Resolve();
            DrawFlat(pass, std::get<FlatBatch>(item));
        }
        followsMesh = IsMesh(item);
    }
}

void GlDevice::TakeNearerDepthSlice() {
    // When all 64 slices are used, a full clear lets the next run begin again at the farthest one.
    if (depthSlicesLeft == 0) {
        glDisable(GL_SCISSOR_TEST);
        Clear(GL_DEPTH_BUFFER_BIT);
        depthSlicesLeft = depthSlices;
    }
    constexpr float thickness = overlayDepth / depthSlices;
    // The count is lowered first, so a frame's first run gets 63/512 to 64/512, right in front of
    // the cameras' range, and the 64th gets 0 to 1/512.
    const float nearSide = static_cast<float>(--depthSlicesLeft) * thickness;
    glDepthRangef(nearSide, nearSide + thickness);
}

void GlDevice::Resolve() {
    // A second copy would wipe out the overlays drawn straight onto the picture since the first.
    if (isResolved) return;
    isResolved = true;
    // The picture stays bound for drawing after the copy, which changes just the binding for
    // reading.
    picture->Bind();
    smooth->CopyToBound();
}

// With the nearest depth there, the camera's pixels are turned away before they are shaded.
void GlDevice::BlockOut(const Rect& area) {
    Scissor(area);
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // At -1 the rectangle lies on the near plane. The colors do not matter while the color mask is
    // off.
    FillViewport({}, -1);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// It lies on the far plane and is drawn after the solids, so it costs only where it shows.
void GlDevice::DrawGradient(const RenderPass::Background& background) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    FillViewport(background, 1);
}

// The caller chooses the scissor, depth mask and color mask beforehand; the remaining state is set
// here. The corners are given in clip space, and the card blends their colors from bottom to top.
void GlDevice::FillViewport(const RenderPass::Background& colors, float depth) {
    const auto corner = [&](float x, float y) -> PackedVertex {
        const glm::u8vec4 bytes(glm::round((y > 0 ? colors.top : colors.bottom).ToVec4() * 255.0f));
        return {.position = {x, y, depth}, .color = {bytes.r, bytes.g, bytes.b, 255}};
    };
    const std::array corners{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
    constexpr std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
    viewportVertices.Fill(std::as_bytes(std::span(corners)), indices, GL_STREAM_DRAW);

    // An empty set of features is the plain flat shader, and the identity matrix leaves the
    // corners where they are.
    UseProgram({}).Set("projection", Mat4(1));
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    Submit(viewportVertices, 0, indices.size());
}

void GlDevice::DrawFlat(const RenderPass& pass, const FlatBatch& batch) {
    UseProgram({.textured = batch.texture != nullptr, .rounded = batch.rounded})
        .Set("projection", pass.projection * InverseAffine(pass.pose));
    BindTexture(batch.texture);
    Scissor(batch.clip);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // In a camera pass, solids can hide flat batches. Overlays rely on drawing order instead.
    // Neither writes depth, so overlapping batches blend without cutting holes in each other.
    Switch(GL_DEPTH_TEST, !pass.isOverlay);
    glDepthMask(GL_FALSE);
    const auto indexCount = static_cast<std::uint32_t>(batch.indices.size());
    Submit(flatVertices, nextFlatIndex, indexCount);
    nextFlatIndex += indexCount;
}

void GlDevice::DrawMesh(const RenderPass& pass, const MeshDraw& draw) {
    const GlMesh& mesh = meshes.Get(draw.mesh, *draw.mesh);
    const SubMesh& part = draw.mesh->subMeshes[draw.part];
    const bool isOutline = draw.outlineWidth > 0;
    // A part made translucent by its tint needs the two-step drawing below, unlike one whose
    // material is translucent already.
    const bool isFading = draw.tint.a < 1 && !part.translucent;

    GlProgram& program = UseProgram({.mesh = true,
                                     .textured = draw.texture != nullptr,
                                     .skinned = !draw.skin.empty(),
                                     .glossy = mesh.glossy[draw.part] && !isOutline,
                                     .outline = isOutline});
    SetPose(program, pass, draw);
    SetLook(program, pass, draw);
    BindTexture(draw.texture);
    Scissor(draw.clip);
    Switch(GL_BLEND, isFading || part.translucent);
    glEnable(GL_DEPTH_TEST);
    // A translucent part is still hidden by nearer solids, but writes no depth that would hide
    // what is drawn behind it later.
    glDepthMask(part.translucent ? GL_FALSE : GL_TRUE);
    glEnable(GL_CULL_FACE);
    // An outline is the inside of a slightly fatter copy.
    glCullFace(isOutline ? GL_FRONT : GL_BACK);
    // Front faces wind clockwise here. A mirroring transform, such as a scale of (-1, 1, 1), has a
    // negative determinant and reverses the winding, so culling would otherwise remove the wrong
    // side.
    glFrontFace(glm::determinant(glm::mat3(draw.transform)) < 0 ? GL_CCW : GL_CW);

    if (isFading) {
        // Laying down the depth first keeps the model's own hidden surfaces from showing through it.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        Submit(mesh.vertices, part.firstIndex, part.indexCount);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    Submit(mesh.vertices, part.firstIndex, part.indexCount);
}

GlProgram& GlDevice::UseProgram(const Features& features) {
    // The flag is raised here and not in ProgramFor, so that programs made ahead of need do not
    // count as a delay to the frame.
    if (!programs.contains(features)) madeProgram = true;
    // References into the map stay valid as it grows.
    GlProgram& program = ProgramFor(features);
    program.Use();
    return program;
}

GlProgram& GlDevice::ProgramFor(const Features& features) {
    auto found = programs.find(features);
    if (found == programs.end()) {
        std::string defines;
        if (features.textured) defines += "#define TEXTURED\n";
        if (features.rounded) defines += "#define ROUNDED\n";
        if (features.skinned) defines += "#define SKINNED\n";
        if (features.glossy) defines += "#define GLOSSY\n";
        if (features.outline) defines += "#define OUTLINE\n";
        const std::string_view vertex = features.mesh ? shaders::meshVertex : shaders::flatVertex;
        const std::string_view fragment = features.mesh ? shaders::meshFragment : shaders::flatFragment;
        found = programs.try_emplace(features, defines, vertex, fragment).first;
    }
    return found->second;
}

// For each choice of texture there are two flat variants and six for meshes, 16 in all. A new
// feature must be added here too, or its shaders are first compiled when something needs them.
std::vector<GlDevice::Features> GlDevice::EveryProgram() {
    std::vector<Features> every;
    for (const bool textured : {false, true}) {
        for (const bool rounded : {false, true}) every.push_back({.textured = textured, .rounded = rounded});
        for (const bool skinned : {false, true}) {
            // An outline is never glossy.
            every.push_back({.mesh = true, .textured = textured, .skinned = skinned});
            every.push_back({.mesh = true, .textured = textured, .skinned = skinned, .glossy = true});
            every.push_back({.mesh = true, .textured = textured, .skinned = skinned, .outline = true});
        }
    }
    return every;
}

void GlDevice::PrepareAnotherProgram() {
    static const std::vector<Features> every = EveryProgram();
    const auto missing =
        std::ranges::find_if(every, [this](const Features& one) { return !programs.contains(one); });
    // At most one is made per call, to spread the cost over frames; once all exist, this does
    // nothing.
    if (missing != every.end()) ProgramFor(*missing);
}

void GlDevice::BindTexture(const Texture* texture) {
    // Binding also uploads any patches added since the last use. With no texture, the old binding
    // stays, as the untextured variant is chosen.
    if (texture) textures.Get(texture->Id(), *texture).Bind(*texture);
}

void GlDevice::Scissor(const std::optional<Rect>& clip) const {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const glm::ivec4 box = ToPixels(*clip);
    glScissor(box.x, box.y, box.z, box.w);
}

glm::ivec4 GlDevice::ToPixels(const Rect& logical) const {
    const Vec2 scale = Vec2(picture->Width(), picture->Height()) / Screen::Size();
    // Edges are rounded, not sizes, so neighbors meet without a gap. At a scale of 1.3, spans 1 to
    // 2 and 2 to 3 become pixels 1 to 3 and 3 to 4.
    const glm::ivec2 low(glm::round(logical.min * scale));
    const glm::ivec2 high(glm::round(logical.max * scale));
    // OpenGL rejects negative sizes, so an inverted rectangle becomes an empty one.
    return {low, glm::max(high - low, 0)};
}

void GlDevice::Submit(const GlVertexArray& vertices, std::uint32_t firstIndex, std::uint32_t indexCount) {
    vertices.DrawTriangles(firstIndex, indexCount);
    // A fading mesh is submitted twice and counts twice.
    statistics.triangles += static_cast<int>(indexCount / 3);
    ++statistics.drawCalls;
}

void GlDevice::CopyToWindow(int x, int y) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    // The whole window is cleared, so whatever the picture does not cover shows the bar color.
    Clear(GL_COLOR_BUFFER_BIT);
    picture->CopyToBound(x, y);
}

Bitmap GlDevice::ReadPicture() const {
    Bitmap bitmap(picture->Width(), picture->Height());
    picture->Bind();
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());

    // OpenGL counts rows from the bottom.
    const int rowBytes = bitmap.width * bitmap.channels;
    // Rows are swapped in pairs up to the middle; of five rows, two pairs change places and the
    // third stays.
    for (int row = 0; row < bitmap.height / 2; ++row) {
        std::swap_ranges(bitmap.At(0, row), bitmap.At(0, row) + rowBytes,
                         bitmap.At(0, bitmap.height - 1 - row));
    }
    // Blending leaves varying alpha in the picture, which would make the bitmap partly
    // see-through.
    for (std::size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += 4) bitmap.bytes[alpha] = 255;
    return bitmap;
}

}  // namespace engine
