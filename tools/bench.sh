#!/usr/bin/env bash
# Builds the benchmark programs, runs them under Wine and prints one table of figures:
# library sizes and imports, one binding call against the bare load and look-up it repeats,
# the game's start-up against a minimal windowed program, and the step loop's rate, jitter
# and CPU use. Figures vary from machine to machine; the goals are in the last column.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export BUILD=${BUILD:-$root/build}
bash "$root/tools/build.sh" --target tandrel >/dev/null || exit 1
cmake --build "$BUILD/win32" --target binding_call_benchmark startup_benchmark minimal_window \
  game_loop_benchmark tandrel_demo >/dev/null || exit 1
cmake --build "$BUILD/win64" --target binding_call_benchmark >/dev/null || exit 1

. "$root/tools/wine-env.sh"
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  start_virtual_display || exit 1
fi
trap stop_wine EXIT
prepare_wine_prefix

b32=$BUILD/win32/bin
b64=$BUILD/win64/bin
row() { printf '%-44s %-30s %s\n' "$1" "$2" "$3"; }
value() { sed -n "s/^$1 //p" <<<"$2"; }
winpath() { echo "Z:${1//\//\\}"; }

row "figure" "measured" "goal"
row "------" "--------" "----"
for bits in 32 64; do
  case $bits in 32) dll=$b32/libtandrel32.dll limit=198144 od=i686-w64-mingw32-objdump ;;
                64) dll=$b64/libtandrel64.dll limit=241152 od=x86_64-w64-mingw32-objdump ;;
  esac
  size=$(stat -c %s "$dll")
  row "libtandrel$bits.dll size" "$size bytes ($((size * 100 / limit)) % of $limit)" \
      "under $((limit / 2))"
  imports=$($od -p "$dll" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort | paste -sd' ')
  row "libtandrel$bits.dll imports" "$imports" "system DLLs only"
done

for bits in 32 64; do
  bin=$b32; [ $bits = 64 ] && bin=$b64
  out=$(cd "$bin" && wine binding_call_benchmark.exe 2>/dev/null | tr -d '\r')
  row "binding call, $bits-bit" "$(value binding_us "$out") us vs bare $(value bare_us "$out") us" ""
  row "  ratio to LoadLibraryW + GetProcAddress" "$(value ratio "$out")" "at most 1.5"
  row "  heap left behind per call" "$(value heap_bytes_per_call "$out") bytes" \
      "one stored definition"
done

minimal=$(wine "$b32/startup_benchmark.exe" "$(winpath "$b32/minimal_window.exe")" 7 2>/dev/null | tr -d '\r')
game=$(cd "$b32" && wine startup_benchmark.exe "$(winpath "$b32/tandrel_demo.exe")" 7 2>/dev/null | tr -d '\r')
row "start-up to first window, minimal program" "$minimal ms" ""
row "start-up to first step, tandrel_demo" "$game ms" ""
row "  ratio" "$(awk -v g="$game" -v m="$minimal" 'BEGIN { if (m > 0) printf "%.2f", g / m }')" ""

for mode in "" --no-redraw; do
  out=$(cd "$b32" && wine game_loop_benchmark.exe $mode 2>/dev/null | tr -d '\r')
  label="step loop, 10 s, room drawn every step"
  [ -n "$mode" ] && label="step loop, 10 s, without drawing"
  row "$label" "$(sed -n 's/^steps per second: \([0-9.]*\) (goal 30, off by \(.*\))$/\1 steps\/s (\2)/p' <<<"$out")" \
      "30 within 0.5 %"
  row "  jitter between steps" "$(sed -n 's/^time between steps: .*, jitter \([0-9.]*\) ms.*, \([0-9.]*\) ms at worst$/\1 ms sd, \2 ms worst/p' <<<"$out")" ""
  row "  CPU while waiting" "$(sed -n 's/^CPU time per second: .*(\(.*\) of one core)$/\1 of one core/p' <<<"$out")" \
      "under 2 %"
done
