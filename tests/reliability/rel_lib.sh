# shellcheck shell=bash disable=SC2034  # variables here are for the sourcing scripts
# Steps of the reliability tests: the real program on the end-to-end rig,
# disturbed while it runs. Source it from bash; it brings the end-to-end
# library (tests/e2e/lib.sh) with it, whose e2e_begin opens every test.
REL_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../e2e/lib.sh
source "$REL_HERE/../e2e/lib.sh"

# Any sentence within the first minutes of the fake clock (e2e_begin --clock).
REL_SENTENCE_RE='^20 1 sat 40 [5-9] minuta$'

# rel_heard_since MS: the sound names decoded from the capture at or after MS.
# Two pieces of one tone that together last no longer than one recording are
# one recording with a dropout inside (the decoder joins such pieces only when
# the first is short), not the recording played twice.
rel_heard_since() {
    local map=$E2E_WORK/Path1/tones.map decoded
    decoded=$(e2e_decode "$map") || e2e_fail "decoder failed"
    awk -v from="$1" '
        FNR == NR { if (!/^#/ && NF >= 3) unit[$1] = $3; next }
        /^#/ || $2 < from { next }
        n > 0 && $1 == label[n] && len[n] + $3 <= 1.25 * unit[$1] { len[n] += $3; next }
        { label[++n] = $1; len[n] = $3 }
        END { for (i = 1; i <= n; i++) printf "%s%s", (i > 1 ? " " : ""), label[i]; print "" }
    ' "$map" - <<<"$decoded"
}

# rel_say WHAT: presses Alt+W and checks that exactly one whole sentence is
# heard after the press.
rel_say() {
    local what=$1 mark heard
    mark=$(e2e_capture_ms)
    e2e_press "$E2E_WINDOW" alt+w || e2e_fail "$what: cannot press Alt+W"
    e2e_wait_sentence 20 1500 "$mark" || { cat "$E2E_APP_LOG" >&2; e2e_fail "$what: no sentence after Alt+W"; }
    heard=$(rel_heard_since "$mark")
    if ! [[ $heard =~ $REL_SENTENCE_RE ]]; then
        e2e_decode "$E2E_WORK/Path1/tones.map" >&2
        e2e_fail "$what: heard '$heard' since ${mark} ms, expected one whole sentence"
    fi
    e2e_log "$what: heard '$heard'"
}

# rel_press_silent WHAT: presses Alt+W and checks that nothing is heard for
# the next 2.5 s.
rel_press_silent() {
    local what=$1 mark
    mark=$(e2e_capture_ms)
    e2e_press "$E2E_WINDOW" alt+w || e2e_fail "$what: cannot press Alt+W"
    sleep 2.5
    ! e2e_sound_since "$mark" || e2e_fail "$what: sound after Alt+W: '$(rel_heard_since "$mark")'"
    e2e_log "$what: silent"
}

# rel_repaints: the main window's picture changes within 3 s; the clock face
# moves every second, so the program's event loop runs.
rel_repaints() {
    local first now i shot=$E2E_RIG_DIR/shot.xwd
    xwd -silent -id "$E2E_WINDOW" >"$shot" 2>/dev/null && [[ -s $shot ]] || return 1
    first=$(md5sum <"$shot")
    for ((i = 0; i < 30; i++)); do
        sleep 0.1
        xwd -silent -id "$E2E_WINDOW" >"$shot" 2>/dev/null || return 1
        now=$(md5sum <"$shot")
        [[ $now != "$first" ]] && return 0
    done
    return 1
}

# rel_alive WHAT: the program runs, its window can still be found and repaints.
rel_alive() {
    e2e_app_running || { cat "$E2E_APP_LOG" >&2; e2e_fail "$1: the program has ended"; }
    timeout 5 xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name '^Horavox\.\.\.$' 2>/dev/null \
        | grep -qx "$E2E_WINDOW" || e2e_fail "$1: the main window cannot be found any more"
    rel_repaints || e2e_fail "$1: the main window does not repaint"
}

# rel_box_text: the texts of the error box "Horavox" of the program, read
# through the accessibility bus (run the test under dbus-run-session).
rel_box_text() {
    local i text
    for ((i = 0; i < 50; i++)); do
        text=$(timeout 5 /usr/bin/python3 "$REL_HERE/box_text.py" "$E2E_APP_PID" Horavox 2>/dev/null)
        [[ -n $text ]] && { printf '%s\n' "$text"; return 0; }
        sleep 0.1
    done
    timeout 10 /usr/bin/python3 "$REL_HERE/box_text.py" "$E2E_APP_PID" Horavox --dump >&2
    return 1
}

# rel_close_expecting_boxes MIN: closes the main window, answers every error
# box with Return, checking its title and text, and waits for the program to
# end with exit code 0. Fails unless at least MIN boxes appeared (0: none may).
rel_close_expecting_boxes() {
    local min=$1 boxes=0 box text i
    e2e_close_window "$E2E_WINDOW" || e2e_fail "wmctrl could not close the window"
    for ((i = 0; i < 200; i++)); do
        e2e_app_running || break
        box=$(xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name '^Horavox$' 2>/dev/null | head -n 1)
        if [[ -z $box ]]; then
            sleep 0.1
            continue
        fi
        ((min > 0)) || e2e_fail "an error box appeared at a close that should succeed: $(rel_box_text)"
        text=$(rel_box_text) || e2e_fail "cannot read the error box"
        [[ $text == "Unable to write to rivadado.ini." ]] || e2e_fail "error box says '$text'"
        boxes=$((boxes + 1))
        e2e_log "error box $boxes: '$text'"
        e2e_press "$box" Return || e2e_fail "cannot answer the error box"
        # Wait until this box is gone before looking for the next one.
        e2e_wait_until 10 bash -c "! xwininfo -id $box 2>/dev/null | grep -q IsViewable"
    done
    e2e_expect_exit "its window was closed"
    ((boxes >= min)) || e2e_fail "expected an error box at the close, saw $boxes"
}
