#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: install what is missing, configure, build, generate the pack.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"

packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
          libsdl2-ttf-dev libpng-dev fonts-ipafont-gothic lame libgtest-dev googletest
          libbenchmark-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" = 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  elif command -v sudo >/dev/null 2>&1; then
    sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Please install the missing packages first:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

# LUMI_BUILD_DIR and LUMI_CMAKE_ARGS pick another build (test.sh --sanitize uses build-asan).
build=${LUMI_BUILD_DIR:-build}
jobs=${LUMI_JOBS:-$(nproc 2>/dev/null || echo 2)}
# shellcheck disable=SC2086
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${LUMI_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "$jobs"
