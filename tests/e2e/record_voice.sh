#!/usr/bin/env bash
# End to end: a user records a voice with `horavox --record-voice`, by the
# keys, while a "speaker" says each name into the desktop's default input
# (the null sink's monitor); then the clock speaks with that folder.
#
#   tests/e2e/record_voice.sh PATH/TO/horavox [TOOLS_DIR]
#
# The speaker says each sound name as its tone of the tone voice, at a
# loudness of its own. Checked: one file per name and nothing else, trimmed,
# of one loudness and one format (the voice check's view of them), a take
# played back with P, the exit status after the report, and Alt+W at 21:45
# heard as the names recorded.
# A second session: Esc during a take leaves no file.
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin --tones --clock --need paplay --need python3 -- "$@"

# What 21:45 needs with a voice that has no 21 and no 45.
names=(20 1 sat 40 5 minuta)
# Each name's loudness as the speaker says it: far apart, for the recorder to even out.
volumes=(65536 30000 50000 20000 65536 40000)

speaker=$E2E_RIG_DIR/speaker
e2e_tone_voice "$speaker" --ms 400 "${E2E_SET_A[@]}" >/dev/null || e2e_fail "cannot make the speaker's tones"
voice=$E2E_WORK/Path1
ln -sfn Path1 "$E2E_WORK/Path2"
ln -sfn Path1 "$E2E_WORK/Path3"

# The microphone is what the sink plays; the sink plays silence between the
# speaker's words, as a room would, so the recorder hears the pause after one.
pactl set-default-source out.monitor || e2e_fail "cannot make the monitor the default input"
e2e_silence_start

# The recorder's capture stream, while a take runs.
recording() { pactl list source-outputs 2>/dev/null | grep -qF "application.process.id = \"$E2E_APP_PID\""; }
not_recording() { ! recording; }

# record_session DIR ARGS...: starts the recorder on DIR and sets WINDOW.
record_session() {
    local dir=$1
    shift
    e2e_start_app "$E2E_WORK" "${E2E_APP_ENV[@]}" -- "$E2E_PROGRAM" --record-voice "$dir" "$@"
    WINDOW=$(e2e_find_window "$E2E_APP_PID" 'Record a voice' 30) \
        || { cat "$E2E_APP_LOG" >&2; e2e_fail "the recorder's window did not appear"; }
}

# take NAME VOLUME: Space, the speaker says NAME once the recorder listens,
# and the take ends by itself after the pause.
take() {
    e2e_press "$WINDOW" space || e2e_fail "cannot press Space"
    e2e_wait_for 20 recording || e2e_fail "$1: Space started no take"
    paplay --device=out --volume="$2" "$speaker/$1.WAV" || e2e_fail "the speaker could not say $1"
    e2e_wait_for 30 not_recording || e2e_fail "$1: the take did not end after the pause"
}

# The names are Croatian's; a new folder would otherwise take the desktop's language.
record_session "$voice" --language hr --only "$(IFS=,; echo "${names[*]}")"
for i in "${!names[@]}"; do
    name=${names[i]}
    take "$name" "${volumes[i]}"
    [[ ! -e $voice/$name.wav ]] || e2e_fail "$name.wav was written before Enter"
    if ((i == 0)); then
        # P plays the take: it is heard as the speaker said it.
        e2e_capture_start "$E2E_RIG_DIR/take.raw" || e2e_fail "the capture did not start"
        pressed=$(e2e_capture_ms)
        e2e_press "$WINDOW" p || e2e_fail "cannot press P"
        e2e_wait_sentence 20 1000 "$pressed" || e2e_fail "P played nothing"
        e2e_capture_stop
        heard=$(e2e_decode "$speaker/tones.map" | e2e_labels)
        [[ $heard == "$name" ]] || e2e_fail "P: heard '$heard', expected '$name'"
    fi
    e2e_press "$WINDOW" Return || e2e_fail "cannot press Enter"
    e2e_wait_for 10 test -s "$voice/$name.wav" || { ls -l "$voice" >&2; e2e_fail "Enter wrote no $name.wav"; }
