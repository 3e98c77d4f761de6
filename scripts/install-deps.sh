#!/bin/sh
# Installs the Debian 12 packages a task needs; safe to run again: it installs only what is
# missing. Usage: install-deps.sh [group...], groups as below; no group means "build".
set -eu

build="cmake make g++ pkg-config
       qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n
       libgtest-dev fonts-dejavu-core xdg-utils"
sanitize="$build"
fuzz="cmake make clang-14 libclang-rt-14-dev"
bench="$build libbenchmark-dev xvfb python3 python3-xlib"
package="$build dpkg-dev file"
# The Windows build: mingw-w64 (POSIX threads), Qt's source through apt-get source (dpkg-dev),
# the host tools that render the pictures (qt6-svg-dev), wine with its own fonts (Tahoma) to run
# the tests, NSIS for the installer, and a private X display with the tools that find and
# photograph the window.
windows="cmake make ninja-build g++ pkg-config dpkg-dev patch
         qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n googletest
         g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
         wine wine64 fonts-wine nsis zip xvfb xdotool x11-utils imagemagick"

packages=""
for group in ${*:-build}; do
    case "$group" in
    build) packages="$packages $build" ;;
    sanitize) packages="$packages $sanitize" ;;
    fuzz) packages="$packages $fuzz" ;;
    bench) packages="$packages $bench" ;;
    package) packages="$packages $package" ;;
    windows) packages="$packages $windows" ;;
    *) echo "install-deps.sh: unknown group $group" >&2; exit 2 ;;
    esac
done

missing=""
for p in $packages; do
    case " $missing " in *" $p "*) continue ;; esac
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    case "$status" in
    *"install ok installed"*) ;;
    *) missing="$missing $p" ;;
    esac
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
else
    as_root="sudo"
fi

echo "Installing:$missing"
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
