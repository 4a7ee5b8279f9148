#!/usr/bin/env bash
# Builds the benchmark programs, runs them under Wine and prints one table of figures:
# library sizes and imports, one binding call against the bare load and look-up it repeats,
# the game's start-up against a minimal windowed program, and the step loop's rate, jitter
# and CPU use.
set -uo pipefail
. "$(dirname "$0")/wine-env.sh"
bash "$root/tools/install-packages.sh" || exit 1
ensure_32bit_programs "$@"
bash "$root/tools/build.sh" {32,64}:binding_call_benchmark \
  32:{startup_benchmark,minimal_window,game_loop_benchmark,tandrel_demo} >&2 || exit 1
start_wine virtual

row() { printf '%-50s %s\n' "$1" "$2"; }
# timed BITS LABEL FIGURE: under the emulator a 32-bit timing mostly measures the emulator.
timed() {
  local mark=
  [ "$1" = 32 ] && [ -n "${TANDREL_EMULATED:-}" ] && mark=" (emulated)"
  row "$2" "$3$mark"
}
# measure BITS PROGRAM ARGUMENT...: leaves the program's "name value" lines for `value`.
measure() {
  figures=$(cd "$BUILD/win$1/bin" && wine "$2.exe" "${@:3}" | tr -d '\r') || die "$2 failed: $figures"
}
value() { sed -n "s/^$1 //p" <<<"$figures"; }

row "figure" "measured"
row "------" "--------"
for bits in 32 64; do
  dll=$BUILD/win$bits/bin/libtandrel$bits.dll
  row "libtandrel$bits.dll size" "$(stat -c %s "$dll") bytes"
  row "  imports" "$(bash "$root/tools/check-binary.sh" "$dll" x86_64-w64-mingw32-objdump | sed 's/.*imports: //')"
done

for bits in 32 64; do
  measure $bits binding_call_benchmark
  timed $bits "binding call, $bits-bit" "$(value binding_us) us"
  timed $bits "  bare LoadLibraryW + GetProcAddress" "$(value bare_us) us"
  timed $bits "  ratio" "$(value ratio)"
  row "  heap left behind per call" "$(value heap_bytes_per_call) bytes"
done

for program in minimal_window tandrel_demo; do
  measure 32 startup_benchmark $program.exe 7
  timed 32 "start-up to first visible window, $program" "$(value milliseconds) ms"
done

for mode in "" --no-redraw; do
  measure 32 game_loop_benchmark $mode
  label="step loop, 10 s, room drawn every step"
  [ -n "$mode" ] && label="step loop, 10 s, without drawing"
  timed 32 "$label" "$(value steps_per_second) steps/s"
  timed 32 "  jitter between steps" "$(value jitter_ms) ms sd, $(value worst_jitter_ms) ms at worst"
  timed 32 "  CPU while waiting" "$(value cpu_percent) % of one core"
done
