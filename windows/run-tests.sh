#!/bin/sh
# run-tests.sh QT_PREFIX BUILD: runs every test program of BUILD under wine (set up by test.sh)
# from a folder laid out as the program's, with Qt's offscreen platform for the window tests.
# Prints each program's result and the totals; fails when any test fails or a program hangs.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
qt=$1
build=$2
tests="$build/wine-tests"

rm -rf "$tests"
# The coordinator's program goes beside the tests that run it.
"$here/lay-out.sh" "$qt" "$tests" "$build"/*_test.exe "$build/vorgicaciones-acuerdo.exe"
cp "$qt/plugins/platforms/qoffscreen.dll" "$tests/platforms/"

# gtest's closing lines, e.g. "[  PASSED  ] 12 tests." (wine's output ends lines in CR LF).
summary() {
    tr -d '\r' <"$2" | sed -n "s/^\[  $1 *\] \([0-9]*\) tests\{0,1\}[,.].*/\1/p" | tail -n1
}

passed=0
failed=0
skipped=0
status=0
for exe in "$tests"/*_test.exe; do
    name=$(basename "$exe" .exe)
    log="$tests/$name.log"
    # A program that hangs (a modal box on a platform that cannot show it) fails, after a while.
    code=0
    (cd "$tests" && timeout 900 wine "$exe" >"$log" 2>&1) || code=$?
    p=$(summary PASSED "$log")
    f=$(summary FAILED "$log")
    s=$(summary SKIPPED "$log")
    passed=$((passed + ${p:-0}))
    skipped=$((skipped + ${s:-0}))
    if [ "$code" -eq 0 ] && [ -n "$p" ]; then
        echo "$name: ${p} passed, ${s:-0} skipped"
        tr -d '\r' <"$log" | sed -n 's/^\[  SKIPPED \] \([A-Za-z][^ ]*\)$/    skipped: \1/p'
    else
        echo "$name: FAILED (exit $code); its output:"
        cat "$log"
        failed=$((failed + ${f:-1}))
        status=1
    fi
done
echo "windows tests: $passed passed, $failed failed, $skipped skipped"
exit $status
