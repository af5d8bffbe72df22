#!/usr/bin/env bash
# End to end: voice 1 is a folder of recordings of some 37 hours each (sparse
# files of 4 GiB); the settings window's voice check of it, the first to run,
# is under way when SIGTERM comes. The clock ends at once rather than when the check has read
# every recording, and a new start then becomes the clock itself instead of
# finding the lock still held.
#
#   tests/e2e/close_during_check.sh PATH/TO/horavox [TOOLS_DIR]
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin --clock -- "$@"

voice=$E2E_WORK/long
mkdir -p "$voice"
for name in "${E2E_SET_A[@]}"; do
    python3 - "$voice/$name.WAV" <<'PY' || e2e_fail "cannot write $name.WAV"
import struct, sys
data = 0xFFF00000
with open(sys.argv[1], "wb") as f:
    f.write(b"RIFF" + struct.pack("<I", 36 + data) + b"WAVEfmt " + struct.pack("<IHHIIHH", 16, 1, 1, 16000, 32000, 2, 16)
            + b"data" + struct.pack("<I", data))
    f.truncate(44 + data)
PY
done
printf '[Riva, dado]\r\nPath1_Caption=%s\r\n' "$voice" >"$E2E_CONFIG/rivadado.ini"

e2e_silence_start
e2e_launch
e2e_press "$E2E_WINDOW" ctrl+comma || e2e_fail "cannot press Ctrl+,"
e2e_find_window "$E2E_APP_PID" 'Horavox Settings' 20 >/dev/null \
    || { cat "$E2E_APP_LOG" >&2; e2e_fail "Ctrl+, opened no settings window"; }
# Some recordings into the check.
sleep 2
kill -s TERM "$E2E_APP_PID" || e2e_fail "cannot send SIGTERM"
e2e_expect_exit "SIGTERM during the voice check"
e2e_log "SIGTERM during the check of a folder of long recordings: ended"

e2e_launch
grep -q 'already runs' "$E2E_APP_LOG" && e2e_fail "the next start found the lock held"
e2e_close_app
e2e_log "PASS"
