#!/usr/bin/env bash
# Synthesises one of Horavox's default voices with espeak-ng and sox.
#
#   tools/make-default-voice.sh OUT_DIR LANGUAGE TABLE
#
# TABLE is what the build's sound_table prints for LANGUAGE: a line
# "#espeak<TAB>VOICE", then "NAME<TAB>TEXT<TAB>SIGNAL" for every sound of the
# default voice. Writes NAME.WAV for each, and voice.ini naming LANGUAGE, into
# OUT_DIR. All files share one sample format (16000 Hz, mono, 8-bit u-law:
# telephone-grade speech with twice the bandwidth, which a synthesised voice
# needs and no more) so a player can keep a single stream open for a whole
# sentence, and leading and trailing silence is trimmed so that the words of a
# sentence follow each other like speech rather than like a list. A sound
# marked SIGNAL is a short chime, as loud as the words.
#
# A language whose table holds no sounds yet is skipped with a message.
# Running it again rewrites the same files; other files in OUT_DIR are left
# alone.
set -euo pipefail

readonly RATE=16000
readonly FORMAT=(-r "$RATE" -c 1 -e u-law)
readonly ESPEAK_SPEED=150   # words per minute; espeak's default 175 is hurried for numbers

die() { echo "make-default-voice: $*" >&2; exit 1; }

[[ $# -eq 3 && -n $1 && -n $2 ]] || die "usage: $0 OUT_DIR LANGUAGE TABLE"
OUT_DIR=$1
LANGUAGE=$2
TABLE=$3
[[ -r $TABLE ]] || die "cannot read the table $TABLE"

command -v espeak-ng >/dev/null 2>&1 || die "espeak-ng is not installed (Debian: apt-get install espeak-ng)"
command -v sox >/dev/null 2>&1 || die "sox is not installed (Debian: apt-get install sox)"

ESPEAK_VOICE=$(awk -F'\t' '$1 == "#espeak" { print $2; exit }' "$TABLE")
[[ -n $ESPEAK_VOICE ]] || die "$TABLE names no espeak-ng voice"
if ! grep -qv '^#' "$TABLE"; then
    echo "make-default-voice: $LANGUAGE has no sounds yet; no default voice in $LANGUAGE"
    exit 0
fi
espeak-ng --voices="$ESPEAK_VOICE" | awk 'NR > 1 { found = 1 } END { exit !found }' \
    || die "espeak-ng has no voice '$ESPEAK_VOICE'"

mkdir -p "$OUT_DIR" || die "cannot create $OUT_DIR"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Unifies the format, evens out loudness between words and removes the
# silence the synthesiser puts around every utterance; the short fades keep
# the cut edges from clicking.
finish() {
    local in=$1 out=$2
    sox -q -D "$in" "${FORMAT[@]}" "$WORK/finished.wav" \
        silence 1 0.02 -50d reverse silence 1 0.02 -50d fade t 0.005 reverse fade t 0.005 \
        norm -3 \
        || die "sox failed on $in"
    # Under 50 ms of sound means the trim ate the word.
    (( $(soxi -s "$WORK/finished.wav") > RATE / 20 )) || die "$(basename "$out") came out empty"
    mv -f "$WORK/finished.wav" "$out"
}

# RMS level in dB full scale.
rms() { sox "$1" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }'; }

count=0
signals=()
levels=()
while IFS=$'\t' read -r name text signal; do
    [[ -n $name && $name != \#* ]] || continue
    [[ $name =~ ^[A-Za-z0-9_-]+$ ]] || die "'$name' is not a sound name"
    if [[ $signal == 1 ]]; then
        signals+=("$name")
        continue
    fi
    espeak-ng -v "$ESPEAK_VOICE" -s "$ESPEAK_SPEED" -w "$WORK/raw.wav" -- "$text" \
        || die "espeak-ng failed on '$text'"
    finish "$WORK/raw.wav" "$OUT_DIR/$name.WAV"
    levels+=("$(rms "$OUT_DIR/$name.WAV")")
    count=$((count + 1))
done <"$TABLE"

# The chime: a cuckoo's call, two short tones a minor third apart, brought to
# the words' median RMS level so that it does not stand out; the end of its
# fade that is quieter than the words' trim is cut like theirs.
if ((${#signals[@]} > 0)); then
    median=$(printf '%s\n' "${levels[@]}" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
    sox -q -D -n -r "$RATE" -c 1 -b 16 -e signed-integer "$WORK/cu.wav" synth 0.14 sine 784 fade h 0.01 -0 0.03
    sox -q -D -n -r "$RATE" -c 1 -b 16 -e signed-integer "$WORK/gap.wav" trim 0 0.04
    sox -q -D -n -r "$RATE" -c 1 -b 16 -e signed-integer "$WORK/ku.wav" synth 0.17 sine 659 fade h 0.01 -0 0.06
    sox -q -D "$WORK/cu.wav" "$WORK/gap.wav" "$WORK/ku.wav" "$WORK/chime.wav" norm -3 || die "sox failed on the chime"
    gain=$(awk -v m="$median" -v c="$(rms "$WORK/chime.wav")" 'BEGIN { printf "%.2f", m - c }')
    for name in "${signals[@]}"; do
        sox -q -D "$WORK/chime.wav" "${FORMAT[@]}" "$OUT_DIR/$name.WAV" gain "$gain" \
            silence 1 0.001 -50d reverse silence 1 0.001 -50d reverse || die "sox failed on $name"
        count=$((count + 1))
    done
fi

printf '[Voice]\nLanguage=%s\n' "$LANGUAGE" >"$OUT_DIR/voice.ini" || die "cannot write $OUT_DIR/voice.ini"
echo "make-default-voice: wrote $count recordings in $LANGUAGE to $OUT_DIR"
