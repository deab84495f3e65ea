#!/usr/bin/env bash
# Startup time and memory of the viewer side by side with common picture
# viewers from Debian, all on the same 24 frames in the same X server (an
# Xvfb of this script's own), in alternating runs: each round runs every
# program once, starting with a different one each round.
#
#   zuk-rack-vcr     the 24 frames carried inside it, all decoded before frame 0 shows
#   feh              image01.jpg alone
#   nsxiv -z 100     the 24 files, the first one at its own size
#   animate          the 24 files played at 25 frames a second (ImageMagick;
#                    -geometry +0+0, or with no window manager it puts its
#                    window partly off the screen)
#
# Each run is timed by first-picture from the start of the program to frame
# 0 (or frame 1, which our viewer shows right after it) on the screen, found
# the same way for all; then the program runs on for a second, and its peak
# resident memory and the X server's growth are read before it is ended.
# Prints the medians and the ratio of each viewer's figure to ours.
#
#   bash bench/compare/compare.sh [ROUNDS]     (default 11, after one warm-up round)
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-11}
build="build-compare"
frames=$PWD/assets/frames

. scripts/ensure-packages.sh
. scripts/build-folders.sh
# The other viewers serve this comparison alone.
ensure_packages "${BUILD_PACKAGES[@]}" "${HARNESS_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" feh nsxiv imagemagick
check_build_folders "$build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZUK_WERROR=OFF -DZUK_SANITIZE=OFF \
  -DZUK_BUILD_TESTS=OFF -DZUK_BUILD_RENDERER=OFF -DZUK_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target zuk-rack-vcr first-picture >/dev/null
probe=$build/bench/compare/first-picture

names=(zuk-rack-vcr feh nsxiv animate)
commands=(
  "$PWD/$build/zuk-rack-vcr"
  "feh $frames/image01.jpg"
  "nsxiv -z 100 $(echo "$frames"/image*.jpg)"
  "animate -geometry +0+0 -delay 4 $(echo "$frames"/image*.jpg)"
)

results=$(mktemp -d)
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$results/display" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$results"' EXIT
for _ in $(seq 400); do
  [ -s "$results/display" ] && break
  sleep 0.05
done
DISPLAY=":$(head -n 1 "$results/display")"
export DISPLAY

# Round 0 warms the caches and is not counted.
for round in $(seq 0 "$rounds"); do
  for step in 0 1 2 3; do
    i=$(((round + step) % 4))
    # shellcheck disable=SC2086 # the command's words are its arguments
    line=$("$probe" --server-pid "$server" -- ${commands[$i]})
    if [ "$round" -gt 0 ]; then
      echo "$line" >>"$results/${names[$i]}"
    fi
  done
  echo "round $round of $rounds done" >&2
done

median() { # column $1 of file $2
  awk -v c="$1" '{print $c}' "$2" | sort -g |
    awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

echo "machine: $(nproc) cores, $(lscpu | sed -n 's/^Model name: *//p'); medians of $rounds runs each"
printf '| %-12s | %18s | %13s | %18s | %13s | %18s |\n' program "first picture, ms" "ratio to ours" \
  "peak resident, MiB" "ratio to ours" "X server rise, MiB"
echo "|---|---|---|---|---|---|"
ours_ms=$(median 1 "$results/zuk-rack-vcr")
ours_kib=$(median 2 "$results/zuk-rack-vcr")
for name in "${names[@]}"; do
  ms=$(median 1 "$results/$name")
  kib=$(median 2 "$results/$name")
  rise=$(median 3 "$results/$name")
  awk -v n="$name" -v ms="$ms" -v kib="$kib" -v rise="$rise" -v oms="$ours_ms" -v okib="$ours_kib" 'BEGIN {
    printf "| %-12s | %18.1f | %13.2f | %18.1f | %13.2f | %18.1f |\n", n, ms, ms / oms, kib / 1024, kib / okib, rise / 1024
  }'
done
