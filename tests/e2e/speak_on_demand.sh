#!/usr/bin/env bash
# End to end: the user presses Alt+W ("what's the time?") at 21:45 and hears
# the time spoken from the current voice; closing the window ends the program.
#
#   tests/e2e/speak_on_demand.sh PATH/TO/horavox [TOOLS_DIR]
#
# TOOLS_DIR holds tonevoice and tonedecode; by default they are looked for in
# the build tree of the program. Starts its own rig when not run inside one.
set -uo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

[[ $# -ge 1 ]] || { echo "usage: $0 PATH/TO/horavox [TOOLS_DIR]" >&2; exit 2; }
# shellcheck source=lib.sh
source "$HERE/lib.sh"
rig_active || exec "$HERE/rig.sh" "$0" "$@"

e2e_trap_cleanup
program=$(realpath "$1") && [[ -x $program ]] || e2e_fail "no program at $1"
e2e_find_tools "${2:-}" "$program" || exit 1
e2e_faketime_env "2026-12-16 21:45:05" || exit 1

# The voice folders are relative to the working directory; the current voice
# at first start decides which one is heard, so all three hold the same voice.
workdir=$E2E_RIG_DIR/work
mkdir -p "$workdir" "$E2E_RIG_DIR/app-config"
e2e_tone_voice "$workdir/Path1" "${E2E_SET_A[@]}" || e2e_fail "cannot make the tone voice"
cp -r "$workdir/Path1" "$workdir/Path2"
cp -r "$workdir/Path1" "$workdir/Path3"

e2e_silence_start
e2e_capture_start "$E2E_RIG_DIR/capture.raw" || exit 1

e2e_start_app "$workdir" XDG_CONFIG_HOME="$E2E_RIG_DIR/app-config" TZ=UTC "${E2E_FAKETIME_ENV[@]}" \
    -- "$program"
window=$(e2e_find_window "$E2E_APP_PID" 'Horavox' 30) \
    || { cat "$E2E_APP_LOG" >&2; e2e_fail "the main window did not appear"; }
e2e_log "window $window: $(xdotool getwindowname "$window")"

pressed_ms=$(e2e_capture_ms)
e2e_press "$window" alt+w || e2e_fail "cannot press Alt+W"
e2e_wait_sentence 30 1500 "$pressed_ms" || { cat "$E2E_APP_LOG" >&2; e2e_fail "no sentence after Alt+W"; }
e2e_capture_stop

decoded=$(e2e_decode "$workdir/Path1/tones.map") || e2e_fail "decoder failed"
printf '%s\n' "$decoded" >&2
heard=$(e2e_labels <<<"$decoded")
first_ms=$(awk '!/^#/ { print $2; exit }' <<<"$decoded")
e2e_log "gaps between recordings (ms): $(e2e_gaps <<<"$decoded")"
e2e_log "key press to first sound in the capture: $(awk -v a="$first_ms" -v b="$pressed_ms" 'BEGIN { printf "%.0f", a - b }') ms (includes the monitor's own delay)"

expected="20 1 sat 40 5 minuta"
[[ $heard == "$expected" ]] || e2e_fail "heard '$heard', expected '$expected'"

# Closing the window is the way a user ends the program.
e2e_close_window "$window" || e2e_fail "wmctrl could not close the window"
e2e_wait_exit "$E2E_APP_PID" 20 || e2e_fail "the program still runs after its window was closed"
((E2E_EXIT_CODE == 0)) || { cat "$E2E_APP_LOG" >&2; e2e_fail "the program exited with $E2E_EXIT_CODE"; }
e2e_log "PASS"
