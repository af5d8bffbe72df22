#!/usr/bin/env bash
# Reliability: the sound server goes away and comes back while the clock runs.
# Stopped between two sentences, Alt+W speaks into nothing; stopped in the
# middle of a sentence, the rest of it is lost. Either way the program keeps
# running and repainting, and once the server is back the next Alt+W is heard
# as one whole sentence. Closing the window then ends the program.
#
#   tests/reliability/sound_server_restart.sh PATH/TO/horavox [TOOLS_DIR]
set -uo pipefail
# shellcheck source=rel_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/rel_lib.sh"
e2e_begin --tones --clock -- "$@"

# Recordings of 400 ms make a sentence of about 2.5 s, long enough to cut.
e2e_work_voice --ms 400
e2e_sound_start "$E2E_RIG_DIR/capture1.raw"
e2e_launch
rel_say "before any fault"

# Between sentences.
rig_pulse_stop
rel_alive "sound server stopped"
mark=$SECONDS
e2e_press "$E2E_WINDOW" alt+w || e2e_fail "cannot press Alt+W without a sound server"
rel_alive "Alt+W without a sound server"
rig_pulse_start || e2e_fail "the sound server did not start again"
e2e_sound_start "$E2E_RIG_DIR/capture2.raw"
rel_say "after a restart between sentences"
e2e_log "press without a server to the end of the next sentence: $((SECONDS - mark)) s"

# In the middle of a sentence: stop the server once the first recording sounds.
mark=$(e2e_capture_ms)
e2e_press "$E2E_WINDOW" alt+w || e2e_fail "cannot press Alt+W"
e2e_wait_until 10 e2e_sound_since "$mark" || e2e_fail "the sentence to be cut did not start"
sleep 0.6
rig_pulse_stop
e2e_capture_stop
cut=$(rel_heard_since "$mark")
words=$(wc -w <<<"$cut")
((words >= 1 && words < 6)) || e2e_fail "the server was not stopped mid-sentence: heard '$cut'"
e2e_log "cut off after '$cut'"
rel_alive "sound server stopped mid-sentence"
rig_pulse_start || e2e_fail "the sound server did not start again"
e2e_sound_start "$E2E_RIG_DIR/capture3.raw"
rel_say "after a restart mid-sentence"
rel_alive "after the restarts"

rel_close_expecting_boxes 0
e2e_log "PASS"
