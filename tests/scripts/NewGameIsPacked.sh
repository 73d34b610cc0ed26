#!/usr/bin/env bash
# The declarations of a game that scripts/new_game.py lays out are packed with the shipped menu,
# park and parents' area, and a new game is new on the ring and in the park alike. A game whose
# GamesType is new gets its value appended to GamesType, which a zolt-pack built before refuses at
# the game's own file, naming where the values are declared.
#   NewGameIsPacked.sh ZOLT-PACK CACHE
set -u
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/src/analytics"
cp -r assets "$root/assets"
cp src/analytics/GamesType.h "$root/src/analytics/"
failures=0

pack() {
  "$1" --cache "$2" --palette assets/palette.yaml "$root/assets" "$root/out" >"$root/log" 2>&1
}

python3 scripts/new_game.py --root "$root" penguins Penguins PenguinMathGame --ring 95 \
  --downloads 45 --ride 85 --new 45 >/dev/null || { echo "the game was not laid out"; exit 1; }
cmp -s src/analytics/GamesType.h "$root/src/analytics/GamesType.h" ||
  { echo "a GamesType that is there already was added again"; failures=1; }
# Its scene holds its own component, which this zolt-pack does not link.
sed -i '/Penguins\.PenguinsSun/d' "$root/assets/penguins/PenguinsMenu.scene.yaml"
if ! pack "$@"; then
  echo "the packs do not build:"
  cat "$root/log"
  failures=1
fi
for place in menu/ring park/rides; do
  grep -q "isNewForCurrentVersion: true" "$root/assets/penguins/into/$place/Penguins.template.yaml" ||
    { echo "the game is not new in $place"; failures=1; }
done

python3 scripts/new_game.py --root "$root" kite Kite KiteGame --ring 96 --downloads 46 >/dev/null ||
  { echo "the second game was not laid out"; exit 1; }
sed -i '/Kite\.KiteSun/d' "$root/assets/kite/KiteMenu.scene.yaml"
grep -Pzq 'ComingSoon,\n  KiteGame,\n};' "$root/src/analytics/GamesType.h" ||
  { echo "KiteGame was not appended after ComingSoon"; failures=1; }
ring="$root/assets/kite/into/menu/ring/Kite.template.yaml"
line=$(grep -n -m1 KiteGame "$ring" | cut -d: -f1)
if pack "$@"; then
  echo "a GamesType that zolt-pack does not know was packed"
  failures=1
elif ! grep -q "^$ring:$line: no GamesType is called 'KiteGame'.*src/analytics/GamesType.h" "$root/log"; then
  echo "the unknown GamesType is not named at $ring:$line:"
  cat "$root/log"
  failures=1
fi
[ "$failures" = 0 ]
