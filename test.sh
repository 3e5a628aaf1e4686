#!/usr/bin/env bash
# The same set-up as run.sh, then every test through CTest.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
#   ./test.sh              the normal build (build/)
#   ./test.sh --sanitize   everything built with AddressSanitizer and UndefinedBehaviorSanitizer in
#                          build-asan/ (its own pack, made by the sanitized generator), whole suite there
build=build
if [ "${1:-}" = --sanitize ]; then
  build=build-asan
  export LUMI_BUILD_DIR=build-asan LUMI_CMAKE_ARGS="-DLUMI_SANITIZE=ON"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$here/tools/lsan.supp:print_suppressions=0"
fi
"$here/setup.sh"
cd "$here/$build"
ctest --output-on-failure -j "${LUMI_JOBS:-$(nproc 2>/dev/null || echo 2)}"
