#!/usr/bin/env bash
# End to end: the main window under a real window manager. At first start it
# sits at left 381, top 201 with the outer size 220 x 150, counted with the
# program's classic frame (4-pixel borders, the caption 23 pixels down), so
# its client area is 212 x 123 at 385, 224; made smaller than that in either
# direction it springs back (also after a drag of the frame), made larger it
# keeps its size; the controls follow the outer size.
#
#   tests/e2e/layout_springback.sh PATH/TO/horavox
#
# The controls are not X windows of their own, so the layout is seen in the
# window's pixels: at first start voice 3 is current and its button "but3" is
# the only pure blue area, at left 46 + 2B, top H - 74, B x 25 with
# B = (W - 156) div 3 for the outer size W x H.
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin --need xwd -- "$@"
e2e_launch

# "left top right bottom" (inclusive) of the pure blue pixels, "none" if none.
blue_box() { e2e_color_box "$E2E_WINDOW" 0 0 255; }

# The rectangle of but3 for the outer size W x H, as blue_box prints it.
but3_box() {
    local w=$1 h=$2 b=$((($1 - 156) / 3))
    echo "$((46 + 2 * b)) $((h - 74)) $((46 + 3 * b - 1)) $((h - 74 + 24))"
}

outer_is() { [[ $(e2e_classic_outer "$E2E_WINDOW") == "$1" ]]; }
blue_is() { [[ $(blue_box) == "$1" ]]; }

# expect_window "LEFT TOP WIDTH HEIGHT" WHAT: waits for that outer geometry,
# makes sure it stays, and checks the voice button's place for that size.
expect_window() {
    local want=$1 what=$2 w h box
    e2e_wait_for 15 outer_is "$want" \
        || e2e_fail "$what: outer geometry '$(e2e_classic_outer "$E2E_WINDOW")', expected '$want' (left top width height)"
    sleep 0.5
    outer_is "$want" || e2e_fail "$what: the window did not stay at '$want' but went to '$(e2e_classic_outer "$E2E_WINDOW")'"
    read -r _ _ w h <<<"$want"
    box=$(but3_box "$w" "$h")
    e2e_wait_for 10 blue_is "$box" \
        || e2e_fail "$what: the current voice's button covers '$(blue_box)', expected '$box' (left top right bottom) for ${w}x${h}"
    e2e_log "$what: outer $want, but3 at $box"
}

# First start: the design's place, the minimum size. Openbox honours the
# position the program asks for, so the client's corner is exactly there.
e2e_wait_until 10 e2e_frame_extents "$E2E_WINDOW" || e2e_fail "the window manager never framed the window"
e2e_log "frame extents (left right top bottom): $(e2e_frame_extents "$E2E_WINDOW")"
expect_window "381 201 220 150" "first start"
[[ $(e2e_client_geometry "$E2E_WINDOW") == "385 224 212 123" ]] \
    || e2e_fail "first start: client area '$(e2e_client_geometry "$E2E_WINDOW")', expected '385 224 212 123'"

# xdotool sets the client size; the classic frame adds 8 x 27. Each step
# differs from the one before, so waiting for the expected geometry cannot
# succeed before the request has been handled.
cases=(
    # client size asked for  outer size expected
    "400 300                 408 327"
    "100 300                 220 327"
    "300 100                 308 150"
    "100 100                 220 150"
    "213 124                 221 151"
)
for c in "${cases[@]}"; do
    read -r cw ch ow oh <<<"$c"
    xdotool windowsize "$E2E_WINDOW" "$cw" "$ch" || e2e_fail "xdotool could not resize the window"
    expect_window "381 201 $ow $oh" "client size $cw x $ch asked for"
done

# The user drags the frame's corner (Alt + right button in openbox) from
# 400 x 300 to about 100 x 60 and holds it there for HOLD seconds: while the
# drag goes on the window manager keeps sizes the pointer asks for, and once
# it ends the window springs back, also when the frame was held still for
# longer than the window waits before it asks again.
# (Dragged on to openbox's smallest size, 1 x 1, it stays there after the
# drag whatever the program asks; that is not tested here.)
drag_frame_small() {
    local hold=$1 x y w h
    xdotool windowsize "$E2E_WINDOW" 400 300 || e2e_fail "xdotool could not resize the window"
    expect_window "381 201 408 327" "client size 400 x 300 asked for before the drag"
    read -r x y w h < <(e2e_client_geometry "$E2E_WINDOW")
    xdotool mousemove $((x + w - 10)) $((y + h - 10)) keydown alt mousedown 3
    for _ in $(seq 1 30); do
        xdotool mousemove_relative -- -10 -8
        sleep 0.03
    done
    sleep "$hold"
    xdotool mouseup 3 keyup alt
    expect_window "381 201 220 150" "frame dragged to about 100 x 60, held ${hold} s"
}
drag_frame_small 0
drag_frame_small 2.5

e2e_close_app
e2e_log "PASS"
