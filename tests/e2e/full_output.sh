#!/usr/bin/env bash
# Output that cannot be written (standard output on a full device) is told on
# standard error and ends with exit status 1, for every option that prints.
#
#   tests/e2e/full_output.sh PATH/TO/horavox [TONE_TOOLS_DIR]
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin_offline "$@"
app=$APP work=$WORK

mkdir -m 700 "$work/run" "$work/home"
e2e_tone_voice "$work/voice" "${E2E_SET_A[@]}" >/dev/null || e2e_fail "tonevoice failed"

run() {
    timeout 30 env -i PATH="$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        XDG_RUNTIME_DIR="$work/run" "$app" "$@"
}
full="horavox: cannot write the output: No space left on device"

for args in "--help" "-h" "--version" "--check-voice $work/voice --json" "--check-voice $work/voice" \
    "--quiet 22:00-07:00" "--quiet off" "--autostart=on" "--autostart=off"; do
    # shellcheck disable=SC2086  # the words of one case
    e2e_expect 1 "$full" /dev/full run $args
    # The same with room to write: all is well.
    # shellcheck disable=SC2086
    e2e_expect 0 "" /dev/null run $args
done
((E2E_MISSES == 0)) || e2e_fail "$E2E_MISSES checks failed"
e2e_log "ok"
