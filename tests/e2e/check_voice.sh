#!/usr/bin/env bash
# `horavox --check-voice DIR [--json]` from the command line, without a display:
# the exit status, the verdict and the line for a missing recording, for folder
# names of any bytes; the report in the desktop's language and its notation of
# numbers, JSON in English.
#
#   tests/e2e/check_voice.sh PATH/TO/horavox [TONE_TOOLS_DIR]
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_trap_cleanup
app=$(realpath "${1:?usage: $0 PATH/TO/horavox [TONE_TOOLS_DIR]}")
e2e_find_tools "${2:-}" "$app" || exit 1

work=$(mktemp -d)
e2e_on_exit 'rm -rf "$work"'
e2e_tone_voice "$work/a" "${E2E_SET_A[@]}" >/dev/null || e2e_fail "tonevoice failed"
cp -r "$work/a" "$work/a-30" && rm "$work/a-30/30.WAV"
cp -r "$work/a" "$work/a-fifo" && rm "$work/a-fifo/7.WAV" && mkfifo "$work/a-fifo/7.WAV"
# A folder name that is no text in any locale: the clock speaks from it all the same.
bytes=$'\xff\xfe'
cp -r "$work/a" "$work/$bytes"
mkdir "$work/empty"
# One recording long and in another format: the notes give seconds and rates.
cp -r "$work/a" "$work/odd" && rm "$work/odd/5.WAV"
sox -n -r 22050 -c 1 -b 16 "$work/odd/5.WAV" synth 3.5 sine 440 vol 0.3 || e2e_fail "sox failed"

failures=0
# case: exit status | a line stdout must hold | a line stderr must hold | [NAME=VALUE...] ARGS...
cases=(
    "0|Every minute of the day is spoken completely and correctly.||--check-voice|$work/a"
    "1|  minutes 30 to 39 of every hour: a different minute number; 01:30 is heard as \"jedan sat nula minuta\"||--check-voice|$work/a-30"
    "1|  not playable: 7.WAV (not a regular file: a FIFO)||--check-voice|$work/a-fifo"
    "1|    \"status\": 1,||--json|--check-voice|$work/a-30"
    "2||horavox: cannot read the voice folder $work/none|--check-voice|$work/none"
    "2||usage: horavox --check-voice DIR [--json]|--check-voice"
    "0|Every minute of the day is spoken completely and correctly.||--check-voice|$work/$bytes"
    "0|Every minute of the day is spoken completely and correctly.||--check-voice=$work/$bytes"
    "1|  every minute of the day: no hour number; nothing is heard at 01:00||--check-voice|$work/empty"
    "2||horavox: the voice folder name is empty|--check-voice|''"
    "2||horavox: the voice folder name is empty|--check-voice=|--json"
    "1|  Minuten 30 bis 39 jeder Stunde: eine andere Minutenzahl; um 01:30 ist „jedan sat nula minuta“ zu hören||LC_ALL=de_DE.UTF-8|--check-voice|$work/a-30"
    "1|  невоспроизводимые: 7.WAV (не обычный файл: канал FIFO)||LC_ALL=ru_RU.UTF-8|--check-voice|$work/a-fifo"
    "2||horavox: nije moguće pročitati mapu glasa $work/none|LC_ALL=hr_HR.UTF-8|--check-voice|$work/none"
    "1|            \"problem\": \"not a regular file: a FIFO\",||LC_ALL=de_DE.UTF-8|--json|--check-voice|$work/a-fifo"
    "0|  5.WAV is 22050 Hz, mono, 16-bit PCM, while 28 recordings are 44100 Hz, stereo, 16-bit PCM||--check-voice|$work/odd"
    "0|  5.WAV is 3.5 s long||--check-voice|$work/odd"
    "0|  5.WAV ist 3,5 s lang||LC_ALL=de_DE.UTF-8|--check-voice|$work/odd"
    "0|  5.WAV ist 22.050 Hz, Mono, 16-bit PCM, während 28 Aufnahmen 44.100 Hz, Stereo, 16-bit PCM sind||LC_ALL=de_DE.UTF-8|--check-voice|$work/odd"
    "0|  5.WAV длится 3,5 с||LC_ALL=ru_RU.UTF-8|--check-voice|$work/odd"
    "0|            \"text\": \"5.WAV is 3.5 s long\"||LC_ALL=de_DE.UTF-8|--json|--check-voice|$work/odd"
)
for c in "${cases[@]}"; do
    IFS='|' read -r -a fields <<<"$c"
    want_status=${fields[0]} want_out=${fields[1]} want_err=${fields[2]}
    args=("${fields[@]:3}")
    vars=()
    while [[ ${args[0]} == [A-Z_]*=* ]]; do vars+=("${args[0]}"); args=("${args[@]:1}"); done
    # '' stands for an empty argument, which the table cannot hold otherwise.
    for i in "${!args[@]}"; do [[ ${args[i]} == "''" ]] && args[i]=""; done
    # No display and no platform: the check must not need a window.
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${vars[@]}" "$app" "${args[@]}" >"$work/out" 2>"$work/err"
    status=$?
    if [[ $status != "$want_status" ]]; then
        e2e_log "${args[*]}: exit status $status, expected $want_status"; failures=$((failures + 1))
    fi
    if [[ -n $want_out ]] && ! grep -qxF -- "$want_out" "$work/out"; then
        e2e_log "${args[*]}: stdout lacks '$want_out':"; cat "$work/out" >&2; failures=$((failures + 1))
    fi
    if [[ -n $want_err ]] && ! grep -qxF -- "$want_err" "$work/err"; then
        e2e_log "${args[*]}: stderr lacks '$want_err':"; cat "$work/err" >&2; failures=$((failures + 1))
    fi
done
((failures == 0)) || e2e_fail "$failures checks failed"
e2e_log "ok"
