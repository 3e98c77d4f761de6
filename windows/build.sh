#!/bin/sh
# build.sh BUILD: the Windows build (make windows). Installs what it needs, builds Qt and
# GoogleTest for mingw-w64 once (cached), cross-builds the program and its tests into BUILD,
# and leaves in BUILD/dist the portable folder, its zip and the installer.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
build=${1:-build-win}

"$source_dir/scripts/install-deps.sh" windows
qt=$("$here/build-qt.sh")
gtest=$("$here/build-gtest.sh")
for folder in "$qt" "$gtest"; do
    [ -d "$folder" ] || { echo "build.sh: not a folder: $folder" >&2; exit 1; }
done

# The host program that renders the SVG pictures, with the host's Qt.
cmake -S "$here/pictures" -B "$build/host-pictures" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build/host-pictures"

# CMAKE_FLAGS: extra options, as for the Linux build (CI: -DZEM_WERROR=ON).
# -O2, as the Linux build: at -O3 GCC 12 warns falsely (-Wrestrict) on inlined std::string
# assignments.
cmake -S "$source_dir" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DGTest_DIR="$gtest/lib/cmake/GTest" \
    -DZEM_RENDER_PICTURE="$(cd "$build" && pwd)/host-pictures/render_picture" \
    ${CMAKE_FLAGS:-}
cmake --build "$build" --parallel "$(nproc)"
"$here/package.sh" "$qt" "$build"
