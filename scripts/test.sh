#!/usr/bin/env bash
# Builds everything with warnings as errors (the benchmarks too, though they
# do not run here) and runs every test twice: in an optimised build in
# build-test/, and in a debug build under the address, leak and
# undefined-behaviour sanitizers in build-sanitize/, where any report fails
# the test. Between the two, the static checks.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/ensure-packages.sh
. scripts/build-folders.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${HARNESS_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
check_build_folders build-test build-sanitize
jobs=$(nproc)
# Each build gets every option it relies on, so that what another script or
# an earlier run left in its cache changes nothing.

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Release -DZUK_WERROR=ON -DZUK_SANITIZE=OFF \
  -DZUK_BUILD_TESTS=ON -DZUK_BUILD_RENDERER=ON -DZUK_BUILD_BENCH=ON
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"
bash scripts/lint.sh build-test

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZUK_WERROR=ON -DZUK_SANITIZE=ON \
  -DZUK_BUILD_TESTS=ON -DZUK_BUILD_RENDERER=OFF -DZUK_BUILD_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
