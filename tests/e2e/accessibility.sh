#!/usr/bin/env bash
# End to end: the window as a screen reader finds it on the desktop's
# accessibility bus (AT-SPI), and the keys that make the mouse unnecessary.
# At a first start the tree holds every control with its name, role, states,
# value and description; the menu key and Shift+F10 open the menu with its
# first item focused; Ctrl+2 does nothing while voice 2's box is unchecked
# and makes voice 2 current once it is checked; the slider moved by keyboard
# announces the new interval and changes the status line. Under a German
# and a Croatian desktop the controls carry their translated names.
#
#   tests/e2e/accessibility.sh PATH/TO/horavox
#
# The tree is read with python3-gi's Atspi (a11y_tree.py), as a screen
# reader reads it; the script prints it, which is what Orca walks.
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin --clock --a11y -- "$@"

A11Y_TREE=$E2E_HERE/a11y_tree.py
tree() { timeout 20 /usr/bin/python3 "$A11Y_TREE" "$E2E_APP_PID" 'Horavox...'; }
# events EVENT... -- KEYS...: the program's events while the keys are typed.
events() {
    local types=()
    while [[ $1 != -- ]]; do types+=("$1"); shift; done
    shift
    timeout 40 /usr/bin/python3 "$A11Y_TREE" --events "$E2E_APP_PID" "${types[@]}" -- xdotool key --clearmodifiers "$@"
}

# holds TEXT LINE...: every LINE is a whole line of TEXT.
holds() {
    local text=$1 line
    shift
    for line in "$@"; do
        grep -qxF -- "$line" <<<"$text" || return 1
    done
}

# tree_holds LINE...: waits until the tree holds every LINE.
tree_holds() {
    local limit=$((SECONDS + 15)) now
    while ((SECONDS < limit)); do
        now=$(tree)
        holds "$now" "$@" && return 0
        sleep 0.2
    done
    TREE_NOW=$(tree)
    return 1
}

fail_with_tree() {
    printf '%s\n' "${TREE_NOW:-$(tree)}" >&2
    e2e_fail "$1"
}

e2e_launch
timeout 10 xdotool windowactivate --sync "$E2E_WINDOW" >/dev/null 2>&1 || e2e_fail "cannot activate the window"

# ---- the tree at a first start
tree_holds 'frame | Horavox...' \
    '  slider | Speaking interval | focused focusable | 15 10..60 5 | every 15 minutes' \
    "  push button | what's the time? | focusable |  | Click here and I'll tell you something :) | Alt+W" \
    '  push button | Voice 1 |  |  | Path1 | Ctrl+1' \
    '  check box | Voice 1 takes part | checked focusable |  | Path1' \
    '  push button | Voice 2 | disabled |  | Path2' \
    '  check box | Voice 2 takes part | focusable |  | Path2' \
    '  push button | Voice 3 | checked disabled |  | Path3' \
    '  check box | Voice 3 takes part | focusable |  | Path3' \
    '  status bar |     Every 15 min, next time at  22:00:00' \
    || fail_with_tree "the tree at a first start is not as expected"
first=$(tree)
# The clock's text is the time it shows now: the fake clock started at 21:45:05.
grep -qxE '  label \| Clock \|  \|  \| Click the right button\.\.\. \|  \| 21:4[5-9]:[0-5][0-9]' <<<"$first" \
    || fail_with_tree "the clock does not give its time"
e2e_log "the tree at a first start, as a screen reader walks it:"
printf '%s\n' "$first" | grep -v invisible >&2

# ---- the menu key and Shift+F10
menu_lines=('object:state-changed:focused | menu item | Analogue | checked focused |  |  | Ctrl+A'
            '    menu item | Automatic | checked |  |  | Ctrl+P'
            '    menu item | Font |  |  |  | Ctrl+F'
            '    menu item | About... |  |  |  | F1')
for key in Menu shift+F10; do
    heard=
    # The program learns of a new listener over the bus; a press it missed
    # is tried again.
    for attempt in 1 2 3; do
        heard=$(events object:state-changed:focused -- "$key")
        holds "$heard" "${menu_lines[@]}" && break
        xdotool key Escape
        heard=
    done
    [[ -n $heard ]] || e2e_fail "$key did not open the menu with its first item focused"
    e2e_log "$key: $(head -n 1 <<<"$heard")"
    xdotool key Escape
    # The menu has closed once the slider has the focus again.
    tree_holds '  slider | Speaking interval | focused focusable | 15 10..60 5 | every 15 minutes' \
        || fail_with_tree "the focus did not come back to the slider after $key and Esc"
