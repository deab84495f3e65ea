#!/usr/bin/env bash
# Static checks of the project's own sources: their format against
# .clang-format, clang-tidy with the checks in .clang-tidy, and cppcheck.
# Any finding fails. Reads the compile commands of a configured build
# directory, given as the first argument (default: build-test, where
# scripts/test.sh builds everything).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-test}")
own="$PWD/(viewer|tests|tools|bench|assets)/.*\.cpp$"

# Every C++ file git knows, the configured templates among them.
if ! git ls-files -z '*.cpp' '*.h' '*.h.in' | xargs -0 clang-format --dry-run --Werror; then
  echo "clang-format: the files above differ from .clang-format; run clang-format -i on them"
  exit 1
fi
echo "clang-format: clean"

if ! run-clang-tidy -quiet -p "$build" -j "$(nproc)" "$own" > "$build/clang-tidy.log" 2>&1; then
  grep -E '(warning|error):' "$build/clang-tidy.log" | sort -u
  echo "clang-tidy: findings above"
  exit 1
fi
echo "clang-tidy: clean"

cppcheck --quiet --error-exitcode=1 --inline-suppr --std=c++20 --library=googletest \
  --enable=warning,performance,portability --project="$build/compile_commands.json" \
  -i"$build" --suppress='*:/usr/*'
echo "cppcheck: clean"
