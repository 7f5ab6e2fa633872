#!/usr/bin/env bash
# Builds and runs every test offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
cd build
# A whole-window test that fails under the load of the parallel run is run once more
# (it is reported either way); a second failure fails the run.
ctest --output-on-failure -j"$(nproc)" --timeout 300 --repeat until-pass:2
