#!/usr/bin/env bash
# End to end, as a new user on a German desktop (LANG=de_DE.UTF-8) meets the
# program: `--record-voice` on a new folder records in German and asks for
# "null" first; "Als Stimme 2 verwenden" on the unfinished voice asks before
# it switches anything; the folder dialog speaks German (Qt's own
# translations, qt6-translations-l10n); the clock loads Qt's German texts,
# which give its menus' short-cuts ("Strg+A").
#
#   tests/e2e/first_hour_german.sh PATH/TO/horavox
#
# E2E_SHOTS=FOLDER keeps the screenshots there (xwd dumps).
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin --a11y --need xwd --need sox -- "$@"

qt_german=/usr/share/qt6/translations/qtbase_de.qm
[[ -e $qt_german ]] || e2e_fail "Qt's German translation is not installed (package qt6-translations-l10n)"
german=(LC_ALL= LC_MESSAGES= LANGUAGE= LANG=de_DE.UTF-8)
box_text=$(dirname "${BASH_SOURCE[0]}")/../reliability/box_text.py

# texts PID TITLE: the label texts of the window, once it shows some.
texts() {
    local i text
    for ((i = 0; i < 50; i++)); do
        text=$(timeout 5 /usr/bin/python3 "$box_text" "$1" "$2" 2>/dev/null)
        [[ -n $text ]] && { printf '%s\n' "$text"; return 0; }
        sleep 0.2
    done
    return 1
}

# shot WINDOW NAME: keeps a picture of the window when asked to.
shot() {
    [[ -n ${E2E_SHOTS:-} ]] || return 0
    mkdir -p "$E2E_SHOTS" && e2e_snapshot "$1" "$E2E_SHOTS/$2.xwd" || e2e_log "no screenshot $2"
}

# ---- the recorder on a new folder ----
voice=$E2E_WORK/meine-stimme
e2e_start_app "$E2E_WORK" "${E2E_APP_ENV[@]}" "${german[@]}" -- "$E2E_PROGRAM" --record-voice "$voice"
recorder_pid=$E2E_APP_PID
window=$(e2e_find_window "$recorder_pid" 'Stimme aufnehmen' 30) \
    || { cat "$E2E_APP_LOG" >&2; e2e_fail "the recorder's window did not appear in German"; }
grep -qx 'Language=de' "$voice/voice.ini" 2>/dev/null || e2e_fail "the new folder's voice.ini does not name German"
page=$(texts "$recorder_pid" "Stimme aufnehmen – $voice") || e2e_fail "cannot read the recorder's page"
grep -qxF 'Sprechen Sie: „null“' <<<"$page" || e2e_fail "the first prompt is not \"null\": $page"
shot "$window" recorder_first_page

# ---- "Als Stimme 2 verwenden" on the unfinished voice ----
# One recording of 46: a folder with none is not offered as a voice at all.
sox -n -r 16000 -c 1 -b 16 "$voice/0.wav" synth 0.5 sine 440 || e2e_fail "sox cannot make a recording"
e2e_press "$window" Escape || e2e_fail "cannot press Esc"
e2e_press "$window" alt+2 || e2e_fail "cannot press Alt+2"
question=$(e2e_find_window "$recorder_pid" 'Unfertige Stimme' 20) \
    || { cat "$E2E_APP_LOG" >&2; e2e_fail "Alt+2 on an unfinished voice asked nothing"; }
asked=$(texts "$recorder_pid" 'Unfertige Stimme') || e2e_fail "cannot read the question"
grep -qF 'Noch nicht:' <<<"$asked" || e2e_fail "the question does not give the check's verdict: $asked"
grep -qF 'Diesen Ordner trotzdem als Stimme 2 verwenden?' <<<"$asked" || e2e_fail "the question asks: $asked"
shot "$question" unfinished_voice_question
[[ ! -e $E2E_CONFIG/rivadado.ini ]] || ! grep -q 'Path2_Caption' "$E2E_CONFIG/rivadado.ini" \
    || e2e_fail "voice 2 was switched before the answer"
e2e_press "$question" Escape || e2e_fail "cannot press Esc on the question"
e2e_wait_until 10 bash -c "! xwininfo -id $question 2>/dev/null | grep -q IsViewable" \
    || e2e_fail "the question stays after Esc"
[[ ! -e $E2E_CONFIG/rivadado.ini ]] || ! grep -q 'Path2_Caption' "$E2E_CONFIG/rivadado.ini" \
    || e2e_fail "voice 2 was switched although the question was cancelled"
e2e_press "$window" Escape || e2e_fail "cannot press Esc on the report"
e2e_wait_exit "$recorder_pid" 30 || e2e_fail "the recorder still runs"
e2e_log_clean

# ---- the folder dialog ----
e2e_start_app "$E2E_WORK" "${E2E_APP_ENV[@]}" "${german[@]}" -- "$E2E_PROGRAM" --check-voice
dialog=$(e2e_find_window "$E2E_APP_PID" '^Stimme pr' 30) \
    || { cat "$E2E_APP_LOG" >&2; e2e_fail "no folder dialog"; }
labels=$(texts "$E2E_APP_PID" 'Stimme prüfen') || e2e_fail "cannot read the folder dialog"
grep -qxF 'Suchen in:' <<<"$labels" || e2e_fail "the folder dialog is not German: $labels"
shot "$dialog" folder_dialog
e2e_press "$dialog" Escape || e2e_fail "cannot press Esc in the dialog"
e2e_wait_exit "$E2E_APP_PID" 30 || e2e_fail "--check-voice still runs"
e2e_log_clean

# ---- the clock: Qt's German texts beside its own ----
e2e_launch "${german[@]}"
grep -qF "$qt_german" "/proc/$E2E_APP_PID/maps" || e2e_fail "the clock did not load $qt_german"
if [[ -n ${E2E_SHOTS:-} ]]; then
    e2e_press "$E2E_WINDOW" shift+F10 || e2e_fail "cannot open the menu"
    sleep 1
    xwd -silent -root >"$E2E_SHOTS/menu.xwd" || e2e_log "no screenshot of the menu"
    e2e_press "$E2E_WINDOW" Escape
fi
e2e_close_app
e2e_log "PASS"
