#!/usr/bin/python3
"""Prints the label texts of a program's top-level window, read through AT-SPI.

    box_text.py PID TITLE [--dump]

X gives a window's title but not its contents; the accessibility bus gives
both (--dump lists on stderr what the bus shows). The program must run with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on the same
session bus. Prints nothing when there is no such window (yet).
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def labels(node, depth=0):
    if node is None or depth > 12:
        return
    try:
        role, name = node.get_role_name(), node.get_name()
        count = node.get_child_count()
    except Exception:  # the window went away while we looked
        return
    if role == "label" and name:
        yield name
    for i in range(count):
        yield from labels(node.get_child_at_index(i), depth + 1)


def main():
    pid, title = int(sys.argv[1]), sys.argv[2]
    dump = len(sys.argv) > 3 and sys.argv[3] == "--dump"
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            app_pid = app.get_process_id() if app is not None else None
            windows = [app.get_child_at_index(j) for j in range(app.get_child_count())] if app else []
        except Exception as e:
            if dump:
                print(f"app {i}: {e}", file=sys.stderr)
            continue
        if dump:
            names = [w.get_name() if w is not None else None for w in windows]
            print(f"app {i}: pid {app_pid} windows {names}", file=sys.stderr)
        if app_pid != pid:
            continue
        for window in windows:
            if window is not None and window.get_name() == title:
                for text in labels(window):
                    print(text)


if __name__ == "__main__":
    main()
