#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tools need. Idempotent: when every
# package is present it only runs dpkg-query and returns. `install-deps.sh fuzz` adds the fuzzing
# compiler. Another install that holds the package manager's lock is waited for, not failed on.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git python3
  libglm-dev nlohmann-json3-dev libsimdjson-dev libsqlite3-dev libstb-dev libcli11-dev
  libsdl2-dev libepoxy-dev libgl-dev libgl1-mesa-dri libglx-mesa0
  libsoundtouch-dev libkissfft-dev libsndfile1-dev libbullet-dev librecast-dev
  libgtest-dev libgmock-dev libbenchmark-dev libsamplerate0-dev libspeexdsp-dev
  libcurl4-openssl-dev libcpp-httplib-dev
  fonts-dejavu-core fonts-comfortaa fonts-fork-awesome xvfb xauth espeak-ng sox
)
# clang's libFuzzer with its sanitizer runtimes, for `make fuzz` only.
if [ "${1:-}" = fuzz ]; then
  PACKAGES+=(clang-14 libclang-rt-14-dev)
fi
# SoundTouch's command-line tool, the floor bench_tools times `pawvella repeat` against; for
# `install-deps.sh bench` only.
if [ "${1:-}" = bench ]; then
  PACKAGES+=(soundstretch)
fi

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
# Up to ten minutes for a concurrent apt or dpkg run to release its lock.
WAIT_FOR_LOCK=(-o DPkg::Lock::Timeout=600)
# The package lists' lock is not covered by that option: a busy update is retried.
for attempt in $(seq 1 60); do
  $SUDO apt-get "${WAIT_FOR_LOCK[@]}" update -qq && break
  [ "$attempt" -eq 60 ] && exit 1
  echo "install-deps: the package manager is busy; trying again in 10 s" >&2
  sleep 10
done
$SUDO apt-get "${WAIT_FOR_LOCK[@]}" install -y -qq --no-install-recommends "${missing[@]}"
