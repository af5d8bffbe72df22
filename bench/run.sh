#!/usr/bin/env bash
# Benchmarks of Horavox on a private desktop (the end-to-end rig): gaps
# between recordings, key press to sound, speaking on time, cost at rest
# beside xclock, and start-up. Prints one table on stdout; progress and raw
# figures go to stderr.
#
#   bench/run.sh [BUILD_DIR]          (default: the build-bench folder)
#
# Build first:
#   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHORAVOX_TESTS=ON
#   cmake --build build-bench -j2
#
# Sizes (environment): BENCH_SENTENCES (10), BENCH_ALARMS (15), BENCH_REST_S
# (60), BENCH_STARTS (10). Takes about six minutes with the defaults.
# BENCH_PHASES picks parts: any of "gaps ontime rest start" (default all).
# BENCH_APP_ENV="VAR=value ..." adds environment to every start of the
# program, to compare a candidate fix (e.g. QT_XCB_NO_MITSHM=1).
#
# Times at the program are taken by bench/hvshim.c, preloaded: the call into
# libpulse (connection begun, stream asked for, first pa_stream_write of a sentence), the first pixels sent
# to the window (xcb put/copy followed by xcb_flush) and the key press as the
# program reads it from the X connection. The cost at rest is measured
# without the shim.
set -uo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(dirname "$HERE")
E2E=$ROOT/tests/e2e

# shellcheck source=../tests/e2e/lib.sh
source "$E2E/lib.sh"
e2e_enter_rig "$@"

BUILD=$(cd "${1:-$ROOT/build-bench}" 2>/dev/null && pwd) || e2e_fail "no build folder ${1:-$ROOT/build-bench}"
program=$BUILD/app/horavox
[[ -x $program ]] || e2e_fail "no program at $program (build first)"
e2e_find_tools "" "$program" || exit 1
e2e_need cc c++ pkg-config xclock

SENTENCES=${BENCH_SENTENCES:-10}
ALARMS=${BENCH_ALARMS:-15}
REST_S=${BENCH_REST_S:-60}
STARTS=${BENCH_STARTS:-10}
read -r -a APP_ENV <<<"${BENCH_APP_ENV:-}"

SHIM=$E2E_RIG_DIR/hvshim.so
cc -O2 -Wall -Wextra -shared -fPIC -o "$SHIM" "$HERE/hvshim.c" -ldl || e2e_fail "cannot build the shim"
HVEXEC=$E2E_RIG_DIR/hvexec
cc -O2 -Wall -Wextra -o "$HVEXEC" "$HERE/hvexec.c" || e2e_fail "cannot build hvexec"
BAREQT=$E2E_RIG_DIR/bareqt
# shellcheck disable=SC2046 # pkg-config's flags are words
c++ -O2 -fPIC -o "$BAREQT" "$HERE/bareqt.cpp" $(pkg-config --cflags --libs Qt6Widgets) || e2e_fail "cannot build bare Qt"
FAKETIME_LIB=$(e2e_faketime_lib) || exit 1
export TZ=UTC

# The voice: every sound name a 200 ms tone with no silence at its ends; the
# current voice at first start is Path3, so all three folders lead to it.
WORK=$E2E_WORK
e2e_work_voice

# ---- helpers -----------------------------------------------------------------

# now_ns: sets NOW_NS to the real wall clock in ns, without a fork.
now_ns() {
    local t=$EPOCHREALTIME
    NOW_NS=${t/./}000
}

# nap SECONDS: sleeps without a fork (a read that times out on a pipe no one
# writes), so that polling does not load the machine the program runs on.
exec {NAP_FD}<> <(:)
nap() { read -r -t "$1" -u "$NAP_FD" _ || true; }

# stats < numbers: "median max min count" (median of an even count: mean of the middle two).
stats() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "- - - 0"; exit }
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.1f %.1f %.1f %d\n", m, v[NR], v[1], NR }'
}

# settings DIR KEY=VALUE...: a settings file holding just these keys.
settings() {
    local dir=$1 kv
    shift
    mkdir -p "$dir"
    { printf '[Riva, dado]\r\n'; for kv in "$@"; do printf '%s\r\n' "$kv"; done; } >"$dir/rivadado.ini"
}

