#!/usr/bin/env bash
# End to end: the clock installed into a prefix of its own (cmake --install)
# and started as a desktop menu starts it: from the home folder, with no
# settings file, on a Croatian desktop. Its voice folders still have their
# first names and no such folders are there, so it speaks with the
# installation's Croatian default voice (here a tone voice put in its place) at the first press of "what's the time?";
# the settings file it writes keeps the first names.
#
#   tests/e2e/installed_clock.sh PATH/TO/BUILD/app/horavox [TOOLS_DIR]
#
# The build tree installed is the one holding the program.
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin --tones --clock --need cmake -- "$@"

e2e_install

[[ -x $E2E_PREFIX/bin/horavox ]] || e2e_fail "no program installed at $E2E_PREFIX/bin/horavox"
voice=$E2E_PREFIX/share/horavox/voices/hr
rm -rf "$voice"
e2e_tone_voice "$voice" "${E2E_SET_A[@]}" >/dev/null || e2e_fail "cannot make the tone voice"

e2e_launch_installed hr_HR.UTF-8

e2e_say "$voice/tones.map"
heard=$(e2e_labels <<<"$E2E_DECODED")
expected="20 1 sat 40 5 minuta"
[[ $heard == "$expected" ]] || { cat "$E2E_APP_LOG" >&2; e2e_fail "heard '$heard', expected '$expected'"; }

e2e_close_app
ini=$E2E_WORK/.config/rivadado.ini
[[ -f $ini ]] || e2e_fail "no settings file at $ini after the close"
# The file's lines end in CR LF.
for n in 1 2 3; do
    tr -d '\r' <"$ini" | grep -qx "Path${n}_Caption=Path$n" || { cat "$ini" >&2; e2e_fail "the file does not keep Path${n}_Caption=Path$n"; }
done
e2e_log "PASS"
