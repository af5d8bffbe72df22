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

build=$(cd "$(dirname "$E2E_PROGRAM")/.." && pwd)
prefix=$E2E_RIG_DIR/prefix
cmake --install "$build" --prefix "$prefix" >"$E2E_RIG_DIR/install.log" 2>&1 \
    || { cat "$E2E_RIG_DIR/install.log" >&2; e2e_fail "cmake --install into $prefix failed"; }
[[ -x $prefix/bin/horavox ]] || e2e_fail "no program installed at $prefix/bin/horavox"
voice=$prefix/share/horavox/voices/hr
rm -rf "$voice"
e2e_tone_voice "$voice" "${E2E_SET_A[@]}" >/dev/null || e2e_fail "cannot make the tone voice"

# A home folder as a new user's: empty, and the working directory.
home=$E2E_RIG_DIR/new-home
mkdir -p "$home"
E2E_PROGRAM=$prefix/bin/horavox
E2E_WORK=$home
e2e_sound_start
# No data folder of the user's or the system's may hold the voice instead.
e2e_launch HOME="$home" XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_DATA_DIRS="$E2E_RIG_DIR/no-data" \
    LC_ALL= LC_MESSAGES= LANG=hr_HR.UTF-8

e2e_say "$voice/tones.map"
heard=$(e2e_labels <<<"$E2E_DECODED")
expected="20 1 sat 40 5 minuta"
[[ $heard == "$expected" ]] || { cat "$E2E_APP_LOG" >&2; e2e_fail "heard '$heard', expected '$expected'"; }

e2e_close_app
ini=$home/.config/rivadado.ini
[[ -f $ini ]] || e2e_fail "no settings file at $ini after the close"
# The file's lines end in CR LF.
for n in 1 2 3; do
    tr -d '\r' <"$ini" | grep -qx "Path${n}_Caption=Path$n" || { cat "$ini" >&2; e2e_fail "the file does not keep Path${n}_Caption=Path$n"; }
done
e2e_log "PASS"
