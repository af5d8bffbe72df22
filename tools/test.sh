#!/usr/bin/env bash
# Installs what is missing, builds Horavox with its tests and runs every test.
#   test.sh            normal build in build/
#   test.sh --sanitize AddressSanitizer + UndefinedBehaviorSanitizer build in build-sanitize/
# On CI (CI=true) the normal run is followed by the sanitizer run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh" test

dir="$top/build"
opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DHORAVOX_TESTS=ON -DHORAVOX_SANITIZE=OFF)
if [ "${1:-}" = --sanitize ]; then
  dir="$top/build-sanitize"
  opts=(-DCMAKE_BUILD_TYPE=Debug -DHORAVOX_TESTS=ON -DHORAVOX_SANITIZE=ON)
  # verify_asan_link_order=0: the end-to-end tests preload libfaketime.
  export ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0
fi
# CI keeps the tree free of warnings.
[ "${CI:-}" = true ] && opts+=(-DHORAVOX_WERROR=ON)
cmake -S "$top" -B "$dir" "${opts[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
(cd "$dir" && ctest --output-on-failure -j2 --timeout 600)
if [ "${CI:-}" = true ] && [ "${1:-}" != --sanitize ]; then
  exec "$0" --sanitize
fi
