#!/usr/bin/env bash
# A scene that makes too few counted loads never opens, and one that makes too many opens half built. The content
# check must find both.
set -euo pipefail
programs=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -rL "$programs/pibbo-content" "$programs/data" "$work"
cd "$work"

sed -i '/FoodShopUI:/s/onSceneStartList/preloadInScene/' data/content/house/kitchen/Kitchen.catalogue.yaml
sed -i 's/onSceneStartList: Egypt_Scene/onSceneStartList: [Egypt_Scene, Stone_Scene]/' \
    data/content/timetravel/worlds/Worlds.catalogue.yaml

if ./pibbo-content check > output 2>&1; then
    echo "The check passed."
    exit 1
fi
cat output
grep -qF "Main_Scene makes 19 counted loads, but its loader waits for 20" output
grep -qF "Stone_Scene makes 3 counted loads, but its loader waits for 2" output
