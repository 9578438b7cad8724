#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/preview/ContactSheet.h"
#include "content/preview/Framing.h"
#include "engine/assets/Pipeline.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "platform/OffscreenContext.h"

namespace engine {

class Camera;

/// Where previews are taken: put things into the world, shoot them, and save the shots as one sheet.
/// It follows the options that all previews share, which `help` lists.
class PreviewStudio {
public:
    static constexpr std::string_view help =
        "--view front,quarter,side,back,top,below,flat,YAW:PITCH  --size N|WxH  --zoom N  --focus OBJECT\n"
        "--with TEMPLATE|MODEL,...  --show OBJECT,...  --hide OBJECT,...  --time SECONDS,...  --camera "
        "OBJECT\n"
        "--background COLOR  --ambient COLOR  --screen WxH  --columns N";

    explicit PreviewStudio(PreviewRequest previewRequest);

    std::string Option(std::string_view name, std::string_view fallback = {}) const;
    /// An option's values, between its commas.
    std::vector<std::string> Options(std::string_view name, std::string_view fallback = {}) const;
    float Number(std::string_view name, float fallback) const;

    /// Empties the world, and puts into it a model, sprite, template or scene with whatever goes `--with` it.
    /// Returns the subject's root, or none for a scene.
    Handle<Object> Stage(const PreviewSubject& subject);
    void ClearStage();
    /// Steps the world, at least once.
    void Play(float seconds);

    /// All that cameras could see now, or only the `--focus`.
    Silhouette Measure() const;
    /// Takes a picture framed round `silhouette`. Pass the same one again to keep the camera still.
    void Shoot(const Silhouette& silhouette, const ViewAngle& angle, const std::string& label);
    /// Takes a picture of the screen as a player would see it, cut down to a lone widget.
    /// Given a `widget` that MeasureScreen has filled over time, the picture stays the same size.
    void ShootScreen(const std::string& label, Silhouette widget = {});
    /// Adds all that the overlays draw now.
    static void MeasureScreen(Silhouette& widget);
    /// Whether the stage has a camera or a canvas of its own.
    bool HasScreen() const;

    /// Also warns of each option that nothing has read.
    void Save() const;

    /// The side of a framed picture when no `--size` is given.
    int defaultSize = 480;
    /// When no `--columns` is given; 0 lets the sheet choose.
    int defaultColumns = 0;

private:
    Object& Place(const PreviewSubject& subject);
    void SwitchObjects();
    Object& Named(std::string_view path) const;
    Camera& AddCamera(int order);
    glm::ivec2 Size(std::string_view name, glm::ivec2 fallback) const;
    Color ColorOption(std::string_view name, Color fallback) const;

    PreviewRequest request;
    mutable std::set<std::string, std::less<>> optionsRead;
    World world;
    platform::OffscreenContext context;
    Renderer renderer;
    ContactSheet sheet;
};

}  // namespace engine
