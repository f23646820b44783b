#!/usr/bin/env bash
# Sets up, builds and runs every test headless.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ "${1:-}" = "--hardening" ]; then
  # Sanitizer run of the suite and the readers' fuzz targets (scripts/hardening.sh).
  shift
  QV_HARDENING=1 "$here/scripts/setup.sh"
  exec "$here/scripts/hardening.sh" "$@"
fi
"$here/scripts/setup.sh"
build="${QV_BUILD_DIR:-$here/build}"
export QT_QPA_PLATFORM=offscreen
# A private sound server, so the player and the recorder are tested for real.
source "$here/scripts/test-audio.sh"
start_test_audio
trap stop_test_audio EXIT
# Every entry has a time limit of its own; --timeout bounds any that had none.
ctest --test-dir "$build" --output-on-failure --timeout 900 -j "${QV_JOBS:-$(nproc)}"
