#!/usr/bin/env bash
# End to end: started with no settings a few seconds before 21:45, the clock
# says nothing at start and then speaks "21:45" by itself, once, in voice 3
# (the current voice at first start), without any key being pressed.
#
#   tests/e2e/speak_by_schedule.sh PATH/TO/horavox [TOOLS_DIR]
#
# The program's wall clock runs a whole number of seconds (plus a fraction)
# ahead of the real one, so the real moment of 21:45:00 is known and can be
# found on the capture's timeline; the delay from there to the first sound is
# printed. It is coarse: both the sentence and the capture's clock pass the
# sound server's buffers, which are short while the silence stream runs.
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin --tones -- "$@"

# Voice 3 and voice 1 sound different, so the capture tells which one spoke;
# voice 1 is what an extra sentence after a voice change would come in.
e2e_work_voice --base 500 --tag v1:
rm "$E2E_WORK/Path3"
e2e_tone_voice "$E2E_WORK/Path3" --base 600 --tag v3: "${E2E_SET_A[@]}" || e2e_fail "cannot make voice 3"
maps=("$E2E_WORK/Path1/tones.map" "$E2E_WORK/Path3/tones.map")
e2e_sound_start

# "REAL_S CAPTURE_MS SPREAD_MS": the real time and the capture position at
# that moment, read between two looks at the capture (SPREAD_MS apart); the
# best of a few readings, since a busy machine may delay either command.
timeline_point() {
    local k ms1 ms2 t best=
    for ((k = 0; k < 5; k++)); do
        ms1=$(e2e_capture_ms)
        t=$(date +%s.%N)
        ms2=$(e2e_capture_ms)
        if [[ -z $best ]] || ((ms2 - ms1 < ${best##* })); then
            best="$t $(((ms1 + ms2) / 2)) $((ms2 - ms1))"
        fi
    done
    echo "$best"
}

# 21:44:45 plus the fraction of the current second: fifteen seconds are left
# for the program to come up before the grid point (a busy machine took 5).
lead=15
real_start=$(date +%s)
fake_start=$(TZ=UTC date -d "2026-12-16 21:45:00" +%s)
offset=$((fake_start - lead - real_start))
grid_real=$((real_start + lead))

e2e_fake_clock "+$offset"

started_ms=$(e2e_capture_ms)
e2e_launch
shown=$(date +%s.%N)
e2e_log "window $E2E_WINDOW shown $(awk -v a="$grid_real" -v b="$shown" 'BEGIN { printf "%.1f", a - b }') s before 21:45:00"
awk -v a="$grid_real" -v b="$shown" 'BEGIN { exit !(b < a - 1) }' \
    || e2e_fail "the program took too long to start: its window came after 21:44:59 (test setup, not a fault)"

# Map the grid point onto the capture with a reading of both clocks shortly
# before it (the capture also grows in steps of about 10 ms).
while awk -v a="$grid_real" -v b="$(date +%s.%N)" 'BEGIN { exit !(b < a - 0.5) }'; do sleep 0.1; done
read -r point_real point_ms spread_ms < <(timeline_point)
grid_ms=$(awk -v r="$point_real" -v m="$point_ms" -v g="$grid_real" 'BEGIN { printf "%.0f", m + (g - r) * 1000 }')

# The sentence, unprompted; and nothing more in the seconds after it.
e2e_wait_sentence 30 1500 "$started_ms" \
    || { cat "$E2E_APP_LOG" >&2; e2e_fail "nothing was spoken after 21:45:00"; }
sleep 4
e2e_capture_stop

decoded=$(e2e_decode "${maps[@]}") || e2e_fail "decoder failed"
printf '%s\n' "$decoded" >&2
heard=$(e2e_join_torn 200 <<<"$decoded" | e2e_labels)
first_ms=$(awk '!/^#/ { printf "%.0f\n", $2; exit }' <<<"$decoded")
e2e_log "21:45:00 to the first sound in the capture: $((first_ms - grid_ms)) ms +- $((spread_ms / 2 + 10)) ms (grid point at ${grid_ms} ms; coarse, includes the sound server's buffering)"

# The capture holds everything from before the start. Anything spoken before
# 21:45 would say 21:44, and a second sentence would come in voice 1 (the
# voice moves on after each spoken time), so this is the only sentence, and
# it was spoken at 21:45 by the schedule.
expected="v3:20 v3:1 v3:sat v3:40 v3:5 v3:minuta"
[[ $heard == "$expected" ]] || e2e_fail "heard '$heard', expected '$expected' once"

e2e_close_app
e2e_log "PASS"
