#!/usr/bin/env bash
# Registers the stand-in script engine (tests/script_engine) under the ProgID "VBScript"
# in the Wine prefix named by WINEPREFIX, in both registry views, each naming the DLL of
# its bitness. Only the project's private test prefix may be given.
#   tools/register-script-engine.sh <build dir>
set -euo pipefail
build=${1:?usage: register-script-engine.sh <build dir>}
: "${WINEPREFIX:?WINEPREFIX must name the private prefix}"
clsid='{F148E263-42F5-420E-B664-DC5629E8E926}'

# Z: is the prefix's view of /.
wine_path() { local p; p=$(cd "$(dirname "$1")" && pwd)/$(basename "$1"); echo "Z:${p//\//\\}"; }

# The saved registry (system.reg) doubles every backslash in key names and values.
escaped() { printf '%s' "$1" | sed 's/\\/\\\\/g'; }

# Already registered with this value: the key's section in system.reg holds it. (A change
# that wineserver has not saved yet only makes this register again, which is harmless.)
has_value() {  # key value
  [ -f "$WINEPREFIX/system.reg" ] || return 1
  key="[$(escaped "$1")] " want="@=\"$(escaped "$2")\"" awk '
    index($0, ENVIRON["key"]) == 1 { inside = 1; next }
    inside && /^\[/ { inside = 0 }
    inside && $0 == ENVIRON["want"] { found = 1 }
    END { exit !found }' "$WINEPREFIX/system.reg"
}

for bits in 32 64; do
  dll=$build/win$bits/bin/vbscript_standin$bits.dll
  [ -f "$dll" ] || continue
  path=$(wine_path "$dll")
  classes='Software\Classes'
  [ $bits = 32 ] && classes='Software\Classes\Wow6432Node'
  has_value 'Software\Classes\VBScript\CLSID' "$clsid" &&
    has_value "$classes\\CLSID\\$clsid\\InprocServer32" "$path" && continue
  view=/reg:$bits
  wine reg add 'HKLM\Software\Classes\VBScript\CLSID' /ve /d "$clsid" /f $view >/dev/null
  wine reg add "HKLM\\Software\\Classes\\CLSID\\$clsid" /ve /d 'VBScript stand-in' /f $view >/dev/null
  wine reg add "HKLM\\Software\\Classes\\CLSID\\$clsid\\InprocServer32" /ve /d "$path" /f $view >/dev/null
  wine reg add "HKLM\\Software\\Classes\\CLSID\\$clsid\\InprocServer32" /v ThreadingModel \
    /d Both /f $view >/dev/null
done
