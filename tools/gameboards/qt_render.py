#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Check the gameboards the way the game sees them, with Qt's QSvgRenderer.

For every theme file (default: all of data/pics/*.theme) this
  * checks the theme file (name, gameboard, bgcolor, objects, scales),
  * checks the SVG: size = viewBox, only SVG Tiny features Qt draws,
    palette groups directly below the root, no <use>,
  * prints boundsOnElement of "background" and of every palette id and
    fails when a palette box meets the background box or another palette
    box, or leaves the drawing, or an object id is missing,
  * writes PNGs to --out: the whole board as Qt draws it, the same drawn
    by rsvg-convert (if installed) for comparison, a sheet with every
    palette element rendered alone by id, and a preview with every
    picture placed on the background at its theme scale.

Run:  QT_QPA_PLATFORM=offscreen /usr/bin/python3 tools/gameboards/qt_render.py
Needs Debian's python3-pyqt6 and python3-pyqt6.qtsvg.
"""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")

from PyQt6.QtCore import QRectF, QSize, Qt, qInstallMessageHandler  # noqa
from PyQt6.QtGui import QColor, QGuiApplication, QImage, QPainter  # noqa
from PyQt6.QtSvg import QSvgRenderer  # noqa

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
NS = "{http://www.w3.org/2000/svg}"
FORBIDDEN = {"filter", "mask", "clipPath", "style", "image", "text", "use",
             "pattern", "foreignObject", "symbol", "script"}

qt_messages = []


def on_qt_message(mode, context, message):
    qt_messages.append(message)


class Checker:
    def __init__(self, name):
        self.name = name
        self.errors = []

    def check(self, ok, what):
        if not ok:
            self.errors.append(what)
            print("  FAIL: %s" % what)


def fmt(r):
    return "(%.1f, %.1f, %.1f x %.1f)" % (r.x(), r.y(), r.width(), r.height())


def inside(inner, outer):
    return (inner.left() >= outer.left() - 0.01 and
            inner.top() >= outer.top() - 0.01 and
            inner.right() <= outer.right() + 0.01 and
            inner.bottom() <= outer.bottom() + 0.01)


def check_theme(path, outdir, chk):
    theme = ET.parse(path).getroot()
    chk.check(theme.tag == "gameboard", "root element is <gameboard>")
    name = theme.get("name", "")
    svg_name = theme.get("gameboard", "")
    bgcolor = theme.get("bgcolor", "")
    print("  name=%r gameboard=%r bgcolor=%r" % (name, svg_name, bgcolor))
    chk.check(name.count("&") == 1, "name has one & mnemonic")
    chk.check(re.fullmatch(r"#[0-9a-f]{6}", bgcolor) is not None,
              "bgcolor is #rrggbb")
    objects = []
    languages = []
    for ob in theme:
        if ob.tag == "name":
            # the name in another language: one mnemonic too, one name a language
            lang = ob.get("{http://www.w3.org/XML/1998/namespace}lang")
            chk.check(lang is not None and lang not in languages,
                      "<name> has an xml:lang of its own (%r)" % lang)
            chk.check((ob.text or "").count("&") == 1, "%s name has one & mnemonic" % lang)
            languages.append(lang)
            continue
        chk.check(ob.tag == "object", "child <%s> is <object>" % ob.tag)
        n, snd, sc = ob.get("name"), ob.get("sound"), ob.get("scale")
        chk.check(n is not None and snd == n, "%s: sound equals name" % n)
        chk.check(sc is not None and re.fullmatch(r"\d+(\.\d+)?", sc)
                  is not None, "%s: scale %r is a C-locale decimal" % (n, sc))
        objects.append((n, float(sc or 0)))
    names = [n for n, _ in objects]
    chk.check(len(set(names)) == len(names), "object names are unique")

    svg_path = os.path.join(os.path.dirname(path), svg_name)
    chk.check(os.path.exists(svg_path), "%s exists" % svg_name)
    if not os.path.exists(svg_path):
        return
    size_kb = os.path.getsize(svg_path) / 1024.0
    chk.check(size_kb < 150, "%s is %.1f KB (< 150 KB)" % (svg_name, size_kb))

    # --- static checks of the XML -------------------------------------
    root = ET.parse(svg_path).getroot()
    w, h = root.get("width"), root.get("height")
    vb = root.get("viewBox", "")
    chk.check(vb.split() == ["0", "0", w, h],
              "width/height %s x %s equal the viewBox %r" % (w, h, vb))
    ids = {}
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        chk.check(tag not in FORBIDDEN, "no <%s> element" % tag)
        for k, v in el.attrib.items():
            chk.check(not k.endswith("href"), "no references (%s)" % k)
            chk.check("url(" not in v or v.startswith("url(#"),
                      "only local url() references")
        if el.get("id"):
            chk.check(el.get("id") not in ids, "id %s unique" % el.get("id"))
            ids[el.get("id")] = el
    top_ids = [c.get("id") for c in root if c.get("id")]
    chk.check("background" in top_ids and
              root.find(NS + "rect[@id='background']") is not None,
              "<rect id=\"background\"> directly below the root")
    for n in names:
        chk.check(n in top_ids, "%s is a direct child of the root" % n)
    extra = [i for i in top_ids if i not in names and i != "background"]
    chk.check(not extra, "no ids besides background and palette: %s" % extra)
    for n in names:
        el = ids.get(n)
        if el is not None:
            chk.check(el.tag == NS + "g", "%s is a <g>" % n)
            chk.check(not [e for e in el.iter() if e is not el and
                           e.get("id")], "%s has no inner ids" % n)

    # --- Qt -----------------------------------------------------------
    del qt_messages[:]
    t0 = time.perf_counter()
    r = QSvgRenderer(svg_path)
    load_ms = (time.perf_counter() - t0) * 1000
    chk.check(r.isValid(), "QSvgRenderer loads %s" % svg_name)
    chk.check(load_ms < 100, "loads in %.1f ms (< 100 ms)" % load_ms)
    vbq = r.viewBoxF()
    drawing = QRectF(0, 0, vbq.width(), vbq.height())
    chk.check(r.defaultSize() == QSize(int(vbq.width()), int(vbq.height())),
              "default size equals the viewBox")
    chk.check(r.elementExists("background"), "background exists")
    bg = r.boundsOnElement("background")
    print("  drawing %dx%d, %d objects, load %.1f ms, %.1f KB"
          % (drawing.width(), drawing.height(), len(names), load_ms,
             size_kb))
    print("  background %s" % fmt(bg))
    chk.check(inside(bg, drawing), "background inside the drawing")

    boxes = {}
    for n, sc in objects:
        chk.check(r.elementExists(n), "element %s exists" % n)
        b = r.boundsOnElement(n)
        boxes[n] = b
        print("    %-15s %-30s scale %.1f -> placed %.0f x %.0f"
              % (n, fmt(b), sc, b.width() * sc, b.height() * sc))
        chk.check(not b.isEmpty(), "%s has a non-empty box" % n)
        chk.check(inside(b, drawing), "%s inside the drawing" % n)
        chk.check(not b.intersects(bg), "%s does not meet the background" % n)
        # 94 units: 44 px at the default window's fit scale (about 0.47)
        chk.check(94 <= min(b.width(), b.height()) and
                  max(b.width(), b.height()) <= 140,
                  "%s is 94-140 units big" % n)
        # the garden's house, the largest, is almost half the area high
        chk.check(0.5 <= sc <= 5.0, "%s scale %.2f in 0.5-5.0" % (n, sc))
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            chk.check(not boxes[a].intersects(boxes[b]),
                      "%s and %s boxes do not meet" % (a, b))

    base = os.path.join(outdir, os.path.splitext(svg_name)[0])
    # whole board
    img = QImage(int(drawing.width()), int(drawing.height()),
                 QImage.Format.Format_ARGB32)
    img.fill(QColor(bgcolor or "#ffffff"))
    p = QPainter(img)
    r.render(p)
    p.end()
    img.save(base + "_qt.png")
    # the frame just around the background shows only bgcolor: the scene
    # stays inside the background area and bgcolor matches the frame
    want = QColor(bgcolor or "#ffffff").rgb()
    bl, bt = int(bg.left()), int(bg.top())
    br, bb = int(bg.right()), int(bg.bottom())
    strips = [(0, 0, bl, img.height()), (0, 0, br + 5, bt),
              (0, bb, br + 5, img.height()), (br, 0, br + 5, img.height())]
    stray = 0
    for (x0, y0, x1, y1) in strips:
        for y in range(y0, y1):
            for x in range(x0, x1):
                if img.pixel(x, y) != want:
                    stray += 1
    chk.check(stray == 0, "frame around the background is plain bgcolor "
              "(%d stray pixels)" % stray)
    # every palette element alone, by id
    cell = 110
    cols = 8
    rows = (len(names) + cols - 1) // cols
    sheet = QImage(cols * cell, max(1, rows) * cell,
                   QImage.Format.Format_ARGB32)
    sheet.fill(QColor("#808080"))
    p = QPainter(sheet)
    for i, n in enumerate(names):
        single = QImage(96, 96, QImage.Format.Format_ARGB32)
        single.fill(Qt.GlobalColor.transparent)
        sp = QPainter(single)
        r.render(sp, n, QRectF())
        sp.end()
        opaque = sum(1 for y in range(0, 96, 4) for x in range(0, 96, 4)
                     if single.pixelColor(x, y).alpha() > 0)
        chk.check(opaque > 20, "%s renders alone by id" % n)
        p.fillRect((i % cols) * cell + 5, (i // cols) * cell + 5, 100, 100,
                   QColor("#ffffff"))
        p.drawImage((i % cols) * cell + 7, (i // cols) * cell + 7, single)
    p.end()
    sheet.save(base + "_palette.png")
    # preview: every picture placed on the background at its scale
    prev = img.copy()
    p = QPainter(prev)
    p.setClipRect(bg)
    x, y, rowh = bg.x() + 10, bg.y() + 10, 0
    for n, sc in objects:
        b = boxes[n]
        pw, ph = b.width() * sc, b.height() * sc
        if x + pw > bg.right() - 10:
            x, y, rowh = bg.x() + 10, y + rowh + 8, 0
        r.render(p, n, QRectF(x, y, pw, ph))
        x += pw + 8
        rowh = max(rowh, ph)
    p.end()
    prev.save(base + "_placed.png")
    rsvg = shutil.which("rsvg-convert")
    if rsvg:
        subprocess.check_call([rsvg, "-b", bgcolor or "#ffffff", "-o",
                               base + "_rsvg.png", svg_path])
    warn = [m for m in qt_messages if m]
    chk.check(not warn, "Qt prints no warnings: %s" % warn[:5])


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("themes", nargs="*")
    ap.add_argument("--out", default="/tmp/blipbuddy-boards")
    args = ap.parse_args()
    themes = args.themes or sorted(glob.glob(os.path.join(
        REPO, "data", "pics", "*.theme")))
    os.makedirs(args.out, exist_ok=True)
    app = QGuiApplication(sys.argv[:1])  # noqa: F841 (needed for QImage)
    qInstallMessageHandler(on_qt_message)
    failed = 0
    for t in themes:
        chk = Checker(t)
        print("%s" % os.path.relpath(t, REPO))
        check_theme(t, args.out, chk)
        failed += len(chk.errors)
        print("  %s" % ("OK" if not chk.errors else
                        "%d problem(s)" % len(chk.errors)))
    print("images in %s" % args.out)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
