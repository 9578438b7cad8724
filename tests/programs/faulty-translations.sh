#!/usr/bin/env bash
# The content check must find each kind of mistake that a translation can have.
set -euo pipefail
source "$(dirname "$0")/scratch-content.bash"
translations=data/content/localization

long=$(printf 'Wort %.0s' {1..60})
sed -i '/^Shop:/d' $translations/Thai.translation.yaml
sed -i 's/{0}/{1}/' $translations/French.translation.yaml
sed -i 's/^Sound: \(.*\)/Sound: <b>\1<\/b>/' $translations/Dutch.translation.yaml
sed -i 's/^Music: .*/Music: 𓀀/' $translations/Czech.translation.yaml
sed -i "s/^\(Settings\|FactZeus\): .*/\1: $long/" $translations/German.translation.yaml
check_finds "Thai: Shop is not translated" \
    "French: ReachLevel must have the placeholders" \
    "Dutch: Sound must have the placeholders and tags of the English text: []" \
    'Czech: no font has "𓀀"' \
    "of framework/ui/settings/SettingsDialog" \
    "does not fit the label FunFact"

echo "Forgotten: Glemt" >> $translations/Danish.translation.yaml
check_finds "there is no English text Forgotten"
