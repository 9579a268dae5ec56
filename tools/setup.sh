#!/bin/sh
# Installs what is missing of the named package lists: tools/setup.sh run [test]
set -eu

wanted=$(for list in "$@"; do sed 's/#.*//' "$(dirname "$0")/packages/$list.txt"; done | xargs)

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "There is no apt here. Zup needs what Debian calls: $wanted"
    exit 0
fi

missing=
for package in $wanted; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
        missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing:$missing"
sudo=
if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || { echo "Install them as root, then try again." >&2; exit 1; }
    sudo=sudo
fi
$sudo apt-get update
# shellcheck disable=SC2086
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
