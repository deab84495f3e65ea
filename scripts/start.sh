#!/usr/bin/env bash
# Builds the viewer and starts it on the user's display.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/ensure-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"
echo "zuk-rack-vcr: the viewer's window is not built yet; only the tests run so far" >&2
exit 1
