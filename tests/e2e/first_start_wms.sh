#!/usr/bin/env bash
# End to end: the first start looks the same under every window manager.
# Under openbox (thin frame), metacity (a tall title, no side borders) and
# xfwm4 (5-pixel borders) the program counts its outer size with one classic
# frame, so its client area is 212 x 123 at left 385, top 224 (the outer
# rectangle 381, 201, 220 x 150 less that frame) and, with the wall clock
# frozen, the window's pixels are the same under all three.
#
#   tests/e2e/first_start_wms.sh PATH/TO/horavox
#
# E2E_SHOTS=FOLDER keeps the screenshots there (xwd dumps, one per manager).
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin --need xwd --need metacity --need xfwm4 -- "$@"
e2e_frozen_clock "2026-12-16 10:14:00"

# same_twice FILE: two screenshots half a second apart have the same pixels;
# FILE keeps the second.
same_twice() {
    e2e_snapshot "$E2E_WINDOW" "$1.before" && sleep 0.5 && e2e_snapshot "$E2E_WINDOW" "$1" \
        && [[ $(e2e_pixels "$1.before") == "$(e2e_pixels "$1")" ]]
}

client_is() { [[ $(e2e_client_geometry "$E2E_WINDOW") == "$1" ]]; }

reference= reference_wm=
for wm in openbox metacity xfwm4; do
    rig_wm_start "$wm" || e2e_fail "$wm did not start"
    rm -rf "${E2E_CONFIG:?}"/* # a first start each time
    e2e_launch
    e2e_wait_until 10 e2e_frame_extents "$E2E_WINDOW" || e2e_fail "$wm never framed the window"
    e2e_wait_for 15 client_is "385 224 212 123" \
        || e2e_fail "$wm: client area '$(e2e_client_geometry "$E2E_WINDOW")', expected '385 224 212 123' (left top width height)"
    e2e_log "$wm: frame (left right top bottom) $(e2e_frame_extents "$E2E_WINDOW"), client $(e2e_client_geometry "$E2E_WINDOW")"

    # Active, with the pointer elsewhere, as the first start leaves it.
    timeout 10 xdotool windowactivate --sync "$E2E_WINDOW" >/dev/null 2>&1 || e2e_fail "$wm: cannot activate the window"
    xdotool mousemove 1270 1010
    # Painted for the frozen time, the clock's hands stand still: the same
    # picture twice in a row is the finished one.
    shot=$E2E_RIG_DIR/$wm.xwd
    e2e_wait_for 15 same_twice "$shot" || e2e_fail "$wm: the window's picture does not settle"
    [[ -n ${E2E_SHOTS:-} ]] && cp "$shot" "$E2E_SHOTS/first_start_$wm.xwd"
    pixels=$(e2e_pixels "$shot") || e2e_fail "$wm: the screenshot cannot be read"
    [[ $(wc -l <<<"$pixels") == $((212 * 123)) ]] || e2e_fail "$wm: the screenshot is not 212 x 123"
    if [[ -z $reference ]]; then
        reference=$pixels reference_wm=$wm
    elif [[ $pixels != "$reference" ]]; then
        differing=$(diff <(printf '%s\n' "$reference") <(printf '%s\n' "$pixels") | grep -c '^>')
        first=$(diff <(printf '%s\n' "$reference") <(printf '%s\n' "$pixels") | grep -m 1 '^>')
        e2e_fail "$wm: $differing pixels differ from $reference_wm's, the first: ${first#> } (x y r g b)"
    fi

    e2e_close_app
done

e2e_log "PASS"
