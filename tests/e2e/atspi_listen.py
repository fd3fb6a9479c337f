#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens as a screen reader does: registers AT-SPI event listeners for focus changes, children
changes, focus states and description changes (Qt sends an event only while someone listens to
its kind) and prints each event as one JSON line, with the name and description of the object
for focus and description events. Prints {"type": "ready"} once registered. Run by
blipbuddy_e2e.py with a Python that has pyatspi; runs until it is stopped.

usage: atspi_listen.py"""

import json
import sys

import pyatspi


def heard(event):
    entry = {"type": event.type, "detail1": event.detail1}
    if event.type.startswith("focus") or "description" in event.type:
        try:
            entry.update(name=event.source.name, description=event.source.description)
        except Exception as e:  # a gone object: what a reader would get
            entry.update(error=str(e))
    print(json.dumps(entry), flush=True)


def main():
    pyatspi.Registry.registerEventListener(
        heard, "focus:", "object:children-changed", "object:state-changed:focused",
        "object:property-change:accessible-description")
    print(json.dumps({"type": "ready"}), flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    sys.exit(main())
