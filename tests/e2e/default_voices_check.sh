#!/usr/bin/env bash
# Every default voice the build made passes its own voice check: every minute
# spoken right in its language, and nothing about the sound stands out.
#
#   tests/e2e/default_voices_check.sh PATH/TO/horavox VOICES_DIR
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_trap_cleanup
app=$(realpath "${1:?usage: $0 PATH/TO/horavox VOICES_DIR}")
voices=${2:?usage: $0 PATH/TO/horavox VOICES_DIR}

count=0
for dir in "$voices"/*/; do
    dir=${dir%/}
    code=$(basename "$dir")
    report=$("$app" --check-voice "$dir") || e2e_fail "$code: the check ends with status $?:"$'\n'"$report"
    grep -qx "Language: .*($code), from voice.ini\|Language: .*, $code), from voice.ini" <<<"$report" \
        || e2e_fail "$code: the check does not read the voice as its language:"$'\n'"$report"
    grep -qx "Sound: nothing stands out" <<<"$report" || e2e_fail "$code: $(sed -n '/^Sound:/,$p' <<<"$report")"
    count=$((count + 1))
done
((count > 0)) || e2e_fail "no default voice in $voices"
e2e_log "PASS: $count default voices"