# start_app LOG CONFIG_DIR [VAR=value...]: the program with the shim.
start_app() {
    local log=$1 config=$2
    shift 2
    : >"$log"
    e2e_start_app "$WORK" "${APP_ENV[@]}" XDG_CONFIG_HOME="$config" HVBENCH_LOG="$log" LD_PRELOAD="$SHIM" "$@" \
        -- "$program"
}

# start_timed LOG CONFIG_DIR PROGRAM: PROGRAM with the shim, started through
# hvexec, which notes the moment of its exec in LOG.
start_timed() {
    local log=$1 config=$2 prog=$3
    : >"$log"
    e2e_start_app "$WORK" "${APP_ENV[@]}" XDG_CONFIG_HOME="$config" HVBENCH_LOG="$log" -- "$HVEXEC" "$SHIM" "$prog"
}

# The shim's log of the running program, read as it grows: log_follow LOG
# (after starting the program on an empty LOG), then log_wait EVENT COUNT
# TIMEOUT_S until COUNT lines of EVENT have come. Fork-free and incremental:
# the figures being measured must not compete with the measuring for a CPU.
declare -A LOG_COUNT
LOG_FD=
log_follow() {
    [[ -n $LOG_FD ]] && exec {LOG_FD}<&-
    exec {LOG_FD}<"$1"
    LOG_COUNT=()
}
log_wait() {
    local event=$1 count=$2 limit=$3 line end
    now_ns
    end=$((NOW_NS + limit * 1000000000))
    while :; do
        while IFS= read -r -u "$LOG_FD" line; do
            LOG_COUNT[${line%% *}]=$((${LOG_COUNT[${line%% *}]:-0} + 1))
        done
        ((${LOG_COUNT[$event]:-0} >= count)) && return 0
        now_ns
        ((NOW_NS < end)) || return 1
        nap 0.005
    done
}

# clear_of_hour SECONDS: a speaking interval of 60 minutes still speaks at the
# full hour; wait until the next SECONDS hold none.
clear_of_hour() {
    local now left
    now=$(date +%s)
    left=$((3600 - now % 3600))
    if ((left < $1)); then
        e2e_log "waiting ${left}s for the full hour to pass"
        sleep $((left + 2))
    fi
}

below1() { awk -v g="$1" 'BEGIN { if (g == 0) print "<1"; else print g }'; }
loadavg() { cut -d' ' -f1-3 /proc/loadavg; }

RESULTS=()
row() { RESULTS+=("$(printf '%-44s %-26s %-14s %s' "$1" "$2" "$3" "$4")"); }
ms() { awk -v n="$1" 'BEGIN { printf "%.1f", n / 1e6 }'; }

# ---- 1. gaps between recordings, and key press to the first recording -------------

