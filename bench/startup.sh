#!/usr/bin/env bash
# Time from process start to the main window shown, beside a minimal Qt window, offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
b=$build/bench
prog=$build/src/korvel-wqr
runs=${RUNS:-10}
tmp=$(mktemp -d)
chmod 700 "$tmp"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$tmp" XDG_RUNTIME_DIR="$tmp" KORVEL_AUTO_ANSWER=1 KORVEL_QUIT_WHEN_SHOWN=1
mean() {  # command...
  local total=0
  for _ in $(seq "$runs"); do
    local t0=$(date +%s%N)
    timeout 20 "$@" >/dev/null 2>&1 || true
    local t1=$(date +%s%N)
    total=$((total + (t1 - t0) / 1000))
  done
  echo $((total / runs))
}
ref=$(mean "$b/minimal_window")
own=$(mean "$prog")
echo "minimal window: ${ref} us"
echo "korvel-wqr:     ${own} us"
awk -v a="$own" -v b="$ref" 'BEGIN { printf "ratio: %.2f (target <= 4.00)\n", a / b }'
# Where the program's time goes: its own timers, averaged over the same number of runs.
for _ in $(seq "$runs"); do
  KORVEL_STARTUP_TIMES=1 KORVEL_LAUNCH_NS=$(date +%s%N) timeout 20 "$prog" 2>&1 >/dev/null | grep '^startup-us ' || true
done | awk -v total="$own" '{
    for (i = 2; i <= NF; ++i) { split($i, kv, "="); sum[kv[1]] += kv[2] }
    n++
  } END {
    if (n == 0) { print "breakdown: no timings printed"; exit }
    m = sum["main"] / n; c = sum["ctor"] / n; s = sum["show"] / n; a = sum["activate"] / n
    printf "breakdown (us, mean of %d): launch to main %d, window constructor %d, show %d, first activation %d, rest (events, exit) %d\n",
           n, m, c, s, a, total - m - c - s - a
  }'
rm -rf "$tmp"
