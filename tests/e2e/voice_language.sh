#!/usr/bin/env bash
# End to end: a voice folder whose voice.ini names a language other than
# Croatian speaks in it. The folder holds tones named as that language's
# default voice's recordings; what is heard at 21:45 must be what
# `--say 21:45 --voice DIR` and `--say 21:45 --language LL` print. The
# language is the first one `--language list` gives after Croatian (or the
# second argument after TOOLS_DIR); with none, the test is skipped.
#
#   tests/e2e/voice_language.sh PATH/TO/BUILD/app/horavox [TOOLS_DIR [LANGUAGE]]
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin --tones --clock -- "$@"

build=$(cd "$(dirname "$E2E_PROGRAM")/.." && pwd)
code=${3:-$("$E2E_PROGRAM" --language list | awk '$1 != "hr" { print $1; exit }')}
if [[ -z $code ]]; then
    e2e_log "SKIP: no language but Croatian is spoken yet"
    exit 77
fi
table=$build/assets/voices/$code.tsv
[[ -f $table ]] || e2e_fail "no table at $table (are espeak-ng and sox installed?)"
mapfile -t names < <(awk -F'\t' '!/^#/ { print $1 }' "$table")

folder=$E2E_WORK/Path1
e2e_tone_voice "$folder" --step 100 "${names[@]}" >/dev/null || e2e_fail "cannot make the tone voice"
# Written as a person might: another letter case, a comment, blanks.
printf '; recorded by hand\r\n[voice]\r\n  language = %s \r\n' "${code^^}" >"$folder/VOICE.INI"
ln -sfn Path1 "$E2E_WORK/Path2"
ln -sfn Path1 "$E2E_WORK/Path3"

e2e_sound_start
e2e_launch LC_ALL= LC_MESSAGES= LANG=C
e2e_say "$folder/tones.map"
heard=$(e2e_labels <<<"$E2E_DECODED")
said=$(e2e_texts "$table" $heard)
by_folder=$("$E2E_PROGRAM" --say 21:45 --voice "$folder") || e2e_fail "--say --voice failed"
by_language=$("$E2E_PROGRAM" --say 21:45 --language "$code") || e2e_fail "--say --language failed"
[[ $by_folder == "$by_language" ]] || e2e_fail "--say: the folder says '$by_folder', the language '$by_language'"
[[ -n $heard && $said == "$by_language" ]] \
    || { cat "$E2E_APP_LOG" >&2; e2e_fail "heard '$heard' ('$said'), expected '$by_language' ($code)"; }
e2e_close_app
e2e_log "PASS"
