#!/usr/bin/env bash
# Records golden cases again on purpose, after a change meant to alter what a player sees.
#   tests/golden/record.sh            every case
#   tests/golden/record.sh NAME ...   the named cases
# Uses build/lumi and the pack in build/lumi-data (run ./test.sh or setup.sh first).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
cases=("$@")
if [ ${#cases[@]} -eq 0 ]; then
  for d in "$here"/*/; do cases+=("$(basename "$d")"); done
fi
for c in "${cases[@]}"; do
  "$here/replay.sh" "$root/build/lumi" "$root/build/lumi-data" "$here/$c" --record "$root/build/lumi-map"
done
