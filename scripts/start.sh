#!/usr/bin/env bash
# Builds the viewer into build/ and starts it on the display that DISPLAY
# names. Without a display the program says so in one line and ends with
# status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/ensure-packages.sh
. scripts/build-folders.sh
ensure_packages "${BUILD_PACKAGES[@]}"
check_build_folders build
# Only the program, optimised and without sanitizers: the tests' packages
# need not be on the machine. Every option is given, so whatever else was
# configured in build/ changes nothing here.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZUK_WERROR=OFF -DZUK_SANITIZE=OFF \
  -DZUK_BUILD_TESTS=OFF -DZUK_BUILD_RENDERER=OFF -DZUK_BUILD_BENCH=OFF >/dev/null
cmake --build build -j "$(nproc)" --target zuk-rack-vcr >/dev/null
exec build/zuk-rack-vcr
