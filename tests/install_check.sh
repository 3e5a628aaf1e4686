#!/usr/bin/env bash
# Installs into a scratch prefix and runs the installed game headless from another folder: it must
# find its pack there without a warning.
set -euo pipefail
build=$1 cmake=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/lumi_install_XXXXXX")
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" > /dev/null
for f in bin/lumi share/lumi/data/pat_player.png share/applications/lumi.desktop \
         share/icons/hicolor/64x64/apps/lumi.png; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
cd "$prefix"
err=$("$prefix/bin/lumi" --headless --frames 30 --state-out "$prefix/state.json" 2>&1 >/dev/null) || { echo "$err"; exit 1; }
[ -z "$err" ] || { echo "unexpected output: $err"; exit 1; }
grep -q '"frame":30' "$prefix/state.json"
