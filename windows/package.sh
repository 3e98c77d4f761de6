#!/bin/sh
# package.sh QT_PREFIX BUILD: lays out the portable folder of the program and of the
# coordinator's vorgicaciones-acuerdo in BUILD/dist, zips it as Vorgicaciones-<version>-win64.zip
# and builds Vorgicaciones-<version>-setup.exe with NSIS.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
qt=$1
build=$(cd "$2" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name="Vorgicaciones-$version-win64"
dist="$build/dist"
folder="$dist/$name"

rm -rf "$dist"
mkdir -p "$dist"
"$here/lay-out.sh" "$qt" "$folder" "$build/vorgicaciones.exe" "$build/vorgicaciones-acuerdo.exe"
(cd "$dist" && zip -q -r -9 "$name.zip" "$name")

# The installer's two lists: each file it writes, and the same files, then their folders
# (deepest first, each removed only if empty), for the uninstaller. Windows names: "\" between
# the parts (printf, not echo, leaves the backslashes alone).
windows_name() { printf '%s' "${1#.}" | tr / '\\'; }
lists="$build/installer"
mkdir -p "$lists"
(
    cd "$folder"
    find . -type d | sort | while read -r dir; do
        printf 'SetOutPath "$INSTDIR%s"\n' "$(windows_name "$dir")"
        find "$dir" -maxdepth 1 -type f | sort | while read -r file; do
            printf 'File "%s"\n' "$folder/${file#./}"
        done
    done
) >"$lists/install-files.nsh"
(
    cd "$folder"
    find . -type f | sort | while read -r file; do
        printf 'Delete "$INSTDIR%s"\n' "$(windows_name "$file")"
    done
    find . -mindepth 1 -type d | sort -r | while read -r dir; do
        printf 'RMDir "$INSTDIR%s"\n' "$(windows_name "$dir")"
    done
) >"$lists/uninstall-files.nsh"

size_kb=$(du -sk "$folder" | cut -f1)
version4=$(echo "$version.0.0.0" | cut -d. -f1-4)  # as Windows' version resources want it
makensis -V2 -DVERSION="$version" -DVERSION4="$version4" -DICON="$build/app/vorgicaciones.ico" -DFILES="$lists" \
    -DSIZE_KB="$size_kb" -DOUTFILE="$dist/Vorgicaciones-$version-setup.exe" \
    "$here/installer.nsi"
ls -l "$dist"
