#!/usr/bin/env bash
# Builds the libFuzzer programs with clang into build-fuzz/ (only them and what they link)
# and runs each for a fixed number of inputs on its seed corpus, tests/fuzz/corpus/<target>.
# A build failure or a crash fails the run. FUZZ_RUNS sets the number (20000).
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${FUZZ_RUNS:-20000}"
targets=(line_assembler dispatcher settings_decode status_frames dump_routing param_parse)
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
export QT_QPA_PLATFORM=offscreen
for t in "${targets[@]}"; do
  corpus="tests/fuzz/corpus/$t"
  [ -d "$corpus" ] || { echo "no seed corpus $corpus" >&2; exit 1; }
  # A scratch copy: new inputs the run finds are not written into the repository.
  work="$(mktemp -d)"
  cp -r "$corpus/." "$work/"
  echo "fuzz_$t: $runs runs on $corpus"
  if ! ./build-fuzz/tests/fuzz_"$t" -runs="$runs" -seed=1 -print_final_stats=1 "$work" > "build-fuzz/fuzz_$t.log" 2>&1; then
    tail -n 60 "build-fuzz/fuzz_$t.log" >&2
    rm -rf "$work"
    echo "fuzz_$t failed (log: build-fuzz/fuzz_$t.log)" >&2
    exit 1
  fi
  grep -E '^(stat::number_of_executed_units|Done )' "build-fuzz/fuzz_$t.log" | sed 's/^/  /' || true
  rm -rf "$work"
done
echo "All ${#targets[@]} fuzz targets ran $runs inputs each without a crash."
