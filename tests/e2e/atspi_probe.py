#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints, as JSON, the play area of the running program as an assistive client sees it through
AT-SPI: the application of the process id given (its name), its canvas and the canvas's children
(name, description, role, extents on screen, focused). Run by blipbuddy_e2e.py with a Python
that has pyatspi.

usage: atspi_probe.py PID"""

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


def main():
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
