#!/bin/sh
# test.sh BUILD: make windows-test. Under wine, on a private X display: every Windows test
# program, the installer (install, then uninstall), and the program's start-up up to its first
# question, photographed into BUILD/startup.png. Any failure fails the run.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
build=$(cd "${1:-build-win}" && pwd)
. "$here/cache.sh"

"$source_dir/scripts/install-deps.sh" windows
qt=$("$here/build-qt.sh")

# Wine's own prefix in the cache folder, quiet, and without the prompts to install Mono and
# Gecko, which nothing here needs.
export WINEPREFIX="$ZEM_CACHE/wine" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# A private X display for wine's windows, ended with the run.
display_file=$(mktemp)
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
finish() {
    wineserver -k 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    rm -f "$display_file"
}
trap finish EXIT
trap 'exit 1' INT TERM
for _ in $(seq 50); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
if [ ! -s "$display_file" ]; then
    echo "test.sh: Xvfb did not start" >&2
    exit 1
fi
DISPLAY=":$(cat "$display_file")"
export DISPLAY

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating wine's prefix in $WINEPREFIX (once; it takes a while)"
    wineboot -i
    wineserver -w
fi
# Debian's wine does not load its own TrueType fonts (fonts-wine) from where they are installed:
# without them the only faces are Linux's, and Windows' dialog face, Tahoma, is missing.
cp -u /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"

# One wine server for all the test programs: a server that quits on its own between two
# programs can drop the next one's connection ("recvmsg: Connection reset by peer"). It is ended
# before the checks that wait for wine to finish (wineserver -w).
wineserver -p
status=0
"$here/run-tests.sh" "$qt" "$build" || status=1
wineserver -k 2>/dev/null || true
"$here/check-installer.sh" "$build" || status=1
"$here/check-startup.sh" "$build" "$build/startup.png" || status=1
exit $status
