#!/usr/bin/env bash
# Checks the tone decoder on captures put together from tone-voice files with
# known pauses, without any sound server.
#
#   tests/e2e/tonedecode_selftest.sh TOOLS_DIR
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_trap_cleanup
e2e_find_tools "${1:-}" || exit 1

work=$(mktemp -d)
e2e_on_exit 'rm -rf "$work"'
e2e_tone_voice "$work/a" "${E2E_SET_A[@]}" || e2e_fail "tonevoice failed"
# A second voice on the frequencies between those of the first.
e2e_tone_voice "$work/b" --base 600 --tag b: sat minuta || e2e_fail "tonevoice failed"
# Sound the decoder has no name for.
e2e_tone_voice "$work/x" --base 15100 stray || e2e_fail "tonevoice failed"
e2e_tone_voice "$work/short" --ms 20 blip || e2e_fail "tonevoice failed"
# Pieces of the recording "40" (4900 Hz), as a dropout of the output leaves them.
e2e_tone_voice "$work/head" --ms 70 --base 4900 40 || e2e_fail "tonevoice failed"
e2e_tone_voice "$work/tail" --ms 130 --base 4900 40 || e2e_fail "tonevoice failed"

# A capture is built from the words of a small language:
#   NAME        the recording NAME of voice a (a 44-byte WAV header is cut off)
#   b:NAME / x:NAME / short:NAME   a recording of that voice
#   +MS         MS milliseconds of digital silence
pcm() {
    local word voice name
    for word in "$@"; do
        if [[ $word == +* ]]; then
            head -c $(( ${word#+} * 441 / 10 * 4 )) /dev/zero
        else
            voice=a name=$word
            [[ $word == *:* ]] && { voice=${word%%:*}; name=${word#*:}; }
            tail -c +45 "$work/$voice/$name.WAV"
        fi
    done
}

failures=0
# check NAME EXPECTED_LABELS EXPECTED_GAPS WORD...
check() {
    local name=$1 labels=$2 gaps=$3
    shift 3
    pcm "$@" >"$work/capture.raw"
    local out got_labels got_gaps
    out=$("$E2E_TOOLS/tonedecode" -m "$work/a/tones.map" -m "$work/b/tones.map" "$work/capture.raw") \
        || { e2e_log "$name: decoder failed"; failures=$((failures + 1)); return; }
    got_labels=$(e2e_labels <<<"$out")
    # Whole milliseconds: the fades add a fraction of a sample period.
    got_gaps=$(e2e_gaps <<<"$out" | awk '{ for (i = 1; i <= NF; i++) printf "%s%d", (i > 1 ? " " : ""), $i + 0.5; print "" }')
    if [[ $got_labels != "$labels" || $got_gaps != "$gaps" ]]; then
        e2e_log "$name: got '$got_labels' gaps '$got_gaps', want '$labels' gaps '$gaps'"
        printf '%s\n' "$out" >&2
        failures=$((failures + 1))
    fi
}

check "sentence with pauses"    "20 1 sat 40 5 minuta" "12 0 37 1 250" \
      +100 20 +12 1 sat +37 40 +1 5 +250 minuta +300
check "same name back to back"  "1 1 20 20 20"  "0 14 0 0" +50 1 1 +14 20 20 20 +50
check "same name after a pause" "5 5"           "600"      5 +600 5
check "silence only"            ""              ""         +500
check "short blips are seams"   "7 8"           "0"        +30 short:blip 7 short:blip 8 short:blip +30
check "two voices"              "sat b:sat minuta b:minuta" "0 0 3" sat b:sat minuta +3 b:minuta
check "unknown sound"           "9 ? 9"         "10 10"    9 +10 x:stray +10 9
check "torn recording"          "20 40 5"       "0 0"      20 head:40 +45 tail:40 5
check "torn, then whole"        "40 40 sat"     "10 0"     head:40 +30 tail:40 +10 40 sat
check "no lead-in"              "0 sata"        "0"        0 sata

# --status: where sound starts and how much silence follows it.
pcm +300 20 +700 >"$work/capture.raw"
status=$("$E2E_TOOLS/tonedecode" --status "$work/capture.raw")
[[ $status == "sound_ms=300 trailing_silence_ms=700 total_ms=1200" ]] \
    || { e2e_log "status: got '$status'"; failures=$((failures + 1)); }
status=$("$E2E_TOOLS/tonedecode" --status --from 600 "$work/capture.raw")
[[ $status == "sound_ms=-1 "* ]] || { e2e_log "status --from: got '$status'"; failures=$((failures + 1)); }

# A map with two names on one frequency is refused rather than guessed at.
"$E2E_TOOLS/tonedecode" -m "$work/a/tones.map" -m "$work/a/tones.map" "$work/capture.raw" >/dev/null 2>&1 \
    && { e2e_log "duplicate frequencies accepted"; failures=$((failures + 1)); }

((failures == 0)) || e2e_fail "$failures case(s) failed"
e2e_log "PASS"
