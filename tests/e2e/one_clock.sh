#!/usr/bin/env bash
# End to end: one clock per user and display. A second start while the clock
# runs brings its minimized window back to the front and ends with status 0,
# leaving one clock. After the clock is killed (its socket file stays behind),
# the next start runs a clock again.
#
#   tests/e2e/one_clock.sh PATH/TO/horavox
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin -- "$@"

e2e_launch
first=$E2E_APP_PID
window=$E2E_WINDOW
folder=$XDG_RUNTIME_DIR/horavox
[[ $(stat -c %a "$folder" 2>/dev/null) == 700 ]] || e2e_fail "the socket folder $folder is not private: $(ls -ld "$folder" 2>&1)"
socket=$(find "$folder" -type s | head -n 1)
[[ -n $socket ]] || e2e_fail "no socket in $folder: $(ls -la "$folder")"
e2e_log "socket $socket"

hidden() { [[ $(e2e_map_state "$window") != IsViewable ]]; }
shown_in_front() { [[ $(e2e_map_state "$window") == IsViewable && $(xdotool getactivewindow 2>/dev/null) == "$window" ]]; }
clock_windows() { xdotool search --onlyvisible --name '^Horavox' 2>/dev/null | wc -l; }

timeout 10 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || e2e_fail "cannot activate the window"
xdotool windowminimize --sync "$window" || e2e_fail "xdotool could not minimize the window"
e2e_wait_for 10 hidden || e2e_fail "the window did not minimize"

# The second start, as from a menu: same user, same display, another folder.
(cd / && exec env "${E2E_APP_ENV[@]}" timeout 30 "$E2E_PROGRAM") >"$E2E_RIG_DIR/second.log" 2>&1
rc=$?
((rc == 0)) || { cat "$E2E_RIG_DIR/second.log" >&2; e2e_fail "the second start ended with status $rc, expected 0"; }
e2e_wait_for 10 shown_in_front \
    || e2e_fail "after a second start: map state $(e2e_map_state "$window"), active window $(xdotool getactivewindow 2>&1)"
e2e_app_running || e2e_fail "the first clock ended"
(($(clock_windows) == 1)) || e2e_fail "$(clock_windows) clock windows, expected 1"
e2e_log "second start ended with 0; the first clock's window is back in front"

# A crash: the socket file stays, the lock goes with the process.
kill -KILL "$first"
e2e_wait_exit "$first" 10 || e2e_fail "the killed clock did not end"
[[ -S $socket ]] || e2e_fail "the killed clock left no socket file; the case is not tested"
e2e_launch
e2e_log "a clock runs again after the crash (pid $E2E_APP_PID)"
e2e_close_app
e2e_log "PASS"
