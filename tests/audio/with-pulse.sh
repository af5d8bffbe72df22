#!/bin/sh
# Runs a command against a private PulseAudio daemon whose only sink is the null
# sink "out" (heard through "out.monitor"). The daemon lives in its own runtime
# and config folder and is always stopped afterwards, even when the command
# fails; it also dies with this script if the script is killed outright.
set -u

dir=$(mktemp -d "${TMPDIR:-/tmp}/horavox-pulse.XXXXXX") || exit 1
chmod 700 "$dir"
export XDG_RUNTIME_DIR="$dir"
export XDG_CONFIG_HOME="$dir/config"
unset PULSE_SERVER PULSE_SINK PULSE_COOKIE PULSE_CLIENTCONFIG

setpriv --pdeathsig KILL \
    pulseaudio --daemonize=no --exit-idle-time=-1 -n \
        --load="module-null-sink sink_name=out" \
        --load="module-native-protocol-unix" \
        >"$dir/daemon.log" 2>&1 &
daemon=$!

cleanup() {
    kill "$daemon" 2>/dev/null
    wait "$daemon" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

tries=0
until pactl info >/dev/null 2>&1; do
    if ! kill -0 "$daemon" 2>/dev/null || [ "$tries" -ge 200 ]; then
        echo "with-pulse.sh: the sound server did not start:" >&2
        cat "$dir/daemon.log" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.05
done

"$@"
