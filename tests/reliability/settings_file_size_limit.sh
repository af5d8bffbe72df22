#!/usr/bin/env bash
# Reliability: the program may not write files as large as its settings (a
# file-size limit, as a quota or `ulimit -f` sets). Closing the window must
# then fail like any other failed write: the error box, exit code 0, the old
# settings file byte for byte and no temporary file left behind.
#
#   tests/reliability/settings_file_size_limit.sh PATH/TO/horavox [TOOLS_DIR]
set -uo pipefail
REL_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
[[ $# -ge 1 ]] || { echo "usage: $0 PATH/TO/horavox [TOOLS_DIR]" >&2; exit 2; }
# shellcheck source=rel_lib.sh
source "$REL_HERE/rel_lib.sh"
rel_dbus_session "$0" "$@"
rig_active || exec "$REL_HERE/../e2e/rig.sh" "$0" "$@"
e2e_trap_cleanup
command -v prlimit >/dev/null || e2e_fail "missing tool: prlimit"

rel_setup "$1" "${2:-}"
rel_voice_everywhere
REL_ENV+=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
config=$E2E_RIG_DIR/config

rel_start XDG_CONFIG_HOME="$config"
rel_close_expecting_boxes 0
old=$E2E_RIG_DIR/old.ini
cp "$config/rivadado.ini" "$old" || e2e_fail "a normal close wrote no settings file"

limit=$(($(stat -c %s "$old") / 2))
rel_start XDG_CONFIG_HOME="$config" -- prlimit --fsize="$limit" --
rel_close_expecting_boxes 1
cmp -s "$old" "$config/rivadado.ini" || e2e_fail "the settings file changed"
[[ $(ls -A "$config") == rivadado.ini ]] || e2e_fail "left behind: $(ls -A "$config")"
e2e_log "PASS"
