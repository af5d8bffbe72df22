# shellcheck shell=bash disable=SC2034  # variables here are for the sourcing scripts
# Shared functions of the end-to-end tests; source it from bash.
#
# The rig (rig_start / rig_stop) gives a test its own X display with a window
# manager and its own PulseAudio server whose only sink "out" is a null sink;
# what the program plays can be recorded from "out.monitor". Everything lives
# in one temporary folder and is torn down by the cleanup stack, also when the
# test fails or is interrupted.
#
# Sound is checked with a "tone voice": every sound name is a pure sine of its
# own frequency (tonevoice), and tonedecode turns a capture back into names.
# E2E_TOOLS must name the folder holding both programs (e2e_find_tools).
#
# A test of the program opens with e2e_begin (see "a test of the program"
# below) and says after it only what is its own.

E2E_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Sound names of a voice that can speak every time of day and nothing more.
E2E_SET_A=(0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 30 40 50 sat sata sati minut minuta)

# Format of the null sink and of every capture: 44100 Hz, stereo, s16le.
E2E_BYTES_PER_MS=176.4

# The program's wall clock for tests that must not hear it speak unasked: far
# from the next grid point, and any sentence within the next few minutes is
# "21 hours 45..49 minutes".
E2E_FAKE_START="2026-12-16 21:45:05"

e2e_log() { printf '[e2e %s] %s\n' "$(date +%T.%3N)" "$*" >&2; }

e2e_fail() {
    e2e_log "FAIL: $*"
    exit 1
}

# ---- cleanup stack ---------------------------------------------------------

E2E_CLEANUP=()

# e2e_on_exit 'COMMAND': run COMMAND at exit; last added runs first.
e2e_on_exit() { E2E_CLEANUP+=("$1"); }

