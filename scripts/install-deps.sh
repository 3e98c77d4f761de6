#!/bin/sh
# Installs the Debian 12 packages that building, testing and running the
# program need. Safe to run again: it only installs what is missing.
set -eu

packages="
  cmake make g++ pkg-config
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n
  libgtest-dev
  fonts-dejavu-core xdg-utils
"

missing=""
for p in $packages; do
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
