/*
 * The stage that previewers share: it empties and fills the world, plays it, takes pictures and
 * gathers them on one sheet. A previewer stages a subject, measures it, shoots it as often as it
 * likes and saves at the end. Options are read by name wherever they are needed, and each reading
 * is noted, so that Save can warn of those that nothing asked for. Both ways of shooting add a
 * camera and remove it again, so one shot's camera does not get into the next.
 */
#include "content/preview/PreviewStudio.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "engine/assets/ComponentRegistration.h"
#include "engine/assets/Palette.h"
#include "engine/assets/Template.h"
#include "engine/model/MeshData.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/Recording.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

constexpr Color backdropTop = Color::FromBytes(0x9F, 0xD3, 0xDE);
constexpr Color backdropBottom = Color::FromBytes(0xD8, 0xD2, 0xE8);
// Used as the order of a camera, and negated for one that has to come before all the others.
constexpr int inFrontOfAll = 1'000'000;

std::vector<Handle<Object>> Roots() {
    // The handles are gathered first because ClearStage destroys roots while it goes through them,
    // which would upset going by index.
    std::vector<Handle<Object>> roots;
    for (int index = 0; index < World::Current().RootCount(); ++index)
        roots.emplace_back(World::Current().Root(index));
    return roots;
}

/// A piece of a screen, which is only seen when it is put on a canvas.
bool NeedsCanvas(const Node& definition) {
    return !definition.Has("Canvas") && (definition.Has("UiRect") || definition.Has("Image"));
}

Object& AddCanvas() {
    return Template::LoadInline(Node::Parse("Canvas:", "preview")).Instantiate();
}

/// The part of the screen that the overlays cover, with a margin.
Rect CoveredByOverlays(Silhouette covered) {
    constexpr float margin = 30;
    // The silhouette came as a copy, so the present frame can be added to it without changing the
    // caller's.
    PreviewStudio::MeasureScreen(covered);
    const Rect screen{{0, 0}, Screen::Size()};
    const Bounds box = covered.Box();
    const Rect part = screen.Intersection({Vec2(box.min) - margin, Vec2(box.max) + margin});
    // With nothing on the screen, or nothing of it inside the edges, the whole screen is shown.
    return covered.points.empty() || part.IsEmpty() ? screen : part;
}

Bitmap Cropped(const Bitmap& picture, const Rect& logical) {
    const Vec2 scale = Vec2(picture.width, picture.height) / Screen::Size();
    const glm::ivec2 low(logical.min * scale);
    const glm::ivec2 high(logical.max * scale);
    Bitmap part(high.x - low.x, high.y - low.y);
    for (int row = 0; row < part.height; ++row) {
        // Logical heights count up from the bottom but the picture's rows count down from the top.
        // In a picture 1000 high, a part that reaches up to 800 starts at row 200.
        std::copy_n(picture.At(low.x, picture.height - high.y + row), part.width * part.channels,
                    part.At(0, row));
    }
    return part;
}

bool IsClothing(const Object& object) {
    const Handle<MeshRenderer> renderer = object.GetInChildren<MeshRenderer>();
    // A model that borrows its skeleton has to hang on an actor to be posed, so Stage puts it
    // under the subject.
    return renderer && renderer->Model() && renderer->Model()->borrowsSkeleton;
}

}  // namespace

PreviewStudio::PreviewStudio(PreviewRequest previewRequest) : request(std::move(previewRequest)) {}

std::string PreviewStudio::Option(std::string_view name, std::string_view fallback) const {
    // Noted even if the option was not given, since asking for it is what shows that it means
    // something here.
    optionsRead.emplace(name);
    const auto found = request.options.find(name);
    return found == request.options.end() ? std::string(fallback) : found->second;
}

std::vector<std::string> PreviewStudio::Options(std::string_view name, std::string_view fallback) const {
    std::istringstream list(Option(name, fallback));
    std::vector<std::string> values;
    // Splits at commas, so "a,b" gives two values and an empty text gives none.
    for (std::string value; std::getline(list, value, ',');) values.push_back(value);
    return values;
}

float PreviewStudio::Number(std::string_view name, float fallback) const {
    return Node::Parse(Option(name), fmt::format("--{}", name)).AsFloat(fallback);
}

glm::ivec2 PreviewStudio::Size(std::string_view name, glm::ivec2 fallback) const {
    const std::string text = Option(name);
    if (text.empty()) return fallback;

    glm::ivec2 size(0);
    // A width alone keeps the shape of the fallback: 200 with a fallback of 400 by 300 gives 200 *
    // 300 / 400 = 150. Text without a number leaves both at 0, which the next test turns into an
    // error.
    if (std::sscanf(text.c_str(), "%dx%d", &size.x, &size.y) == 1) size.y = size.x * fallback.y / fallback.x;
    if (size.x <= 0 || size.y <= 0)
        throw std::runtime_error(fmt::format("--{} takes WIDTH or WIDTHxHEIGHT", name));
    return size;
}

