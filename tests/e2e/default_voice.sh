#!/usr/bin/env bash
# Checks tools/make-default-voice.sh with Croatian's table: a complete voice
# in one sample format, without silence at the start of a recording, with its
# voice.ini, the same on every run, a clear failure when the synthesiser is
# missing, and a language without sounds skipped.
#
#   tests/e2e/default_voice.sh PATH/TO/make-default-voice.sh PATH/TO/sound_table
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_trap_cleanup
tool=$(realpath "${1:?usage: $0 PATH/TO/make-default-voice.sh PATH/TO/sound_table}")
table_tool=$(realpath "${2:?usage: $0 PATH/TO/make-default-voice.sh PATH/TO/sound_table}")

work=$(mktemp -d)
e2e_on_exit 'rm -rf "$work"'
failures=0
bad() { e2e_log "$*"; failures=$((failures + 1)); }

"$table_tool" hr >"$work/hr.tsv" || e2e_fail "sound_table failed"
"$tool" "$work/voice" hr "$work/hr.tsv" >/dev/null || e2e_fail "the tool failed"

expected=()
for ((n = 0; n <= 59; n++)); do expected+=("$n.WAV"); done
expected+=(sat.WAV sata.WAV sati.WAV minut.WAV minuta.WAV ispred.WAV ponoc.WAV kuku.WAV voice.ini)
want=$(printf '%s\n' "${expected[@]}" | sort)
got=$(ls "$work/voice" | sort)
[[ $got == "$want" ]] || bad "files differ from the sound names: $(diff <(echo "$want") <(echo "$got") | grep '^[<>]' | tr '\n' ' ')"

[[ $(cat "$work/voice/voice.ini") == $'[Voice]\nLanguage=hr' ]] || bad "voice.ini: $(cat "$work/voice/voice.ini")"

for f in "$work/voice"/*.WAV; do
    name=$(basename "$f")
    format=$(soxi "$f" | awk -F' *: *' '/^(Channels|Sample Rate|Precision|Sample Encoding)/ { printf "%s%s", sep, $2; sep = "/" }')
    [[ $format == "1/16000/14-bit/8-bit u-law" ]] || bad "$name: format $format"
    # The synthesiser's silence is gone from both ends; what is left below
    # -50 dBFS is the edge of the short fades (a few ms).
    total=$(soxi -D "$f")
    for end in start end; do
        effect=(); [[ $end == end ]] && effect=(reverse)
        rest=$(sox "$f" -n "${effect[@]}" silence 1 0.001 -50d stat 2>&1 | awk '/^Length/ { print $3 }')
        quiet_ms=$(awk -v t="$total" -v r="${rest:-0}" 'BEGIN { printf "%d", (t - r) * 1000 }')
        ((quiet_ms <= 8)) || bad "$name: $quiet_ms ms of silence at its $end"
    done
done

# A second run over the first gives the same recordings and leaves other files alone.
(cd "$work/voice" && md5sum ./*.WAV) >"$work/first.md5"
echo mine >"$work/voice/iza.WAV"
"$tool" "$work/voice" hr "$work/hr.tsv" >/dev/null || bad "the second run failed"
(cd "$work/voice" && md5sum -c --quiet "$work/first.md5") >/dev/null 2>&1 || bad "the second run changed recordings"
[[ $(cat "$work/voice/iza.WAV") == mine ]] || bad "the second run touched a file of the user's"

# Without the synthesiser: a message naming it, no folder.
msg=$(PATH=/nonexistent /bin/bash "$tool" "$work/none" hr "$work/hr.tsv" 2>&1) && bad "succeeded without espeak-ng"
[[ $msg == *espeak-ng* ]] || bad "no message naming espeak-ng: '$msg'"
[[ ! -e $work/none ]] || bad "made the output folder without espeak-ng"

# A language whose table has no sounds yet: a message, no folder, success.
printf '#espeak\tde\n' >"$work/empty.tsv"
msg=$("$tool" "$work/empty" de "$work/empty.tsv" 2>&1) || bad "failed on a language without sounds: '$msg'"
[[ $msg == *"no sounds yet"* ]] || bad "no message for a language without sounds: '$msg'"
[[ ! -e $work/empty ]] || bad "made a folder for a language without sounds"

((failures == 0)) || e2e_fail "$failures check(s) failed"
e2e_log "PASS"
