#!/usr/bin/env bash
# Replays one golden case headless and compares what it leaves behind with what was recorded.
#   replay.sh LUMI PACK CASE_DIR [check] [LUMI_MAP]     check (exit 1 on any difference)
#   replay.sh LUMI PACK CASE_DIR --record [LUMI_MAP]    write expected.json and shots.sha256 anew
# A case folder holds case.txt ("frames N", optional "seed N", "shots F F ..."), input.txt and,
# for a developer start, debug.ini, and its own settings, config.ini (both UTF-8 here; the game
# reads them as CP932), and save/*.sav files the
# run starts with. Room texts in
# rooms/*.txt are compiled with the room compiler (LUMI_MAP, default: beside LUMI) into the run's
# own map folder, beside the pack's rooms.
set -euo pipefail
lumi=$1 pack=$2 case=$3 mode=${4:-check}
pack=$(cd "$pack" && pwd)  # the run's links point into the pack, so they need its absolute path
lumi_map=${5:-$(dirname "$lumi")/lumi-map}
name=$(basename "$case")
run=$(mktemp -d "${TMPDIR:-/tmp}/lumi_golden_${name}_XXXXXX")
trap 'rm -rf "$run"' EXIT

frames=$(awk '$1=="frames"{print $2}' "$case/case.txt")
seed=$(awk '$1=="seed"{print $2}' "$case/case.txt")
shots=$(awk '$1=="shots"{for(i=2;i<=NF;i++) print $i}' "$case/case.txt")

# A data folder of its own: the pack's files, a fresh settings file, the case's debug.ini.
mkdir -p "$run/data/save"
for sub in data sound text; do ln -s "$pack/$sub" "$run/data/$sub"; done
if compgen -G "$case/rooms/*.txt" > /dev/null; then
  mkdir "$run/data/map"
  for f in "$pack"/map/*; do ln -s "$f" "$run/data/map/"; done
  for t in "$case"/rooms/*.txt; do
    rm -f "$run/data/map/$(basename "$t" .txt).map"  # a case room replaces the pack's room of that name
    "$lumi_map" build "$t" "$run/data/map/$(basename "$t" .txt).map" || { echo "$name: $t does not compile"; exit 1; }
  done
else
  ln -s "$pack/map" "$run/data/map"
fi
if [ -f "$case/config.ini" ]; then iconv -f UTF-8 -t CP932 "$case/config.ini" > "$run/data/save/config.ini"
else cp "$pack/save/config.ini" "$run/data/save/config.ini"; fi
if compgen -G "$case/save/*.sav" > /dev/null; then cp "$case"/save/*.sav "$run/data/save/"; fi
if [ -f "$case/debug.ini" ]; then iconv -f UTF-8 -t CP932 "$case/debug.ini" > "$run/data/debug.ini"; fi

args=(--data "$run/data" --headless --frames "$frames" --state-out "$run/state.json")
[ -n "$seed" ] && args+=(--seed "$seed")
[ -f "$case/input.txt" ] && args+=(--input "$case/input.txt")
for f in $shots; do args+=(--screenshot "$f:$run/shot_$f.png"); done
"$lumi" "${args[@]}" > "$run/out.txt" 2>&1 || { echo "$name: the game failed:"; cat "$run/out.txt"; exit 1; }

: > "$run/shots.sha256"
for f in $shots; do echo "$f $(sha256sum < "$run/shot_$f.png" | cut -d' ' -f1)" >> "$run/shots.sha256"; done

if [ "$mode" = --record ]; then
  cp "$run/state.json" "$case/expected.json"
  cp "$run/shots.sha256" "$case/shots.sha256"
  echo "$name: recorded"
  exit 0
fi
status=0
if ! cmp -s "$case/expected.json" "$run/state.json"; then
  echo "$name: the state differs from expected.json:"
  diff <(tr ',' '\n' < "$case/expected.json") <(tr ',' '\n' < "$run/state.json") | head -40 || true
  status=1
fi
if ! cmp -s "$case/shots.sha256" "$run/shots.sha256"; then
  echo "$name: screenshots differ (frame and SHA-256, expected then now):"
  diff "$case/shots.sha256" "$run/shots.sha256" || true
  if [ -n "${LUMI_GOLDEN_KEEP:-}" ]; then mkdir -p "$LUMI_GOLDEN_KEEP/$name"; cp "$run"/shot_*.png "$LUMI_GOLDEN_KEEP/$name/"; fi
  status=1
fi
exit $status
