#!/usr/bin/env bash
# End to end: while the clock runs, a user records a voice with
# `horavox --record-voice` and presses "Use as voice 2" (Alt+2) on its last
# page; the running clock takes the folder at once, and voice 2 (Ctrl+2)
# then speaks the recordings at Alt+W.
#
#   tests/e2e/record_use_voice.sh PATH/TO/horavox [TOOLS_DIR]
#
# The clock's time stands still at 21:45 while the recorder works; the
# speaker says each name as its tone into the default input, the sink's
# monitor. Checked besides: the clock wrote voice 2's folder and box into
# the settings file, and Alt+W before the hand-over was not from it.
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin --tones --need paplay -- "$@"

names=(20 1 sat 40 5 minuta)
speaker=$E2E_RIG_DIR/speaker
e2e_tone_voice "$speaker" --ms 400 "${E2E_SET_A[@]}" >/dev/null || e2e_fail "cannot make the speaker's tones"
voice=$E2E_WORK/recorded

pactl set-default-source out.monitor || e2e_fail "cannot make the monitor the default input"
e2e_silence_start

# The clock, its time standing at 21:45:05; the recorder with the real one.
recorder_env=("${E2E_APP_ENV[@]}")
e2e_frozen_clock "2026-12-16 21:45:05"
e2e_launch
clock_pid=$E2E_APP_PID
clock_window=$E2E_WINDOW
# The clock goes on writing its output here; the recorder gets app.log.
clock_log=$E2E_RIG_DIR/clock.log
mv "$E2E_APP_LOG" "$clock_log"
e2e_on_exit "e2e_stop_group $clock_pid clock"

e2e_start_app "$E2E_WORK" "${recorder_env[@]}" -- \
    "$E2E_PROGRAM" --record-voice "$voice" --language hr --only "$(IFS=,; echo "${names[*]}")"
recorder_pid=$E2E_APP_PID
window=$(e2e_find_window "$recorder_pid" 'Record a voice' 30) \
    || { cat "$E2E_APP_LOG" >&2; e2e_fail "the recorder's window did not appear"; }

recording() { pactl list source-outputs 2>/dev/null | grep -qF "application.process.id = \"$recorder_pid\""; }
not_recording() { ! recording; }
for name in "${names[@]}"; do
    e2e_press "$window" space || e2e_fail "cannot press Space"
    e2e_wait_for 20 recording || e2e_fail "$name: Space started no take"
    paplay --device=out "$speaker/$name.WAV" || e2e_fail "the speaker could not say $name"
    e2e_wait_for 30 not_recording || e2e_fail "$name: the take did not end after the pause"
    e2e_press "$window" Return || e2e_fail "cannot press Enter"
    e2e_wait_for 10 test -s "$voice/$name.wav" || e2e_fail "Enter wrote no $name.wav"
done

# The last page: "Use as voice 2", then Esc closes the recorder. Six names
# are not a whole voice: the clock takes it only after "Use it anyway".
e2e_press "$window" alt+2 || e2e_fail "cannot press Alt+2"
question=$(e2e_find_window "$recorder_pid" 'Unfinished voice' 20) \
    || { cat "$E2E_APP_LOG" >&2; e2e_fail "Alt+2 on an unfinished voice asked nothing"; }
! grep -qF 'Path2_Caption' "$E2E_CONFIG/rivadado.ini" 2>/dev/null || e2e_fail "voice 2 was switched before the answer"
e2e_press "$question" alt+u || e2e_fail "cannot press Alt+U"
e2e_wait_for 10 grep -qF "Path2_Caption=$voice"$'\r' "$E2E_CONFIG/rivadado.ini" \
    || { cat "$E2E_APP_LOG" "$clock_log" >&2; e2e_fail "the clock did not take voice 2 and write it"; }
grep -qF $'cb2_Checked=True\r' "$E2E_CONFIG/rivadado.ini" || e2e_fail "voice 2 does not take part"
e2e_press "$window" Escape || e2e_fail "cannot press Esc"
e2e_wait_exit "$recorder_pid" 30 || e2e_fail "the recorder still runs after Esc"
e2e_log_clean

E2E_APP_PID=$clock_pid
E2E_APP_LOG=$clock_log
E2E_WINDOW=$clock_window
e2e_capture_start "$E2E_RIG_DIR/capture.raw" || e2e_fail "the capture did not start"
e2e_press "$E2E_WINDOW" ctrl+2 || e2e_fail "cannot press Ctrl+2"
e2e_say "$speaker/tones.map"
heard=$(e2e_labels <<<"$E2E_DECODED")
expected="${names[*]}"
[[ $heard == "$expected" ]] || e2e_fail "Alt+W with voice 2: heard '$heard', expected '$expected'"
e2e_close_app
e2e_log "PASS"
