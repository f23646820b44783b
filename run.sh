#!/usr/bin/env bash
# Sets up, builds and starts Quarvelin Play (on its front page, or on FILE).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh" --target quarvelin
exec "${QV_BUILD_DIR:-$here/build}/quarvelin-play" "$@"
