#!/usr/bin/env bash
# Builds every libFuzzer target with clang in build-fuzz/ and runs each one for
# a bounded time. Exits non-zero when a target crashes, leaks, hangs past the
# per-input timeout or cannot be built.
#   fuzz.sh [SECONDS]   seconds per target (default 60)
# Extra configure options may be given in HORAVOX_FUZZ_CMAKE_ARGS.
# New corpus entries go to build-fuzz/corpus/TARGET, crash inputs to
# build-fuzz/artifacts/TARGET/; the committed seeds are only read.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [SECONDS]" >&2; exit 2; }

"$top/tools/install-deps.sh" fuzz || exit 2
command -v clang++ >/dev/null || { echo "clang++ is needed (apt-get install clang)" >&2; exit 2; }

dir="$top/build-fuzz"
# Target name and its committed seed folder.
targets=(
  "fuzz_profile:$top/tests/settings/corpus"
  "fuzz_whole_number:$top/tests/fuzz/corpus/whole_number"
  "fuzz_recording:$top/tests/fuzz/corpus/recording"
)

read -r -a extra <<<"${HORAVOX_FUZZ_CMAKE_ARGS:-}"
CC=clang CXX=clang++ cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHORAVOX_TESTS=ON -DHORAVOX_SANITIZE=OFF -DHORAVOX_FUZZ=ON "${extra[@]}" >/dev/null || exit 2
names=()
for t in "${targets[@]}"; do names+=("${t%%:*}"); done
cmake --build "$dir" -j"$(nproc)" --target "${names[@]}" || exit 2

# A recoverable undefined behaviour must count as a crash too.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
failed=()
for t in "${targets[@]}"; do
  name=${t%%:*} seeds=${t#*:}
  corpus="$dir/corpus/$name" artifacts="$dir/artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  log="$dir/$name.log"
  echo "== $name: ${seconds}s (log $log)"
  "$dir/$(cd "$dir" && find . -name "$name" -type f -perm -u+x | head -n 1)" \
    "$corpus" "$seeds" -max_total_time="$seconds" -rss_limit_mb=512 -timeout=5 \
    -artifact_prefix="$artifacts/" -print_final_stats=1 >"$log" 2>&1
  rc=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" | sed 's/^/   /'
  if ((rc != 0)); then
    failed+=("$name")
    echo "   FAILED (exit $rc); last lines:"
    tail -n 25 "$log" | sed 's/^/   | /'
  fi
done

if ((${#failed[@]})); then
  echo "fuzzing found problems in: ${failed[*]}"
  exit 1
fi
echo "all fuzz targets ran ${seconds}s each without a crash"
