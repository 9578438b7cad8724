#!/usr/bin/env bash
# The content check must find each kind of mistake that a translation can have.
set -euo pipefail
programs=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -rL "$programs/pibbo-content" "$programs/data" "$work"
cd "$work"
translations=data/content/localization

check_finds() {
    if ./pibbo-content check > output 2>&1; then
        echo "The check passed."
        exit 1
    fi
    cat output
    for mistake in "$@"; do grep -qF "$mistake" output; done
}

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
