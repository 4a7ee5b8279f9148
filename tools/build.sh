#!/usr/bin/env bash
# Builds both bitnesses into $BUILD (default: ./build): build/win32 and build/win64.
# The library of each bitness is built first, because every binding build embeds both
# library images.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
config=${CONFIG:-Release}
extra=()
[ "${TANDREL_WERROR:-}" = 1 ] && extra+=(-DTANDREL_WERROR=ON)

configure() {  # bits toolchain
  cmake -S "$root" -B "$build/win$1" -G Ninja -DCMAKE_BUILD_TYPE="$config" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$2" \
    -DTANDREL_DLL32="$build/win32/bin/libtandrel32.dll" \
    -DTANDREL_DLL64="$build/win64/bin/libtandrel64.dll" "${extra[@]}" >/dev/null
}
configure 32 mingw-i686.cmake
configure 64 mingw-x86_64.cmake
cmake --build "$build/win32" --target tandrel
cmake --build "$build/win64" --target tandrel
cmake --build "$build/win32" "$@"
cmake --build "$build/win64" "$@"
