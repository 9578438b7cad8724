#!/usr/bin/env bash
# The content check must hear what is wrong with a baked sound or tune, and find a catalogue that disagrees with
# its clips.
set -euo pipefail
source "$(dirname "$0")/scratch-content.bash"
audio=data/content/audio
cp $audio/SoundContainer.data.yaml $audio/MusicContainer.data.yaml .

# A click too short to be as loud as the other one-offs, and a lullaby that is over in a few seconds.
sed -i 's/^Bed_Click:/Bed_Click:\n  layers: [{tone: 3000, length: 0.004}]\nOldBedClick:/' $audio/sounds/Bedroom.sounds.yaml
sed -i 's/^tempo: 84/tempo: 400/' $audio/music/Sleeping_Loop.score.yaml
check_finds "audio/sounds/Bedroom/Bed_Click: its loudness is" \
    "audio/music/Sleeping_Loop: it repeats in less than 30 seconds"

# Each catalogue stops at its first mistake, so they come one at a time.
sed -i 's/trackId: Stone_Theme/trackId: Greece_Theme/' $audio/MusicContainer.data.yaml
check_finds "Greece_Theme is unknown or listed twice"
cp MusicContainer.data.yaml $audio

sed -i '/soundId: Water_Loop$/,+3d' $audio/SoundContainer.data.yaml
check_finds "there is no entry for Water_Loop"
cp SoundContainer.data.yaml $audio

sed -i '/soundId: LevelUp_BoxOpenLoop$/,/loopSound/{/loopSound/d}' $audio/SoundContainer.data.yaml
check_finds "loopSound and the recipe's loop disagree"
cp SoundContainer.data.yaml $audio

sed -i 's|addressablePath: audio/sounds/Kitchen/Fridge_Open|addressablePath: audio/sounds/Kitchen/Blender_PopUp|' \
    $audio/SoundContainer.data.yaml
check_finds "the clip of Fridge_Open has another name"
