#!/usr/bin/env bash
# End to end: the desktop's do-not-disturb switch keeps a grid point silent.
# Each case starts the clock a few seconds before 10:15 on a private session
# bus and listens at 10:15:
#   - a fake org.freedesktop.Notifications whose "Inhibited" is true (KDE
#     Plasma), or false;
#   - the same switched on by its change signal after the clock started;
#   - a fake org.xfce.Xfconf with /do-not-disturb true (Xfce);
#   - GSettings' keyfile backend with org.gnome.desktop.notifications
#     show-banners false (GNOME), set before the start or while running, and
#     not followed where the desktop is not GNOME;
#   - RespectDoNotDisturb=False in the settings file: spoken all the same.
#
#   tests/e2e/do_not_disturb.sh PATH/TO/horavox [TOOLS_DIR]
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin --tones --bus --need gsettings -- "$@"

e2e_work_voice
map=$E2E_WORK/Path1/tones.map
E2E_APP_ENV+=(GSETTINGS_BACKEND=keyfile)
app_env=("${E2E_APP_ENV[@]}")
gsettings_set() { env GSETTINGS_BACKEND=keyfile XDG_CONFIG_HOME="$E2E_CONFIG" gsettings set "$@"; }
# Read whole first: grep -q ending the pipe early would kill gsettings with
# SIGPIPE, and pipefail would take that for a missing schema.
keys=$(GSETTINGS_BACKEND=keyfile gsettings list-keys org.gnome.desktop.notifications 2>/dev/null)
grep -qx show-banners <<<"$keys" \
    || e2e_fail "the schema org.gnome.desktop.notifications is not installed (gsettings-desktop-schemas)"

FAKE_PID=
fake_start() { # KIND VALUE
    local ready=$E2E_RIG_DIR/fake.ready
    rm -f "$ready"
    # Debian's own interpreter, which has the python3-dbus package.
    /usr/bin/python3 "$E2E_HERE/fake_desktop.py" "$1" "$2" "$ready" >"$E2E_RIG_DIR/fake.log" 2>&1 &
    FAKE_PID=$!
    e2e_wait_until 10 test -s "$ready" || { cat "$E2E_RIG_DIR/fake.log" >&2; e2e_fail "the fake $1 service did not start"; }
}
fake_stop() { [[ -n $FAKE_PID ]] && e2e_stop_pid "$FAKE_PID" "fake service"; FAKE_PID=; }
e2e_on_exit 'fake_stop'

# name | before the start | after the window is up | silent or spoken
cases=(
    "kde inhibited|fake_start notifications true||silent"
    "kde not inhibited|fake_start notifications false||spoken"
    "kde inhibited later|fake_start notifications false|kill -USR1 \$FAKE_PID|silent"
    "xfce do not disturb|fake_start xfconf true||silent"
    "gnome banners off|gsettings_set org.gnome.desktop.notifications show-banners false||silent"
    "gnome banners off later||gsettings_set org.gnome.desktop.notifications show-banners false|silent"
    "gnome banners off, not a gnome desktop|desktop=KDE; gsettings_set org.gnome.desktop.notifications show-banners false||spoken"
    "switch ignored by setting|fake_start notifications true; printf '[Horavox]\\nRespectDoNotDisturb=False\\n' >\"\$E2E_CONFIG/rivadado.ini\"||spoken"
)

for c in "${cases[@]}"; do
    IFS='|' read -r name before after expect <<<"$c"
    e2e_log "case: $name"
    rm -rf "$E2E_CONFIG" && mkdir -p "$E2E_CONFIG"
    desktop=GNOME
    eval "$before"
    E2E_APP_ENV=("${app_env[@]}" XDG_CURRENT_DESKTOP="$desktop")
    e2e_sound_start "$E2E_RIG_DIR/capture-${name// /-}.raw"
    e2e_clock_before 10:15:00 12
    e2e_launch
    # The switch is asked once the window is painted.
    sleep 2
    eval "$after"
    # GNOME's settings library is loaded on GNOME alone.
    if [[ $desktop != GNOME ]] && grep -q libgio "/proc/$E2E_APP_PID/maps"; then
        e2e_fail "$name: GIO loaded on a $desktop desktop"
    fi
    e2e_sleep_until $((E2E_GRID_REAL + 5))
    if [[ $expect == silent ]]; then
        if e2e_sound_since 0; then
            e2e_capture_stop
            e2e_decode "$map" >&2
            e2e_fail "$name: spoken at 10:15"
        fi
    else
        e2e_wait_sentence 20 1500 0 || { cat "$E2E_APP_LOG" >&2; e2e_fail "$name: nothing spoken at 10:15"; }
        e2e_capture_stop
        heard=$(e2e_decode "$map" | e2e_labels)
        [[ $heard == "10 sati 15 minuta" ]] || e2e_fail "$name: heard '$heard', expected '10 sati 15 minuta'"
    fi
    e2e_close_app
    e2e_capture_stop
    e2e_stop_pid "$E2E_SILENCE_PID" "silence stream"
    fake_stop
done
e2e_log "PASS"
