#!/usr/bin/env bash
# End to end: a signal that ends the clock saves the settings as closing its
# window does. Each case is a first start (no settings file) in which the user
# switches to the digital face with Ctrl+A; then SIGTERM, SIGHUP or SIGINT
# must end the program with exit code 0 and leave rivadado.ini holding
# Analogni_Checked=False. A SIGTERM or the window's close box in the middle
# of a sentence stops the sentence and does the same. A signal during the error
# box at start ends the program; a save that fails after a signal is told on
# standard error and in the exit status, with no box to wait for.
#
#   tests/e2e/end_by_signal.sh PATH/TO/horavox [TOOLS_DIR]
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin --tones --clock --need xwd -- "$@"

# Recordings of 1.5 s make a sentence of about 9 s: a signal sent once it is
# heard arrives in the middle of it.
e2e_work_voice --ms 1500
e2e_silence_start

# The analogue face has pure yellow hour dots; the digital face has no yellow.
yellow_box() { e2e_color_box "$E2E_WINDOW" 255 255 0; }
dial_shown() { [[ $(yellow_box) != none ]]; }
digits_shown() { [[ $(yellow_box) == none ]]; }

# start_digital CASE: a first start with an empty settings folder of its own,
# switched to the digital face; returns once the digits are painted, so the
# key press has been handled.
start_digital() {
    config=$E2E_RIG_DIR/config-$1
    e2e_launch XDG_CONFIG_HOME="$config"
    e2e_wait_for 10 dial_shown || e2e_fail "$1: no analogue face at first start"
    e2e_press "$E2E_WINDOW" ctrl+a || e2e_fail "$1: cannot press Ctrl+A"
    e2e_wait_for 10 digits_shown || e2e_fail "$1: Ctrl+A did not switch to the digital face ($(yellow_box))"
}

# expect_saved CASE: the program's settings file records the digital face.
expect_saved() {
    local ini=$config/rivadado.ini
    [[ -f $ini ]] || e2e_fail "$1: no $ini"
    grep -q $'^Analogni_Checked=False\r$' "$ini" || { cat -A "$ini" >&2; e2e_fail "$1: $ini does not hold Analogni_Checked=False"; }
}

for signal in TERM HUP INT; do
    start_digital "$signal"
    kill -s "$signal" "$E2E_APP_PID" || e2e_fail "cannot send SIG$signal"
    e2e_expect_exit "SIG$signal was sent"
    expect_saved "SIG$signal"
    e2e_log "SIG$signal: exit code 0, settings saved"
done

# cut_sentence CASE END: Alt+W starts a sentence of six recordings of 1.5 s;
# END, a command, ends the program in the middle of the first, so the rest of
# the sentence is never heard, and the settings are saved all the same.
cut_sentence() {
    local name=$1 end=$2 mark sent_ms heard
    e2e_capture_start "$E2E_RIG_DIR/capture-$name.raw" || e2e_fail "$name: the capture did not start"
    start_digital "$name"
    mark=$(e2e_capture_ms)
    e2e_press "$E2E_WINDOW" alt+w || e2e_fail "$name: cannot press Alt+W"
    e2e_wait_until 10 e2e_sound_since "$mark" || e2e_fail "$name: no sentence after Alt+W"
    "$end" || e2e_fail "$name: $end failed"
    sent_ms=$(e2e_capture_ms)
    e2e_expect_exit "$end in the middle of a sentence" 40
    expect_saved "$name"
    sleep 1
    e2e_capture_stop
    heard=$(e2e_decode "$E2E_WORK/Path1/tones.map" | e2e_labels)
    e2e_log "$name: $end $((sent_ms - mark)) ms after Alt+W; heard: $heard"
    (($(wc -w <<<"$heard") < 6)) || e2e_fail "$name: the whole sentence was heard ($heard): $end did not stop it"
}
send_sigterm() { kill -s TERM "$E2E_APP_PID"; }
close_box() { e2e_close_window "$E2E_WINDOW"; }
cut_sentence sentence send_sigterm
cut_sentence close-box close_box

# The error box at start (a voice number that is no number) is open when
# the signal comes: the program ends all the same.
config=$E2E_RIG_DIR/config-box
mkdir -p "$config"
printf '[Riva, dado]\r\nNext_Caption=x\r\n' >"$config/rivadado.ini"
e2e_launch XDG_CONFIG_HOME="$config"
kill -s TERM "$E2E_APP_PID" || e2e_fail "cannot send SIGTERM"
e2e_expect_exit "SIGTERM was sent while the error box was open"
e2e_log "SIGTERM during the error box at start: exit code 0"

# The settings file cannot be written at the end: standard error says so,
# the exit status is 1, and no box holds the program.
start_digital unwritable
rm "$config/rivadado.ini" 2>/dev/null
mkdir -p "$config/rivadado.ini"
kill -s TERM "$E2E_APP_PID" || e2e_fail "cannot send SIGTERM"
e2e_wait_exit "$E2E_APP_PID" 20 || e2e_fail "the program still runs after a failed save at SIGTERM"
((E2E_EXIT_CODE == 1)) || { cat "$E2E_APP_LOG" >&2; e2e_fail "a failed save at SIGTERM exited with $E2E_EXIT_CODE, not 1"; }
grep -q 'Unable to write to rivadado.ini' "$E2E_APP_LOG" || { cat "$E2E_APP_LOG" >&2; e2e_fail "no word of the failed save on standard error"; }
e2e_log "SIGTERM with an unwritable settings file: exit code 1, $(grep 'Unable to write' "$E2E_APP_LOG")"
e2e_log "PASS"
