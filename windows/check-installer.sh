#!/bin/sh
# check-installer.sh BUILD: under wine (set up by test.sh), installs BUILD's installer silently,
# checks what it put where, then uninstalls it and checks that everything it installed is gone
# while a grader's file in the program's folder and the program's data folder stay.
set -eu
build=$1
setup=$(ls "$build"/dist/Vorgicaciones-*-setup.exe)
folder=$(ls -d "$build"/dist/Vorgicaciones-*-win64)
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vorgicaciones'

windows_folder() { winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')"; }
local_app_data=$(windows_folder LOCALAPPDATA)
installed="$local_app_data/Programs/Vorgicaciones"
shortcut="$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Vorgicaciones del ZEM.lnk"
# Where Qt keeps the program's data (QStandardPaths::AppLocalDataLocation).
data="$local_app_data/vorgicaciones"

fail() {
    echo "installer: $*" >&2
    exit 1
}

rm -rf "$installed"
wine "$setup" /S
wineserver -w
(cd "$folder" && find . -type f) | while read -r file; do
    cmp -s "$folder/$file" "$installed/$file" || fail "$file not installed as laid out"
done
[ -f "$installed/desinstalar.exe" ] || fail "no uninstaller"
[ -f "$shortcut" ] || fail "no Start-menu entry"
# The entry starts the program among the grader's documents (the shortcut's strings are UTF-16).
documents=$(wine cmd /c echo "%USERPROFILE%\\Documents" | tr -d '\r')
strings -e l "$shortcut" | grep -qixF "$documents" ||
    fail "the Start-menu entry does not start in $documents: $(strings -e l "$shortcut" | tr '\n' ' ')"
wine reg query "$key" /v UninstallString >/dev/null || fail "not registered under $key"
echo "installer: $(find "$installed" -type f | wc -l) files in %LOCALAPPDATA%\\Programs\\Vorgicaciones," \
    "a Start-menu entry, registered under HKCU"

mkdir -p "$data"
echo "a grader's file" >"$installed/curso.zem"
echo "the program's data" >"$data/journal"
wine "$installed/desinstalar.exe" /S
wineserver -w  # the uninstaller runs from a copy of itself and returns at once
left=$(cd "$installed" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./curso.zem " ] || fail "the uninstaller left: $left"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start-menu entry"
if wine reg query "$key" >/dev/null 2>&1; then
    fail "the uninstaller left $key"
fi
[ -f "$data/journal" ] || fail "the uninstaller removed the program's data folder"
echo "uninstaller: removed what was installed, kept the grader's file and the data folder"
rm -rf "$installed" "$data"
