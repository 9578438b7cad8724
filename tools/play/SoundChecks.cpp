/*
 * Lets a script check the game's sounds. A listener added at the start records each clip as it is
 * played, and the sound check searches that journal, so the clip may have ended since. The playing
 * check looks at the active objects for a source that is playing now.
 */
#include "Journal.h"
#include "Session.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

namespace play {
namespace {

Journal sounds;

const StartRegistration listen([](Session& session) {
    engine::AudioSource::playedEvent.Add(&session, [](std::string_view clip) { sounds.Record(clip); });
});

Finding Playing(Session& /*session*/, Arguments& arguments) {
    const std::string clip = arguments.Text();
    for (const engine::Object* object : engine::World::Current().ActiveObjects()) {
        for (const auto& component : object->Components()) {
            const auto* source = dynamic_cast<const engine::AudioSource*>(component.get());
            // The slash makes the whole last part match: click fits sfx/click but not
            // sfx/doubleclick.
            if (source && source->IsPlaying() && source->Clip().Address().ends_with("/" + clip))
                return {true, "it is playing"};
        }
    }
    return {false, "it is not playing"};
}

const CheckRegistration playing("playing CLIP", When::Playing, Playing);
const CheckRegistration sound("sound CLIP", When::Playing,
                              [](Session&, Arguments& arguments) { return sounds.TakeNamed(arguments); });

}  // namespace
}  // namespace play
