#include "Journal.h"
#include "Session.h"
#include "engine/audio/AudioSource.h"

namespace play {
namespace {

Journal sounds;

const StartRegistration listen([](Session& session) {
    engine::AudioSource::playedEvent.Add(&session, [](std::string_view clip) { sounds.Record(clip); });
});

const CheckRegistration sound("sound CLIP", When::Playing,
                              [](Session&, Arguments& arguments) { return sounds.TakeNamed(arguments); });

}  // namespace
}  // namespace play
