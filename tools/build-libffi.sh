#!/usr/bin/env bash
# Builds a static libffi for one MinGW host from the copy that ships in Debian's GCC sources
# (package gcc-12-source), because Debian has no MinGW libffi.
#   build-libffi.sh HOST OUT     e.g. build-libffi.sh i686-w64-mingw32 build/win32/libffi
# Leaves OUT/include/{ffi.h,ffitarget.h} and OUT/lib/libffi.a; does nothing when they are
# already there and newer than the source archive and this script.
set -euo pipefail
host=$1
out=$2
archive=${GCC_SOURCE_ARCHIVE:-/usr/src/gcc-12/gcc-12.2.0-dfsg.tar.xz}
top=gcc-12.2.0

if [ -f "$out/lib/libffi.a" ] && [ "$out/lib/libffi.a" -nt "$archive" ] \
   && [ "$out/lib/libffi.a" -nt "$0" ] \
   && [ -f "$out/include/ffi.h" ] && [ -f "$out/include/ffitarget.h" ]; then
  exit 0
fi
[ -f "$archive" ] || { echo "build-libffi: $archive is missing (install gcc-12-source)" >&2; exit 1; }

work=$out/work
rm -rf "$work"
mkdir -p "$work/src" "$work/obj" "$out/include" "$out/lib"
# libffi's configure wants a few of GCC's top-level helper scripts beside its folder.
tar --no-same-owner -xJf "$archive" -C "$work/src" --wildcards "$top/libffi/*" \
  "$top/config.sub" "$top/config.guess" "$top/install-sh" "$top/ltmain.sh" "$top/missing" \
  "$top/config-ml.in" "$top/mkinstalldirs" "$top/compile" "$top/depcomp"

cc=$host-gcc-posix
command -v "$cc" >/dev/null || cc=$host-gcc
(
  cd "$work/obj"
  CC=$cc "$work/src/$top/libffi/configure" --host="$host" --disable-shared --enable-static \
    --disable-multi-os-directory --disable-docs >configure.log 2>&1 \
    || { cat configure.log >&2; exit 1; }
  make -j"$(nproc)" >make.log 2>&1 || { tail -50 make.log >&2; exit 1; }
)
cp "$work/obj/include/ffi.h" "$work/obj/include/ffitarget.h" "$out/include/"
cp "$work/obj/.libs/libffi.a" "$out/lib/libffi.a"
rm -rf "$work"
