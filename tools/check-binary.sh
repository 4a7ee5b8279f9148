#!/usr/bin/env bash
# Checks a file that ships alone: it imports only DLLs that every Windows has and, when a
# header is given, exports each of its entry points under its plain C name.
#   check-binary.sh FILE OBJDUMP [HEADER]
set -euo pipefail
file=$1
headers=$("$2" -p "$file")
system='advapi32|comctl32|comdlg32|gdi32|gdiplus|kernel32|msvcrt|ole32|oleaut32|opengl32'
system+='|shell32|shlwapi|user32|winmm'
status=0
fail() { echo "$1"; status=1; }

imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z' | sort | paste -sd' ')
[ -n "$imports" ] || fail "no import table found"
for name in $imports; do
  [[ $name =~ ^($system)\.dll$ ]] || fail "imports a non-system DLL: $name"
done

if [ $# -gt 2 ]; then
  exported=$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/s/.*\] //p' <<<"$headers")
  wanted=$(grep -oP '__cdecl \K[a-z_]+(?=\()' "$3")
  for name in $wanted; do
    grep -qx "$name" <<<"$exported" || fail "missing export: $name"
  done
fi
echo "$(basename "$file"): $(stat -c %s "$file") bytes, imports: $imports"
exit $status
