#!/usr/bin/env bash
# End to end: the clock's icon in a real notification area (trayer, an XEmbed
# system tray). The icon is there and shows the program's picture; with the
# main window minimized, a single click on the icon does nothing, a double
# click brings the window back and makes it the active one.
#
#   tests/e2e/tray_restore.sh PATH/TO/horavox
#
# Without a StatusNotifier host on D-Bus (the rig has no session bus), Qt
# docks its icon with the XEmbed system tray protocol, as into any classic
# X11 panel.
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin --need trayer --need xwd -- "$@"
# A session bus of the caller's would offer Qt another way into a tray.
unset DBUS_SESSION_BUS_ADDRESS

# The notification area, up before the program as on a desktop.
trayer --edge bottom --align right --widthtype request --height 32 --SetDockType true \
    --transparent false >"$E2E_RIG_DIR/trayer.log" 2>&1 &
E2E_TRAYER_PID=$!
e2e_on_exit 'e2e_stop_pid $E2E_TRAYER_PID trayer'
# trayer sets no _NET_WM_PID; the display is the rig's own, so the class is enough.
panel_window() { xdotool search --classname '^panel$' 2>/dev/null | head -n 1; }
panel_mapped() { [[ $(e2e_map_state "$(panel_window)") == IsViewable ]]; }
e2e_wait_for 15 panel_mapped || {
    cat "$E2E_RIG_DIR/trayer.log" >&2
    xwininfo -root -tree | grep -i -B1 -A2 panel >&2
    e2e_fail "trayer did not come up"
}
panel=$(panel_window)

e2e_launch

# The icon: the program's window that the panel has taken in.
tray_icon() {
    local id
    for id in $(xwininfo -tree -id "$panel" 2>/dev/null | awk '$1 ~ /^0x/ { print $1 }'); do
        [[ $(xprop -id "$id" _NET_WM_PID 2>/dev/null) == *" = $E2E_APP_PID" ]] && { printf '%d\n' "$id"; return 0; }
    done
    return 1
}
e2e_wait_for 20 tray_icon \
    || { xwininfo -tree -id "$panel" >&2; cat "$E2E_APP_LOG" >&2; e2e_fail "the program's icon never got into the notification area"; }
icon=$(tray_icon)
icon_shown() { [[ $(e2e_map_state "$icon") == IsViewable ]]; }
e2e_wait_for 10 icon_shown || e2e_fail "the tray icon is not shown"
read -r ix iy iw ih < <(e2e_client_geometry "$icon")
e2e_log "tray icon $icon at $ix,$iy size ${iw}x$ih in panel $panel"

# The picture has a red frame; an empty or wrong picture has no red at all.
red_pixels() {
    e2e_snapshot "$icon" "$E2E_RIG_DIR/icon.xwd" || return 1
    e2e_pixels "$E2E_RIG_DIR/icon.xwd" | awk '$3 >= 150 && $4 <= 90 && $5 <= 90 { n++ } END { print n + 0 }'
}
has_red() { (($(red_pixels) > 0)); }
e2e_wait_for 10 has_red || e2e_fail "the tray icon shows no part of the program's picture (no red frame)"

hidden() { [[ $(e2e_map_state "$E2E_WINDOW") != IsViewable ]] && xprop -id "$E2E_WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
shown() { [[ $(e2e_map_state "$E2E_WINDOW") == IsViewable ]] && ! xprop -id "$E2E_WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
shown_in_front() { shown && [[ $(xdotool getactivewindow 2>/dev/null) == "$E2E_WINDOW" ]]; }
e2e_wait_for 10 shown || e2e_fail "the main window is not shown at start"
# Active before it is minimized, as when the user minimizes it.
timeout 10 xdotool windowactivate --sync "$E2E_WINDOW" >/dev/null 2>&1 || e2e_fail "cannot activate the window"

xdotool windowminimize --sync "$E2E_WINDOW" || e2e_fail "xdotool could not minimize the window"
e2e_wait_for 10 hidden || e2e_fail "the window did not minimize"

# A single click has no handler; it must not be taken for a double click.
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 1
sleep 1.5
hidden || e2e_fail "a single click on the tray icon brought the window back"

xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click --repeat 2 --delay 80 1
e2e_wait_for 10 shown_in_front \
    || e2e_fail "after a double click on the tray icon: map state $(e2e_map_state "$E2E_WINDOW"), $(xprop -id "$E2E_WINDOW" _NET_WM_STATE), active window $(xdotool getactivewindow 2>&1)"
# Openbox animates the restore; the place settles right after it.
back_in_place() { [[ $(e2e_classic_outer "$E2E_WINDOW") == "381 201 220 150" ]]; }
e2e_wait_for 10 back_in_place \
    || e2e_fail "the window came back at '$(e2e_classic_outer "$E2E_WINDOW")', not where it was (381 201 220 150)"
e2e_log "restored and active at $(e2e_classic_outer "$E2E_WINDOW")"

e2e_close_app
e2e_log "PASS"
