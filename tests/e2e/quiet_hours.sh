#!/usr/bin/env bash
# End to end: quiet hours set from the command line keep the clock silent at
# a grid point inside them, while Alt+W ("what's the time?") still speaks.
#
#   tests/e2e/quiet_hours.sh PATH/TO/horavox [TOOLS_DIR]
#
# "horavox --quiet 10:10-10:20" writes the settings file and ends without a
# window; the clock started next, a few seconds before 10:15, says nothing at
# 10:15 and speaks "10:15" when asked.
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin --tones -- "$@"

said=$(cd "$E2E_WORK" && env "${E2E_APP_ENV[@]}" "$E2E_PROGRAM" --quiet 10:10-10:20 2>&1) \
    || e2e_fail "--quiet 10:10-10:20 failed: $said"
[[ $said == "Quiet hours 10:10-10:20" ]] || e2e_fail "--quiet printed '$said'"
expected_file=$'[Riva, dado]\r\n[Horavox]\r\nQuietFrom=10:10\r\nQuietTo=10:20\r'
[[ $(cat "$E2E_CONFIG/rivadado.ini") == "$expected_file" ]] \
    || { od -c "$E2E_CONFIG/rivadado.ini" >&2; e2e_fail "the settings file is not as expected"; }
said=$(cd "$E2E_WORK" && env "${E2E_APP_ENV[@]}" "$E2E_PROGRAM" --quiet 10:10 2>&1)
(($? == 2)) || e2e_fail "a malformed --quiet did not end with code 2: $said"

e2e_work_voice
e2e_sound_start
e2e_clock_before 10:15:00 12
started_ms=$(e2e_capture_ms)
e2e_launch
e2e_sleep_until $((E2E_GRID_REAL + 5))
if e2e_sound_since "$started_ms"; then
    e2e_capture_stop
    e2e_decode "$E2E_WORK/Path1/tones.map" >&2
    e2e_fail "the clock spoke by itself inside the quiet hours"
fi

e2e_say "$E2E_WORK/Path1/tones.map"
heard=$(e2e_labels <<<"$E2E_DECODED")
expected="10 sati 15 minuta"
[[ $heard == "$expected" ]] || e2e_fail "Alt+W: heard '$heard', expected '$expected'"

e2e_close_app
e2e_log "PASS"
