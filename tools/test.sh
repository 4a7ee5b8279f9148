#!/usr/bin/env bash
# Builds everything and runs every test program under Wine, then prints one line
# "N passed, N failed" counting the single test cases of both bitnesses.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export BUILD=${BUILD:-$root/build}
if [ "$(id -u)" = 0 ]; then bash "$root/tools/install-packages.sh" || exit 1; fi
if [ -z "${SKIP_BUILD:-}" ]; then
  bash "$root/tools/build.sh" || { echo "0 passed, 1 failed"; exit 1; }
fi

. "$root/tools/wine-env.sh"
start_virtual_display || { echo "0 passed, 1 failed"; exit 1; }
trap stop_wine EXIT
prepare_wine_prefix

reports=()
status=0
for bits in 32 64; do
  tree=$BUILD/win$bits
  rm -rf "$tree/reports" && mkdir -p "$tree/reports"
  (cd "$tree" && ctest --output-on-failure -j "${TEST_JOBS:-6}" ${CTEST_ARGS:-}) \
    | tee "$tree/ctest.log" || status=1
  reports+=("$tree")
done

# Count the single cases from each program's JUnit report; a program that left no report
# (a crash, or a program without test cases) counts as one case by its ctest result.
passed=0
failed=0
for tree in "${reports[@]}"; do
  while read -r name result; do
    xml=$tree/reports/$name.xml
    if [ -s "$xml" ]; then
      t=$(grep -m1 -o '<testsuites [^>]*' "$xml" | grep -o ' tests="[0-9]*"' | grep -o '[0-9]*')
      f=$(grep -m1 -o '<testsuites [^>]*' "$xml" | grep -o ' failures="[0-9]*"' | grep -o '[0-9]*')
      e=$(grep -m1 -o '<testsuites [^>]*' "$xml" | grep -o ' errors="[0-9]*"' | grep -o '[0-9]*')
      d=$(grep -m1 -o '<testsuites [^>]*' "$xml" | grep -o ' disabled="[0-9]*"' | grep -o '[0-9]*')
      bad=$(( ${f:-0} + ${e:-0} ))
      [ "$result" != Passed ] && [ $bad -eq 0 ] && bad=1
      ok=$(( ${t:-0} - ${d:-0} - bad ))
      [ $ok -lt 0 ] && ok=0
      passed=$(( passed + ok ))
      failed=$(( failed + bad ))
    elif [ "$result" = Passed ]; then
      passed=$(( passed + 1 ))
    else
      failed=$(( failed + 1 ))
    fi
  done < <(grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$tree/ctest.log" \
           | sed -E 's/^.*Test +#[0-9]+: ([^ ]+) \.+ *(\*\*\*)?([A-Za-z]+).*$/\1 \3/')
done
[ $failed -gt 0 ] && status=1
[ $passed -eq 0 ] && [ $failed -eq 0 ] && status=1
echo "$passed passed, $failed failed"
exit $status
