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
  xvfb openbox libxcb1-dev libxkbcommon-dev x11-xkb-utils xdotool
  poppler-utils
  qt6-translations-l10n
  xdg-utils libfile-mimeinfo-perl
)
# ./test.sh --hardening also needs clang's sanitizer and libFuzzer runtimes and
# llvm-symbolizer; it builds in a folder of its own (scripts/hardening.sh).
if [ "${QV_HARDENING:-0}" = 1 ]; then
  packages+=(llvm libclang-rt-dev)
fi
# ./bench.sh also needs a private session bus.
if [ "${QV_BENCH:-0}" = 1 ]; then
  packages+=(dbus-daemon)
fi

# One query for every package (dpkg-query is slow to start); a package it does not know
# is missing too.
installed="$(dpkg-query -W -f='${Package}\t${Status}\n' "${packages[@]}" 2>/dev/null || true)"
missing=()
for p in "${packages[@]}"; do
  if [[ $'\n'"$installed"$'\n' != *$'\n'"$p"$'\t'"install ok installed"$'\n'* ]]; then
    missing+=("$p")
  fi
done

# Runs an apt-get command; while another program holds apt's lock (an update running in
# the background), waits for it with a message instead of failing.
apt_run() {
  local err rc said=0 waited=0
  err="$(mktemp)"
  while :; do
    rc=0
    "${sudo_cmd[@]}" apt-get "$@" 2>"$err" || rc=$?
    if ((rc == 0)) || ! grep -qiE 'could not get lock|unable to (acquire|lock)' "$err"; then
      cat "$err" >&2
      rm -f "$err"
      return "$rc"
    fi
    if ((waited >= ${QV_APT_WAIT:-900})); then
      echo "Another program still holds apt's lock after ${waited} s; try again when it has finished." >&2
      rm -f "$err"
      return "$rc"
    fi
    if ((!said)); then
      echo "Waiting for another program to finish installing or updating packages (it holds apt's lock)..."
      said=1
    fi
    sleep 5
    waited=$((waited + 5))
  done
}

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  apt_run update -qq
  apt_run install -y -qq --no-install-recommends "${missing[@]}"
fi
[ "${QV_HARDENING:-0}" = 1 ] && exit 0

build="${QV_BUILD_DIR:-$here/build}"
jobs="${QV_JOBS:-$(nproc)}"
# A build that exists is only brought up to date: no configure step.
if [ ! -f "$build/build.ninja" ]; then
  echo "First build in $build: this takes a few minutes (QV_JOBS=N caps the build jobs, now $jobs)."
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
