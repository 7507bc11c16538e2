#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tools need. Idempotent: when every
# package is present it only runs dpkg-query and returns.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git python3
  libglm-dev nlohmann-json3-dev libsqlite3-dev libstb-dev libcli11-dev
  libsdl2-dev libglew-dev libgl-dev libgl1-mesa-dri libglx-mesa0
  libsoundtouch-dev libkissfft-dev libsndfile1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcurl4-openssl-dev libcpp-httplib-dev
  fonts-dejavu-core xvfb xauth espeak-ng sox
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
