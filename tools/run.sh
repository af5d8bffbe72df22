#!/usr/bin/env bash
# Installs what is missing, builds Horavox and starts it with the default voice.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh" run
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release -DHORAVOX_TESTS=OFF >/dev/null
cmake --build "$top/build" -j"$(nproc)" --target horavox

# The clock looks for its voices in folders named Path1..Path3 below its
# working directory until rivadado.ini names others.
run="$top/run"
if [ ! -f "$run/Path1/sat.WAV" ]; then
  "$top/tools/make-default-voice.sh" "$run/Path1"
fi
for n in 2 3; do
  [ -e "$run/Path$n" ] || ln -s Path1 "$run/Path$n"
done
cd "$run"
exec "$top/build/app/horavox"
