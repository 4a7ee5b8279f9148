#!/usr/bin/env bash
# Builds the 32-bit demo game and runs it under Wine. With a display the user plays it;
# without one, a virtual display is started and the tour driver answers every window
# (confirming each), printing one line per window and saving a PNG of each under
# $BUILD/tour-shots.
set -uo pipefail
. "$(dirname "$0")/wine-env.sh"
bash "$root/tools/install-packages.sh" || exit 1
ensure_32bit_programs "$@"
bin=$BUILD/win32/bin
targets=(32:tandrel_demo 32:vbscript_standin)

if [ -n "${DISPLAY:-}" ]; then
  bash "$root/tools/build.sh" "${targets[@]}" || exit 1
  start_wine desktop
  cd "$bin" && wine tandrel_demo.exe
  exit
fi

bash "$root/tools/build.sh" "${targets[@]}" 32:tour_driver || exit 1
start_wine virtual
shots=$BUILD/tour-shots
rm -rf "$shots"
wine "$bin/tour_driver.exe" --game "$(wine_path "$bin/tandrel_demo.exe")" \
  --dir "$(wine_path "$bin")" --shots "$(wine_path "$shots")" --scenario confirm || exit
echo "window pictures: $shots"
