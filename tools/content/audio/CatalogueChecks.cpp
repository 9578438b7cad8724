// The game plays nothing and says nothing for an id that its catalogue lacks, so that is caught here.

#include <fmt/format.h>

#include <set>

#include "engine/assets/Pipeline.h"
#include "engine/audio/AudioClip.h"
#include "engine/synth/Recipe.h"
#include "framework/audio/MusicList.h"
#include "framework/audio/SoundList.h"

namespace engine::synth {

namespace {

/// Each id has one entry, whose clip bears the id's name: play scripts know a sound by that name.
void CheckEntries(const Node& entries, std::string_view idKey, std::span<const std::string_view> ids,
                  std::string_view kind) {
    std::set<std::string_view> missing(ids.begin(), ids.end());
    for (const Node& entry : entries.Items()) {
        const std::string& id = entry.Required(idKey).AsString();
        if (missing.erase(id) == 0) entry.Fail(fmt::format("{} is unknown or listed twice", id));
        const std::string address = Content::Current().Resolve(kind, entry.Required("addressablePath"));
        if (!address.ends_with('/' + id)) entry.Fail(fmt::format("the clip of {} has another name", id));
    }
    if (!missing.empty()) entries.Fail(fmt::format("there is no entry for {}", fmt::join(missing, ", ")));
}

void CheckCatalogues(const std::string& /*address*/) {
    const Content& content = Content::Current();
    const Node tracks = content.Definition("data", "audio/MusicContainer").Required("musicTracks");
    CheckEntries(tracks, "trackId", EnumNames<framework::MusicList>(), AudioClip::scoreKind);

    const Node sounds = content.Definition("data", "audio/SoundContainer").Required("sounds");
    CheckEntries(sounds, "soundId", EnumNames<framework::SoundList>(), AudioClip::soundKind);
    for (const Node& entry : sounds.Items()) {
        const std::string address = content.Resolve(AudioClip::soundKind, entry["addressablePath"]);
        const bool isLoop = RecipeKind(content.Definition(AudioClip::soundKind, address)) == AudioKind::Loop;
        if (entry["loopSound"].AsBool(false) != isLoop)
            entry.Fail("loopSound and the recipe's loop disagree");
    }
}

const Registered<ContentCheck> catalogueCheck({.kind = {}, .run = CheckCatalogues});

}  // namespace

}  // namespace engine::synth
