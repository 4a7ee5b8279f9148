#!/usr/bin/env bash
# Builds the 32-bit demo game and runs it under Wine.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export BUILD=${BUILD:-$root/build}
if [ "$(id -u)" = 0 ]; then bash "$root/tools/install-packages.sh" || exit 1; fi
bash "$root/tools/build.sh" || exit 1
game=$BUILD/win32/bin/tandrel_demo.exe
if [ ! -f "$game" ]; then
  echo "The demo game is not built yet: only the dialog library and its tests exist so far."
  exit 1
fi
. "$root/tools/wine-env.sh"
if [ -z "${DISPLAY:-}" ]; then start_virtual_display || exit 1; fi
trap stop_wine EXIT
prepare_wine_prefix
cd "$(dirname "$game")" && wine "$game"
