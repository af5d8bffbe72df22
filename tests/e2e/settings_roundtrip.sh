#!/usr/bin/env bash
# End to end: every stored setting survives a close and a start.
#
#   tests/e2e/settings_roundtrip.sh PATH/TO/horavox [TOOLS_DIR]
#
# 1. With no settings file, the user changes everything that is stored
#    through the window: checks voices 2 and 3, picks voice 2, moves the
#    interval slider up by keyboard, switches to the digital face, clears
#    "Automatic", moves and resizes the window, and closes it. rivadado.ini
#    then holds the section and its 28 keys in order, with those values.
# 2. A start and a close without any change write the same file again, byte
#    for byte: everything was read back.
# 3. The user points voice 1 at another folder by editing the file and makes
#    voice 1 current; Alt+W then speaks with the recordings of that folder.
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# A wall clock far from the next grid point, so nothing is spoken unasked.
e2e_begin --tones --clock --need xwd -- "$@"

# The default folders Path1..3 hold voice A; voice B lies elsewhere and sounds
# different.
ini=$E2E_CONFIG/rivadado.ini
voice_b=$E2E_RIG_DIR/voices/other
e2e_work_voice --base 500 --tag a:
e2e_tone_voice "$voice_b" --base 600 --tag b: "${E2E_SET_A[@]}" || e2e_fail "cannot make voice B"

close_and_wait() {
    e2e_close_app
    [[ -f $ini ]] || e2e_fail "no $ini after closing"
}

# The outer rectangle as the program counts it (client area and classic frame).
outer_is() { [[ $(e2e_classic_outer "$E2E_WINDOW") == "$1" ]]; }

# "left top right bottom" of the pure blue pixels: the current voice's button.
blue_box() { e2e_color_box "$E2E_WINDOW" 0 0 255; }
blue_is() { [[ $(blue_box) == "$1" ]]; }

# click_at X Y: a left click at client coordinates of the main window.
click_at() {
    local x y
    read -r x y _ < <(e2e_client_geometry "$E2E_WINDOW")
    xdotool mousemove $((x + $1)) $((y + $2)) click 1
}

# ---- 1. change everything --------------------------------------------------------

e2e_launch
# The clicks below go to places of the layout for the first-start size.
e2e_wait_for 15 outer_is "381 201 220 150" \
    || e2e_fail "first start at '$(e2e_classic_outer "$E2E_WINDOW")', not 381 201 220 150"
timeout 10 xdotool windowactivate --sync "$E2E_WINDOW" >/dev/null 2>&1 || e2e_fail "cannot activate the window"

# At 220 x 150 the voice buttons are 21 x 25 at lefts 42, 65, 88, top 76; the
# boxes lie on them at lefts 45, 68, 91, top 81 (17 x 17 for boxes 2 and 3).
click_at $((68 + 8)) $((81 + 8))   # cb2
click_at $((91 + 8)) $((81 + 8))   # cb3
click_at $((65 + 10)) 78           # but2, above its box
# Away from the buttons: the one under the pointer shows a raised edge.
xdotool mousemove 0 0
# Voice 2 is current once its button turns blue, which needs box 2 checked.
e2e_wait_for 10 blue_is "65 76 85 100" \
    || e2e_fail "voice 2 did not become current: blue area '$(blue_box)', expected but2 at '65 76 85 100'"

# Focus is on box 3 (the last control clicked that takes focus); Tab goes
# round to the slider, Up moves it from 15 to 30 minutes.
xdotool key --clearmodifiers Tab Up ctrl+a ctrl+p

# Move and resize through the window manager.
xdotool windowmove "$E2E_WINDOW" 100 80 || e2e_fail "xdotool could not move the window"
xdotool windowsize "$E2E_WINDOW" 300 200 || e2e_fail "xdotool could not resize the window"
moved() { [[ $(e2e_client_geometry "$E2E_WINDOW") == "100 80 300 200" ]]; }
e2e_wait_for 15 moved || e2e_fail "the window did not take the place and size asked for: $(e2e_client_geometry "$E2E_WINDOW")"
sleep 0.5
read -r ox oy ow oh < <(e2e_classic_outer "$E2E_WINDOW")
[[ "$ox $oy $ow $oh" == "96 57 308 227" ]] || e2e_fail "outer rectangle '$ox $oy $ow $oh' for the client 100 80 300 200"
e2e_log "window moved and resized to outer $ox $oy $ow $oh"
close_and_wait
cp "$ini" "$E2E_RIG_DIR/first.ini"
cat -A "$ini" >&2

