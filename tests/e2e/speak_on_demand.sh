#!/usr/bin/env bash
# End to end: the user presses Alt+W ("what's the time?") at 21:45 and hears
# the time spoken from the current voice; closing the window ends the program.
#
#   tests/e2e/speak_on_demand.sh PATH/TO/horavox [TOOLS_DIR]
#
# TOOLS_DIR holds tonevoice and tonedecode; by default they are looked for in
# the build tree of the program. Starts its own rig when not run inside one.
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin --tones --clock -- "$@"

# The voice folders are relative to the working directory; the current voice
# at first start decides which one is heard, so all three hold the same voice.
e2e_work_voice
e2e_sound_start
e2e_launch
e2e_log "window $E2E_WINDOW: $(xdotool getwindowname "$E2E_WINDOW")"

e2e_say "$E2E_WORK/Path1/tones.map"
heard=$(e2e_labels <<<"$E2E_DECODED")
first_ms=$(awk '!/^#/ { print $2; exit }' <<<"$E2E_DECODED")
e2e_log "gaps between recordings (ms): $(e2e_gaps <<<"$E2E_DECODED")"
e2e_log "key press to first sound in the capture: $(awk -v a="$first_ms" -v b="$E2E_PRESSED_MS" 'BEGIN { printf "%.0f", a - b }') ms (includes the monitor's own delay)"

expected="20 1 sat 40 5 minuta"
[[ $heard == "$expected" ]] || e2e_fail "heard '$heard', expected '$expected'"

# Closing the window is the way a user ends the program.
e2e_close_app
e2e_log "PASS"
