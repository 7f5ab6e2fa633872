#!/usr/bin/env bash
# Builds and runs every test offscreen, once each: a failure fails the run.
#
# Under CI (CI=true, or KORVEL_REQUIRE_CLOUD_PEERS=1) the sign-in emulator tests must run:
# a missing node, npm or emulator fails the run. A plain run lets them skip, and says at
# the end how many cases skipped and why.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
if [ "${CI:-}" = "true" ] || [ "${CI:-}" = "1" ]; then
  export KORVEL_REQUIRE_CLOUD_PEERS="${KORVEL_REQUIRE_CLOUD_PEERS:-1}"
fi
if [ "${KORVEL_REQUIRE_CLOUD_PEERS:-0}" != "0" ]; then
  missing=""
  command -v node >/dev/null 2>&1 || missing+=" node"
  command -v npm >/dev/null 2>&1 || missing+=" npm"
  [ -x .cache/cloud-peers/node_modules/.bin/firebase ] || missing+=" firebase-tools(.cache/cloud-peers)"
  if [ -n "$missing" ]; then
    echo "The sign-in emulator tests must run here, and these are missing:$missing." >&2
    echo "Install them with: bash scripts/install-deps.sh (Debian's nodejs and npm, then" >&2
    echo "scripts/install-cloud-peers.sh for the pinned firebase-tools)." >&2
    exit 1
  fi
fi
skips="$(mktemp)"
trap 'rm -f "$skips"' EXIT
export KORVEL_SKIP_LOG="$skips"
cd build
status=0
ctest --output-on-failure -j"$(nproc)" --timeout 300 || status=$?
if [ -s "$skips" ]; then
  echo
  echo "$(wc -l < "$skips") test case(s) skipped:"
  cut -f2 "$skips" | sort | uniq -c | sed 's/^/  /'
  echo "Cases:"
  cut -f1 "$skips" | sort | sed 's/^/  /'
fi
exit "$status"
