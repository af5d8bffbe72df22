#!/usr/bin/env bash
# Checks the rig itself: a window manager runs on the display, and recordings
# played one after another through the sound server come back from the
# capture as the same sound names, repeated names included.
#
#   tests/e2e/rig.sh tests/e2e/rig_selftest.sh TOOLS_DIR
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_trap_cleanup
rig_active || e2e_fail "run me through rig.sh"
e2e_find_tools "${1:-}" || exit 1

wmctrl -m | grep -qi openbox || e2e_fail "openbox does not manage the display"

voice=$E2E_RIG_DIR/voice
e2e_tone_voice "$voice" "${E2E_SET_A[@]}" || e2e_fail "cannot make the tone voice"

e2e_silence_start
e2e_capture_start "$E2E_RIG_DIR/capture.raw" || exit 1
sentence=(20 1 1 sat 40 5 minuta)
for name in "${sentence[@]}"; do
    paplay "$voice/$name.WAV" || e2e_fail "paplay $name failed"
done
e2e_wait_sentence 20 || exit 1
e2e_capture_stop

decoded=$(e2e_decode "$voice/tones.map") || e2e_fail "decoder failed"
printf '%s\n' "$decoded" >&2
heard=$(e2e_labels <<<"$decoded")
e2e_log "gaps between paplay runs (ms): $(e2e_gaps <<<"$decoded")"
[[ $heard == "${sentence[*]}" ]] || e2e_fail "heard '$heard', played '${sentence[*]}'"
e2e_log "PASS"
