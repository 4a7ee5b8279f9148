#!/usr/bin/env bash
# Checks a built library file: it imports only Windows system DLLs (it is loaded alone from
# %TEMP%), and exports every entry point under its plain C name. Prints its size.
set -euo pipefail
dll=$1
objdump=$2
exports_header=$3
fail=0
allowed='^(kernel32|user32|gdi32|shell32|shlwapi|ole32|oleaut32|comdlg32|gdiplus|msvcrt|advapi32|comctl32)\.dll$'
imports=$($objdump -p "$dll" | sed -n 's/^\s*DLL Name: //p')
for name in $imports; do
  if ! echo "$name" | tr 'A-Z' 'a-z' | grep -qE "$allowed"; then
    echo "imports a non-system DLL: $name"
    fail=1
  fi
done
exported=$($objdump -p "$dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | grep -oE '\] [A-Za-z_@0-9]+' | cut -c3-)
wanted=$(grep -oE '__cdecl [a-z_]+\(' "$exports_header" | sed -E 's/__cdecl ([a-z_]+)\(/\1/')
for name in $wanted; do
  if ! echo "$exported" | grep -qx "$name"; then
    echo "missing export: $name"
    fail=1
  fi
done
echo "$(basename "$dll"): $(stat -c %s "$dll") bytes, imports: $(echo $imports)"
exit $fail
