#include <gmock/gmock.h>

#include "content/audio/SoundFont.h"
#include "engine/assets/Node.h"

namespace {

using namespace engine;
using namespace engine::synth;

Signal Record(const std::string& instrument, int key, float seconds) {
    return SampleSoundFont(ReadInstrument(Node::Parse(instrument, "Test.yaml")), key, seconds);
}

// The bake records notes on many threads at once, so a note that remembered the ones before it would sound a
// little different in every bake.
TEST(SoundFontTest, ANoteSoundsTheSameWhateverWasPlayedBeforeIt) {
    const Signal first = Record("harp", 84, 0.7f);
    EXPECT_EQ(Record("harp", 84, 0.7f), first);
    Record("brass", 67, 0.09f);
    EXPECT_EQ(Record("harp", 84, 0.7f), first);
}

}  // namespace
