#!/usr/bin/env bash
# Installs what is missing, builds Horavox and starts it with the default voice.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh" run
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release -DHORAVOX_TESTS=OFF >/dev/null
cmake --build "$top/build" -j"$(nproc)" --target horavox horavox_default_voice horavox_translations

# The build puts the default voices in build/share/horavox/voices and the
# translations in build/share/horavox/translations, where the program in
# build/app finds them; the default voices speak while its voice folders
# keep their first names (Path1..Path3) and no such folders are in its
# working directory.
run="$top/run"
mkdir -p "$run"
cd "$run"
exec "$top/build/app/horavox"
