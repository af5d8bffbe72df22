#!/usr/bin/env bash
# End to end: a tiling window manager (i3) hands the window a tile narrower
# than its minimum. The window keeps the tile rather than asking for its
# minimum again and again: once it has settled, no further configure event
# reaches it while nothing else changes, and its controls lie where they lie
# at the minimum width, clipped by the tile's edge.
#
#   tests/e2e/tiling_tile.sh PATH/TO/horavox
#
# E2E_SHOTS=FOLDER keeps a screenshot of the window there (an xwd dump).
#
# Six clocks open first, so the program gets the seventh column of the
# 1280-pixel screen: 182 pixels less the tile's borders, below 212.
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin --need xwd --need xclock --need xev -- "$@"
rig_wm_start i3 || e2e_fail "i3 did not start"

clocks=()
for i in 1 2 3 4 5 6; do
    xclock -title "tile $i" >/dev/null 2>&1 &
    clocks+=($!)
done
e2e_on_exit 'for pid in "${clocks[@]}"; do e2e_stop_pid "$pid" xclock; done'
six_clocks() { [[ $(xdotool search --onlyvisible --class XClock 2>/dev/null | wc -l) == 6 ]]; }
e2e_wait_for 15 six_clocks || e2e_fail "the six clocks did not appear"

e2e_launch
read -r _ _ w h < <(e2e_client_geometry "$E2E_WINDOW")
e2e_log "tile: client ${w} x ${h}"
((w > 0 && w < 212)) || e2e_fail "the tile is ${w} pixels wide, not narrower than the minimum of 212"

# Settled: the same client size half a second apart.
same_size() {
    local before after
    before=$(e2e_client_geometry "$E2E_WINDOW") && sleep 0.5 && after=$(e2e_client_geometry "$E2E_WINDOW") \
        && [[ $before == "$after" ]]
}
e2e_wait_for 15 same_size || e2e_fail "the window's size does not settle"
read -r _ _ w h < <(e2e_client_geometry "$E2E_WINDOW")
((w < 212)) || e2e_fail "the window left its tile: client ${w} x ${h}"

# A window fighting the manager would be configured over and over.
xev -id "$E2E_WINDOW" -event structure >"$E2E_RIG_DIR/xev.log" 2>&1 &
E2E_XEV_PID=$!
e2e_on_exit 'e2e_stop_pid $E2E_XEV_PID xev'
sleep 2
e2e_stop_pid "$E2E_XEV_PID" xev
configured=$(grep -c '^ConfigureNotify' "$E2E_RIG_DIR/xev.log")
((configured == 0)) || e2e_fail "$configured configure events in two quiet seconds: the window fights the manager"
[[ $(e2e_client_geometry "$E2E_WINDOW") == *" $w $h" ]] || e2e_fail "the window left its tile: $(e2e_client_geometry "$E2E_WINDOW")"

# Laid out as at the minimum width (outer 220), for the tile's height: voice
# 3's button is the pure blue area at left 88, top H - 74, 21 x 25.
oh=$((h + 27))
want="88 $((oh - 74)) 108 $((oh - 74 + 24))"
blue_is() { [[ $(e2e_color_box "$E2E_WINDOW" 0 0 255) == "$want" ]]; }
e2e_wait_for 10 blue_is \
    || e2e_fail "voice 3's button covers '$(e2e_color_box "$E2E_WINDOW" 0 0 255)', expected '$want' (left top right bottom)"

if [[ -n ${E2E_SHOTS:-} ]]; then e2e_snapshot "$E2E_WINDOW" "$E2E_SHOTS/tiling_tile.xwd"; fi
e2e_close_app
e2e_log "PASS"
