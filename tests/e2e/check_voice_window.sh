#!/usr/bin/env bash
# End to end: `horavox --check-voice` without a folder on a desktop asks for
# one with the folder dialog and shows the report in a window; Cancel ends
# with status 1, and the report's window closes on Esc with the check's status.
#
#   tests/e2e/check_voice_window.sh PATH/TO/horavox [TOOLS_DIR]
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin --tones -- "$@"

# No folder name is the start of another: the dialog's completer would offer
# the longer one while the shorter is typed, and Return could take it.
e2e_tone_voice "$E2E_WORK/whole" "${E2E_SET_A[@]}" >/dev/null || e2e_fail "tonevoice failed"
cp -r "$E2E_WORK/whole" "$E2E_WORK/gap" && rm "$E2E_WORK/gap/30.WAV"

# check_in_window FOLDER|"" STATUS: picks FOLDER in the dialog (nothing:
# Cancel) and expects the exit status.
check_in_window() {
    local folder=$1 want=$2 dialog report
    e2e_start_app "$E2E_WORK" "${E2E_APP_ENV[@]}" -- "$E2E_PROGRAM" --check-voice
    dialog=$(e2e_find_window "$E2E_APP_PID" 'Check a voice' 30) \
        || { cat "$E2E_APP_LOG" >&2; e2e_fail "no folder dialog"; }
    if [[ -z $folder ]]; then
        e2e_press "$dialog" Escape || e2e_fail "cannot press Esc in the dialog"
    else
        # The dialog's name field takes a whole path.
        timeout 10 xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || e2e_fail "cannot activate the dialog"
        xdotool key --clearmodifiers ctrl+a && xdotool type --delay 5 "$folder" && xdotool key Return
        report=$(e2e_find_window "$E2E_APP_PID" 'Voice check' 60) \
            || { cat "$E2E_APP_LOG" >&2; e2e_fail "no report window for $folder"; }
        e2e_press "$report" Escape || e2e_fail "cannot press Esc on the report"
    fi
    e2e_wait_exit "$E2E_APP_PID" 30 || e2e_fail "--check-voice still runs"
    e2e_log_clean
    ((E2E_EXIT_CODE == want)) \
        || { cat "$E2E_APP_LOG" >&2; e2e_fail "--check-voice of '$folder' ended with $E2E_EXIT_CODE, expected $want"; }
}

check_in_window "$E2E_WORK/whole" 0
check_in_window "$E2E_WORK/gap" 1
check_in_window "" 1
e2e_log "PASS"
