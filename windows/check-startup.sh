#!/bin/sh
# check-startup.sh BUILD PICTURE: under wine (set up by test.sh), starts the program from BUILD's
# portable folder and waits up to 10 s for its start-up question's window ("Atención!"); then
# photographs the screen into PICTURE and ends the program.
set -eu
build=$1
picture=$2
folder=$(ls -d "$build"/dist/Vorgicaciones-*-win64)

started=$(date +%s%N)
(cd "$folder" && exec wine vorgicaciones.exe) >/dev/null 2>&1 &
until xdotool search --name '^Atención!$' >/dev/null 2>&1; do
    elapsed_ms=$((($(date +%s%N) - started) / 1000000))
    if [ "$elapsed_ms" -gt 10000 ]; then
        echo "start-up: no \"Atención!\" window within 10 s; the windows there:" >&2
        xwininfo -root -tree >&2 || true
        exit 1
    fi
    sleep 0.1
done
echo "start-up: the question \"Atención!\" appeared $((($(date +%s%N) - started) / 1000000)) ms" \
    "after starting the program"
sleep 1  # let it finish painting
import -window root "$picture"
wineserver -k
