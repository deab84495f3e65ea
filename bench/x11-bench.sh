#!/usr/bin/env bash
# Measures the window on X11 in Xvfb, each start in a fresh server:
#   - the time from exec to frame 0 on screen, and the pages that start-up
#     touches (minor faults of the viewer and of the X server until then);
#   - the viewer's peak memory and the X server's growth, once every frame
#     has been shown;
#   - the decoding of the 24 frames alone;
#   - one pass's drawing and yield at the shortest pause (k = 0).
# Prints the medians and the machine. RUNS sets the number of starts (15);
# COLD=1 leaves each fresh server's screen unpainted before the start.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/ensure-packages.sh
. scripts/build-folders.sh
runs=${RUNS:-15}
build=${BUILD_DIR:-build-bench}
ensure_packages "${BUILD_PACKAGES[@]}" "${HARNESS_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
check_build_folders "$build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZUK_WERROR=OFF -DZUK_SANITIZE=OFF \
  -DZUK_BUILD_TESTS=OFF -DZUK_BUILD_RENDERER=OFF -DZUK_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target zuk-rack-vcr startup_watch frame_decode_bench x11_pass_bench >/dev/null

work=$(mktemp -d)
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT

# Starts Xvfb on a free display; sets $server and $display.
start_server() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  server=$!
  for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  display=":$(head -n1 "$work/display")"
}

stop_server() {
  kill "$server"
  wait "$server" 2>/dev/null || true
  server=""
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for _ in $(seq "$runs"); do
  start_server
  DISPLAY=$display "$build/bench/startup_watch" "$build/zuk-rack-vcr" "$server" ${COLD:+cold} >>"$work/starts"
  stop_server
done

column() { awk -v c="$1" '{ print $c }' "$work/starts" | median; }
echo "machine: $(nproc) processors, $(lscpu | grep 'Model name' | sed 's/Model name: *//')"
echo "starts: $runs, each in a fresh Xvfb, its screen ${COLD:+not }painted once before; medians:"
echo "  exec to frame 0 on screen:        $(column 1) ms"
echo "  viewer's minor faults by then:    $(column 2)"
echo "  X server's minor faults by then:  $(column 3)"
echo "  viewer's peak resident memory:    $(( $(column 4) / 1024 )) MiB (proportional share: $(( $(column 5) / 1024 )) MiB)"
echo "  X server's growth:                $(( $(column 6) / 1024 )) MiB resident (proportional share: $(( $(column 7) / 1024 )) MiB)"

echo "decoding the 24 frames alone (medians of 10 repetitions):"
"$build/bench/frame_decode_bench" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true 2>/dev/null |
  grep -E 'median'

echo "one pass at k = 0: set the picture, yield until it is on screen (medians of 5 repetitions):"
start_server
DISPLAY=$display "$build/bench/x11_pass_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
  grep -E 'median'
stop_server
