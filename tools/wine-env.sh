# Sourced by everything that runs Wine: the project's own prefix inside the build tree, and the
# display it shows its windows on.
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
. "$root/tools/run-32bit.sh"

# Never the caller's prefix or Wine: we rewrite the registry and end every running program.
export WINEPREFIX=$BUILD/wineprefix
unset WINEARCH WINESERVER WINELOADER WINEDLLPATH
export WINEDEBUG=${WINEDEBUG:--all}
# No prompts to install Mono and Gecko, no entries in the user's desktop menus.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='

# A file's path as Windows programs in the prefix see it.
wine_path() { echo "Z:${1//\//\\}"; }

start_virtual_display() {
  local number
  # Xvfb picks a free display and writes its number once it takes connections.
  exec {xvfb_output}< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null)
  xvfb_pid=$!
  read -r -t 60 -u "$xvfb_output" number || die "could not start a virtual display (Xvfb)"
  export DISPLAY=:$number
}

# A prefix whose creation was cut short, or ran without the 32-bit loader, never becomes
# usable: only a finished one is kept.
create_prefix() {
  local finished=$WINEPREFIX/tandrel-finished
  [ -f "$finished" ] && return
  rm -rf "$WINEPREFIX"
  wineboot -i >"$BUILD/wineboot.log" 2>&1
  wineserver -w
  [ -f "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ] ||
    die "Wine could not create its prefix (see $BUILD/wineboot.log)"
  # The symbols of the caption buttons.
  ln -s /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" && touch "$finished"
}

set_registry() { "$root/tools/wine-run.sh" reg add "$@" /f >/dev/null || die "could not set $1"; }

# Wine's own VBScript has no InputBox: ours (tools/script_engine) takes its place.
register_script_engine() {
  local id='{F148E263-42F5-420E-B664-DC5629E8E926}' bits server
  server="HKLM\\Software\\Classes\\CLSID\\$id\\InprocServer32"
  for bits in 32 64; do
    set_registry 'HKLM\Software\Classes\VBScript\CLSID' /ve /d "$id" /reg:$bits
    set_registry "$server" /v ThreadingModel /d Both /reg:$bits
    set_registry "$server" /ve /d "$(wine_path "$BUILD/win$bits/bin/vbscript_standin$bits.dll")" /reg:$bits
  done
}

stop_wine() {
  wineserver -k 2>/dev/null
  wineserver -w
}

# start_wine desktop|virtual: readies the prefix for the caller's display or for a virtual one
# of its own, until the script ends.
start_wine() {
  local managed=Y
  trap 'stop_wine; [ -z "${xvfb_pid:-}" ] || kill "$xvfb_pid"' EXIT
  # What a killed run left behind is bound to that run's display.
  [ ! -d "$WINEPREFIX" ] || stop_wine
  if [ "$1" = virtual ]; then
    start_virtual_display
    # No window manager runs there, and Wine would wait two seconds for one at every window
    # that it hides.
    managed=N
  fi
  create_prefix || die "could not finish the Wine prefix"
  wineserver -p
  # Wine's services start with the first program and would keep its output open for good.
  wineboot >/dev/null 2>&1
  set_registry 'HKCU\Software\Wine\X11 Driver' /v Managed /d $managed
  # A crashed program ends at once instead of waiting behind a dialog.
  set_registry 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0
  register_script_engine
}
