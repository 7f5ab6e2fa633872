#!/usr/bin/env bash
# Installs the sign-in service emulator the cloud tests run against (npm firebase-tools,
# pinned) into .cache/cloud-peers. Without node and npm it does nothing: the tests that
# need the emulator then skip.
set -euo pipefail
cd "$(dirname "$0")/.."
version=14.27.0
dir=.cache/cloud-peers
command -v npm >/dev/null 2>&1 || { echo "npm not found: cloud emulator tests will skip" >&2; exit 0; }
if [ -x "$dir/node_modules/.bin/firebase" ] &&
   grep -q "\"version\": \"$version\"" "$dir/node_modules/firebase-tools/package.json" 2>/dev/null; then
  exit 0
fi
mkdir -p "$dir"
[ -f "$dir/package.json" ] || echo '{"name":"korvel-cloud-peers","private":true}' > "$dir/package.json"
# Not fatal: without it the build still works and the emulator tests report what is missing.
(cd "$dir" && npm install --no-audit --no-fund --loglevel=error "firebase-tools@$version") ||
  echo "firebase-tools@$version could not be installed: the sign-in emulator tests will fail" >&2
