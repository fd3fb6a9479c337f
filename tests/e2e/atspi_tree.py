#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what an assistive client sees of an application: one JSON list of its accessible
objects, each {"role", "name", "parent", "path", "extents"} (parent: the parent's role; path: the
names from the application down; extents: x, y, width and height on the screen), for the
application of the given name on the session bus in DBUS_SESSION_BUS_ADDRESS.

Run with Debian's python3, which has pyatspi (python3-pyatspi); the e2e tests call it so that
they themselves need only the standard library.

usage: atspi_tree.py APPLICATION
"""

import json
import sys

import pyatspi


def walk(node, path, parent, out, depth=0):
    if node is None or depth > 40:
        return
    name = node.name or ""
    role = node.getRoleName()
    try:
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        extents = [e.x, e.y, e.width, e.height]
    except Exception:  # not a component (the application)
        extents = None
    out.append({"role": role, "name": name, "parent": parent, "path": path + [name],
                "extents": extents})
    for i in range(node.childCount):
        try:
            walk(node.getChildAtIndex(i), path + [name], role, out, depth + 1)
        except Exception:  # an object that went away while the tree was read
            pass


def main():
    out = []
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == sys.argv[1]:
            walk(app, [], "", out)
    print(json.dumps(out))
    return 0 if out else 1


if __name__ == "__main__":
    sys.exit(main())
