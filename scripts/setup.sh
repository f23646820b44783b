#!/usr/bin/env bash
# Installs what the player needs on Debian, then configures and builds it.
# Used by run.sh and test.sh; safe to run again (only missing packages are installed).
# QV_JOBS=N caps the build jobs (default: all cores).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  cmake ninja-build g++ clang lld pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  libgtest-dev
  fonts-liberation2
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio
  pulseaudio pulseaudio-utils
  shared-mime-info desktop-file-utils
  poppler-utils
)
# ./test.sh --hardening also needs clang's sanitizer and libFuzzer runtimes and
# llvm-symbolizer; it builds in a folder of its own (scripts/hardening.sh).
if [ "${QV_HARDENING:-0}" = 1 ]; then
  packages+=(llvm libclang-rt-dev)
fi
# ./bench.sh also needs a private X server and session bus, and the XCB headers of its
# window probe.
if [ "${QV_BENCH:-0}" = 1 ]; then
  packages+=(xvfb dbus-daemon libxcb1-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
[ "${QV_HARDENING:-0}" = 1 ] && exit 0

build="${QV_BUILD_DIR:-$here/build}"
jobs="${QV_JOBS:-$(nproc)}"
if [ ! -f "$build/build.ninja" ]; then
  # The tests' Debug build keeps line tables only (-g1): backtraces still name files and
  # lines, and the compiles and links write far less. A build configured by hand keeps
  # full debug information. It compiles with clang, which builds this code in about half
  # the time of g++ and reads the shared precompiled header in a fraction of it; the
  # optimised build for learners (./run.sh) stays with g++.
  type="${QV_BUILD_TYPE:-Debug}"
  compiler=()
  [ "$type" = Debug ] && compiler=(-DCMAKE_CXX_COMPILER=clang++)
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${compiler[@]}" \
        -DCMAKE_CXX_FLAGS_DEBUG=-g1
fi
cmake --build "$build" -j "$jobs" "$@"
