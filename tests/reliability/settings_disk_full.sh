#!/usr/bin/env bash
# Reliability: the disk holding the settings file is full when the window
# closes. The settings folder is a 64 KiB tmpfs. Full to the last byte, the
# save must fail with the error box and leave the old file byte for byte; with
# one page free, the save must succeed and leave a complete new file. Either
# way the program ends with exit code 0 and leaves no temporary file behind.
#
#   tests/reliability/settings_disk_full.sh PATH/TO/horavox [TOOLS_DIR]
#
# Needs permission to mount (root); settings_file_size_limit.sh covers the
# same ground where mounting is not allowed.
set -uo pipefail
# shellcheck source=rel_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/rel_lib.sh"
e2e_begin --tones --clock --a11y -- "$@"
e2e_work_voice

disk=$E2E_RIG_DIR/disk
mkdir -p "$disk"
mount -t tmpfs -o size=64k,mode=755 tmpfs "$disk" || e2e_fail "cannot mount a tmpfs (run as root)"
e2e_on_exit 'umount "$disk"'
config=$disk/config

# A normal close on the small disk gives the old file.
e2e_launch XDG_CONFIG_HOME="$config"
rel_close_expecting_boxes 0
old=$E2E_RIG_DIR/old.ini
cp "$config/rivadado.ini" "$old" || e2e_fail "a normal close wrote no settings file"
keys=$(grep -c '=' "$old")
e2e_log "old file: $(stat -c %s "$old") bytes, $keys keys"

# complete FILE: every key of the old file, in the same order, each line ended.
complete() {
    [[ $(cut -d= -f1 "$1") == "$(cut -d= -f1 "$old")" ]] && ! grep -qv $'\r$' "$1"
}

# Full to the last byte.
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null
[[ $(df --output=avail "$disk" | tail -n 1 | tr -d ' ') == 0 ]] || e2e_fail "the disk is not full"
e2e_launch XDG_CONFIG_HOME="$config"
rel_close_expecting_boxes 1
cmp -s "$old" "$config/rivadado.ini" || e2e_fail "the settings file changed on a full disk"
[[ $(ls -A "$config") == rivadado.ini ]] || e2e_fail "left behind on a full disk: $(ls -A "$config")"

# One page free: the new file fits beside the old one until the rename.
truncate -s -4096 "$disk/filler"
e2e_launch XDG_CONFIG_HOME="$config"
rel_close_expecting_boxes 0
complete "$config/rivadado.ini" || { cat -A "$config/rivadado.ini" >&2; e2e_fail "the new settings file is not complete"; }
[[ $(ls -A "$config") == rivadado.ini ]] || e2e_fail "left behind after the save: $(ls -A "$config")"
e2e_log "PASS"
