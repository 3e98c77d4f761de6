#!/bin/sh
# Builds Qt for x86_64-w64-mingw32 from Debian's qt6-base source package, once: the result is
# kept in the cache folder under a name made of the Qt version and a hash of everything that
# shaped it (the Debian revision, the configure options, the toolchain file). Prints the folder,
# and only the folder, on the standard output; everything else goes to the standard error.
# The source comes through a private apt configuration, so the system's apt sources stay as
# they are.
set -eu
. "$(dirname "$0")/cache.sh"

# Host tools (moc, rcc, uic) come from Debian's Qt, which must be the same Qt version.
# FreeType (Qt's own copy) is what the offscreen platform, on which the window's tests run,
# measures text with on Windows: without it that platform has no fonts at all. The program on
# the windows platform draws with Windows' own engines, as before.
debian_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt_version=${debian_version%%+*}

qt_options="-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
-DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
-DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_dbus=OFF -DFEATURE_icu=OFF -DFEATURE_sql=OFF
-DFEATURE_network=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
-DFEATURE_zstd=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF -DFEATURE_jpeg=OFF
-DFEATURE_tabletevent=OFF -DFEATURE_directwrite3=OFF
-DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
-DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
-DFEATURE_system_doubleconversion=OFF -DFEATURE_system_textmarkdownreader=OFF"

key=$(short_hash "$debian_version $qt_options $(cat "$ZEM_TOOLCHAIN_SOURCE")")
prefix="$ZEM_CACHE/qt-$qt_version-mingw64-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work="$ZEM_CACHE/work/qt-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
log="$ZEM_CACHE/qt-$key.log"
# Messages go to the standard error (3); the standard output (4) carries only the folder, which
# the callers capture.
exec 3>&2 4>&1 >"$log" 2>&1
echo "Building Qt $debian_version for mingw-w64 into $prefix (once, 15 to 25 minutes on 2 cores);" \
    "its log: $log" >&3
trap 'echo "The Qt build failed; the end of $log:" >&3; tail -n 40 "$log" >&3' EXIT

# A private apt: its own sources file with a deb-src line for the archive this machine uses,
# its own lists and its own cache.
apt_dir="$ZEM_CACHE/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
archive=$(sed -n 's/^URIs: *\(.*\/debian\)$/\1/p' /etc/apt/sources.list.d/debian.sources \
    2>/dev/null | head -n1)
suite=$(sed -n 's/^Suites: *\([a-z]*\).*/\1/p' /etc/apt/sources.list.d/debian.sources \
    2>/dev/null | head -n1)
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
    "${archive:-http://deb.debian.org/debian} ${suite:-bookworm} main" >"$apt_dir/sources.list"
# As root, apt would hand the download to its own user, who cannot write in root's cache folder.
private_apt() {
    apt-get -q -o Dir::Etc::SourceList="$apt_dir/sources.list" -o APT::Sandbox::User=root \
        -o Dir::Etc::SourceParts=/dev/null -o Dir::State::Lists="$apt_dir/lists" \
        -o Dir::Cache="$apt_dir/cache" "$@"
}
private_apt update
# The same Debian revision as the host's Qt, or when the archive has moved on, its newest source of
# the same Qt version.
if ! (cd "$work" && private_apt source --download-only "qt6-base=$debian_version"); then
    (cd "$work" && private_apt source --download-only qt6-base)
    case "$(basename "$work"/qt6-base_*.dsc)" in
    "qt6-base_$qt_version+"*) ;;
    *) echo "The archive's qt6-base is not Qt $qt_version, the host's" >&2; exit 1 ;;
    esac
fi

# Debian's patches, except the one that adapts Qt to Debian's own cross builds.
dpkg-source --skip-patches -x "$work"/qt6-base_*.dsc "$work/src"
grep -v -e '^#' -e '^[[:space:]]*$' "$work/src/debian/patches/series" | while read -r patch _; do
    [ "$patch" = cross.patch ] && continue
    echo "patch $patch"
    patch -d "$work/src" -p1 --forward --quiet <"$work/src/debian/patches/$patch"
done

cp "$ZEM_TOOLCHAIN_SOURCE" "$prefix/mingw-w64-x86_64.cmake"
# shellcheck disable=SC2086
cmake -S "$work/src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" $qt_options
cmake --build "$work/build" --parallel "$(nproc)"
cmake --install "$work/build"
rm -rf "$work"
touch "$prefix/.complete"
trap - EXIT
echo "$prefix" >&4
