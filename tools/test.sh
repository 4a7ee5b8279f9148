#!/usr/bin/env bash
# Builds everything and runs every test program under Wine, then prints one line
# "N passed, N failed" counting the single test cases of both bitnesses.
# Arguments go to ctest: `test.sh -R choosers` runs the chooser tests alone.
set -uo pipefail
. "$(dirname "$0")/wine-env.sh"
bash "$root/tools/install-packages.sh" clang-14 libclang-rt-14-dev || exit 1
ensure_32bit_programs "$@"
bash "$root/tools/build.sh" || { echo "0 passed, 1 failed"; exit 1; }
start_wine virtual
python3 "$root/tools/run-tests.py" "$BUILD/win32" "$BUILD/win64" -- "$@"
