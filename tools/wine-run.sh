#!/usr/bin/env bash
# Runs one Windows program under Wine in our prefix. Now and then Wine itself fails to start a
# program when several start at once ("Application could not be started"); such a start is
# tried again. The program's own failures pass through unchanged.
. "$(dirname "$0")/wine-env.sh"
err=$(mktemp)
trap 'rm -f "$err"' EXIT
for attempt in 1 2 3; do
  wine "$@" 2>"$err"
  rc=$?
  cat "$err" >&2
  if [ $rc -ne 0 ] && grep -q -e 'Application could not be started' -e 'ShellExecuteEx failed' "$err"; then
    echo "wine-run: Wine could not start the program (attempt $attempt), trying again" >&2
    sleep 2
    continue
  fi
  exit $rc
done
exit $rc
