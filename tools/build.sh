#!/usr/bin/env bash
# Builds into $BUILD (default: ./build): build/win32 and build/win64.
#   build.sh                     everything, in both bitnesses
#   build.sh BITS:TARGET ...     the two libraries and these targets, e.g. 32:tandrel_demo
set -euo pipefail
. "$(dirname "$0")/common.sh"
toolchain=$root/cmake/mingw.cmake

# Both libraries come first, because the binding of each bitness embeds both.
for bits in 32 64; do
  tree=$BUILD/win$bits
  # CMake cannot move a configured tree to another toolchain file.
  fresh=--fresh
  grep -qsF "=$toolchain" "$tree/CMakeCache.txt" && fresh=
  cmake $fresh -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE="${CONFIG:-Release}" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DTANDREL_BITS=$bits \
    -DTANDREL_WERROR="${TANDREL_WERROR:-0}" \
    -DTANDREL_DLL32="$BUILD/win32/bin/libtandrel32.dll" \
    -DTANDREL_DLL64="$BUILD/win64/bin/libtandrel64.dll" >/dev/null
  cmake --build "$tree" --target tandrel
done

[ $# -gt 0 ] || set -- 32:all 64:all
for target in "$@"; do
  cmake --build "$BUILD/win${target%%:*}" --target "${target#*:}"
done
