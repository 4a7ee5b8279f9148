#!/usr/bin/env bash
# Installs what the build and the tests need on a fresh Debian 12 machine (as root).
set -euo pipefail
need=(mingw-w64 g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix libz-mingw-w64-dev
      wine wine64 wine32:i386 xvfb gcc-12-source cmake ninja-build googletest xz-utils python3
      libgl1:i386 libgl1-mesa-dri:i386 libglx-mesa0:i386 clang-14 libclang-rt-14-dev)
missing=()
for p in "${need[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
export DEBIAN_FRONTEND=noninteractive
dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
