#!/usr/bin/env bash
# The declarations of a game that scripts/new_game.py lays out are packed with the shipped menu,
# park and parents' area, and a new game is new on the ring and in the park alike.
#   NewGameIsPacked.sh ZOLT-PACK CACHE
set -u
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cp -r assets "$root/assets"
failures=0

python3 scripts/new_game.py --root "$root" penguins Penguins PenguinMathGame --ring 95 --downloads 45 \
  --ride 85 --new 40 >/dev/null || { echo "the game was not laid out"; exit 1; }
# Its scene holds its own component, which this zolt-pack does not link.
sed -i '/Penguins\.PenguinsSun/d' "$root/assets/penguins/PenguinsMenu.scene.yaml"
if ! "$1" --cache "$2" --palette assets/palette.yaml "$root/assets" "$root/out" >"$root/log" 2>&1
then
  echo "the packs do not build:"
  cat "$root/log"
  failures=1
fi
for place in menu/ring park/rides; do
  grep -q "isNewForCurrentVersion: true" "$root/assets/penguins/into/$place/Penguins.template.yaml" ||
    { echo "the game is not new in $place"; failures=1; }
done
[ "$failures" = 0 ]