done
# After the last name the report is shown; Enter leaves it. Only six names:
# the check says not every time of day is spoken.
e2e_press "$WINDOW" Return || e2e_fail "cannot press Enter on the report"
e2e_wait_exit "$E2E_APP_PID" 30 || e2e_fail "the recorder still runs after its report"
((E2E_EXIT_CODE == 1)) || { cat "$E2E_APP_LOG" >&2; e2e_fail "the recorder ended with $E2E_EXIT_CODE, expected 1"; }
e2e_log_clean

written=$(find "$voice" -mindepth 1 -printf "%f\n" | sort | tr "\n" " ")
# voice.ini names the language the session was asked for.
expected=$({ printf '%s.wav\n' "${names[@]}"; echo voice.ini; } | sort | tr '\n' ' ')
[[ $written == "$expected" ]] || e2e_fail "the folder holds '$written', expected '$expected'"

# The voice check's view of the recordings: trimmed, one loudness, one format.
env "${E2E_APP_ENV[@]}" "$E2E_PROGRAM" --check-voice "$voice" --json >"$E2E_RIG_DIR/check.json"
python3 - "$E2E_RIG_DIR/check.json" "${names[@]}" <<'EOF' || e2e_fail "the recordings are not as one voice"
import json, sys
check = json.load(open(sys.argv[1]))
names = sys.argv[2:]
sounds = {s["name"]: s for s in check["sounds"]}
bad = []
for name in names:
    s = sounds[name]
    if s["state"] != "playable" or s["silent"]:
        bad.append(f"{name}: {s['state']}, silent {s.get('silent')}")
    elif max(s["silenceAtStart"], s["silenceAtEnd"]) > 0.25:
        bad.append(f"{name}: silence {s['silenceAtStart']:.2f} s before, {s['silenceAtEnd']:.2f} s after")
played = [sounds[n] for n in names if sounds[n]["state"] == "playable" and not sounds[n]["silent"]]
loudness = [s["loudnessDb"] for s in played]
if loudness and max(loudness) - min(loudness) > 1.0:
    bad.append(f"loudness from {min(loudness):.2f} to {max(loudness):.2f} dB")
formats = {s["format"] for s in played}
if len(formats) != 1:
    bad.append(f"formats {sorted(formats)}")
for note in check["notes"]:
    if note["kind"] in ("silence", "loudness", "format", "silent", "cut short"):
        bad.append("note: " + note["text"])
print("\n".join(bad) or f"{len(played)} recordings, {formats.pop()}, "
      f"loudness {min(loudness):.2f}..{max(loudness):.2f} dB", file=sys.stderr)
sys.exit(1 if bad else 0)
EOF

# The clock speaks with what was recorded, heard as the speaker's tones.
e2e_capture_start "$E2E_RIG_DIR/capture.raw" || e2e_fail "the capture did not start"
e2e_launch
e2e_say "$speaker/tones.map"
heard=$(e2e_labels <<<"$E2E_DECODED")
[[ $heard == "20 1 sat 40 5 minuta" ]] || e2e_fail "Alt+W: heard '$heard', expected '20 1 sat 40 5 minuta'"
e2e_close_app

# Esc during a take: the take is dropped, nothing is written, and Esc again
# ends the session with the report.
other=$E2E_RIG_DIR/other
record_session "$other" --only 30
e2e_press "$WINDOW" space || e2e_fail "cannot press Space"
e2e_wait_for 20 recording || e2e_fail "Space started no take"
e2e_press "$WINDOW" Escape || e2e_fail "cannot press Esc"
e2e_wait_for 20 not_recording || e2e_fail "Esc did not end the take"
paplay --device=out "$speaker/30.WAV" # said too late: nobody listens
e2e_press "$WINDOW" Return || e2e_fail "cannot press Enter"
e2e_press "$WINDOW" Escape Return || e2e_fail "cannot end the session"
e2e_wait_exit "$E2E_APP_PID" 30 || e2e_fail "the recorder still runs after Esc and Enter"
((E2E_EXIT_CODE == 1)) || e2e_fail "the second session ended with $E2E_EXIT_CODE, expected 1"
# The new folder's voice.ini is written at the start, before any take.
left=$(ls -A "$other" | grep -vx voice.ini)
[[ -z $left ]] || e2e_fail "Esc during a take left $left"
e2e_log "PASS"
