#!/usr/bin/env bash
# Installs what is missing, builds, generates the content pack and starts the game.
# Extra arguments go to the game (see README.md).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/setup.sh"
exec "$here/build/lumi" "$@"
