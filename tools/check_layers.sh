#!/usr/bin/env bash
# Game code folders are layers: an #include "folder/..." may only point to its own folder or one
# below it. Prints every include that points up and exits 1 when there is one.
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
layers=(platform app state world player items enemies combat save screens main)
rank() { local i; for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done; echo -1; }
bad=0
for dir in "${layers[@]}"; do
  [ -d "$root/$dir" ] || continue
  mine=$(rank "$dir")
  while IFS= read -r line; do
    file=${line%%:*}
    target=$(sed -n 's/.*#include "\([a-z_]*\)\/.*/\1/p' <<< "${line#*:}")
    [ -z "$target" ] && continue
    theirs=$(rank "$target")
    if [ "$theirs" -lt 0 ] || [ "$theirs" -gt "$mine" ]; then
      echo "upward include: $file -> $target"
      bad=1
    fi
  done < <(grep -H '#include "' "$root/$dir"/*.cpp "$root/$dir"/*.h 2>/dev/null | sed "s#^$root/##")
done
exit $bad
