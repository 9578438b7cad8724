#!/usr/bin/env bash
# A scene that makes too few counted loads never opens, and one that makes too many opens half built. The content
# check must find both.
set -euo pipefail
source "$(dirname "$0")/scratch-content.bash"

sed -i '/FoodShopUI:/s/onSceneStartList/preloadInScene/' data/content/house/kitchen/Kitchen.catalogue.yaml
sed -i 's/onSceneStartList: Egypt_Scene/onSceneStartList: [Egypt_Scene, Stone_Scene]/' \
    data/content/timetravel/worlds/Worlds.catalogue.yaml

check_finds "Main_Scene makes 19 counted loads, but its loader waits for 20" \
    "Stone_Scene makes 3 counted loads, but its loader waits for 2"
