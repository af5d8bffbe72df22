#!/usr/bin/env bash
# End to end: from the keyboard alone, the user opens "Settings..." (Ctrl+,),
# types voice 1's folder (a folder of tone recordings), presses Enter for OK,
# picks voice 1 (Ctrl+1) and hears Alt+W speak from that folder.
#
#   tests/e2e/settings_window.sh PATH/TO/horavox [TOOLS_DIR]
#
# Without the setting voice 1 is the installed voice, which the decoder does
# not hear as tones. OK also writes the folder into the settings file at once,
# keeping a line the clock does not own.
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin --tones --clock -- "$@"

voice="$E2E_WORK/my voice"
e2e_tone_voice "$voice" "${E2E_SET_A[@]}" >/dev/null || e2e_fail "cannot make the tone voice"
printf '[Riva, dado]\r\n; kept by hand\r\n' >"$E2E_CONFIG/rivadado.ini"

e2e_sound_start
e2e_launch
e2e_press "$E2E_WINDOW" ctrl+comma || e2e_fail "cannot press Ctrl+,"
settings=$(e2e_find_window "$E2E_APP_PID" 'Horavox Settings' 20) \
    || { cat "$E2E_APP_LOG" >&2; e2e_fail "Ctrl+, opened no settings window"; }
# The window opens on voice 1's folder field, the focus in it.
timeout 10 xdotool windowactivate --sync "$settings" >/dev/null 2>&1 || e2e_fail "cannot activate the settings window"
xdotool key --clearmodifiers alt+f ctrl+a && xdotool type --delay 5 "$voice" && xdotool key Return \
    || e2e_fail "cannot type the folder"
e2e_wait_for 10 grep -qF "Path1_Caption=$voice"$'\r' "$E2E_CONFIG/rivadado.ini" \
    || { cat "$E2E_CONFIG/rivadado.ini" >&2; e2e_fail "OK did not write voice 1's folder"; }
grep -qF "; kept by hand" "$E2E_CONFIG/rivadado.ini" || e2e_fail "OK lost a line of the settings file"
e2e_wait_for 10 bash -c "! xdotool search --onlyvisible --name 'Horavox Settings' >/dev/null 2>&1" \
    || e2e_fail "Enter did not close the settings window"

e2e_press "$E2E_WINDOW" ctrl+1 || e2e_fail "cannot press Ctrl+1"
e2e_say "$voice/tones.map"
heard=$(e2e_labels <<<"$E2E_DECODED")
expected="20 1 sat 40 5 minuta"
[[ $heard == "$expected" ]] || e2e_fail "Alt+W: heard '$heard', expected '$expected'"

e2e_close_app
e2e_log "PASS"
