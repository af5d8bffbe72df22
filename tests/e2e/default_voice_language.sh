#!/usr/bin/env bash
# End to end: under LANG=de_DE.UTF-8, a new user's clock (voice folders still
# Path1..Path3, none of them there) speaks with the installation's German
# default voice. The clock is installed into a prefix of its own, and the
# recordings of share/horavox/voices/de are replaced by tones of the same
# names, so that what is heard tells which recordings were played; their
# texts must be what `--say 21:45 --language de` prints.
#
#   tests/e2e/default_voice_language.sh PATH/TO/BUILD/app/horavox [TOOLS_DIR]
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin --tones --clock --need cmake -- "$@"

build=$(cd "$(dirname "$E2E_PROGRAM")/.." && pwd)
table=$build/assets/voices/de.tsv
[[ -f $table ]] || e2e_fail "no table at $table (are espeak-ng and sox installed?)"
grep -qv '^#' "$table" || e2e_fail "German has no sound table yet, so there is no German default voice"

e2e_install
voice=$E2E_PREFIX/share/horavox/voices/de
grep -qx 'Language=de' "$voice/voice.ini" || e2e_fail "no voice.ini naming German in $voice"
mapfile -t names < <(cd "$voice" && ls -- *.WAV | sed 's/\.WAV$//')
((${#names[@]} > 0)) || e2e_fail "no recordings in $voice"
rm -f -- "$voice"/*.WAV
e2e_tone_voice "$voice" --step 100 "${names[@]}" >/dev/null || e2e_fail "cannot make the tone voice"

e2e_launch_installed de_DE.UTF-8

e2e_say "$voice/tones.map"
heard=$(e2e_labels <<<"$E2E_DECODED")
said=$(e2e_texts "$table" $heard)
expected=$("$E2E_PROGRAM" --say 21:45 --language de) || e2e_fail "--say failed"
[[ -n $heard && $said == "$expected" ]] \
    || { cat "$E2E_APP_LOG" >&2; e2e_fail "heard '$heard' ('$said'), expected '$expected'"; }
e2e_close_app
e2e_log "PASS"
