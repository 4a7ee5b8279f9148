#!/usr/bin/env bash
# Builds the 32-bit demo game and runs it under Wine. With a display the user plays it;
# without one, a virtual display is started and the tour driver answers every window
# (confirming each), printing one line per window and saving a PNG of each under
# $BUILD/tour-shots.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export BUILD=${BUILD:-$root/build}
if [ "$(id -u)" = 0 ]; then bash "$root/tools/install-packages.sh" || exit 1; fi
bash "$root/tools/build.sh" || exit 1
bin=$BUILD/win32/bin
game=$bin/tandrel_demo.exe
if [ ! -f "$game" ]; then
  echo "The demo game is not built yet: only the dialog library and its tests exist so far."
  exit 1
fi
. "$root/tools/wine-env.sh"
driven=
if [ -z "${DISPLAY:-}" ]; then
  start_virtual_display || exit 1
  driven=1
fi
trap stop_wine EXIT
prepare_wine_prefix
cd "$bin" || exit 1
if [ -z "$driven" ]; then
  wine "$game"
  exit $?
fi
shots=$BUILD/tour-shots
rm -rf "$shots" && mkdir -p "$shots"
wine "$bin/tour_driver.exe" --game "$(winepath -w "$game")" --dir "$(winepath -w "$bin")" \
  --shots "$(winepath -w "$shots")" --scenario confirm
status=$?
echo "window pictures: $shots"
exit $status
