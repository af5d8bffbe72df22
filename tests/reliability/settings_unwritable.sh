#!/usr/bin/env bash
# Reliability: the settings cannot be written when the window closes. Each
# case starts the program, closes its window and answers the error box
# "Horavox" / "Unable to write to rivadado.ini." with Return; the program must
# end with exit code 0 and the settings file must be exactly the old one (or
# stay absent when there was none), with nothing else left in its folder.
# A folder that takes no new file, with a writable file in it, is the one case
# that must save after all, in place.
# Only failures that root cannot bypass are used, since tests may run as root.
#
#   tests/reliability/settings_unwritable.sh PATH/TO/horavox [TOOLS_DIR]
set -uo pipefail
# shellcheck source=rel_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/rel_lib.sh"
e2e_begin --tones --clock --a11y -- "$@"
e2e_work_voice

R=$E2E_RIG_DIR

# run_case NAME CONFIG_HOME BOXES [-- WRAPPER...]: one start and close.
run_case() {
    local name=$1 home=$2 boxes=$3
    shift 3
    e2e_log "case $name"
    e2e_launch XDG_CONFIG_HOME="$home" "$@"
    rel_close_expecting_boxes "$boxes"
}

# same_folder DIR FILE...: DIR holds exactly these files (no temporary left over).
same_folder() {
    local dir=$1 want got
    shift
    want=$(printf '%s\n' "$@" | sort)
    got=$(ls -A "$dir" | sort)
    [[ $got == "$want" ]] || e2e_fail "folder $dir holds '$(tr '\n' ' ' <<<"$got")', expected '$*'"
}

# The good case first: it makes the old file of the others, and shows that a
# close that can write raises no box.
run_case writable "$R/config-good" 0
old=$R/old.ini
cp "$R/config-good/rivadado.ini" "$old" || e2e_fail "a normal close wrote no settings file"
grep -q $'^Sat_ShowMode=.*\r$' "$old" || e2e_fail "the settings file of a normal close is incomplete"

# The settings folder cannot be created: its parent is a regular file.
printf 'not a folder\n' >"$R/blocker"
run_case folder-under-a-file "$R/blocker/config" 1
[[ -f $R/blocker && $(cat "$R/blocker") == "not a folder" ]] || e2e_fail "the blocking file was changed"

# The settings file has no write permission bit (read-only even for root).
mkdir -p "$R/config-ro-file"
cp "$old" "$R/config-ro-file/rivadado.ini"
chmod 444 "$R/config-ro-file/rivadado.ini"
run_case read-only-file "$R/config-ro-file" 1
cmp -s "$old" "$R/config-ro-file/rivadado.ini" || e2e_fail "the read-only settings file changed"
same_folder "$R/config-ro-file" rivadado.ini

# The settings folder has no write permission, for a program without root's
# capabilities (as every user runs it), but the file itself is writable: no
# temporary file can be made beside it, so the file is written in place and
# no error is raised. The file lacks one key, which the save adds.
mkdir -p "$R/config-ro-folder"
grep -v '^Sat_ShowMode=' "$old" >"$R/config-ro-folder/rivadado.ini"
chmod 555 "$R/config-ro-folder"
e2e_on_exit 'chmod 755 "$R/config-ro-folder"'
wrapper=()
((EUID == 0)) && wrapper=(-- setpriv --bounding-set=-dac_override,-dac_read_search --)
run_case read-only-folder "$R/config-ro-folder" 0 "${wrapper[@]}"
cmp -s "$old" "$R/config-ro-folder/rivadado.ini" \
    || e2e_fail "the settings file in a read-only folder was not written in full in place"
same_folder "$R/config-ro-folder" rivadado.ini

# The settings folder is on a read-only file system (root too is refused).
mkdir -p "$R/config-ro-mount"
if mount -t tmpfs -o size=256k tmpfs "$R/config-ro-mount" 2>/dev/null; then
    e2e_on_exit 'umount "$R/config-ro-mount"'
    cp "$old" "$R/config-ro-mount/rivadado.ini"
    mount -o remount,ro "$R/config-ro-mount" || e2e_fail "cannot make the mount read-only"
    run_case read-only-mount "$R/config-ro-mount" 1
    cmp -s "$old" "$R/config-ro-mount/rivadado.ini" || e2e_fail "the settings file on a read-only mount changed"
else
    e2e_log "case read-only-mount not run: mounting is not permitted here"
fi
e2e_log "PASS"
