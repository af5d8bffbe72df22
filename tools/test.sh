#!/usr/bin/env bash
# Installs what is missing, builds Horavox with its tests and runs every test.
#   test.sh            normal build in build/
#   test.sh --sanitize AddressSanitizer + UndefinedBehaviorSanitizer build in build-sanitize/
# On CI (CI=true) the normal run is followed by the sanitizer run and then by
# the normal run on the other Debian release (12 "bookworm" and 13 "trixie")
# in a chroot (tools/test-on.sh), which is made while the first two run.
# HORAVOX_OTHER_RELEASE names another release for that, or "none".
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
started=$SECONDS
step() { echo "test.sh: $1 in $((SECONDS - started)) s"; }

# Only the outermost CI run, on the machine itself, goes on to another release.
other=none
if [ "${CI:-}" = true ] && [ "${1:-}" != --sanitize ] && [ -z "${HORAVOX_RELEASE_RUN:-}" ]; then
  codename=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")
  case $codename in
    trixie) other=bookworm ;;
    *) other=trixie ;;
  esac
  other=${HORAVOX_OTHER_RELEASE:-$other}
fi
"$top/tools/install-deps.sh" test

prepare=
if [ "$other" != none ]; then
  # Making the chroot and installing into it waits mostly on the network and
  # the disk, so it goes on beside the builds.
  mkdir -p "$top/build-chroot"
  # In a session of its own, so that an early end takes all of it along.
  setsid "$top/tools/test-on.sh" "$other" tools/install-deps.sh test >"$top/build-chroot/$other.prepare.log" 2>&1 &
  prepare=$!
  trap '[ -z "$prepare" ] || kill -- -"$prepare" 2>/dev/null || true' EXIT
fi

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
step "built ${1:-}"
(cd "$dir" && ctest --output-on-failure -j2 --timeout 600 "${skip[@]}")
step "tested ${1:-}"
[ "$other" != none ] || exit 0

"$0" --sanitize
step "sanitizer run"
if ! wait "$prepare"; then
  prepare=
  tail -n 30 "$top/build-chroot/$other.prepare.log" >&2
  echo "test.sh: the $other chroot could not be made" >&2
  exit 1
fi
prepare=
step "$other chroot ready"
"$top/tools/test-on.sh" "$other" tools/test.sh
step "$other run"
