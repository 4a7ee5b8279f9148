# Sourced by the test and demo scripts: a virtual display (unless one is given and works)
# and the project's private Wine prefix inside the build tree.
: "${BUILD:=$root/build}"
export WINEPREFIX=${WINEPREFIX:-$BUILD/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

start_virtual_display() {
  local n
  for n in $(seq 90 140); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
    Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=:$n
    for _ in $(seq 1 100); do
      [ -e /tmp/.X11-unix/X$n ] && return 0
      kill -0 $xvfb_pid 2>/dev/null || break
      sleep 0.1
    done
  done
  echo "could not start a virtual display" >&2
  return 1
}

prepare_wine_prefix() {
  mkdir -p "$WINEPREFIX"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1 || true
  fi
  wineserver -p 2>/dev/null || true
  # No window manager runs on the virtual display: unmanaged windows spare Wine its wait
  # for the manager at every hidden window (two seconds each).
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
  # The input box's script engine stand-in, registered in this prefix only.
  if [ -x "$root/tools/register-script-engine.sh" ]; then
    "$root/tools/register-script-engine.sh" "$BUILD" >/dev/null
  fi
}

stop_wine() {
  wineserver -k 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
}