e2e_run_cleanup() {
    local i
    # An unset variable in one step must not abort the rest of the teardown.
    set +u
    for ((i = ${#E2E_CLEANUP[@]} - 1; i >= 0; i--)); do
        eval "${E2E_CLEANUP[i]}" || true
    done
    E2E_CLEANUP=()
}

# Installs the cleanup stack as the script's exit handler; a signal ends the
# script through the same path.
e2e_trap_cleanup() {
    trap 'e2e_rc=$?; trap - EXIT; e2e_run_cleanup; exit $e2e_rc' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM HUP
}

# e2e_stop_pid PID [NAME]: TERM, then KILL if it has not gone within 5 s.
e2e_stop_pid() {
    local pid=$1 name=${2:-process} i
    kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null
    for ((i = 0; i < 50; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        e2e_log "$name ($pid) ignored TERM, killing"
        kill -KILL "$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null || true
}

# e2e_stop_group PGID [NAME]: the same for a whole process group.
e2e_stop_group() {
    local pgid=$1 name=${2:-process group} i
    kill -0 -- "-$pgid" 2>/dev/null || { wait "$pgid" 2>/dev/null; return 0; }
    kill -TERM -- "-$pgid" 2>/dev/null
    for ((i = 0; i < 50; i++)); do
        kill -0 -- "-$pgid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 -- "-$pgid" 2>/dev/null; then
        e2e_log "$name ($pgid) ignored TERM, killing"
        kill -KILL -- "-$pgid" 2>/dev/null
    fi
    wait "$pgid" 2>/dev/null || true
}

# e2e_wait_until SECONDS COMMAND...: polls COMMAND every 0.1 s until it succeeds.
e2e_wait_until() {
    local limit=$1 i
    shift
    for ((i = 0; i < limit * 10; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    "$@" >/dev/null 2>&1
}

# e2e_wait_for SECONDS COMMAND...: as e2e_wait_until, but the limit is wall
# time, however long each try of COMMAND takes (screenshots, window queries).
e2e_wait_for() {
    local end=$(($(date +%s%N) / 1000000 + $1 * 1000))
    shift
    while (($(date +%s%N) / 1000000 < end)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    "$@" >/dev/null 2>&1
}

# ---- the rig ----------------------------------------------------------------

_rig_x_ready() { xdpyinfo >/dev/null 2>&1; }
_rig_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
_rig_pulse_ready() { pactl info >/dev/null 2>&1 && pactl list short sinks 2>/dev/null | grep -q $'\tout\t'; }

_rig_dump_log() {
    [[ -s $1 ]] || return 0
    e2e_log "---- $1"
    tail -n 30 "$1" >&2
}

# Starts Xvfb, openbox and PulseAudio and exports DISPLAY, XDG_RUNTIME_DIR,
# PULSE_SERVER and friends. Their teardown is put on the cleanup stack, so call
# e2e_trap_cleanup first.
rig_start() {
    local tool
    for tool in Xvfb openbox pulseaudio pactl parec pacat xdpyinfo xprop xdotool wmctrl; do
        command -v "$tool" >/dev/null 2>&1 || { e2e_log "missing tool: $tool"; return 1; }
    done

    E2E_RIG_DIR=$(mktemp -d /tmp/horavox-e2e.XXXXXX) || return 1
    export E2E_RIG_DIR
    e2e_on_exit 'rm -rf "$E2E_RIG_DIR"'
    mkdir -p "$E2E_RIG_DIR"/{run,home,config,cache,pulse-state}
    chmod 700 "$E2E_RIG_DIR/run"
    export XDG_RUNTIME_DIR=$E2E_RIG_DIR/run

    # Display: Xvfb picks a free display number itself and reports it.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$E2E_RIG_DIR/display" >"$E2E_RIG_DIR/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    e2e_on_exit 'e2e_stop_pid $E2E_XVFB_PID Xvfb'
    e2e_wait_until 10 test -s "$E2E_RIG_DIR/display" \
        || { _rig_dump_log "$E2E_RIG_DIR/xvfb.log"; e2e_log "Xvfb did not start"; return 1; }
    DISPLAY=:$(tr -d '[:space:]' <"$E2E_RIG_DIR/display")
    export DISPLAY
    e2e_wait_until 10 _rig_x_ready \
        || { _rig_dump_log "$E2E_RIG_DIR/xvfb.log"; e2e_log "display $DISPLAY does not answer"; return 1; }

    # Window manager: without one, activating windows and key presses fail.
    rig_wm_start "${E2E_WM:-openbox}" || return 1

    rig_pulse_start || return 1

    unset QT_QPA_PLATFORM
    e2e_log "rig up: DISPLAY=$DISPLAY PULSE_SERVER=$PULSE_SERVER ($E2E_RIG_DIR)"
}

# rig_wm_start NAME: starts the window manager NAME (openbox, metacity,
# xfwm4, or the tiling i3 with no bar and 1-pixel borders), in place of the
# one running, and waits until it manages windows. E2E_WM names the rig's
# first one (default openbox).
rig_wm_start() {
    local name=$1 cmd package=$1
    case $name in
        openbox) cmd=(openbox --sm-disable) ;;
        metacity) cmd=(metacity --replace --sm-disable --no-composite) ;;
        xfwm4) cmd=(xfwm4 --replace --compositor=off --sm-client-disable) ;;
        i3)
            package=i3-wm
            printf '%s\n' 'font pango:DejaVu Sans 8' 'default_border pixel 1' >"$E2E_RIG_DIR/i3.config"
            cmd=(i3 -c "$E2E_RIG_DIR/i3.config")
            ;;
        *) e2e_log "unknown window manager: $name"; return 1 ;;
    esac
    command -v "$name" >/dev/null 2>&1 || { e2e_log "missing tool: $name (package $package)"; return 1; }
    if [[ -n ${E2E_WM_PID:-} ]] && kill -0 "$E2E_WM_PID" 2>/dev/null; then
        [[ $name == "$E2E_WM_NAME" ]] && return 0
        e2e_stop_pid "$E2E_WM_PID" "$E2E_WM_NAME"
    fi
    # Each shell ends the managers it started (a test may replace the rig's).
    if [[ -z ${_RIG_WM_CLEANUP:-} ]]; then
        _RIG_WM_CLEANUP=1
        e2e_on_exit 'e2e_stop_pid $E2E_WM_PID $E2E_WM_NAME'
    fi
    # The last manager's marks would make the next one look ready at once.
    xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null
    xprop -root -remove _NET_CLIENT_LIST 2>/dev/null
    # Metacity and xfwm4 want a session bus; the program does not get it.
    [[ $name == metacity || $name == xfwm4 ]] && { _rig_wm_bus || return 1; }
    E2E_WM_NAME=$name
    HOME=$E2E_RIG_DIR/home XDG_CONFIG_HOME=$E2E_RIG_DIR/config XDG_CACHE_HOME=$E2E_RIG_DIR/cache \
        DBUS_SESSION_BUS_ADDRESS=${E2E_WM_BUS:-} "${cmd[@]}" >"$E2E_RIG_DIR/$name.log" 2>&1 &
    # Exported so that a test run by rig.sh can replace the rig's manager.
    export E2E_WM_PID=$! E2E_WM_NAME
    e2e_wait_until 10 _rig_wm_ready \
        || { _rig_dump_log "$E2E_RIG_DIR/$name.log"; e2e_log "$name did not start"; return 1; }
    rig_wait_wm_started || { _rig_dump_log "$E2E_RIG_DIR/$name.log"; return 1; }
}

# A private session bus for the window manager, started once.
_rig_wm_bus() {
    [[ -n ${E2E_WM_BUS:-} ]] && return 0
    e2e_need dbus-daemon
    E2E_WM_BUS=unix:path=$E2E_RIG_DIR/run/wm-bus
    dbus-daemon --session --nofork --nopidfile --address="$E2E_WM_BUS" >"$E2E_RIG_DIR/wm-bus.log" 2>&1 &
    E2E_WM_BUS_PID=$!
    e2e_on_exit 'e2e_stop_pid $E2E_WM_BUS_PID "window manager bus"'
    e2e_wait_until 10 test -S "$E2E_RIG_DIR/run/wm-bus" || { e2e_log "the window manager's bus did not start"; return 1; }
}

# The rig's sound server: private, reached by clients only through
# PULSE_SERVER, and never replaced by one a client spawns itself. Tests of a
# missing or vanishing sound server may stop it and start it again.
rig_pulse_start() {
    local socket=$XDG_RUNTIME_DIR/pulse/native
    mkdir -p "$XDG_RUNTIME_DIR/pulse"
    printf 'autospawn = no\ncookie-file = %s\n' "$E2E_RIG_DIR/pulse-cookie" >"$E2E_RIG_DIR/client.conf"
    export PULSE_SERVER=unix:$socket
    export PULSE_CLIENTCONFIG=$E2E_RIG_DIR/client.conf
    export PULSE_COOKIE=$E2E_RIG_DIR/pulse-cookie
    HOME=$E2E_RIG_DIR/home PULSE_STATE_PATH=$E2E_RIG_DIR/pulse-state \
        pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no \
        --realtime=no --high-priority=no --disable-shm=no \
        --load="module-null-sink sink_name=out rate=44100 channels=2 format=s16le" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$socket" \
        >"$E2E_RIG_DIR/pulse.log" 2>&1 &
    # Exported so that a test run by rig.sh can stop the rig's server.
    export E2E_PULSE_PID=$!
    e2e_on_exit 'rig_pulse_stop'
    e2e_wait_until 15 _rig_pulse_ready \
        || { _rig_dump_log "$E2E_RIG_DIR/pulse.log"; e2e_log "pulseaudio did not start"; return 1; }
    pactl set-default-sink out >/dev/null 2>&1
}

rig_pulse_stop() {
    [[ -n ${E2E_PULSE_PID:-} ]] || return 0
    e2e_stop_pid "$E2E_PULSE_PID" pulseaudio
    E2E_PULSE_PID=
}

# rig_wait_wm_started [TIMEOUT_S]: waits until the window manager has finished
# starting. Openbox announces itself (_NET_SUPPORTING_WM_CHECK) some 250 ms
# before that; a window mapped in between is never managed and stays
# unmapped. _NET_CLIENT_LIST is set at the end of its start-up; xfwm4 sets
# it only while it manages a window, so a window is shown to it instead.
rig_wait_wm_started() {
    [[ ${E2E_WM_NAME:-} == xfwm4 ]] && { rig_wait_wm_frames "${1:-10}"; return; }
    e2e_wait_until "${1:-10}" _rig_wm_started || { e2e_log "the window manager did not finish starting"; return 1; }
}
_rig_wm_started() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q 'window id'; }

# rig_wait_wm_frames [TIMEOUT_S]: waits until the window manager frames a
# window: a small xclock is shown until it has a frame.
rig_wait_wm_frames() {
    local pid wid ok=1
    e2e_need xclock
    xclock -geometry 20x20+0+0 -title rig-probe >/dev/null 2>&1 &
    pid=$!
    wid=$(timeout "${1:-10}" xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [[ -n $wid ]] && e2e_wait_until "${1:-10}" e2e_frame_extents "$wid" && ok=0
    e2e_stop_pid "$pid" xclock
    ((ok == 0)) || e2e_log "the window manager frames no window"
    return "$ok"
}

# True inside a running rig (rig.sh exports E2E_RIG_DIR).
rig_active() { [[ -n ${E2E_RIG_DIR:-} && -d ${E2E_RIG_DIR:-/nonexistent} && -n ${PULSE_SERVER:-} && -n ${DISPLAY:-} ]]; }

# ---- tone voice and capture --------------------------------------------------

# e2e_find_tools [DIR] [PROGRAM]: sets E2E_TOOLS to DIR, or to the folder of
# tonevoice/tonedecode in the build tree that holds PROGRAM.
e2e_find_tools() {
    local dir=${1:-${E2E_TOOLS:-}} program=${2:-} up
    if [[ -z $dir && -n $program ]]; then
        up=$(cd "$(dirname "$program")" && pwd)
        while [[ $up != / ]]; do
            [[ -x $up/tests/e2e/tonedecode ]] && { dir=$up/tests/e2e; break; }
            up=$(dirname "$up")
        done
    fi
    [[ -n $dir && -x $dir/tonevoice && -x $dir/tonedecode ]] \
        || { e2e_log "tonevoice/tonedecode not found (give their build folder)"; return 1; }
    E2E_TOOLS=$(cd "$dir" && pwd)
    export E2E_TOOLS
}

# e2e_begin_offline "$@": opens a test of the program's command line, which
# needs no rig: APP is the program given first, E2E_TOOLS the tone tools
# (second, or found from the program), WORK a folder removed at exit.
e2e_begin_offline() {
    e2e_trap_cleanup
    APP=$(realpath "${1:?usage: $0 PATH/TO/horavox [TONE_TOOLS_DIR]}")
    e2e_find_tools "${2:-}" "$APP" || exit 1
    WORK=$(mktemp -d)
    e2e_on_exit 'rm -rf "$WORK"'
}

# e2e_expect STATUS ERR OUT COMMAND...: runs COMMAND with its standard output
# to the file OUT; counts a miss in E2E_MISSES when it ends with another exit
# status or its standard error is not ERR exactly (empty: nothing).
E2E_MISSES=0
e2e_expect() {
    local want_status=$1 want_err=$2 out=$3 err status
    shift 3
    err=$("$@" 2>&1 >"$out")
    status=$?
    if [[ $status != "$want_status" ]]; then
        e2e_log "$*: exit status $status, expected $want_status"
        E2E_MISSES=$((E2E_MISSES + 1))
    fi
    if [[ $err != "$want_err" ]]; then
        e2e_log "$*: standard error was:"$'\n'"$err"$'\n'"expected:"$'\n'"$want_err"
        E2E_MISSES=$((E2E_MISSES + 1))
    fi
}

# e2e_tone_voice DIR [tonevoice options] NAME...: writes a tone voice into DIR
# (with DIR/tones.map).
e2e_tone_voice() {
    local dir=$1
    shift
    local opts=()
    while [[ $# -gt 0 && $1 == --* ]]; do opts+=("$1" "$2"); shift 2; done
    "$E2E_TOOLS/tonevoice" "${opts[@]}" "$dir" "$@"
}

# Keeps the sink busy with digital silence, so that the monitor delivers real
# time: a capture then starts when it is started, not at the first sound, and
# the silence after a sentence shows up in it.
e2e_silence_start() {
    pacat --playback --raw --rate=44100 --channels=2 --format=s16le --latency-msec=20 \
        --stream-name=e2e-silence </dev/zero >/dev/null 2>&1 &
    E2E_SILENCE_PID=$!
    e2e_on_exit 'e2e_stop_pid $E2E_SILENCE_PID "silence stream"'
}

# e2e_capture_start FILE: records the sink's monitor into FILE (raw s16le
# 44100 Hz stereo).
e2e_capture_start() {
    E2E_CAPTURE=$1
    : >"$E2E_CAPTURE"
    parec -d out.monitor --raw --rate=44100 --channels=2 --format=s16le --latency-msec=10 \
        >"$E2E_CAPTURE" 2>"$E2E_CAPTURE.log" &
    E2E_CAPTURE_PID=$!
    e2e_on_exit 'e2e_stop_pid $E2E_CAPTURE_PID parec'
    # Wait until the recording runs, so that nothing played afterwards is lost.
    e2e_wait_until 10 test -s "$E2E_CAPTURE" || { e2e_log "capture did not start"; return 1; }
}

e2e_capture_stop() { e2e_stop_pid "$E2E_CAPTURE_PID" parec; }

# Milliseconds recorded so far: a time stamp on the capture's timeline.
e2e_capture_ms() {
    local bytes
    bytes=$(stat -c %s "$E2E_CAPTURE")
    awk -v b="$bytes" -v r="$E2E_BYTES_PER_MS" 'BEGIN { printf "%.0f\n", b / r }'
}

# e2e_wait_sentence TIMEOUT_S [QUIET_MS] [FROM_MS]: waits until the capture
# holds sound at or after FROM_MS (default 0) followed by QUIET_MS (default
# 1500) of silence. Fails if that does not happen within TIMEOUT_S.
e2e_wait_sentence() {
    local limit=$1 quiet=${2:-1500} from=${3:-0} i status sound trailing
    for ((i = 0; i < limit * 10; i++)); do
        status=$("$E2E_TOOLS/tonedecode" --status --from "$from" "$E2E_CAPTURE") || return 1
        sound=$(sed -n 's/.*sound_ms=\(-\{0,1\}[0-9]*\).*/\1/p' <<<"$status")
        trailing=$(sed -n 's/.*trailing_silence_ms=\([0-9]*\).*/\1/p' <<<"$status")
        ((sound >= 0 && trailing >= quiet)) && return 0
        sleep 0.1
    done
    e2e_log "no finished sentence in the capture after ${limit}s ($status)"
    return 1
}

# e2e_sound_since MS: true once the capture holds sound at or after MS.
e2e_sound_since() {
    local status
    status=$("$E2E_TOOLS/tonedecode" --status --from "$1" "$E2E_CAPTURE") || return 1
    [[ $status != *"sound_ms=-1 "* ]]
}

# e2e_decode MAP...: decoder output for the capture (label start_ms length_ms gap_ms).
e2e_decode() {
    local args=() map
    for map in "$@"; do args+=(-m "$map"); done
    "$E2E_TOOLS/tonedecode" "${args[@]}" "$E2E_CAPTURE"
}

# e2e_texts TABLE NAME...: the texts of the sound names as the table
# (sound_table's output) writes them, joined by single spaces; empty texts
# are left out, as the clock's --say leaves them out.
e2e_texts() {
    local table=$1
    shift
    awk -F'\t' -v names="$*" '
        !/^#/ { text[$1] = $2 }
        END {
            n = split(names, list, " ")
            for (i = 1; i <= n; i++)
                if (text[list[i]] != "") { printf "%s%s", sep, text[list[i]]; sep = " " }
            print ""
        }' "$table"
}

# e2e_labels < decoder output: the labels on one line, space-separated.
e2e_labels() { awk '!/^#/ { printf "%s%s", sep, $1; sep = " " } END { print "" }'; }

# e2e_join_torn LENGTH_MS < decoder output: the same lines, with two pieces of
# one tone that together make one recording of LENGTH_MS joined into it. A
# dropout of the output (a player starved of CPU) tears a recording so; the
# decoder joins such pieces only when the first is short. Each join is logged.
e2e_join_torn() {
    awk -v unit="$1" '
        /^#/ { print; next }
        have && $1 == label && len < 0.9 * unit && $3 < 0.9 * unit && len + $3 <= 1.1 * unit {
            printf "e2e_join_torn: %s torn by a dropout of %s ms at %s ms\n", label, $4, $2 > "/dev/stderr"
            len += $3; have = 0
            print label, start, len, gap; next
        }
        { if (have) print label, start, len, gap; label = $1; start = $2; len = $3; gap = $4; have = 1 }
        END { if (have) print label, start, len, gap }'
}

# e2e_gaps < decoder output: the gaps between consecutive recordings in ms.
e2e_gaps() { awk '!/^#/ && $4 != "-" { printf "%s%s", sep, $4; sep = " " } END { print "" }'; }

# ---- the program under test ---------------------------------------------------

# The preload library of libfaketime (package libfaketime; the faketime
# package has only the wrapper, whose fork would hide the program's pid).
e2e_faketime_lib() {
    local lib
    lib=$(dpkg -L libfaketime faketime 2>/dev/null | grep '/libfaketime\.so\.1$' | head -n 1)
    [[ -n $lib && -f $lib ]] || { e2e_log "libfaketime.so.1 not found (apt-get install libfaketime)"; return 1; }
    printf '%s\n' "$lib"
}

# e2e_faketime_env START: sets E2E_FAKETIME_ENV to the environment that starts
# a program's wall clock at START and lets it run on, with real monotonic
# timers. START is a local time "YYYY-MM-DD hh:mm:ss" or an offset "+SECONDS"
# from the real clock.
e2e_faketime_env() {
    local lib start=$1
    lib=$(e2e_faketime_lib) || return 1
    [[ $start == [+-]* ]] || start=@$start
    # An offset into the past written as "+$offset" is not understood.
    start=${start/#+-/-}
    E2E_FAKETIME_ENV=(LD_PRELOAD="$lib" FAKETIME="$start" DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1)
}

# e2e_start_app WORKDIR [VAR=value...] -- PROGRAM [ARGS...]: starts PROGRAM in
# WORKDIR in a session of its own (so that the whole group can be ended) with
# the extra environment; sets E2E_APP_PID. Output goes to $E2E_RIG_DIR/app.log.
# A test runs as a background job, whose children ignore SIGINT and SIGQUIT;
# the program gets them back as a terminal would give them.
e2e_start_app() {
    local workdir=$1
    shift
    local envs=()
    while [[ $# -gt 0 && $1 != -- ]]; do envs+=("$1"); shift; done
    [[ ${1:-} == -- ]] && shift
    E2E_APP_LOG=${E2E_RIG_DIR:-/tmp}/app.log
    (cd "$workdir" && exec setsid env --default-signal=INT,QUIT "${envs[@]}" "$@") >"$E2E_APP_LOG" 2>&1 &
    E2E_APP_PID=$!
    e2e_on_exit 'e2e_stop_group $E2E_APP_PID "program under test"'
}

e2e_app_running() { kill -0 "$E2E_APP_PID" 2>/dev/null && ! _e2e_zombie "$E2E_APP_PID"; }
_e2e_zombie() { [[ $(ps -o stat= -p "$1" 2>/dev/null) == Z* ]]; }

# e2e_find_window PID NAME [TIMEOUT_S]: prints the id of the visible window of
# PID whose title matches NAME.
e2e_find_window() {
    local pid=$1 name=$2 limit=${3:-20} wid end
    end=$((SECONDS + limit))
    # xdotool gives up with BadWindow when a window it looks at goes away
    # meanwhile (a dialog closing): search again until the time is up.
    while :; do
        wid=$(timeout "$((end - SECONDS > 0 ? end - SECONDS : 1))" \
            xdotool search --all --sync --onlyvisible --pid "$pid" --name "$name" 2>/dev/null | head -n 1)
        [[ -n $wid ]] && break
        ((SECONDS < end)) || { e2e_log "no visible window '$name' of pid $pid within ${limit}s"; return 1; }
        sleep 0.2
    done
    printf '%s\n' "$wid"
}

# e2e_press WINDOW KEYS...: activates the window and types the key chords.
e2e_press() {
    local wid=$1
    shift
    timeout 10 xdotool windowactivate --sync "$wid" >/dev/null 2>&1 \
        || { e2e_log "cannot activate window $wid"; return 1; }
    xdotool key --clearmodifiers "$@"
}

# e2e_close_window WINDOW: asks the window manager to close it, as the
# window's close box does.
e2e_close_window() { wmctrl -i -c "$1"; }

# e2e_wait_exit PID TIMEOUT_S: waits until PID, a child of this shell, has
# ended and sets E2E_EXIT_CODE to its exit code; fails on timeout. (Not in a
# command substitution: a subshell cannot collect the exit code.)
e2e_wait_exit() {
    local pid=$1 limit=$2 i
    for ((i = 0; i < limit * 10; i++)); do
        if ! kill -0 "$pid" 2>/dev/null || _e2e_zombie "$pid"; then
            wait "$pid" 2>/dev/null
            E2E_EXIT_CODE=$?
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# ---- a test of the program -----------------------------------------------------
#
# A test of the program is run as   SCRIPT PATH/TO/horavox [TOOLS_DIR]   and
# opens with
#
#     set -uo pipefail
#     source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
#     e2e_begin [OPTIONS] -- "$@"
#
# after which it runs inside a rig of its own and has
#   E2E_PROGRAM  the program, an absolute path
#   E2E_TOOLS    the tone tools (with --tones)
#   E2E_WORK     the program's working folder, empty (the voice folders Path1..3
#                are relative to it)
#   E2E_CONFIG   its settings folder (XDG_CONFIG_HOME), empty
#   E2E_APP_ENV  the environment e2e_launch starts it with.

# e2e_begin [--tones] [--clock] [--a11y] [--bus] [--need TOOL]... -- "$@":
#   --tones  the script takes TOOLS_DIR and uses the tone tools
#   --clock  the program's wall clock starts at E2E_FAKE_START
#   --bus    the script runs inside a private session bus
#   --a11y   the script runs inside a private session bus and the program with
#            accessibility on, so that its boxes can be read (rel_box_text)
#   --bus    the script runs inside a private session bus
#   --need   a tool the script uses besides the rig's own
e2e_begin() {
    local tones=0 clock=0 a11y=0 bus=0 need=() usage="PATH/TO/horavox"
    while [[ $# -gt 0 && $1 != -- ]]; do
        case $1 in
            --tones) tones=1 usage+=" [TOOLS_DIR]" ;;
            --clock) clock=1 ;;
            --a11y) a11y=1 bus=1 ;;
            --bus) bus=1 ;;
            --need) need+=("$2"); shift ;;
            *) e2e_fail "e2e_begin: unknown option $1" ;;
        esac
        shift
    done
    [[ ${1:-} == -- ]] && shift
    [[ $# -ge 1 ]] || { echo "usage: $0 $usage" >&2; exit 2; }
    if ((bus)); then e2e_bus_session "$0" "$@"; fi
    e2e_enter_rig "$@"
    e2e_need "${need[@]}"
    E2E_PROGRAM=$(realpath "$1") && [[ -x $E2E_PROGRAM ]] || e2e_fail "no program at $1"
    if ((tones)); then e2e_find_tools "${2:-}" "$E2E_PROGRAM" || exit 1; fi
    if ((clock)); then e2e_fake_clock; fi
    if ((a11y)); then
        e2e_a11y_bus_up
        E2E_APP_ENV+=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
    fi
}

# e2e_a11y_bus_up: starts the accessibility bus on the session bus, as a
# desktop does at log-in, so that a program started next finds it at once
# instead of when the first reader asks.
e2e_a11y_bus_up() {
    e2e_need dbus-send
    timeout 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null || e2e_fail "the accessibility bus (at-spi2-core) does not start"
}

# e2e_enter_rig "$@": runs the calling script again inside a rig unless it is
# in one, installs the cleanup and prepares E2E_WORK, E2E_CONFIG and
# E2E_APP_ENV. An ASan build refuses a preload (the fake clock) unless told to
# accept it.
e2e_enter_rig() {
    rig_active || exec "$E2E_HERE/rig.sh" "$0" "$@"
    e2e_trap_cleanup
    rig_wait_wm_started || exit 1
    E2E_WORK=$E2E_RIG_DIR/work
    E2E_CONFIG=$E2E_RIG_DIR/app-config
    mkdir -p "$E2E_WORK" "$E2E_CONFIG"
    E2E_APP_ENV=(XDG_CONFIG_HOME="$E2E_CONFIG" TZ=UTC
                 ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
}

# e2e_bus_session "$0" "$@": runs the calling script again inside a private
# session bus (for the accessibility bus) and exits with its code. The
# accessibility bus puts its socket in the runtime folder, or else in
# ~/.cache; a folder of its own keeps parallel tests apart.
e2e_bus_session() {
    [[ -n ${E2E_IN_BUS:-} ]] && return 0
    e2e_need dbus-run-session
    local dir rc
    dir=$(mktemp -d /tmp/horavox-bus.XXXXXX) || exit 1
    trap 'rm -rf "$dir"' EXIT
    E2E_IN_BUS=1 XDG_RUNTIME_DIR=$dir XDG_CACHE_HOME=$dir/cache dbus-run-session -- "$@"
    rc=$?
    exit "$rc"
}

# e2e_need TOOL...: fails, naming its package, at the first tool not installed.
e2e_need() {
    local tool package
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 && continue
        case $tool in
            xwd | xclock) package=x11-apps ;;
            setpriv | prlimit) package=util-linux ;;
            cc) package=gcc ;;
            dbus-run-session | dbus-send | dbus-daemon) package=dbus ;;
            *) package=$tool ;;
        esac
        e2e_fail "missing tool: $tool (package $package)"
    done
}

# e2e_fake_clock [START]: the program's wall clock starts at START (see
# e2e_faketime_env; default E2E_FAKE_START) and runs on.
e2e_fake_clock() {
    e2e_faketime_env "${1:-$E2E_FAKE_START}" || exit 1
    E2E_APP_ENV+=("${E2E_FAKETIME_ENV[@]}")
}

# e2e_frozen_clock TIME: the program's wall clock stands still at TIME
# ("YYYY-MM-DD hh:mm:ss"), so that its pictures can be compared.
e2e_frozen_clock() {
    local lib
    lib=$(e2e_faketime_lib) || exit 1
    E2E_APP_ENV+=(LD_PRELOAD="$lib" FAKETIME="$1" DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1)
}

# e2e_clock_before HH:MM:SS LEAD_S: the program started next reaches
# HH:MM:SS (on E2E_FAKE_START's day, UTC) LEAD_S seconds from now, and runs
# on; sets E2E_GRID_REAL to that moment in real seconds since the epoch.
e2e_clock_before() {
    local now fake offset
    now=$(date +%s)
    fake=$(TZ=UTC date -d "${E2E_FAKE_START%% *} $1" +%s)
    E2E_GRID_REAL=$((now + $2))
    offset=$((fake - $2 - now))
    ((offset < 0)) || offset=+$offset
    e2e_fake_clock "$offset"
}

# e2e_sleep_until SECONDS: waits until the real clock reaches SECONDS since the epoch.
e2e_sleep_until() {
    while (($(date +%s) < $1)); do sleep 0.1; done
}

# e2e_work_voice [tonevoice options]: a tone voice of E2E_SET_A in
# E2E_WORK/Path1, with Path2 and Path3 leading to it: whichever voice is
# current speaks from Path1, and losing Path1 silences all.
e2e_work_voice() {
    e2e_tone_voice "$E2E_WORK/Path1" "$@" "${E2E_SET_A[@]}" >/dev/null || e2e_fail "cannot make the tone voice"
    ln -sfn Path1 "$E2E_WORK/Path2"
    ln -sfn Path1 "$E2E_WORK/Path3"
}

# e2e_sound_start [FILE]: silence into the sink and a capture of it into FILE
# (default capture.raw in the rig; again after a restart of the sound server,
# which ends both).
e2e_sound_start() {
    e2e_silence_start
    e2e_capture_start "${1:-$E2E_RIG_DIR/capture.raw}" || e2e_fail "the capture did not start"
}

# e2e_install: installs the build E2E_PROGRAM belongs to into a prefix of
# the rig's own and sets E2E_PREFIX to it.
e2e_install() {
    local build
    build=$(cd "$(dirname "$E2E_PROGRAM")/.." && pwd)
    E2E_PREFIX=$E2E_RIG_DIR/prefix
    cmake --install "$build" --prefix "$E2E_PREFIX" >"$E2E_RIG_DIR/install.log" 2>&1 \
        || { cat "$E2E_RIG_DIR/install.log" >&2; e2e_fail "cmake --install into $E2E_PREFIX failed"; }
}

# e2e_launch_installed LANG: starts the installed program as a new user does,
# in an empty home folder that is also the working directory, with the
# desktop's language LANG; the sound capture runs. No data folder of the
# user's or the system's may hold a voice instead of the installed one.
e2e_launch_installed() {
    local home=$E2E_RIG_DIR/new-home
    mkdir -p "$home"
    E2E_PROGRAM=$E2E_PREFIX/bin/horavox
    E2E_WORK=$home
    e2e_sound_start
    e2e_launch HOME="$home" XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_DATA_DIRS="$E2E_RIG_DIR/no-data" \
        LC_ALL= LC_MESSAGES= LANG="$1"
}

# e2e_launch [VAR=value...] [-- WRAPPER...]: starts E2E_PROGRAM in E2E_WORK
# with E2E_APP_ENV and the extra variables, optionally under a wrapper command
# (setpriv, prlimit), and sets E2E_WINDOW to its main window.
e2e_launch() {
    local envs=() wrapper=()
    while [[ $# -gt 0 && $1 != -- ]]; do envs+=("$1"); shift; done
    [[ ${1:-} == -- ]] && { shift; wrapper=("$@"); }
    e2e_start_app "$E2E_WORK" "${E2E_APP_ENV[@]}" "${envs[@]}" -- "${wrapper[@]}" "$E2E_PROGRAM"
    E2E_WINDOW=$(e2e_find_window "$E2E_APP_PID" 'Horavox' 30) \
        || { cat "$E2E_APP_LOG" >&2; e2e_fail "the main window did not appear"; }
}

# e2e_say MAP...: presses Alt+W, waits for the whole sentence and stops the
# capture; sets E2E_PRESSED_MS (the press on the capture's timeline) and
# E2E_DECODED (the decoder's output for the maps, also logged).
e2e_say() {
    E2E_PRESSED_MS=$(e2e_capture_ms)
    e2e_press "$E2E_WINDOW" alt+w || e2e_fail "cannot press Alt+W"
    e2e_wait_sentence 30 1500 "$E2E_PRESSED_MS" || { cat "$E2E_APP_LOG" >&2; e2e_fail "no sentence after Alt+W"; }
    e2e_capture_stop
    E2E_DECODED=$(e2e_decode "$@") || e2e_fail "decoder failed"
    printf '%s\n' "$E2E_DECODED" >&2
}

# e2e_expect_exit WHY [TIMEOUT_S]: the program ends within TIMEOUT_S (20) of
# WHY ("its window was closed"), with exit code 0 and no sanitizer report.
e2e_expect_exit() {
    e2e_wait_exit "$E2E_APP_PID" "${2:-20}" || e2e_fail "the program still runs after $1"
    e2e_log_clean
    ((E2E_EXIT_CODE == 0)) && return 0
    cat "$E2E_APP_LOG" >&2
    ((E2E_EXIT_CODE > 128)) && e2e_fail "the program was killed by SIG$(kill -l "$E2E_EXIT_CODE") after $1"
    e2e_fail "the program exited with $E2E_EXIT_CODE after $1"
}

# e2e_close_app: closes the main window as a user does and expects the
# program to end well.
e2e_close_app() {
    e2e_close_window "$E2E_WINDOW" || e2e_fail "wmctrl could not close the window"
    e2e_expect_exit "its window was closed"
}

# e2e_log_clean: no sanitizer report in the program's output.
e2e_log_clean() {
    if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$E2E_APP_LOG"; then
        cat "$E2E_APP_LOG" >&2
        e2e_fail "the sanitizers reported a fault"
    fi
}

# ---- window geometry and pixels ----------------------------------------------

# True for a window id; xwininfo and xprop given none wait for a mouse click.
_e2e_window_id() { [[ ${1:-} =~ ^(0x[0-9a-fA-F]+|[0-9]+)$ ]]; }

# e2e_client_geometry WINDOW: "left top width height" of the window's client
# area in screen coordinates.
e2e_client_geometry() {
    _e2e_window_id "${1:-}" || return 1
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { if (w == "") exit 1; print x, y, w, h }'
}

# e2e_frame_extents WINDOW: "left right top bottom" of the frame the window
# manager put around it (_NET_FRAME_EXTENTS); fails while it has none.
e2e_frame_extents() {
    _e2e_window_id "${1:-}" || return 1
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null \
        | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p' \
        | grep .
}

# e2e_outer_geometry WINDOW: "left top width height" of the window with its
# frame and title bar (xwininfo -frame leaves openbox's frame out).
e2e_outer_geometry() {
    local x y w h l r t b
    read -r x y w h < <(e2e_client_geometry "$1") && [[ -n ${h:-} ]] || return 1
    read -r l r t b < <(e2e_frame_extents "$1") && [[ -n ${b:-} ]] || return 1
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# e2e_classic_outer WINDOW: "left top width height" of the window as the
# program counts it: its client area with a classic frame around (4-pixel
# borders, the caption 23 pixels down), whatever frame the window manager drew.
e2e_classic_outer() {
    local x y w h
    read -r x y w h < <(e2e_client_geometry "$1") && [[ -n ${h:-} ]] || return 1
    echo "$((x - 4)) $((y - 23)) $((w + 8)) $((h + 27))"
}

# e2e_map_state WINDOW: IsViewable, IsUnMapped or IsUnviewable.
e2e_map_state() { _e2e_window_id "${1:-}" && xwininfo -id "$1" 2>/dev/null | awk '/Map State:/ { print $NF }'; }

# e2e_snapshot WINDOW FILE: the window's client area as an xwd dump.
e2e_snapshot() { _e2e_window_id "${1:-}" && xwd -silent -id "$1" >"$2"; }

# e2e_pixels FILE [X Y]: colours of an xwd dump (32 bits per pixel, as Xvfb's
# 24-bit screen gives): "R G B" in decimal of the pixel at X Y (client
# coordinates), or without X Y one line "X Y R G B" per pixel.
e2e_pixels() {
    od -An -v -tu1 "$1" | awk -v px="${2:--1}" -v py="${3:--1}" '
        { for (i = 1; i <= NF; i++) b[n++] = $i }
        function card(k) { return ((b[4*k] * 256 + b[4*k+1]) * 256 + b[4*k+2]) * 256 + b[4*k+3] }
        function shift(mask,   s) { s = 1; while (mask > 0 && mask % 2 == 0) { mask /= 2; s *= 2 } return s }
        function rgb(x, y,   o, v) {
            o = data + y * bpl + 4 * x
            v = order == 0 ? ((b[o+3] * 256 + b[o+2]) * 256 + b[o+1]) * 256 + b[o] \
                           : ((b[o] * 256 + b[o+1]) * 256 + b[o+2]) * 256 + b[o+3]
            return int(v / rs) % 256 " " int(v / gs) % 256 " " int(v / bs) % 256
        }
        END {
            if (n < 100) { print "e2e_pixels: not an xwd dump" > "/dev/stderr"; exit 1 }
            w = card(4); h = card(5); order = card(7); bpp = card(11); bpl = card(12)
            rs = shift(card(14)); gs = shift(card(15)); bs = shift(card(16))
            data = card(0) + 12 * card(19)
            if (bpp != 32) { print "e2e_pixels: " bpp " bits per pixel not handled" > "/dev/stderr"; exit 1 }
            if (px >= 0) {
                if (px >= w || py >= h) { print "e2e_pixels: " px "," py " outside " w "x" h > "/dev/stderr"; exit 1 }
                print rgb(px, py); exit 0
            }
            for (y = 0; y < h; y++) for (x = 0; x < w; x++) print x, y, rgb(x, y)
        }'
}

# e2e_color_box WINDOW R G B: "left top right bottom" (inclusive, client
# coordinates) of the pixels of exactly that colour in the window, or "none".
e2e_color_box() {
    local shot
    shot=$(mktemp "${E2E_RIG_DIR:-/tmp}/shot.XXXXXX") || return 1
    e2e_snapshot "$1" "$shot" || { rm -f "$shot"; return 1; }
    e2e_pixels "$shot" | awk -v r="$2" -v g="$3" -v b="$4" '$3 == r && $4 == g && $5 == b {
            if (!n++) { left = right = $1; top = bottom = $2 }
            if ($1 < left) left = $1; if ($1 > right) right = $1
            if ($2 < top) top = $2; if ($2 > bottom) bottom = $2 }
        END { if (n) print left, top, right, bottom; else print "none" }'
    rm -f "$shot"
}
