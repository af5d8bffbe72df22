#!/usr/bin/env bash
# Runs a command inside a private desktop: Xvfb on a free display with
# openbox, and a PulseAudio server with the null sink "out".
#
#   tests/e2e/rig.sh COMMAND [ARGS...]
#
# The command sees DISPLAY, XDG_RUNTIME_DIR, PULSE_SERVER and E2E_RIG_DIR (the
# rig's temporary folder). Its exit code is the rig's; everything the rig
# started is ended afterwards, also when the command fails or the rig is
# interrupted. Inside a running rig the command is simply run.
set -uo pipefail

[[ $# -ge 1 ]] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }

# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

if rig_active; then
    exec "$@"
fi

e2e_trap_cleanup
rig_start || e2e_fail "the rig did not come up"
# In the background so that a signal reaches the rig at once (bash would hold
# it until a foreground command ends); the command is ended first.
"$@" &
E2E_COMMAND_PID=$! E2E_COMMAND_NAME=$1
e2e_on_exit 'e2e_stop_pid $E2E_COMMAND_PID "$E2E_COMMAND_NAME"'
wait "$E2E_COMMAND_PID"
