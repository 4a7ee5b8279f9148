#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ natively (clang, libFuzzer, ASan, UBSan) and runs each
# from its committed seed corpus.
#   tools/fuzz.sh            a few minutes per target (FUZZ_SECONDS, default 180)
#   tools/fuzz.sh --short    about 10 s per target with a fixed seed, as CI runs them
# The build and the grown corpora go to $FUZZ_BUILD (default $BUILD/fuzz or build/fuzz);
# the committed corpus is only read. Exits non-zero when a target finds a fault.
set -euo pipefail
. "$(dirname "$0")/common.sh"
out=${FUZZ_BUILD:-$BUILD/fuzz}
seconds=${FUZZ_SECONDS:-180}
extra=()
if [ "${1:-}" = --short ]; then
  seconds=10
  extra=(-seed=1)
fi
cxx=${CXX_FUZZ:-clang++-14}
command -v "$cxx" >/dev/null || cxx=clang++

targets=(owner_text to_string input_expression input_number chooser_texts chooser_results)
# msvcrt's _snprintf is the standard snprintf on the host.
flags=(-std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
       -D_snprintf=snprintf -I"$root/fuzz/host" -I"$root/fuzz" -I"$root/libtandrel"
       -I"$root/engine/core")
# What each target is built from besides its own source.
sources() {
  case $1 in
    owner_text) echo libtandrel/owner_text.cpp ;;
    to_string) echo engine/core/to_string.cpp engine/core/values.cpp ;;
    input_*) echo libtandrel/input_rules.cpp libtandrel/text.cpp fuzz/host/windows_host.cpp ;;
    chooser_*) echo libtandrel/chooser_rules.cpp libtandrel/text.cpp fuzz/host/windows_host.cpp ;;
  esac
}

mkdir -p "$out"
failed=0
for t in "${targets[@]}"; do
  srcs=("$root/fuzz/$t.cpp")
  for s in $(sources "$t"); do srcs+=("$root/$s"); done
  "$cxx" "${flags[@]}" "${srcs[@]}" -o "$out/$t"
  # New finds go to a corpus of our own; the committed one is only read.
  mkdir -p "$out/corpus/$t" "$out/crashes/$t"
  echo "== $t: ${seconds}s"
  if ! "$out/$t" "${extra[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$out/crashes/$t/" \
       "$out/corpus/$t" "$root/fuzz/corpus/$t" >"$out/$t.log" 2>&1; then
    echo "FAILED: $t (see $out/$t.log)"
    tail -40 "$out/$t.log"
    failed=1
  else
    grep -E '^stat::number_of_executed_units|^Done' "$out/$t.log" | tr '\n' ' '
    echo
  fi
done
exit $failed
