#!/usr/bin/env bash
# `horavox --say HH:MM --voice DIR` while a loop renames a regular voice.ini
# and a FIFO over each other in turn: the file may be a FIFO by the time it
# is opened, and no run may then wait for a writer. Without a display or a
# sound server.
#
#   tests/e2e/voice_file_swap.sh PATH/TO/horavox [TONE_TOOLS_DIR] [RUNS]
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_trap_cleanup
app=$(realpath "${1:?usage: $0 PATH/TO/horavox [TONE_TOOLS_DIR] [RUNS]}")
e2e_find_tools "${2:-}" "$app" || exit 1
runs=${3:-200}

work=$(mktemp -d)
e2e_on_exit 'rm -rf "$work"'
voice=$work/voice
e2e_tone_voice "$voice" "${E2E_SET_A[@]}" >/dev/null || e2e_fail "tonevoice failed"
printf '[Voice]\nLanguage=hr\n' >"$work/regular"
expected=$("$app" --say 13:47 --voice "$voice") || e2e_fail "--say failed before the swapping"

(
    while :; do
        printf '[Voice]\nLanguage=hr\n' >"$work/regular.new" && mv -f "$work/regular.new" "$voice/voice.ini"
        mkfifo "$work/fifo.new" 2>/dev/null && mv -f "$work/fifo.new" "$voice/voice.ini"
    done
) &
swapper=$!
e2e_on_exit "kill $swapper 2>/dev/null"

hung=0
for ((i = 0; i < runs; i++)); do
    # A hang is a run that outlives a generous bound; each takes milliseconds.
    out=$(timeout 20 "$app" --say 13:47 --voice "$voice")
    status=$?
    if ((status == 124)); then
        hung=$((hung + 1))
    elif ((status != 0)) || [[ $out != "$expected" ]]; then
        e2e_fail "run $i: status $status, said '$out', expected '$expected'"
    fi
done
((hung == 0)) || e2e_fail "$hung of $runs runs waited on a FIFO"
e2e_log "PASS"
