#!/usr/bin/env bash
# Installs what is missing, builds Horavox with its tests and runs every test.
#   test.sh            normal build in build/
#   test.sh --sanitize AddressSanitizer + UndefinedBehaviorSanitizer build in build-sanitize/
# On CI (CI=true) the normal run is followed by the sanitizer run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh" test

dir="$top/build"
# Optimised as shipped, without debug information, which only slows the build.
opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" -DHORAVOX_TESTS=ON -DHORAVOX_SANITIZE=OFF)
skip=()
if [ "${1:-}" = --sanitize ]; then
  dir="$top/build-sanitize"
  opts=(-DCMAKE_BUILD_TYPE=Debug -DHORAVOX_TESTS=ON -DHORAVOX_SANITIZE=ON)
  # The sanitizers watch the program's own code: the checks of the source tree
  # and the runs under other desktops are the normal run's.
  skip=(-LE 'tools|desktop')
  # verify_asan_link_order=0: the end-to-end tests preload libfaketime.
  export ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0
fi
# CI keeps the tree free of warnings.
[ "${CI:-}" = true ] && opts+=(-DHORAVOX_WERROR=ON)
cmake -S "$top" -B "$dir" "${opts[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
(cd "$dir" && ctest --output-on-failure -j2 --timeout 600 "${skip[@]}")
if [ "${CI:-}" = true ] && [ "${1:-}" != --sanitize ]; then
  exec "$0" --sanitize
fi