Color PreviewStudio::ColorOption(std::string_view name, Color fallback) const {
    const std::string text = Option(name);
    if (text.empty()) return fallback;
    const std::optional<Color> color = Content::Current().Colors().Parse(text);
    if (!color) throw std::runtime_error(fmt::format("--{}: '{}' is no colour", name, text));
    return *color;
}

void PreviewStudio::ClearStage() {
    for (const Handle<Object>& root : Roots()) {
        // Destroying one root may take another along, so each handle is tested before it is used.
        if (root) root->DestroyNow();
    }
    const Vec2 screen = Size("screen", Vec2(Screen::logicalWidth, Screen::defaultHeight));
    // The shape is set before anything new is made, and undoes what an earlier subject was shown
    // at.
    Screen::SetShape(screen.x, screen.y);
    // Puts the light back, so that the ambient of a scene does not fall on the next subject.
    Lighting::SetAmbient({});
}

Handle<Object> PreviewStudio::Stage(const PreviewSubject& subject) {
    ClearStage();
    Handle<Object> root;
    if (subject.kind == "scene") {
        // A scene may bring many roots, so there is no single one to give back and the handle
        // stays empty. Callers have to expect that.
        Template::LoadScene(subject.address).InstantiateAsScene();
    } else {
        root = Place(subject);
    }
    for (const std::string& address : Options("with")) {
        Object& company =
            Place({Content::Current().Has(Template::kind, address) ? "template" : "model", address});
        // Clothing goes under the subject, without which it would stand beside it. In a scene
        // there is no subject to dress, so it stays where it is.
        if (root && IsClothing(company)) company.SetParent(root, false);
    }
    // Comes after the company has been placed, so that --show and --hide can name its objects too.
    SwitchObjects();
    // Comes last, as a scene may have set its own light by now. That one stays unless --ambient is
    // given.
    Lighting::SetAmbient(ColorOption("ambient", Lighting::Ambient()));
    return root;
}

Object& PreviewStudio::Place(const PreviewSubject& subject) {
    if (subject.kind == Template::kind) {
        const Template source = Template::Load(subject.address);
        Object& root = source.Instantiate(NeedsCanvas(source.Definition()) ? &AddCanvas() : nullptr);
        // A template may be switched off at its root, to be shown later by the game, and would
        // leave the picture empty.
        root.SetActive(true);
        return root;
    }
    Object& root = Object::Create(subject.address.substr(subject.address.rfind('/') + 1));
    if (subject.kind == Sprite::kind) {
        root.Add<SpriteRenderer>().sprite = Asset<Sprite>(subject.address);
    } else {
        // Any kind that is neither a template nor a sprite is loaded as a model.
        root.Add<MeshRenderer>().SetModel(Asset<MeshData>(subject.address));
    }
    return root;
}

void PreviewStudio::SwitchObjects() {
    for (const std::string& path : Options("show")) {
        // An object below one that is switched off stays hidden, so its parents are switched on
        // all the way up.
        for (Handle<Object> object = Named(path); object; object = object->Parent()) object->SetActive(true);
    }
    // Hiding comes after showing, so an object named in both is hidden.
    for (const std::string& path : Options("hide")) Named(path).SetActive(false);
}

Object& PreviewStudio::Named(std::string_view path) const {
    for (const Handle<Object>& root : Roots()) {
        // The roots are searched in order, and the first one with a match wins.
        if (const Handle<Object> found = FindNearest(*root, path, root.Get())) return *found;
    }
    throw std::runtime_error(fmt::format("there is no object '{}'", path));
}

void PreviewStudio::Play(float seconds) {
    // At least one frame is played, so Play(0) is a single step, which PlayThrough counts on.
    const int frames = std::max(1, RoundToInt(seconds * Time::framesPerSecond));
    for (int frame = 0; frame < frames; ++frame) world.Step();
}

Silhouette PreviewStudio::Measure() const {
    Silhouette silhouette;
    if (const std::string focus = Option("focus"); !focus.empty()) {
        silhouette.AddTree(Named(focus));
        // A focus with nothing drawn on it, such as a bone, has no points, so the whole stage is
        // measured instead and Shoot moves the camera to the focus afterwards.
        if (!silhouette.points.empty()) return silhouette;
    }
    for (const Handle<Object>& root : Roots()) {
        // Overlays have their places on the screen, not in the world, and would spoil the frame.
        // MeasureScreen gathers them.
        if (!root->Get<Overlay>()) silhouette.AddTree(*root);
    }
    return silhouette;
}

bool PreviewStudio::HasScreen() const {
    return !Option("camera").empty() || Camera::Main() || FindComponent<Overlay>();
}

