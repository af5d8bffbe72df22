#!/usr/bin/env bash
# Without a display to open, the clock and the voice tools' windows end with
# one line that says so and exit status 1 (not Qt's abort); what needs no
# window works as ever.
#
#   tests/e2e/no_display.sh PATH/TO/horavox [TONE_TOOLS_DIR]
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin_offline "$@"
app=$APP work=$WORK
# Should the check fail, Qt's abort is not to leave a core file behind.
ulimit -c 0

mkdir -m 700 "$work/run" "$work/home"
e2e_tone_voice "$work/voice" "${E2E_SET_A[@]}" >/dev/null || e2e_fail "tonevoice failed"

# An X display number with no server, neither a socket file nor an abstract one.
n=99
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix; do
    n=$((n + 1))
done

# A session of its own: nothing of the caller's display, settings or clock.
run() {
    timeout 30 env -i PATH="$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        XDG_RUNTIME_DIR="$work/run" "$@"
}
nothing="horavox: cannot open a display (DISPLAY is not set): is a desktop session running?"
no_x="horavox: cannot open a display (DISPLAY=:$n): is a desktop session running?"
no_wayland="horavox: cannot open a display (WAYLAND_DISPLAY=nothing-here): is a desktop session running?"
neither="horavox: cannot open a display (WAYLAND_DISPLAY=nothing-here, DISPLAY=:$n): is a desktop session running?"
no_session="horavox: cannot open a display (WAYLAND_DISPLAY=wayland-0, DISPLAY is not set): is a desktop session running?"

# status | standard error | ENV... program ARGS...
e2e_expect 1 "$nothing" /dev/null run "$app"
e2e_expect 1 "$no_x" /dev/null run DISPLAY=:$n "$app"
e2e_expect 1 "$no_x" /dev/null run "$app" -display :$n
e2e_expect 1 "$no_wayland" /dev/null run QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nothing-here "$app"
e2e_expect 1 "$neither" /dev/null run WAYLAND_DISPLAY=nothing-here DISPLAY=:$n "$app"
e2e_expect 1 "$no_session" /dev/null run XDG_SESSION_TYPE=wayland "$app"
e2e_expect 1 "$no_x" /dev/null run DISPLAY=:$n "$app" --record-voice "$work/new-voice"
e2e_expect 1 "$no_x" /dev/null run DISPLAY=:$n "$app" --check-voice
# Nothing to open on these.
e2e_expect 0 "" /dev/null run "$app" --help
e2e_expect 0 "" /dev/null run "$app" -h
e2e_expect 0 "" /dev/null run DISPLAY=:$n "$app" --version
e2e_expect 0 "" /dev/null run DISPLAY=:$n "$app" --check-voice "$work/voice"
e2e_expect 0 "" /dev/null run DISPLAY=:$n "$app" --quiet 22:00-07:00
e2e_expect 0 "" /dev/null run "$app" --autostart=on
e2e_expect 0 "" /dev/null run "$app" --autostart=off
((E2E_MISSES == 0)) || e2e_fail "$E2E_MISSES checks failed"
e2e_log "ok"