done

# ---- Ctrl+2: nothing while voice 2 takes no part, then voice 2
# The keys are handled in order, so once the box shows checked the Ctrl+2
# before it has been handled.
e2e_press "$E2E_WINDOW" ctrl+2 Tab Tab Tab space || e2e_fail "cannot type"
tree_holds '  check box | Voice 2 takes part | checked focused focusable |  | Path2' \
    '  push button | Voice 2 |  |  | Path2 | Ctrl+2' \
    '  push button | Voice 3 | checked disabled |  | Path3' \
    || fail_with_tree "Ctrl+2 with voice 2's box unchecked changed the voice, or Tab and Space did not check the box"
e2e_press "$E2E_WINDOW" ctrl+2 || e2e_fail "cannot type"
tree_holds '  push button | Voice 2 | checked |  | Path2 | Ctrl+2' \
    '  push button | Voice 3 | disabled |  | Path3' \
    || fail_with_tree "Ctrl+2 did not make voice 2 current"
e2e_log "Ctrl+2: voice 2 current only once its box was checked"

# ---- the slider by keyboard: back to it with Shift+Tab, then Up
e2e_press "$E2E_WINDOW" shift+Tab shift+Tab shift+Tab || e2e_fail "cannot type"
tree_holds '  slider | Speaking interval | focused focusable | 15 10..60 5 | every 15 minutes' \
    || fail_with_tree "Shift+Tab did not bring the focus back to the slider"
announced=('object:property-change:accessible-value | slider | Speaking interval | focused focusable | 30 10..60 5 | every 30 minutes'
           'object:property-change:accessible-name | status bar |     Every 30 min, next time at  22:00:00')
for attempt in 1 2 3; do
    heard=$(events object:property-change:accessible-value object:property-change:accessible-name -- Up)
    holds "$heard" "${announced[@]}" && break
    printf '%s\n' "$heard" >&2
    ((attempt < 3)) || e2e_fail "Up on the slider did not announce 30 minutes and the new status line"
    # Back to 15 minutes for another try.
    e2e_press "$E2E_WINDOW" Home Up || e2e_fail "cannot type"
    tree_holds '  slider | Speaking interval | focused focusable | 15 10..60 5 | every 15 minutes' \
        || fail_with_tree "Home and Up did not set 15 minutes"
done
e2e_log "Up: $(head -n 1 <<<"$heard")"
e2e_press "$E2E_WINDOW" Down Down || e2e_fail "cannot type"
tree_holds '  slider | Speaking interval | focused focusable | 10 10..60 5 | every 10 minutes' \
    '  status bar |     Every 10 min, next time at  21:50:00' \
    || fail_with_tree "Down twice did not set 10 minutes"

e2e_close_app

# ---- in the desktop's language: a first start under LANG (and LC_ALL, which
# would win over it) reads the controls' translated names.
# in_language LOCALE BUTTON VOICE1 STATUS
in_language() {
    local locale=$1
    shift
    e2e_launch XDG_CONFIG_HOME="$E2E_RIG_DIR/config-$locale" LANG="$locale" LC_ALL="$locale"
    tree_holds "  status bar | $3" || fail_with_tree "$locale: the status line is not translated"
    local now
    now=$(tree)
    grep -qF "  push button | $1 | " <<<"$now" || fail_with_tree "$locale: no button \"$1\""
    grep -qF "  push button | $2 | " <<<"$now" || fail_with_tree "$locale: no button \"$2\""
    e2e_log "$locale: \"$1\", \"$2\", \"$3\""
    e2e_close_app
}
in_language de_DE.UTF-8 'wie spät ist es?' 'Stimme 1' '    Alle 15 Min., nächstes Mal  22:00:00'
in_language hr_HR.UTF-8 'koliko je sati?' 'Glas 1' '    Svakih 15 min, sljedeće u  22:00:00'
e2e_log "PASS"
