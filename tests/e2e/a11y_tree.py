#!/usr/bin/python3
"""Prints what the accessibility bus (AT-SPI) shows of a program's windows.

    a11y_tree.py PID [TITLE]
    a11y_tree.py --events PID EVENT... -- COMMAND...

One line per object, indented by depth, top to bottom as a screen reader
walks it:

    role | name | states | value | description | key binding | text

states are the few a listener hears (checked, focused, focusable, disabled,
selected, invisible); value is "current min..max step" for objects
with a value; text is the object's text where it has one and the name does
not already say it. TITLE limits the output to the top-level windows of that
name. The program must run with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on the
same session bus. Prints nothing while there is no such window.

With --events, listens for the AT-SPI events named (such as
object:state-changed:focused) from the program, runs COMMAND (a key press),
and prints one line per event that came until things were quiet for a while:
"EVENT | object", the object as above. For a focused menu item the lines of
the whole menu follow, indented: a popup menu is in no window's tree.
"""
import subprocess
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# get_value_iface and friends are deprecated from at-spi 2.46 on, but their
# successors are missing from older versions.
warnings.simplefilter("ignore", DeprecationWarning)

S = Atspi.StateType
STATES = [
    (S.CHECKED, "checked"),
    (S.FOCUSED, "focused"),
    (S.FOCUSABLE, "focusable"),
    (S.SELECTED, "selected"),
]


# Roles by their meaning: at-spi2-core 2.53 renamed "push button" to "button".
ROLE_NAMES = {Atspi.Role.PUSH_BUTTON: "push button"}


def number(x):
    return ("%g" % x) if x is not None else "?"


def describe(node):
    role = ROLE_NAMES.get(node.get_role()) or node.get_role_name()
    name = node.get_name() or ""
    states = node.get_state_set()
    words = [w for s, w in STATES if states.contains(s)]
    if not states.contains(S.SENSITIVE):
        words.append("disabled")
    if not states.contains(S.VISIBLE):
        words.append("invisible")
    value = ""
    # Each interface's methods are called through its class: from at-spi
    # 2.5x on, get_text_iface() and friends give the object itself, whose own
    # get_text() is another method.
    if node.get_value_iface() is not None:
        value = "%s %s..%s %s" % (
            number(Atspi.Value.get_current_value(node)),
            number(Atspi.Value.get_minimum_value(node)),
            number(Atspi.Value.get_maximum_value(node)),
            number(Atspi.Value.get_minimum_increment(node)),
        )
    keys = ""
    if node.get_action_iface() is not None and Atspi.Action.get_n_actions(node) > 0:
        keys = Atspi.Action.get_key_binding(node, 0) or ""
    text = ""
    if node.get_text_iface() is not None:
        text = Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node)) or ""
        if text == name:
            text = ""
    fields = [role, name, " ".join(words), value, node.get_description() or "", keys, text]
    return " | ".join(fields).rstrip(" |")


def walk(node, depth, out):
    if node is None or depth > 20:
        return
    try:
        out.append("  " * depth + describe(node))
        count = node.get_child_count()
    except Exception as e:  # gone while we looked
        print("a11y_tree: %s" % e, file=sys.stderr)
        return
    for i in range(count):
        walk(node.get_child_at_index(i), depth + 1, out)


def print_events(pid, types, command):
    from gi.repository import GLib

    loop = GLib.MainLoop()
    state = {"last": None, "waited": 0}

    def on_event(event):
        try:
            if event.source.get_process_id() != pid:
                return
            lines = ["%s | %s" % (event.type, describe(event.source))]
            if event.source.get_role() == Atspi.Role.MENU_ITEM:
                menu = []
                walk(event.source.get_parent(), 1, menu)
                lines += menu
        except Exception as e:  # gone while we looked
            print("%s | (%s)" % (event.type, e), file=sys.stderr)
            return
        print("\n".join(lines), flush=True)
        state["last"] = state["waited"]

    listener = Atspi.EventListener.new(on_event)
    for t in types:
        listener.register(t)

    def tick():
        state["waited"] += 1
        # The program learns of the listener over the bus: give it a moment
        # before the command, then stop once nothing came for a second and a
        # half, or after fifteen seconds.
        if state["waited"] == 10:
            subprocess.run(command, check=False)
        quiet = state["waited"] - (state["last"] if state["last"] is not None else 10)
        if (state["waited"] > 10 and quiet >= 15) or state["waited"] >= 150:
            loop.quit()
            return False
        return True

    GLib.timeout_add(100, tick)
    loop.run()
    for t in types:
        listener.deregister(t)


def main():
    if sys.argv[1] == "--events":
        split = sys.argv.index("--")
        print_events(int(sys.argv[2]), sys.argv[3:split], sys.argv[split + 1:])
        return
    pid = int(sys.argv[1])
    title = sys.argv[2] if len(sys.argv) > 2 else None
    desktop = Atspi.get_desktop(0)
    out = []
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is None or app.get_process_id() != pid:
                continue
            windows = [app.get_child_at_index(j) for j in range(app.get_child_count())]
        except Exception:
            continue
        for window in windows:
            if window is not None and (title is None or window.get_name() == title):
                walk(window, 0, out)
    print("\n".join(out))


if __name__ == "__main__":
    main()
