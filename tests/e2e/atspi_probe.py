#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints, as JSON, the play area of the running program as an assistive client sees it through
AT-SPI: the application of the process id given (its name), its canvas and the canvas's children
(name, description, role, extents on screen, focused). Run by blipbuddy_e2e.py with a Python
that has pyatspi.

usage: atspi_probe.py PID
       atspi_probe.py --serve PID"""

import json
import sys
import time

import pyatspi


def find(node, role, depth=0):
    if node is None or depth > 8:
        return None
    if node.getRoleName() == role:
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), role, depth + 1)
        if found:
            return found
    return None


def serve(pid):
    """One query per line read: prints the seconds the application took to give its name and
    its window's (one line of JSON each), so that a caller times the program, not a start."""
    desktop = pyatspi.Registry.getDesktop(0)
    app = next((a for a in (desktop.getChildAtIndex(i) for i in range(desktop.childCount))
                if a is not None and a.get_process_id() == pid), None)
    for _ in sys.stdin:
        started = time.monotonic()
        try:
            app.clear_cache()  # each name asked of the program, not of a cache
            windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
            extents = [w.queryComponent().getExtents(pyatspi.DESKTOP_COORDS) for w in windows]
            answer = {"names": [app.name] + [w.name for w in windows],
                      "extents": [[e.x, e.y, e.width, e.height] for e in extents]}
        except Exception as e:  # a timeout of the bus comes as a GLib error
            answer = {"error": str(e)}
        answer["seconds"] = time.monotonic() - started
        print(json.dumps(answer), flush=True)


def main():
    if sys.argv[1] == "--serve":
        return serve(int(sys.argv[2]))
    deadline = time.monotonic() + 10
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
        app = next((a for a in apps if a is not None and a.get_process_id() == int(sys.argv[1])),
                   None)
        canvas = find(app, "canvas") if app else None
        if canvas or time.monotonic() > deadline:
            break
        time.sleep(0.1)
    if not canvas:
        print(json.dumps({"error": f"no application of process {sys.argv[1]} with a canvas"}))
        return
    children = []
    for i in range(canvas.childCount):
        child = canvas.getChildAtIndex(i)
        e = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        children.append({"name": child.name, "description": child.description,
                         "role": child.getRoleName(), "extents": [e.x, e.y, e.width, e.height],
                         "focused": child.getState().contains(pyatspi.STATE_FOCUSED)})
    print(json.dumps({"application": app.name, "name": canvas.name, "children": children}))


if __name__ == "__main__":
    sys.exit(main())
