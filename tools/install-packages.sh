#!/usr/bin/env bash
# Installs what the build and Wine need on a fresh Debian 12 machine, and any further packages
# named as arguments. Needs root only when something is missing.
set -euo pipefail
. "$(dirname "$0")/common.sh"
need=(g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix libz-mingw-w64-dev gcc-12-source
      cmake ninja-build make xz-utils python3 googletest
      wine wine64 wine32:i386 fonts-wine xvfb libgl1:i386 libgl1-mesa-dri:i386 libglx-mesa0:i386
      "$@")
missing=()
for package in "${need[@]}"; do
  [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) = installed* ]] ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
[ "$(id -u)" = 0 ] || die "run this once as root, to install: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
dpkg --add-architecture i386
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