Camera& PreviewStudio::AddCamera(int order) {
    auto& camera = Object::Create("PreviewCamera").Add<Camera>();
    camera.order = order;
    // The same option is read for top and bottom, so a colour that is given fills the picture
    // evenly, while the defaults make a gradient.
    camera.background = ColorOption("background", backdropTop);
    camera.backgroundBottom = ColorOption("background", backdropBottom);
    return camera;
}

void PreviewStudio::Shoot(const Silhouette& silhouette, const ViewAngle& angle, const std::string& label) {
    const Vec2 screen = Screen::Size();
    const glm::ivec2 size = Size("size", glm::ivec2(defaultSize));
    // The shape of the picture has to be set before the camera is aimed, because Aim fits the
    // points to the camera's aspect.
    Screen::SetShape(static_cast<float>(size.x), static_cast<float>(size.y));

    Camera& camera = AddCamera(inFrontOfAll);
    silhouette.Aim(camera, angle, Number("zoom", 1));
    if (const std::string focus = Option("focus");
        !focus.empty() && !Named(focus).GetInChildren<Drawable>()) {
        // A bone has no outline of its own to frame, so it is only brought to the middle.
        Object& eye = camera.Owner();
        // Moves the eye sideways only and keeps its distance along the view. Looking along +z from
        // (0, 0, -10) at a bone at (2, 1, 3), the distance is 13, and the eye goes to (2, 1, -10).
        const Vec3 target = Named(focus).Position();
        eye.SetPosition(target - eye.Forward() * glm::dot(target - eye.Position(), eye.Forward()));
    }
    sheet.Add(renderer.Capture(size.x, size.y), label);

    // The camera has to go before the next shot or HasScreen would take it for one of the
    // subject's own.
    camera.Owner().DestroyNow();
    Screen::SetShape(screen.x, screen.y);
}

void PreviewStudio::MeasureScreen(Silhouette& widget) {
    // Adds to what the silhouette holds already, so calling it at several moments gathers the room
    // that an overlay needs in all of them.
    for (const RenderPass& pass : RecordFrame()) {
        if (pass.isOverlay) widget.AddPass(pass);
    }
}

void PreviewStudio::ShootScreen(const std::string& label, Silhouette widget) {
    if (const std::string name = Option("camera"); !name.empty()) {
        Object& eye = Named(name);
        // The camera may sit in a part that is switched off, so its parents are switched on as
        // well.
        for (Handle<Object> object = eye; object; object = object->Parent()) object->SetActive(true);
        // Any object can serve as the eye: one without a camera is given one. The others are
        // switched off, so that only this one draws the scene.
        const Handle<Camera> chosen = eye.Get<Camera>() ? eye.Get<Camera>() : Handle(eye.Add<Camera>());
        for (const Handle<Camera>& camera : FindComponents<Camera>()) camera->SetEnabled(camera == chosen);
    }

    // Asked before the backdrop is added, which is a camera too and could be taken for the
    // subject's own.
    const bool hasCamera = static_cast<bool>(Camera::Main());
    // Its order puts it behind all the others. Where the subject has no camera, it shows the world
    // from the front behind the overlays.
    Camera& backdrop = AddCamera(-inFrontOfAll);
    Measure().Aim(backdrop, ViewAngle::Parse("front"), 1);

    // A scene with a camera is shown as the full screen, while a lone widget is cut out with its
    // margin.
    const Rect part = hasCamera ? Rect{{0, 0}, Screen::Size()} : CoveredByOverlays(std::move(widget));
    // Only shrinks: the part gets at most 1.25 times the default size in width and twice in
    // height. With 400, a part of 1000 by 500 allows 0.5 and 1.6, so the scale is 0.5.
    const float scale = std::min({1.0f, 1.25f * static_cast<float>(defaultSize) / part.Width(),
                                  2.0f * static_cast<float>(defaultSize) / part.Height()});
    const glm::ivec2 size = Size("size", glm::round(Screen::Size() * scale));
    // The whole screen is drawn at that scale and cut afterwards, so the overlays keep the layout
    // they have on a full screen.
    const Bitmap picture = renderer.Capture(size.x, size.y);

    // Read after the capture, since the figures are those of the frame just drawn.
    const FrameStatistics& cost = renderer.Statistics();
    fmt::print("{}: {} triangles, {} draw calls\n", label, cost.triangles, cost.drawCalls);
    sheet.Add(Cropped(picture, part),
              fmt::format("{}\n{} triangles, {} calls", label, cost.triangles, cost.drawCalls));
    backdrop.Owner().DestroyNow();
}

void PreviewStudio::Save() const {
    sheet.Compose(RoundToInt(Number("columns", static_cast<float>(defaultColumns))))
        .SavePng(request.outputPath);
    // Only now have all the options that this preview uses been asked for, so a misspelt one can
    // be told from the rest.
    for (const auto& [name, value] : request.options) {
        if (!optionsRead.contains(name)) Log::Warning("--{} means nothing for this preview.", name);
    }
}

}  // namespace engine
