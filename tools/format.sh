#!/usr/bin/env bash
# Formats every C++ source as .clang-format says; with --check, only fails on one that differs.
set -euo pipefail
. "$(dirname "$0")/common.sh"
bash "$root/tools/install-packages.sh" clang-format-14
mode=(-i)
[ "${1:-}" = --check ] && mode=(--dry-run --Werror)
cd "$root"
find bench demo engine engine-binding fuzz libtandrel tests tools \( -name '*.cpp' -o -name '*.h' \) \
  -exec clang-format-14 "${mode[@]}" {} +
