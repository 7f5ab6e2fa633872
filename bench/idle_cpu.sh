#!/usr/bin/env bash
# CPU used while idle: the program connected to the simulated communicator and polling
# it, beside a bare Qt window, each over the same span (offscreen). Target: under 0.5 %
# of one core for the program.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
span=${SPAN:-30}
warmup=${WARMUP:-8}
tmp=$(mktemp -d)
chmod 700 "$tmp"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$tmp" XDG_RUNTIME_DIR="$tmp" KORVEL_AUTO_ANSWER=1
export KORVEL_CONFIG="$PWD/resources/korvel.ini"

# CPU ticks (user + system) of a process.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Percent of one core a process uses over the span, after the warm-up.
measure() {  # pid
  sleep "$warmup"
  local t0 t1
  t0=$(ticks "$1")
  sleep "$span"
  t1=$(ticks "$1")
  awk -v d=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" -v s="$span" 'BEGIN { printf "%.2f", d * 100 / (hz * s) }'
}

"$build/tests/korvel-sim" > "$tmp/sim.out" &
pids+=($!)
for _ in $(seq 50); do [ -s "$tmp/sim.out" ] && break; sleep 0.1; done
dev=$(head -n1 "$tmp/sim.out")
[ -n "$dev" ] || { echo "simulator did not start" >&2; exit 1; }
"$build/bench/idle_setup" "$dev"
export KORVEL_EXTRA_PORTS="$dev"

"$build/bench/minimal_window" --idle &
ref_pid=$!
pids+=($ref_pid)
"$build/src/korvel-wqr" > "$tmp/prog.log" 2>&1 &
own_pid=$!
pids+=($own_pid)

# Both measured over the same span.
measure "$ref_pid" > "$tmp/ref" &
m1=$!
measure "$own_pid" > "$tmp/own" &
m2=$!
wait "$m1" "$m2"
kill -0 "$own_pid" 2>/dev/null || { echo "korvel-wqr ended early:" >&2; cat "$tmp/prog.log" >&2; exit 1; }
echo "bare Qt window:       $(cat "$tmp/ref") % of a core"
echo "korvel-wqr connected: $(cat "$tmp/own") % of a core (target < 0.50)"
