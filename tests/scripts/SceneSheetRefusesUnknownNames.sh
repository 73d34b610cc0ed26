#!/usr/bin/env bash
# The scene sheet refuses a sheet name that it does not know, before it starts the app, and names
# the sheets that there are.
set -u
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
printf '#!/bin/sh\necho started >"%s/started"\n' "$root" >"$root/zolt"
chmod +x "$root/zolt"

answer=$(python3 scripts/scene_sheet.py "$root/sheet" --zolt "$root/zolt" --only parents Shelfs 2>&1)
status=$?
failures=0
[ "$status" = 2 ] || { echo "status $status, not 2"; failures=1; }
case $answer in
  *"no sheet is called Shelfs;"*"Shelves"*"Parents"*) ;;
  *) echo "the answer does not name the sheets: $answer"; failures=1 ;;
esac
[ ! -e "$root/started" ] || { echo "the app was started"; failures=1; }
[ "$failures" = 0 ]
