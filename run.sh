#!/usr/bin/env bash
# Sets up, builds and starts Quarvelin Play (on its front page, or on FILE): an optimised
# build of its own in build-release/, apart from the tests' build.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${QV_RELEASE_DIR:-$here/build-release}"
QV_BUILD_DIR="$build" QV_BUILD_TYPE=Release "$here/scripts/setup.sh" --target quarvelin
exec "$build/quarvelin-play" "$@"
