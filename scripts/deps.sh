#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail
packages=(cmake ninja-build g++ ccache pkg-config
          libgtest-dev libgmock-dev libbenchmark-dev
          libsqlite3-dev nlohmann-json3-dev libglm-dev libbullet-dev
          libpng-dev libturbojpeg0-dev
          libcurl4-openssl-dev libssl-dev libcpp-httplib-dev
          libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core)
# The tests also run the game in a virtual X server.
if [ "${PARKING_TEST_DEPS:-0}" = 1 ]; then packages+=(xvfb); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
