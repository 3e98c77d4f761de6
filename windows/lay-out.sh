#!/bin/sh
# lay-out.sh QT_PREFIX FOLDER EXE...: copies the programs EXE... into FOLDER with everything they
# need to run on Windows: the windows platform plugin and the windowsvista style, the Qt and
# mingw runtime DLLs that any of them imports (stripped: libstdc++ falls from 23 MB to 2 MB),
# Qt's Spanish texts, and a qt.conf that names the folder as Qt's place for plugins and
# translations. Fails when a DLL that something there imports is neither the system's nor found.
set -eu
qt=$1
folder=$2
shift 2
triplet=x86_64-w64-mingw32

mkdir -p "$folder/platforms" "$folder/styles" "$folder/translations"
cp "$@" "$folder/"
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
cp /usr/share/qt6/translations/qtbase_es.qm "$folder/translations/"
cp "$(dirname "$0")/qt.conf" "$folder/"

# Where an imported DLL that is not the system's comes from, or nothing.
dll_source() {
    case "$1" in
    Qt6*.dll) [ -f "$qt/bin/$1" ] && echo "$qt/bin/$1" ;;
    lib*.dll)
        found=$($triplet-g++-posix -print-file-name="$1")
        [ -f "$found" ] && echo "$found"
        ;;
    esac
    return 0
}

# Copies what the binaries import, then what those import, until nothing is missing.
binaries=$(find "$folder" -name '*.exe' -o -name '*.dll')
while [ -n "$binaries" ]; do
    added=""
    for dll in $($triplet-objdump -p $binaries | sed -n 's/^[[:space:]]*DLL Name: //p' | sort -u); do
        case "$dll" in Qt6*.dll | lib*.dll) ;; *) continue ;; esac
        [ -f "$folder/$dll" ] && continue
        source=$(dll_source "$dll")
        if [ -z "$source" ]; then
            echo "lay-out.sh: $dll is imported but found neither in $qt nor in mingw" >&2
            exit 1
        fi
        cp "$source" "$folder/$dll"
        added="$added $folder/$dll"
    done
    binaries=$added
done
find "$folder" \( -name '*.exe' -o -name '*.dll' \) -exec $triplet-strip --strip-unneeded {} +
