#!/usr/bin/env bash
# The files a desktop reads: the menu entry, the metainfo, the manual page and
# the autostart entry the program writes all pass their validators.
#
#   tests/e2e/desktop_files.sh PATH/TO/horavox ASSETS_DIR
set -uo pipefail
program=$1 assets=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli man; do
    command -v "$tool" >/dev/null 2>&1 || fail "missing tool: $tool"
done
work=$(mktemp -d /tmp/horavox-desktop.XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT

desktop-file-validate "$assets/horavox.desktop" || fail "the menu entry is not valid"
appstreamcli validate --no-net --explain "$assets"/*.metainfo.xml || fail "the metainfo is not valid"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$assets/horavox.1" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "the manual page has warnings: $warnings"

XDG_CONFIG_HOME=$work "$program" --autostart=on >/dev/null || fail "--autostart=on failed"
desktop-file-validate "$work/autostart/horavox.desktop" || fail "the autostart entry is not valid"
echo PASS
