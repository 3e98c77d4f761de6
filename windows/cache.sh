# shellcheck shell=sh disable=SC2034
# Sourced by the Windows scripts: where the cross-built Qt, GoogleTest, wine's prefix and the
# downloaded Qt source live, outside the checkout so that a new clone reuses them.
ZEM_CACHE="${ZEM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vorgicaciones}"
ZEM_TOOLCHAIN_SOURCE="$(cd "$(dirname "$0")" && pwd)/mingw-w64-x86_64.cmake"

# A short hash of a text: keys the cache folders by what they were built from.
short_hash() {
    printf '%s' "$1" | sha256sum | cut -c1-10
}
