#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the fuzz build need (only the
# missing ones): clang and its runtimes for the fuzz targets, node and npm for the
# sign-in emulator.
set -euo pipefail
pkgs=(build-essential cmake ninja-build pkg-config
      qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-l10n-tools libgl-dev
      libmosquitto-dev mosquitto libssl-dev zlib1g-dev libpcre2-dev
      libgtest-dev libgmock-dev googletest libbenchmark-dev openssl fonts-dejavu-core
      qt6-webengine-dev libjs-leaflet qt6-translations-l10n
      libxlsxwriter-dev python3-openpyxl xdg-utils file
      clang libclang-rt-14-dev
      nodejs)
# npm (for the sign-in emulator) when no npm is on the PATH already.
command -v npm >/dev/null 2>&1 || pkgs+=(npm)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The sign-in service emulator of the cloud tests (npm, into .cache/).
bash "$(dirname "$0")/install-cloud-peers.sh"
