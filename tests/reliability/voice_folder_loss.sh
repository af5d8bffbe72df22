#!/usr/bin/env bash
# Reliability: the voice folder is renamed, made unreadable or deleted while
# the clock runs. Alt+W then speaks nothing and the program carries on; once
# the folder is back, the next Alt+W is heard as one whole sentence.
#
#   tests/reliability/voice_folder_loss.sh PATH/TO/horavox [TOOLS_DIR]
#
# The program runs without the capabilities that let root ignore permission
# bits, so an unreadable folder is unreadable to it as to any user.
set -uo pipefail
# shellcheck source=rel_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/rel_lib.sh"
e2e_begin --tones --clock --need setpriv -- "$@"
e2e_work_voice
voice=$E2E_WORK/Path1
cp -a "$voice" "$E2E_RIG_DIR/voice-copy"
e2e_on_exit 'chmod 755 "$E2E_WORK/Path1" 2>/dev/null'
e2e_sound_start
e2e_launch -- setpriv --bounding-set=-dac_override,-dac_read_search --
rel_say "before any fault"

mv "$voice" "$voice.renamed"
rel_press_silent "folder renamed"
rel_alive "folder renamed"
mv "$voice.renamed" "$voice"
rel_say "folder named back"

chmod 000 "$voice"
rel_press_silent "folder unreadable"
rel_alive "folder unreadable"
chmod 755 "$voice"
rel_say "folder readable again"

chmod 000 "$voice"/*
rel_press_silent "recordings unreadable"
rel_alive "recordings unreadable"
chmod 644 "$voice"/*
rel_say "recordings readable again"

rm -rf "$voice"
rel_press_silent "folder deleted"
rel_alive "folder deleted"
cp -a "$E2E_RIG_DIR/voice-copy" "$voice"
rel_say "folder restored"

rel_close_expecting_boxes 0
e2e_log "PASS"
