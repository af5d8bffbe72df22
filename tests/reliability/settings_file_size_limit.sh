#!/usr/bin/env bash
# Reliability: the program may not write files as large as its settings (a
# file-size limit, as a quota or `ulimit -f` sets). Closing the window must
# then fail like any other failed write: the error box, exit code 0, the old
# settings file byte for byte and no temporary file left behind.
#
#   tests/reliability/settings_file_size_limit.sh PATH/TO/horavox [TOOLS_DIR]
set -uo pipefail
# shellcheck source=rel_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/rel_lib.sh"
e2e_begin --tones --clock --a11y --need prlimit -- "$@"
e2e_work_voice

config=$E2E_RIG_DIR/config

e2e_launch XDG_CONFIG_HOME="$config"
rel_close_expecting_boxes 0
old=$E2E_RIG_DIR/old.ini
cp "$config/rivadado.ini" "$old" || e2e_fail "a normal close wrote no settings file"

limit=$(($(stat -c %s "$old") / 2))
e2e_launch XDG_CONFIG_HOME="$config" -- prlimit --fsize="$limit" --
rel_close_expecting_boxes 1
cmp -s "$old" "$config/rivadado.ini" || e2e_fail "the settings file changed"
[[ $(ls -A "$config") == rivadado.ini ]] || e2e_fail "left behind: $(ls -A "$config")"
e2e_log "PASS"
