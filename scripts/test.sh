#!/usr/bin/env bash
# Builds everything with warnings as errors (the benchmarks too, though they
# do not run here) and runs every test twice: in an optimised build, and in a
# debug build under the address, leak and undefined-behaviour sanitizers,
# where any report fails the test. Between the two, the static checks.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/ensure-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
jobs=$(nproc)
# Each build gets every option it relies on, so that what another script or
# an earlier run left in its cache changes nothing.

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZUK_WERROR=ON -DZUK_SANITIZE=OFF \
  -DZUK_BUILD_TESTS=ON -DZUK_BUILD_RENDERER=ON -DZUK_BUILD_BENCH=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
bash scripts/lint.sh build

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZUK_WERROR=ON -DZUK_SANITIZE=ON \
  -DZUK_BUILD_TESTS=ON -DZUK_BUILD_RENDERER=OFF -DZUK_BUILD_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
