#!/usr/bin/env bash
# Synthesises Horavox's default voice with espeak-ng's Croatian voice.
#
#   tools/make-default-voice.sh OUT_DIR
#
# Writes one WAV recording per sound name into OUT_DIR, named sound name +
# ".WAV". All files share one sample format (22050 Hz, mono, 16 bit) so a
# player can keep a single stream open for a whole sentence, and leading and
# trailing silence is trimmed so that the words of a sentence follow each
# other like speech rather than like a list.
#
# "iza" (the closing) is deliberately not written: "Sada je ... minuta" is a
# complete sentence and any closing word would only lengthen it.
#
# Running it again rewrites the same files; other files in OUT_DIR are left
# alone.
set -euo pipefail

readonly RATE=22050
readonly ESPEAK_VOICE=hr
readonly ESPEAK_SPEED=150   # words per minute; espeak's default 175 is hurried for numbers

die() { echo "make-default-voice: $*" >&2; exit 1; }

[[ $# -eq 1 && -n $1 ]] || die "usage: $0 OUT_DIR"
OUT_DIR=$1

command -v espeak-ng >/dev/null 2>&1 || die "espeak-ng is not installed (Debian: apt-get install espeak-ng)"
command -v sox >/dev/null 2>&1 || die "sox is not installed (Debian: apt-get install sox)"
espeak-ng --voices="$ESPEAK_VOICE" | awk 'NR > 1 { found = 1 } END { exit !found }' \
    || die "espeak-ng has no voice '$ESPEAK_VOICE'"

mkdir -p "$OUT_DIR" || die "cannot create $OUT_DIR"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Croatian cardinal numbers, masculine: "jedan sat", "dva sata", "jedan minut".
ONES=(nula jedan dva tri četiri pet šest sedam osam devet)
TEENS=(deset jedanaest dvanaest trinaest četrnaest petnaest šesnaest sedamnaest osamnaest devetnaest)
TENS=([2]=dvadeset [3]=trideset [4]=četrdeset [5]=pedeset)

numeral() {
    local n=$1
    if (( n < 10 )); then
        printf '%s' "${ONES[n]}"
    elif (( n < 20 )); then
        printf '%s' "${TEENS[n - 10]}"
    elif (( n % 10 == 0 )); then
        printf '%s' "${TENS[n / 10]}"
    else
        printf '%s %s' "${TENS[n / 10]}" "${ONES[n % 10]}"
    fi
}

# Unifies the format, evens out loudness between words and the signal, and
# removes the silence the synthesiser puts around every utterance; the short
# fades keep the cut edges from clicking.
finish() {
    local in=$1 out=$2
    sox -q -D "$in" -r "$RATE" -c 1 -b 16 -e signed-integer "$WORK/finished.wav" \
        silence 1 0.02 -50d reverse silence 1 0.02 -50d fade t 0.005 reverse fade t 0.005 \
        norm -3 \
        || die "sox failed on $in"
    # Under 50 ms of sound (a 44-byte header, 2 bytes a sample) means the
    # trim ate the word.
    (( $(stat -c %s "$WORK/finished.wav") > 44 + RATE / 20 * 2 )) || die "$(basename "$out") came out empty"
    mv -f "$WORK/finished.wav" "$out"
}

say() {
    local name=$1 text=$2
    espeak-ng -v "$ESPEAK_VOICE" -s "$ESPEAK_SPEED" -w "$WORK/raw.wav" -- "$text" \
        || die "espeak-ng failed on '$text'"
    finish "$WORK/raw.wav" "$OUT_DIR/$name.WAV"
}

for ((n = 0; n <= 59; n++)); do
    say "$n" "$(numeral "$n")"
done
for word in sat sata sati minut minuta; do
    say "$word" "$word"
done
say ispred "Sada je"
say ponoc "iza ponoći"

# Full-hour signal: a cuckoo's call, two short tones a minor third apart.
sox -q -D -n -r "$RATE" -c 1 -b 16 -e signed-integer "$WORK/cu.wav" synth 0.14 sine 784 fade h 0.01 -0 0.03
sox -q -D -n -r "$RATE" -c 1 -b 16 -e signed-integer "$WORK/gap.wav" trim 0 0.04
sox -q -D -n -r "$RATE" -c 1 -b 16 -e signed-integer "$WORK/ku.wav" synth 0.17 sine 659 fade h 0.01 -0 0.06
sox -q -D "$WORK/cu.wav" "$WORK/gap.wav" "$WORK/ku.wav" -r "$RATE" -c 1 -b 16 -e signed-integer \
    "$OUT_DIR/kuku.WAV" norm -3 || die "sox failed on kuku"

echo "make-default-voice: wrote $(( 60 + 5 + 3 )) recordings to $OUT_DIR"
