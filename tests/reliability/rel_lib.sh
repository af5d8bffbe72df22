# shellcheck shell=bash disable=SC2034  # variables here are for the sourcing scripts
# Shared steps of the reliability tests: the real program on the end-to-end
# rig, disturbed while it runs. Source it from bash after setting REL_HERE to
# the folder of this file; it sources the end-to-end library.
# shellcheck source=../e2e/lib.sh
source "$REL_HERE/../e2e/lib.sh"

# The program's clock starts at 21:45:05 and runs on; any sentence within the
# next few minutes is "21 hours 45..49 minutes".
REL_FAKE_START="2026-12-16 21:45:05"
REL_SENTENCE_RE='^20 1 sat 40 [5-9] minuta$'

# rel_setup PROGRAM [TOOLS_DIR] [tonevoice options]: checks the program and
# the tone tools, prepares REL_WORK (the program's working folder) holding a
# tone voice in Path1, and the environment for the program in REL_ENV.
rel_setup() {
    REL_PROGRAM=$(realpath "$1") && [[ -x $REL_PROGRAM ]] || e2e_fail "no program at $1"
    e2e_find_tools "${2:-}" "$REL_PROGRAM" || exit 1
    shift $(($# < 2 ? $# : 2))
    e2e_faketime_env "$REL_FAKE_START" || exit 1
    REL_WORK=$E2E_RIG_DIR/work
    mkdir -p "$REL_WORK"
    e2e_tone_voice "$REL_WORK/Path1" "$@" "${E2E_SET_A[@]}" >/dev/null || e2e_fail "cannot make the tone voice"
    # Settings stay inside the rig unless a test names another folder. An ASan
    # build refuses the faketime preload unless told to accept it.
    REL_ENV=(XDG_CONFIG_HOME="$E2E_RIG_DIR/app-config" TZ=UTC "${E2E_FAKETIME_ENV[@]}"
             ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
}

# rel_voice_everywhere: the voice folders Path2 and Path3 lead to Path1, so
# whichever voice is current speaks from Path1, and losing Path1 silences all.
rel_voice_everywhere() {
    ln -sfn Path1 "$REL_WORK/Path2"
    ln -sfn Path1 "$REL_WORK/Path3"
}

# rel_start [VAR=value...] [-- WRAPPER...]: starts the program in REL_WORK with
# REL_ENV and the extra variables, optionally under a wrapper command (e.g.
# setpriv), and sets REL_WINDOW to its main window.
rel_start() {
    local envs=() wrapper=()
    while [[ $# -gt 0 && $1 != -- ]]; do envs+=("$1"); shift; done
    [[ ${1:-} == -- ]] && { shift; wrapper=("$@"); }
    e2e_start_app "$REL_WORK" "${REL_ENV[@]}" "${envs[@]}" -- "${wrapper[@]}" "$REL_PROGRAM"
    REL_WINDOW=$(e2e_find_window "$E2E_APP_PID" 'Horavox' 30) \
        || { cat "$E2E_APP_LOG" >&2; e2e_fail "the main window did not appear"; }
}

# rel_sound_start FILE: silence into the sink and a capture of it into FILE
# (again after a restart of the sound server, which ends both).
rel_sound_start() {
    e2e_silence_start
    e2e_capture_start "$1" || e2e_fail "the capture did not start"
}

# rel_heard_since MS: the sound names decoded from the capture at or after MS.
# Two pieces of one tone that together last no longer than one recording are
# one recording with a dropout inside (the decoder joins such pieces only when
# the first is short), not the recording played twice.
rel_heard_since() {
    local map=$REL_WORK/Path1/tones.map decoded
    decoded=$(e2e_decode "$map") || e2e_fail "decoder failed"
    awk -v from="$1" '
        FNR == NR { if (!/^#/ && NF >= 3) unit[$1] = $3; next }
        /^#/ || $2 < from { next }
        n > 0 && $1 == label[n] && len[n] + $3 <= 1.25 * unit[$1] { len[n] += $3; next }
        { label[++n] = $1; len[n] = $3 }
        END { for (i = 1; i <= n; i++) printf "%s%s", (i > 1 ? " " : ""), label[i]; print "" }
    ' "$map" - <<<"$decoded"
}

# rel_sound_since MS: true once the capture holds sound at or after MS.
rel_sound_since() {
    local status
    status=$("$E2E_TOOLS/tonedecode" --status --from "$1" "$E2E_CAPTURE") || return 1
    [[ $status != *"sound_ms=-1 "* ]]
}

# rel_say WHAT: presses Alt+W and checks that exactly one whole sentence is
# heard after the press.
rel_say() {
    local what=$1 mark heard
    mark=$(e2e_capture_ms)
    e2e_press "$REL_WINDOW" alt+w || e2e_fail "$what: cannot press Alt+W"
    e2e_wait_sentence 20 1500 "$mark" || { cat "$E2E_APP_LOG" >&2; e2e_fail "$what: no sentence after Alt+W"; }
    heard=$(rel_heard_since "$mark")
    if ! [[ $heard =~ $REL_SENTENCE_RE ]]; then
        e2e_decode "$REL_WORK/Path1/tones.map" >&2
        e2e_fail "$what: heard '$heard' since ${mark} ms, expected one whole sentence"
    fi
    e2e_log "$what: heard '$heard'"
}

# rel_press_silent WHAT: presses Alt+W and checks that nothing is heard for
# the next 2.5 s.
rel_press_silent() {
    local what=$1 mark
    mark=$(e2e_capture_ms)
    e2e_press "$REL_WINDOW" alt+w || e2e_fail "$what: cannot press Alt+W"
    sleep 2.5
    ! rel_sound_since "$mark" || e2e_fail "$what: sound after Alt+W: '$(rel_heard_since "$mark")'"
    e2e_log "$what: silent"
}

# rel_repaints: the main window's picture changes within 3 s; the clock face
# moves every second, so the program's event loop runs.
rel_repaints() {
    local first now i shot=$E2E_RIG_DIR/shot.xwd
    xwd -silent -id "$REL_WINDOW" >"$shot" 2>/dev/null && [[ -s $shot ]] || return 1
    first=$(md5sum <"$shot")
    for ((i = 0; i < 30; i++)); do
        sleep 0.1
        xwd -silent -id "$REL_WINDOW" >"$shot" 2>/dev/null || return 1
        now=$(md5sum <"$shot")
        [[ $now != "$first" ]] && return 0
    done
    return 1
}

# rel_alive WHAT: the program runs, its window can still be found and repaints.
rel_alive() {
    e2e_app_running || { cat "$E2E_APP_LOG" >&2; e2e_fail "$1: the program has ended"; }
    timeout 5 xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name '^Horavox\.\.\.$' 2>/dev/null \
        | grep -qx "$REL_WINDOW" || e2e_fail "$1: the main window cannot be found any more"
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
    e2e_close_window "$REL_WINDOW" || e2e_fail "wmctrl could not close the window"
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
    e2e_wait_exit "$E2E_APP_PID" 20 || e2e_fail "the program still runs after its window was closed"
    rel_log_clean
    ((E2E_EXIT_CODE == 0)) || { cat "$E2E_APP_LOG" >&2; e2e_fail "the program exited with $E2E_EXIT_CODE"; }
    ((boxes >= min)) || e2e_fail "expected an error box at the close, saw $boxes"
}

# rel_log_clean: no sanitizer report in the program's output.
rel_log_clean() {
    if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$E2E_APP_LOG"; then
        cat "$E2E_APP_LOG" >&2
        e2e_fail "the sanitizers reported a fault"
    fi
}

# rel_dbus_session "$0" "$@": runs the calling script again inside a private
# session bus (for the accessibility bus that rel_box_text reads) and exits
# with its code. The accessibility bus puts its socket in the runtime folder,
# or else in ~/.cache; a folder of its own keeps parallel tests apart.
rel_dbus_session() {
    [[ -n ${REL_IN_DBUS:-} ]] && return 0
    command -v dbus-run-session >/dev/null || e2e_fail "missing tool: dbus-run-session"
    local dir rc
    dir=$(mktemp -d /tmp/horavox-bus.XXXXXX) || exit 1
    trap 'rm -rf "$dir"' EXIT
    REL_IN_DBUS=1 XDG_RUNTIME_DIR=$dir XDG_CACHE_HOME=$dir/cache dbus-run-session -- "$@"
    rc=$?
    exit "$rc"
}