bench_gaps() {
    e2e_log "1. gaps: $SENTENCES sentences on Alt+W (load $(loadavg))"
    clear_of_hour $((SENTENCES * 2 + 20))
    local log=$E2E_RIG_DIR/gaps.log cfg=$E2E_RIG_DIR/cfg-gaps i wid presses=()
    settings "$cfg" Int_Value=3
    e2e_silence_start
    e2e_capture_start "$E2E_RIG_DIR/gaps.raw" || exit 1
    start_app "$log" "$cfg"
    log_follow "$log"
    wid=$(e2e_find_window "$E2E_APP_PID" 'Horavox' 30) || e2e_fail "no window"
    timeout 10 xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || e2e_fail "cannot activate the window"
    sleep 1
    for ((i = 1; i <= SENTENCES; i++)); do
        now_ns
        presses+=("$NOW_NS")
        xdotool key --clearmodifiers alt+w
        # The stream is drained and freed at the end of every sentence.
        log_wait free "$i" 20 || e2e_fail "sentence $i did not end"
        sleep 0.4
    done
    sleep 0.5
    e2e_capture_stop
    e2e_stop_group "$E2E_APP_PID" "program under test"
    e2e_stop_pid "$E2E_SILENCE_PID" "silence stream"
    printf '%s\n' "${presses[@]}" >"$E2E_RIG_DIR/gaps.presses"

    local decoded
    decoded=$("$E2E_TOOLS/tonedecode" -m "$WORK/Path1/tones.map" "$E2E_RIG_DIR/gaps.raw") \
        || e2e_fail "decoder failed"
    printf '%s\n' "$decoded" >"$E2E_RIG_DIR/gaps.decoded"
    # A gap of 250 ms or more starts a new sentence; the rest lie inside one.
    local inner sentences labels
    inner=$(awk '!/^#/ && $4 != "-" && $4 < 250 { print $4 }' <<<"$decoded")
    sentences=$(awk '!/^#/ && ($4 == "-" || $4 >= 250) { n++ } END { print n + 0 }' <<<"$decoded")
    labels=$(awk '!/^#/ && ($4 == "-" || $4 >= 250) { printf "%s|", "" } !/^#/ { printf "%s ", $1 } END { print "" }' <<<"$decoded")
    e2e_log "heard: $labels"
    e2e_log "gaps inside sentences (ms): $(tr '\n' ' ' <<<"$inner")"
    grep -q '^# dropout' <<<"$decoded" && e2e_log "the decoder reports dropouts: $(grep -c '^# dropout' <<<"$decoded")"
    ((sentences == SENTENCES)) || e2e_log "WARNING: $sentences sentences heard, $SENTENCES asked for"
    read -r GAP_MED GAP_MAX _ GAP_N < <(stats <<<"$inner")
    local lengths
    read -r lengths _ < <(awk '!/^#/ { print $3 }' <<<"$decoded" | stats)
    e2e_log "recordings heard: median length $lengths ms (each is 200 ms)"
    # The decoder counts only silence of 1 ms or more.
    row "Gap between recordings, median ($GAP_N gaps)" "$(below1 "$GAP_MED") ms" "< 5 ms" "saytime ~36 ms (quoted)"
    row "Gap between recordings, max" "$(below1 "$GAP_MAX") ms" "-" "saytime ~36 ms (quoted)"

    # Per sentence, on the real clock: the press (just before xdotool starts),
    # the last key the program read from the X connection before it opened the
    # first recording (the W: xdotool presses Alt first and W some 10 ms
    # later), that opening, the connection begun (only a process's first sentence
    # makes one), the stream asked for, the first write.
    local p line k o nb ne w press_write=() press_key=() key_open=() open_new=() new_ms=() new_write=()
    for p in "${presses[@]}"; do
        line=$(awk -v p="$p" '
            $4 <= p { next }
            $1 == "key" && o == "" { k = $4 }
            $1 == "open_file" && o == "" { o = $4 }
            $1 == "new_begin" && nb == "" { nb = $4 }
            $1 == "new_end" && nb != "" && ne == "" { ne = $4 }
            function z(v) { return v == "" ? 0 : v }
            $1 == "write" { print z(k), z(o), z(nb), z(ne), $4; exit }' "$log")
        [[ -n $line ]] || { e2e_log "no write after the press at $p"; continue; }
        read -r k o nb ne w <<<"$line"
        press_write+=("$(ms $((w - p)))")
        ((k)) && press_key+=("$(ms $((k - p)))")
        ((k && o)) && key_open+=("$(ms $((o - k)))")
        ((o && nb)) && open_new+=("$(ms $((nb - o)))")
        ((nb && ne)) && new_ms+=("$(ms $((ne - nb)))") && new_write+=("$(ms $((w - ne)))")
    done
    e2e_log "press -> first write (ms): ${press_write[*]}"
    e2e_log "press -> W key read by the program (ms): ${press_key[*]:-none}"
    e2e_log "W key read -> first recording opened (ms): ${key_open[*]:-none}"
    e2e_log "recording opened -> connection begun (ms): ${open_new[*]:-none}"
    e2e_log "connection begun -> stream asked for (ms): ${new_ms[*]:-none}"
    local med max
    read -r med max _ < <(printf '%s\n' "${press_write[@]}" | stats)
    row "Alt+W press -> first pa_stream_write, median" "$med ms (max $max)" "< 50 ms" "-"
    breakdown "  xdotool + X server until W key read" "${press_key[@]}"
    breakdown "  W key read -> first recording opened" "${key_open[@]}"
    breakdown "  recording opened -> connection begun" "${open_new[@]}"
    breakdown "  connection begun -> stream asked for" "${new_ms[@]}"
    breakdown "  stream asked for -> first write" "${new_write[@]}"
}

# breakdown LABEL VALUES...: a row of median and max, none without values.
breakdown() {
    local label=$1 med max
    shift
    (($#)) || return 0
    read -r med max _ < <(printf '%s\n' "$@" | stats)
    row "$label" "$med ms (max $max)" "-" "-"
}

# ---- 2. on time: scheduled sentences against the grid -------------------------------

bench_on_time() {
    e2e_log "2. on time: $ALARMS alarms at 10-minute grid points (load $(loadavg))"
    local cfg=$E2E_RIG_DIR/cfg-alarm log=$E2E_RIG_DIR/alarm.log r before hour start grid delays=() newd=() w nb
    for ((r = 0; r < ALARMS; r++)); do
        before=$((2 + r % 4))
        hour=$(((7 + r) % 24))
        start=$(printf '2026-12-16 %02d:09:%02d' "$hour" $((60 - before)))
        grid=$(date -u -d "$(printf '2026-12-16 %02d:10:00' "$hour")" +%s)000000000
        settings "$cfg" Int_Value=0
        # NO_FAKE_STAT: with file times shifted too, fontconfig takes the
        # system font cache for stale and rewrites it, and the next program on
        # the real clock then rescans every font (hundreds of ms of start-up).
        start_app "$log" "$cfg" LD_PRELOAD="$SHIM $FAKETIME_LIB" FAKETIME="@$start" DONT_FAKE_MONOTONIC=1 \
            NO_FAKE_STAT=1
        log_follow "$log"
        if ! log_wait write 1 $((before + 15)); then
            e2e_log "alarm $r (start $start): nothing spoken"
            e2e_stop_group "$E2E_APP_PID" "program under test"
            continue
        fi
        # The program's own (faked) wall clock at the call.
        w=$(awk '$1 == "write" { print $2; exit }' "$log")
        nb=$(awk '$1 == "new_begin" { print $2; exit }' "$log")
        delays+=("$(ms $((w - grid)))")
        newd+=("$(ms $((nb - grid)))")
        e2e_log "alarm $r: started $start, first write $(ms $((w - grid))) ms after the minute (connection begun at $(ms $((nb - grid))))"
        e2e_stop_group "$E2E_APP_PID" "program under test"
        cp "$log" "$E2E_RIG_DIR/alarm-$r.log"
    done
    local med max min n
    read -r med max min n < <(printf '%s\n' "${delays[@]}" | stats)
    row "On time: minute start -> first write, median" "$med ms ($n alarms)" "< 50 ms" "-"
    row "On time: worst" "$max ms (best $min)" "< 100 ms" "-"
    read -r med max _ < <(printf '%s\n' "${newd[@]}" | stats)
    row "  minute start -> connection begun" "$med ms (max $max)" "-" "-"
}

# ---- 3. at rest ------------------------------------------------------------------

# threads PID: one line per thread, "tid name voluntary involuntary".
threads() {
    local t
    for t in /proc/"$1"/task/*; do
        awk -v tid="${t##*/}" -v name="$(tr -c 'A-Za-z0-9:._\n-' _ <"$t/comm" 2>/dev/null)" \
            '/^voluntary_ctxt_switches/ { v = $2 } /^nonvoluntary_ctxt_switches/ { n = $2 }
             END { print tid, name, v + 0, n + 0 }' "$t/status" 2>/dev/null
    done
}

# sample PID: "ticks voluntary involuntary rss_kb pss_kb" now (ticks: utime+stime of
# the process; switches summed over its threads).
sample() {
    local pid=$1 ticks sw rss pss
    ticks=$(awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat")
    sw=$(threads "$pid" | awk '{ v += $3; n += $4 } END { print v + 0, n + 0 }')
    rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
    pss=$(awk '/^Pss:/ { print $2 }' "/proc/$pid/smaps_rollup")
    echo "$ticks $sw $rss $pss"
}

# measure_rest NAME PID: prints "cpu_percent switches_per_s voluntary_per_s rss_mb threads pss_mb".
measure_rest() {
    local name=$1 pid=$2 t0 t1 a b hz nthreads before after
    hz=$(getconf CLK_TCK)
    sleep 3   # start-up work is not rest
    before=$(threads "$pid")
    read -r -a a < <(sample "$pid")
    now_ns
    t0=$NOW_NS
    sleep "$REST_S"
    read -r -a b < <(sample "$pid")
    now_ns
    t1=$NOW_NS
    after=$(threads "$pid")
    nthreads=$(wc -l <<<"$after")
    awk -v dt=$(((t1 - t0) / 1000)) -v dc=$((b[0] - a[0])) -v dv=$((b[1] - a[1])) -v dn=$((b[2] - a[2])) \
        -v rss="${b[3]}" -v pss="${b[4]}" -v hz="$hz" -v th="$nthreads" \
        'BEGIN { s = dt / 1e6; printf "%.3f %.2f %.2f %.1f %d %.1f\n", 100 * dc / hz / s, (dv + dn) / s, dv / s, rss / 1024, th, pss / 1024 }'
    e2e_log "$name: ticks ${a[0]}->${b[0]}, VmRSS ${b[3]} kB, Pss ${b[4]} kB, load $(loadavg); switches/s per thread (voluntary+involuntary):"
    join <(sort <<<"$before") <(sort <<<"$after") \
        | awk -v s="$REST_S" '{ printf "    %-16s %.2f + %.2f\n", $2, ($6 - $3) / s, ($7 - $4) / s }' >&2
}

bench_rest() {
    e2e_log "3. at rest: ${REST_S}s each for the analog face, the digital face, xclock and bare Qt (load $(loadavg))"
    local face cfg mode checked pid wid res xc bq
    declare -gA REST
    for face in analog digital; do
        clear_of_hour $((REST_S + 20))
        cfg=$E2E_RIG_DIR/cfg-$face
        if [[ $face == analog ]]; then checked=True mode=scAnalog; else checked=False mode=scDigital; fi
        settings "$cfg" Int_Value=3 Analogni_Checked=$checked Sat_ShowMode=$mode
        # No shim: nothing but the program itself.
        e2e_start_app "$WORK" "${APP_ENV[@]}" XDG_CONFIG_HOME="$cfg" -- "$program"
        pid=$E2E_APP_PID
        wid=$(e2e_find_window "$pid" 'Horavox' 30) || e2e_fail "no window ($face)"
        REST[$face]=$(measure_rest "horavox $face" "$pid")
        if [[ $face == analog ]]; then
            # The sound libraries come in with the first sentence and stay.
            timeout 10 xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || e2e_fail "cannot activate the window"
            xdotool key --clearmodifiers alt+w
            sleep 6
            REST[spoken]=$(measure_rest "horavox analog, after a sentence" "$pid")
        fi
        e2e_stop_group "$pid" "program under test"
    done
    e2e_start_app "$WORK" -- xclock -update 1
    pid=$E2E_APP_PID
    e2e_wait_until 20 xdotool search --onlyvisible --pid "$pid" || e2e_fail "no xclock window"
    REST[xclock]=$(measure_rest xclock "$pid")
    e2e_stop_group "$pid" xclock
    e2e_start_app "$WORK" -- "$BAREQT"
    pid=$E2E_APP_PID
    e2e_find_window "$pid" 'bare Qt' 30 >/dev/null || e2e_fail "no bare Qt window"
    REST[bare]=$(measure_rest "bare Qt" "$pid")
    e2e_stop_group "$pid" "bare Qt"

    read -r -a xc <<<"${REST[xclock]}"
    read -r -a bq <<<"${REST[bare]}"
    for face in analog digital; do
        read -r -a res <<<"${REST[$face]}"
        row "At rest, $face: CPU of one core" "${res[0]} %" "<= 0.1 %" "xclock ${xc[0]} % ($(ratio "${res[0]}" "${xc[0]}"))"
        row "At rest, $face: wake-ups/s, all switches" "${res[1]} (${res[4]} threads)" "<= 2" "xclock ${xc[1]} ($(ratio "${res[1]}" "${xc[1]}"))"
        row "At rest, $face: of which voluntary" "${res[2]}" "-" "xclock ${xc[2]} ($(ratio "${res[2]}" "${xc[2]}"))"
        row "At rest, $face: resident memory" "${res[3]} MB (PSS ${res[5]})" "<= 30 MB" "xclock ${xc[3]} MB, PSS ${xc[5]} ($(ratio "${res[3]}" "${xc[3]}")); bare Qt ${bq[3]} MB, PSS ${bq[5]} ($(ratio "${res[3]}" "${bq[3]}"))"
    done
    read -r -a res <<<"${REST[spoken]}"
    row "At rest after a sentence, analog: CPU" "${res[0]} %" "<= 0.1 %" "xclock ${xc[0]} % ($(ratio "${res[0]}" "${xc[0]}"))"
    row "At rest after a sentence, analog: memory" "${res[3]} MB (PSS ${res[5]})" "<= 30 MB" "xclock ${xc[3]} MB, PSS ${xc[5]} ($(ratio "${res[3]}" "${xc[3]}")); bare Qt ${bq[3]} MB ($(ratio "${res[3]}" "${bq[3]}"))"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "x%.1f", a / b; else print "x-" }'; }

# ---- 4. start ----------------------------------------------------------------

bench_start() {
    e2e_log "4. start: $STARTS starts each of the clock (Alt+W as soon as it is painted) and of bare Qt (load $(loadavg))"
    clear_of_hour $((STARTS * 6 + 15))
    local cfg=$E2E_RIG_DIR/cfg-start log r t0 wid exec_ns paint cpu sys loaded mapped write syncs=()
    local paints=() launches=() loads=() spoken=() cpus=() syss=() maps=() map_paint=() bare=() warmup
    # One start first, not counted: it finds the font cache valid again if a
    # program on a faked clock elsewhere on the machine has rewritten it.
    settings "$cfg" Int_Value=3
    now_ns
    t0=$NOW_NS
    start_timed "$E2E_RIG_DIR/start-warmup.log" "$cfg" "$program"
    log_follow "$E2E_RIG_DIR/start-warmup.log"
    log_wait flush 1 30 || e2e_fail "warm-up start: nothing painted"
    read -r warmup _ < <(awk '$1 == "flush" { print $4; exit }' "$E2E_RIG_DIR/start-warmup.log")
    warmup=$(ms $((warmup - t0)))
    e2e_stop_group "$E2E_APP_PID" "program under test"
    for ((r = 0; r < STARTS; r++)); do
        log=$E2E_RIG_DIR/start-$r.log
        settings "$cfg" Int_Value=3
        now_ns
        t0=$NOW_NS
        start_timed "$log" "$cfg" "$program"
        log_follow "$log"
        log_wait flush 1 30 || e2e_fail "start $r: nothing painted"
        wid=$(e2e_find_window "$E2E_APP_PID" 'Horavox' 30) || e2e_fail "start $r: no window"
        e2e_press "$wid" alt+w || e2e_fail "start $r: cannot press Alt+W"
        log_wait write 1 20 || e2e_fail "start $r: nothing spoken"
        read -r exec_ns paint cpu sys < <(first_paint "$log" "$wid")
        loaded=$(awk '$1 == "start" { print $4; exit }' "$log")
        mapped=$(awk -v w="$(printf '0x%x' "$wid")" '$1 == "map" && $7 == w { print $4; exit }' "$log")
        write=$(awk '$1 == "write" { print $4; exit }' "$log")
        [[ -n $paint ]] || { e2e_log "start $r: no paint of window $wid in the log"; grep -m5 '^draw' "$log" >&2; }
        [[ -n $paint ]] && paints+=("$(ms $((paint - exec_ns)))") && launches+=("$(ms $((paint - t0)))") \
            && cpus+=("$(ms $((cpu * 1000)))") && syss+=("$(ms $((sys * 1000)))")
        loads+=("$(ms $((loaded - exec_ns)))")
        [[ -n $mapped && -n $paint ]] && maps+=("$(ms $((mapped - exec_ns)))") && map_paint+=("$(ms $((paint - mapped)))")
        spoken+=("$(ms $((write - exec_ns)))")
        e2e_stop_group "$E2E_APP_PID" "program under test"
    done
    # The same for a Qt program that shows one label: what Qt itself takes.
    for ((r = 0; r < STARTS; r++)); do
        log=$E2E_RIG_DIR/bare-$r.log
        start_timed "$log" "$cfg" "$BAREQT"
        log_follow "$log"
        log_wait flush 1 30 || e2e_fail "bare Qt start $r: nothing painted"
        wid=$(e2e_find_window "$E2E_APP_PID" 'bare Qt' 30) || e2e_fail "bare Qt start $r: no window"
        read -r exec_ns paint _ < <(first_paint "$log" "$wid")
        [[ -n $paint ]] && bare+=("$(ms $((paint - exec_ns)))")
        e2e_stop_group "$E2E_APP_PID" "bare Qt"
    done
    # How a test script polling with xdotool sees the same start: separate
    # starts, as the poller competes for the CPU with the program.
    for ((r = 0; r < 3; r++)); do
        settings "$cfg" Int_Value=3
        now_ns
        t0=$NOW_NS
        e2e_start_app "$WORK" "${APP_ENV[@]}" XDG_CONFIG_HOME="$cfg" -- "$program"
        timeout 30 xdotool search --sync --onlyvisible --pid "$E2E_APP_PID" --name Horavox >/dev/null 2>&1 \
            || e2e_fail "xdotool did not see the window"
        now_ns
        syncs+=("$(ms $((NOW_NS - t0)))")
        e2e_stop_group "$E2E_APP_PID" "program under test"
    done
    e2e_log "exec -> shim loaded (ms): ${loads[*]}"
    e2e_log "exec -> first paint (ms): ${paints[*]}"
    e2e_log "launch -> first paint (ms): ${launches[*]}"
    e2e_log "bare Qt, exec -> first paint (ms): ${bare[*]}"
    e2e_log "exec -> window mapped (ms): ${maps[*]}"
    e2e_log "window mapped -> first paint (ms): ${map_paint[*]}"
    e2e_log "CPU time (user+system) until the first paint (ms): ${cpus[*]}"
    e2e_log "  of which system time (ms): ${syss[*]}"
    e2e_log "launch -> xdotool --sync sees it (ms): ${syncs[*]}"
    e2e_log "exec -> first write after Alt+W (ms): ${spoken[*]}"
    local med max n bmed
    read -r med max _ n < <(printf '%s\n' "${paints[@]}" | stats)
    read -r bmed _ < <(printf '%s\n' "${bare[@]}" | stats)
    row "Start: exec -> first paint, median ($n)" "$med ms (max $max)" "<= 100 ms" "bare Qt $bmed ms ($(ratio "$med" "$bmed"))"
    breakdown "  launch (shell, setsid, env) -> first paint" "${launches[@]}"
    row "  warm-up start before them (not counted)" "$warmup ms" "-" "-"
    breakdown "  exec -> libraries loaded (shim constructor)" "${loads[@]}"
    breakdown "  exec -> window map requested" "${maps[@]}"
    breakdown "  map requested -> first paint" "${map_paint[@]}"
    breakdown "  CPU time used until the first paint" "${cpus[@]}"
    breakdown "    of which system (kernel) time" "${syss[@]}"
    breakdown "  launch -> xdotool search --sync sees it (3)" "${syncs[@]}"
    read -r med max _ < <(printf '%s\n' "${spoken[@]}" | stats)
    row "Start: exec -> first write after Alt+W" "$med ms (max $max)" "-" "-"
}

# first_paint LOG WINDOW: "exec paint cpu_us sys_us": the exec, and the flush
# that follows the first pixels sent to WINDOW (with the CPU time used by then).
first_paint() {
    awk -v w="$(printf '0x%x' "$2")" '$1 == "exec" && !e { e = $4 }
        $1 == "draw" && $8 == w { d = 1 } $1 == "flush" && d { print e, $4, $5, $6; exit }' "$1"
}

# ---- run ---------------------------------------------------------------------

began=$(date +%s)
LOAD_START=$(loadavg)
for phase in ${BENCH_PHASES:-gaps ontime rest start}; do
    case $phase in
        gaps) bench_gaps ;;
        ontime) bench_on_time ;;
        rest) bench_rest ;;
        start) bench_start ;;
        *) e2e_fail "unknown phase '$phase' (gaps ontime rest start)" ;;
    esac
done

printf '\nHoravox benchmarks, %s, HEAD %s, %s (built %s)\n' "$(date -u '+%Y-%m-%d %H:%M UTC')" \
    "$(git -C "$ROOT" rev-parse --short HEAD 2>/dev/null || echo '?')" "$program" \
    "$(date -u -r "$program" '+%Y-%m-%d %H:%M UTC')"
printf 'load average at start %s, at end %s (%s cores)%s\n' "$LOAD_START" "$(loadavg)" "$(nproc)" \
    "${BENCH_APP_ENV:+; program environment: $BENCH_APP_ENV}"
awk -v l="${LOAD_START%% *}" -v n="$(nproc)" 'BEGIN { if (l + 0 >= n / 2)
    print "WARNING: the machine was busy at the start (1-minute load " l "); latencies include waiting for a CPU" }'
printf '%-44s %-26s %-14s %s\n' "Measure" "Result" "Target" "Peer"
printf '%s\n' "${RESULTS[@]}"
printf '(run took %ds)\n' $(($(date +%s) - began))
