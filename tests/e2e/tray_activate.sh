#!/usr/bin/env bash
# End to end: the clock's icon in a StatusNotifier tray (KDE Plasma, GNOME's
# AppIndicator, every Wayland desktop), where a click reaches the program as
# the item's Activate call over D-Bus. A watcher and host of the test's own,
# on a private session bus, take the icon's registration and activate it as a
# click on the icon would:
#   - the main window minimized: it comes back and is the active window;
#   - the about window open behind another program's window: the about window
#     comes to the front, not the main window it blocks.
#
#   tests/e2e/tray_activate.sh PATH/TO/horavox
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin --bus --need dbus-send --need xmessage -- "$@"

items=$E2E_RIG_DIR/sni-items
# Debian's own Python, which has python3-gi.
/usr/bin/python3 "$E2E_HERE/sni_watcher.py" "$items" >"$E2E_RIG_DIR/watcher.log" 2>&1 &
E2E_WATCHER_PID=$!
e2e_on_exit 'e2e_stop_pid $E2E_WATCHER_PID "StatusNotifier watcher"'
e2e_wait_for 10 test -s "$items.ready" || { cat "$E2E_RIG_DIR/watcher.log" >&2; e2e_fail "the watcher did not come up"; }

e2e_launch
e2e_wait_for 20 test -s "$items" || { cat "$E2E_APP_LOG" >&2; e2e_fail "the program registered no StatusNotifier item"; }
read -r service path <"$items"
e2e_log "item $service $path"
activate() {
    dbus-send --session --print-reply --dest="$service" "$path" org.kde.StatusNotifierItem.Activate int32:10 int32:10 >/dev/null \
        || e2e_fail "Activate on $service $path failed"
}

hidden() { [[ $(e2e_map_state "$E2E_WINDOW") != IsViewable ]] && xprop -id "$E2E_WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
shown() { [[ $(e2e_map_state "$E2E_WINDOW") == IsViewable ]] && ! xprop -id "$E2E_WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
active_is() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
e2e_wait_for 10 shown || e2e_fail "the main window is not shown at start"

# Case 1: minimized, then one activation.
timeout 10 xdotool windowactivate --sync "$E2E_WINDOW" >/dev/null 2>&1 || e2e_fail "cannot activate the window"
xdotool windowminimize --sync "$E2E_WINDOW" || e2e_fail "xdotool could not minimize the window"
e2e_wait_for 10 hidden || e2e_fail "the window did not minimize"
activate
shown_in_front() { shown && active_is "$E2E_WINDOW"; }
e2e_wait_for 10 shown_in_front \
    || e2e_fail "after Activate: map state $(e2e_map_state "$E2E_WINDOW"), $(xprop -id "$E2E_WINDOW" _NET_WM_STATE), active window $(xdotool getactivewindow 2>&1)"
e2e_log "minimized window restored and active"

# Case 2: the about window open, another program in front of it.
e2e_press "$E2E_WINDOW" F1 || e2e_fail "cannot press F1"
about=$(e2e_find_window "$E2E_APP_PID" '^About\.\.\.$' 10) || e2e_fail "F1 showed no about window"
# Another program's window that takes the focus (xmessage waits for its button).
xmessage -name other "another program" >/dev/null 2>&1 &
E2E_OTHER_PID=$!
e2e_on_exit 'e2e_stop_pid $E2E_OTHER_PID xmessage'
# xmessage sets no _NET_WM_PID; the display is the rig's own, so the name is enough.
other=$(timeout 10 xdotool search --sync --onlyvisible --classname '^other$' 2>/dev/null | head -n 1)
[[ -n $other ]] || e2e_fail "xmessage did not come up"
timeout 10 xdotool windowactivate --sync "$other" >/dev/null 2>&1 || e2e_fail "cannot activate xmessage"
active_is "$other" || e2e_fail "xmessage is not in front"
activate
e2e_wait_for 10 active_is "$about" \
    || e2e_fail "after Activate with the about window open the active window is $(xdotool getactivewindow 2>&1), not the about window $about"
e2e_log "about window brought to the front"
e2e_press "$about" Return || e2e_fail "cannot close the about window"

e2e_close_app
e2e_log "PASS"