# The file as expected: one line per entry, "key=value" with the value a
# regular expression (anchored) where the program decides it.
screen=$(xdpyinfo | awk '/dimensions:/ { print $2; exit }')
expected=(
    "[Riva, dado]"
    "Flags=0"
    "ShowCmd=1"
    "PixelsPerInch=[1-9][0-9]*"
    "MinMaxPos($screen)=-1,-1,-4,-4"
    "MinMaxPos=-1,-1,-4,-4"
    "NormPos($screen)=$ox,$oy,$((ox + ow)),$((oy + oh))"
    "NormPos=$ox,$oy,$((ox + ow)),$((oy + oh))"
    "ActiveControl=Int"
    "Visible=0"
    "Path1_Caption=Path1"
    "Path2_Caption=Path2"
    "Path3_Caption=Path3"
    "Sat_FontCharset=0"
    "Sat_FontColor=-2147483640"
    "Sat_FontHeight=-[1-9][0-9]*"
    "Sat_FontName=Comic Sans MS"
    "Sat_FontPitch=fpDefault"
    "Sat_FontSize=[1-9][0-9]*"
    "Sat_FontStyle=\[\]"
    "Next_Caption=2"
    "Int_Value=2"
    "cb1_Checked=True"
    "cb2_Checked=True"
    "cb3_Checked=True"
    "Analogni_Checked=False"
    "Auto_Checked=False"
    "FontSata_Enabled=True"
    "Sat_ShowMode=scDigital"
)
grep -qv $'\r$' "$ini" && e2e_fail "a line of the settings file does not end in CR LF"
mapfile -t lines < <(tr -d '\r' <"$ini")
((${#lines[@]} == ${#expected[@]})) \
    || e2e_fail "the settings file has ${#lines[@]} lines, expected ${#expected[@]} (the section and 28 keys)"
for i in "${!expected[@]}"; do
    want=${expected[i]}
    key=${want%%=*}
    if ((i == 0)); then
        [[ ${lines[i]} == "$want" ]] || e2e_fail "line 1 is '${lines[i]}', expected '$want'"
        continue
    fi
    [[ ${lines[i]%%=*} == "$key" ]] || e2e_fail "line $((i + 1)) is '${lines[i]}', expected the key '$key' there"
    # Keys with parentheses are literal; values are patterns.
    [[ ${lines[i]#*=} =~ ^${want#*=}$ ]] || e2e_fail "line $((i + 1)) is '${lines[i]}', expected '$want'"
done
# The size in points belongs to the height in pixels at the stored resolution
# (a half point rounds up, as MulDiv does).
height=$(sed -n 's/^Sat_FontHeight=-\([0-9]*\)\r$/\1/p' "$ini")
size=$(sed -n 's/^Sat_FontSize=\([0-9]*\)\r$/\1/p' "$ini")
ppi=$(sed -n 's/^PixelsPerInch=\([0-9]*\)\r$/\1/p' "$ini")
[[ $size == "$(awk -v h="$height" -v p="$ppi" 'BEGIN { print int(h * 72 / p + 0.5) }')" ]] \
    || e2e_fail "Sat_FontSize=$size does not match Sat_FontHeight=-$height at $ppi pixels per inch"
e2e_log "first file as expected"

# ---- 2. start and close without a change ---------------------------------------

e2e_launch
# The stored place and size come back, and with them voice 2's button.
e2e_wait_for 15 outer_is "$ox $oy $ow $oh" \
    || e2e_fail "second start at '$(e2e_classic_outer "$E2E_WINDOW")', not the stored $ox $oy $ow $oh"
b=$(((ow - 156) / 3))
but2="$((44 + b)) $((oh - 74)) $((44 + 2 * b - 1)) $((oh - 74 + 24))"
e2e_wait_for 10 blue_is "$but2" \
    || e2e_fail "after the restart voice 2 is not current: blue area '$(blue_box)', expected but2 at '$but2'"
close_and_wait
cmp "$E2E_RIG_DIR/first.ini" "$ini" \
    || { diff <(cat -A "$E2E_RIG_DIR/first.ini") <(cat -A "$ini") >&2; e2e_fail "a start and close without changes altered the settings file"; }
e2e_log "second file equals the first"

# ---- 3. a voice folder set by hand ---------------------------------------------

sed -i -e "s|^Path1_Caption=.*\r\$|Path1_Caption=$voice_b\r|" -e "s|^Next_Caption=.*\r\$|Next_Caption=1\r|" "$ini"
grep -q "^Path1_Caption=$voice_b"$'\r$' "$ini" && grep -q $'^Next_Caption=1\r$' "$ini" \
    || e2e_fail "could not edit the settings file"

e2e_sound_start
e2e_launch
e2e_say "$E2E_WORK/Path1/tones.map" "$voice_b/tones.map"
heard=$(e2e_join_torn 200 <<<"$E2E_DECODED" | e2e_labels)
expected_sentence="b:20 b:1 b:sat b:40 b:5 b:minuta"
[[ $heard == "$expected_sentence" ]] || e2e_fail "heard '$heard', expected '$expected_sentence' (voice 1 from the edited folder)"

close_and_wait
grep -q "^Path1_Caption=$voice_b"$'\r$' "$ini" || e2e_fail "the edited voice folder was not written back"
grep -q $'^Next_Caption=1\r$' "$ini" || e2e_fail "voice 1 did not stay current with \"Automatic\" cleared"
e2e_log "PASS"
