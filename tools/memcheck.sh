#!/usr/bin/env bash
# Headless replays under valgrind memcheck, 3000 frames in all: 1500 from the title through the
# tutorial's first rooms, then 1500 in the dark room (a developer start into Practice_2-2).
# Fails on any invalid access or definitely lost block.
#   tools/memcheck.sh [LUMI [PACK]]     (defaults: build/lumi, build/lumi-data)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lumi=${1:-$here/build/lumi}
pack=${2:-$here/build/lumi-data}
run=$(mktemp -d "${TMPDIR:-/tmp}/lumi_memcheck_XXXXXX")
trap 'rm -rf "$run"' EXIT

# One data folder per replay, as the golden replays make them.
folder() {
  mkdir -p "$run/$1/save"
  for sub in data sound map text; do ln -s "$pack/$sub" "$run/$1/$sub"; done
  cp "$pack/save/config.ini" "$run/$1/save/config.ini"
}
folder tutorial
folder dark
iconv -f UTF-8 -t CP932 "$here/tools/memcheck/dark_room.ini" > "$run/dark/debug.ini"

status=0
for part in tutorial dark; do
  echo "memcheck: $part, 1500 frames"
  valgrind --tool=memcheck --error-exitcode=3 --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --track-origins=yes --suppressions="$here/tools/memcheck/libs.supp" \
    --log-file="$run/$part.log" \
    "$lumi" --data "$run/$part" --headless --frames 1500 --input "$here/tools/memcheck/$part.txt" \
    --state-out "$run/$part.json" || status=$?
  # Where the replay ended, so a run that stopped early shows.
  grep -o '"frame":[0-9]*\|"scene":[0-9]*\|"currentMapName":"[^"]*"' "$run/$part.json" | head -3 | tr '\n' ' ' || true
  echo
  grep -E "ERROR SUMMARY|definitely lost|indirectly lost|Invalid|uninitialised" "$run/$part.log" || true
  [ "$status" = 0 ] || { cat "$run/$part.log"; exit "$status"; }
done
echo "memcheck: clean"
