// Previews what can be seen standing still: models, sprites, templates and scenes.

#include <algorithm>

#include "content/preview/PreviewStudio.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

/// Pictures get smaller as they get more, so that the sheet can still be taken in at a glance.
int PictureSize(std::size_t subjectCount) {
    // The side shrinks with the square root of the count, so the pictures together cover about the
    // same area. Up to 8 subjects hit the cap of 480, 9 give 467, and from 77 on the side stays at
    // 160.
    constexpr float sheetSide = 1400;
    return std::clamp(RoundToInt(sheetSide / std::sqrt(static_cast<float>(subjectCount))), 160, 480);
}

// Looks into the world as it is now, so the subject must be staged first. The count is subjects
// times moments: one model at two times gets a single quarter view for each.
std::string_view DefaultViews(std::size_t subjectCount) {
    if (!FindComponent<MeshRenderer>() && FindComponent<SpriteRenderer>()) return "flat";
    return subjectCount == 1 ? "front,quarter,side,back" : "quarter";
}

void ShootSprite(PreviewStudio& studio, SpriteRenderer& renderer, const std::string& name, bool alone) {
    const ViewAngle flat = ViewAngle::Parse("flat");
    const Vec2 size = renderer.sprite->Size();
    studio.Shoot(studio.Measure(), flat, fmt::format("{}\n{} x {}", name, size.x, size.y));

    // The stretched picture is drawn three times as wide and twice as high. The size is in world
    // units: 100 x 50 pixels at 100 pixels per unit become 3 x 1. The stage is measured again
    // because the first silhouette no longer fits.
    if (alone && renderer.sprite->HasBorder()) {
        renderer.size = size * Vec2(3, 2) / renderer.pixelsPerUnit;
        studio.Shoot(studio.Measure(), flat, name + "\nstretched");
    }
}

void ShootViews(PreviewStudio& studio, const std::vector<std::string>& views, const std::string& name) {
    // Measured once for all views, so the framing starts from the same silhouette and the facts
    // hold for each picture.
    const Silhouette silhouette = studio.Measure();
    const Vec3 size = silhouette.Box().Size();
    const std::string facts =
        fmt::format("{} triangles, {:.3g} x {:.3g} x {:.3g}", silhouette.triangles, size.x, size.y, size.z);
    fmt::print("{}: {}\n", name, facts);

    for (const std::string& view : views) {
        const std::string title = views.size() == 1 ? name : fmt::format("{}, {}", name, view);
        studio.Shoot(silhouette, ViewAngle::Parse(view), fmt::format("{}\n{}", title, facts));
    }
}

void ShootSubject(PreviewStudio& studio, const PreviewSubject& subject, std::size_t subjectCount) {
    const Handle<Object> root = studio.Stage(subject);
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole
    // address.
    const std::string shortName = subject.address.substr(subject.address.rfind('/') + 1);
    if (subject.kind == Sprite::kind) {
        ShootSprite(studio, *root->Get<SpriteRenderer>(), shortName, subjectCount == 1);
        return;
    }

    // By default long enough for a dialog to have popped in.
    const std::vector<std::string> times = studio.Options("time", "1");
    float played = 0;
    for (const std::string& time : times) {
        const float seconds = Node::Parse(time, "--time").AsFloat();
        // Times count from the staging, but Play wants a step, so only the difference is played:
        // "1,3" plays 1 second and then 2.
        studio.Play(seconds - std::exchange(played, seconds));

        const std::string name = times.size() == 1 ? shortName : fmt::format("{} at {} s", shortName, time);
        // An explicit `--view` wins over the subject's own camera or canvas.
        if (studio.HasScreen() && studio.Option("view").empty()) {
            studio.ShootScreen(name);
        } else {
            ShootViews(studio, studio.Options("view", DefaultViews(subjectCount * times.size())), name);
        }
    }
}

void Preview(const PreviewRequest& request) {
    PreviewStudio studio(request);
    const std::size_t count = request.subjects.size();
    // A single subject with a single requested view gets 900. With two views it falls back to
    // PictureSize(1), which is 480.
    const bool isLonePicture = count == 1 && studio.Options("view").size() == 1;
    studio.defaultSize = isLonePicture ? 900 : PictureSize(count);

    for (const PreviewSubject& subject : request.subjects) ShootSubject(studio, subject, count);
    // Comes last because it warns of options that nothing has read, and `--time` and `--view` are
    // read only while shooting.
    studio.Save();
}

const Registered<Previewer> previewer({.kinds = {"model", "svg", "template", "scene"},
                                       .help = PreviewStudio::help,
                                       .draw = Preview});

}  // namespace

}  // namespace engine
