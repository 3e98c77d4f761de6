#!/bin/sh
# Builds GoogleTest for x86_64-w64-mingw32 from Debian's source (package googletest), static,
# once: kept in the cache folder under the GoogleTest version and a hash of the toolchain file.
# Prints the folder.
set -eu
. "$(dirname "$0")/cache.sh"

version=$(dpkg-query -W -f='${Version}' googletest)
key=$(short_hash "$version $(cat "$ZEM_TOOLCHAIN_SOURCE")")
prefix="$ZEM_CACHE/gtest-${version%%-*}-mingw64-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work="$ZEM_CACHE/work/gtest-$key"
rm -rf "$work" "$prefix"
mkdir -p "$prefix"
cmake -S /usr/src/googletest -B "$work" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$ZEM_TOOLCHAIN_SOURCE" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=OFF \
    -Dgtest_force_shared_crt=ON >&2
cmake --build "$work" >&2
cmake --install "$work" >&2
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
