#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/RenderPass.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlCache.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTarget.h"
#include "engine/render/gl/GlTexture.h"

namespace engine {

/// Turns recorded passes into pixels with OpenGL ES 3. It knows models by their place in memory, so it
/// must not outlive the content that it has drawn.
class GlDevice {
public:
    GlDevice();

    FrameStatistics Draw(std::span<const RenderPass> passes, int width, int height);

    /// These take the picture that was drawn last.
    void CopyToWindow(int x, int y) const;
    Bitmap ReadPicture() const;

private:
    /// What a program can do.
    struct Features {
        bool mesh = false;
        bool textured = false;
        bool rounded = false;
        bool skinned = false;
        bool glossy = false;
        bool outline = false;

        auto operator<=>(const Features&) const = default;
    };

    void BeginFrame(std::span<const RenderPass> passes, int width, int height);
    void DrawCameraPass(const RenderPass& pass, bool isFirst);
    void DrawOverlayPass(const RenderPass& pass);
    void BeginPass(const RenderPass& pass);
    void BlockOut(const Rect& area);
    void DrawGradient(const RenderPass::Background& background);
    void FillViewport(const RenderPass::Background& colors, float depth);
    void DrawFlat(const RenderPass& pass, const FlatBatch& batch);
    void DrawMesh(const RenderPass& pass, const MeshDraw& draw);
    void TakeNearerDepthSlice();
    void Resolve();

    GlProgram& UseProgram(const Features& features);
    GlProgram& ProgramFor(const Features& features);
    /// Makes one of the programs that no frame has needed yet, so that a room or dialog seen for the first
    /// time does not wait for the driver to compile its shaders.
    void PrepareAnotherProgram();
    static std::vector<Features> EveryProgram();
    void BindTexture(const Texture* texture);
    void Scissor(const std::optional<Rect>& clip) const;
    glm::ivec4 ToPixels(const Rect& logical) const;
    void Submit(const GlVertexArray& vertices, std::uint32_t firstIndex, std::uint32_t indexCount);

    std::optional<GlTarget> smooth;
    std::optional<GlTarget> picture;
    std::map<Features, GlProgram> programs;
    /// Whether this frame has made a program that it needed.
    bool madeProgram = false;
    GlCache<std::uint64_t, GlTexture> textures;
    GlCache<const MeshData*, GlMesh> meshes;
    GlVertexArray flatVertices;
    GlVertexArray viewportVertices;

    FrameStatistics statistics;
    /// Once the last mesh is drawn, the rest of the overlays go straight onto the single-sampled picture,
    /// where blending costs a quarter as much.
    int overlayMeshesLeft = 0;
    bool isResolved = false;
    int depthSlicesLeft = 0;
    /// The indices of a pass's batches lie one after the other, in the order in which they are drawn.
    std::uint32_t nextFlatIndex = 0;
};

}  // namespace engine
