#!/usr/bin/env bash
# Builds the viewer and starts it on the user's display.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ]; then
  echo "zuk-rack-vcr: no display: DISPLAY is not set; start it from a desktop session" >&2
  exit 1
fi
. scripts/ensure-packages.sh
. scripts/build-folders.sh
ensure_packages "${BUILD_PACKAGES[@]}"
check_build_folders build
# Only the program, optimised and without sanitizers: the tests' packages
# need not be on the machine. Every option is given, so whatever another
# script left in build/ changes nothing here.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZUK_WERROR=OFF -DZUK_SANITIZE=OFF \
  -DZUK_BUILD_TESTS=OFF -DZUK_BUILD_RENDERER=OFF -DZUK_BUILD_BENCH=OFF >/dev/null
cmake --build build -j "$(nproc)" --target zuk-rack-vcr >/dev/null
exec build/zuk-rack-vcr
