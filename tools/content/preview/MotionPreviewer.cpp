// Previews what moves, as one strip of pictures each: clips, an animator's states and effects.

#include <algorithm>

#include "content/preview/PreviewStudio.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/assets/Template.h"
#include "engine/particles/Effect.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {
namespace {

constexpr int usualFrames = 8;

// One thing to be played from its beginning as often as needed: for each rehearsal, and again for
// each view.
struct Strip {
    std::string name;
    /// Stages the subject at its very beginning, and answers with the seconds worth showing.
    std::function<float()> start;
    /// More than one for something that plays differently each time.
    int rehearsals = 1;
};

std::string ShortName(const std::string& address) {
    // Without a slash, npos + 1 wraps round to 0 and the whole address is the name.
    return address.substr(address.rfind('/') + 1);
}

/// The first animator of the template or model that `--on` names, or a new one on its root.
Animator& StageActor(PreviewStudio& studio) {
    // Each call stages the subject anew, so a strip that is played again starts with fresh
    // objects.
    const std::string address = studio.Option("on");
    if (address.empty()) throw std::runtime_error("Say what is to move, with --on TEMPLATE or --on MODEL.");
    const bool isTemplate = Content::Current().Has(Template::kind, address);
    const Handle<Object> root = studio.Stage({isTemplate ? "template" : "model", address});
    const Handle<Animator> animator = root->GetInChildren<Animator>();
    return animator ? *animator : root->Add<Animator>();
}

float BeginState(Animator& animator, std::string_view state) {
    animator.CheckTargets();
    // The state has to be started before its length is asked for, since StateLength tells that of
    // the state being played.
    animator.Play(state);
    animator.Advance(0);
    return animator.StateLength();
}

Strip ClipStrip(PreviewStudio& studio, const std::string& address) {
    // The address is copied into the function, which is called long after this one has returned.
    // The studio is only referred to, as it outlives the strips in Preview.
    return {ShortName(address), [&studio, address] {
                Animator& animator = StageActor(studio);
                // The address is parsed into a node because SetClip takes the clip as it would be
                // written in content. The state to play is then the one the animator itself names.
                animator.SetClip(Node::Parse(address, "preview"));
                return BeginState(animator, animator.StateName());
            }};
}

/// Without a graph, the actor's own animator must have the state.
Strip StateStrip(PreviewStudio& studio, const Asset<AnimatorGraph>& graph, const std::string& state) {
    return {state, [&studio, graph, state] {
                Animator& animator = StageActor(studio);
                // Setting a graph replaces the actor's own, so this is left out for a lone state,
                // which is looked up in what the actor has.
                if (graph) animator.SetGraph(graph);
                return BeginState(animator, state);
            }};
}

Strip EffectStrip(PreviewStudio& studio, const std::string& address) {
    return {ShortName(address),
            [&studio, address] {
                // An effect needs no actor and so no --on, but the stage still has to be emptied
                // of the run before.
                studio.ClearStage();
                auto& particles = Object::Create("Effect").Add<ParticleSystem>();
                particles.effect = Asset<Effect>(address);
                particles.Play();
                const Effect& effect = *particles.effect;
                constexpr float livelyPart = 0.75f;
                // Covers the time in which particles are sent out and most of the life of the last
                // ones: 2 seconds with a longest life of 4 give 2 + 0.75 * 4 = 5. The very end,
                // when little is left to see, is not shown.
                return effect.duration + livelyPart * effect.LongestLife();
            },
            4};
}

std::vector<Strip> StripsOf(PreviewStudio& studio, const PreviewSubject& subject) {
    if (subject.kind == AnimationClip::kind) return {ClipStrip(studio, subject.address)};
    if (subject.kind == Effect::kind) return {EffectStrip(studio, subject.address)};
    // Only the last part of the address is the state's name. The state is sought in the actor's
    // own animator, so there is no graph to pass.
    if (subject.kind == "state") return {StateStrip(studio, {}, ShortName(subject.address))};
    // Of the registered kinds only "animator" is left here. It gives a strip for each state of its
    // first layer, and the other layers get none.
    const Asset<AnimatorGraph> graph(subject.address);
    std::vector<Strip> strips;
    for (const AnimatorGraph::State& state : graph->layers.front().states) {
        strips.push_back(StateStrip(studio, graph, state.name));
    }
    return strips;
}

/// The `--time`s, or else `--frames` even steps through the strip.
std::vector<float> Times(const PreviewStudio& studio, float length) {
    std::vector<float> times;
    for (const std::string& time : studio.Options("time"))
        times.push_back(Node::Parse(time, "--time").AsFloat());
    if (!times.empty()) return times;
    const int frames = RoundToInt(studio.Number("frames", usualFrames));
    // Counting from 1 puts the last picture at the very end: 2 seconds in 8 frames give 0.25, 0.5
    // and so on up to 2. The pose at 0 gets no picture.
    for (int frame = 1; frame <= frames; ++frame) {
        times.push_back(length * static_cast<float>(frame) / static_cast<float>(frames));
    }
    return times;
}

void PlayThrough(PreviewStudio& studio, const Strip& strip, const std::function<void(float)>& atEachTime) {
    int framesPlayed = 0;
    // The start runs once, before the first step, and both stages the subject and gives the length
    // that the times are spread over.
    for (const float time : Times(studio, strip.start())) {
        // Counts the frames from the beginning of the strip, so rounding errors do not add up from
        // one picture to the next. Times have to rise, as nothing is played backwards. A step of 0
        // seconds is one frame.
        for (; framesPlayed < RoundToInt(time * Time::framesPerSecond); ++framesPlayed) studio.Play(0);
        atEachTime(time);
    }
}

/// A rehearsal finds all the room that the movement needs, so that the camera can stand still.
void ShootStrip(PreviewStudio& studio, const Strip& strip) {
    // Points in the world and points on the screen are gathered apart, because Shoot frames the
    // former and ShootScreen the latter.
    Silhouette whole;
    Silhouette widget;
    const auto measure = [&](float) {
        // The points of all moments pile up here, so the frame fits the widest reach of the
        // movement and not just one pose.
        std::ranges::copy(studio.Measure().points, std::back_inserter(whole.points));
        PreviewStudio::MeasureScreen(widget);
    };
    for (int rehearsal = 0; rehearsal < strip.rehearsals; ++rehearsal) PlayThrough(studio, strip, measure);
    // Each view plays the strip again from its start, as the play before has left it at its end.
    for (const std::string& view : studio.Options("view", "0:8")) {
        PlayThrough(studio, strip, [&](float time) {
            // What has a camera or an overlay is shown as the screen shows it, unless a view is
            // asked for by name. The option is read without its fallback, so it is empty when it
            // was not given.
            if (studio.HasScreen() && studio.Option("view").empty()) {
                studio.ShootScreen(fmt::format("{} at {:.2f} s", strip.name, time), widget);
            } else {
                studio.Shoot(whole, ViewAngle::Parse(view), fmt::format("{}\n{:.2f} s", strip.name, time));
            }
        });
    }
}

void Preview(const PreviewRequest& request) {
    PreviewStudio studio(request);
    // Only the number of times matters here, so any length will do. With that many columns, each
    // strip and view fills one row.
    studio.defaultColumns = static_cast<int>(Times(studio, 1).size());
    constexpr int sheetWidth = 1900;
    // Keeps a row within the sheet's width: 8 columns allow 1900 / 8 = 237 pixels each. The lower
    // limit of 1 avoids a division by zero.
    studio.defaultSize = std::min(studio.defaultSize, sheetWidth / std::max(studio.defaultColumns, 1));
    for (const PreviewSubject& subject : request.subjects) {
        for (const Strip& strip : StripsOf(studio, subject)) ShootStrip(studio, strip);
    }
    studio.Save();
}

const Registered<Previewer> previewer({.kinds = {"clip", "animator", "state", "effect"},
                                       .help = "--on TEMPLATE|MODEL  --frames N, and the options of models",
                                       .draw = Preview});

}  // namespace
}  // namespace engine
