#!/usr/bin/env bash
# Runs one libFuzzer harness for a while:   fuzz/run.sh TARGET SECONDS [libFuzzer options...]
# TARGET: room_file room_text ini input_script command_line cp932 picture save message_script
# move_script shop_script sound_length.
# Builds build-fuzz with clang++ (ASan + UBSan + libFuzzer), seeds the corpus from the content pack
# (build/lumi-data, made by ./setup.sh when missing), and keeps the working corpus in
# build-fuzz/corpus/TARGET. A crash leaves its input in build-fuzz/artifacts/TARGET/ and exits
# nonzero: copy the input into fuzz/regressions/TARGET/ once it is fixed, so every test run replays it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target=${1:?usage: fuzz/run.sh TARGET SECONDS [libFuzzer options...]}
seconds=${2:?usage: fuzz/run.sh TARGET SECONDS [libFuzzer options...]}
shift 2
cd "$here"

# libFuzzer's runtime comes with clang's runtime package; only this option needs it.
rt=$(ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a 2>/dev/null | head -1 || true)
if ! command -v clang++ >/dev/null || [ -z "$rt" ]; then
  pkgs=(clang)
  v=$(clang++ --version 2>/dev/null | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -1)
  [ -n "$v" ] && pkgs+=("libclang-rt-$v-dev")
  echo "Installing: ${pkgs[*]}"
  if [ "$(id -u)" = 0 ]; then apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${pkgs[@]}"
  else sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${pkgs[@]}"; fi
fi

[ -f build/lumi-data/.stamp ] || ./setup.sh
jobs=${LUMI_JOBS:-1}
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMI_FUZZ=ON >/dev/null
fi
cmake --build build-fuzz -j "$jobs" --target "fuzz_$target" >/dev/null

corpus=build-fuzz/corpus/$target
artifacts=build-fuzz/artifacts/$target
mkdir -p "$corpus" "$artifacts"
seeds=(fuzz/seeds/$target fuzz/regressions/$target)
case $target in
  room_file) seeds+=(build/lumi-data/map) ;;
  room_text) seeds+=(content/rooms build/lumi-data/map) ;;
  message_script|move_script|shop_script) seeds+=(content/text) ;;
  picture) mkdir -p build-fuzz/seeds/picture
           find build/lumi-data/data -name '*.png' -size -12k -exec cp {} build-fuzz/seeds/picture/ \;
           seeds+=(build-fuzz/seeds/picture) ;;
  sound_length) mkdir -p build-fuzz/seeds/sound_length
                for f in build/lumi-data/sound/se_ok.wav build/lumi-data/sound/BGM_Main.mp3; do
                  head -c 4096 "$f" > "build-fuzz/seeds/sound_length/$(basename "$f")"
                done
                seeds+=(build-fuzz/seeds/sound_length) ;;
  ini) mkdir -p build-fuzz/seeds/ini
       printf 'Config\0x\0001\0' | cat - build/lumi-data/save/config.ini > build-fuzz/seeds/ini/pack_config
       seeds+=(build-fuzz/seeds/ini) ;;
esac
existing=()
for s in "${seeds[@]}"; do [ -e "$s" ] && existing+=("$s"); done
dict=()
[ -f "fuzz/dict/$target.dict" ] && dict=(-dict="fuzz/dict/$target.dict")

# One fuzzer at a time, politely: the machine is shared.
exec nice -n 10 "build-fuzz/fuzz/fuzz_$target" "$corpus" "${existing[@]}" "${dict[@]}" \
  -max_total_time="$seconds" -timeout=25 -rss_limit_mb=3072 -max_len=65536 -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$@"
