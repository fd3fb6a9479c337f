#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Generate the Blip Buddy gameboards (data/pics/*.svg and *.theme).

The board scenes (sky, ground, snowman, frames, palette tiles) are drawn
here with plain shapes and gradients.  The palette pictures are Twemoji
graphics (CC-BY 4.0), copied unchanged from the npm package @twemoji/svg.

Usage:
    tools/gameboards/fetch_twemoji.sh          # unpacks to /tmp/twemoji
    python3 tools/gameboards/make_boards.py [--twemoji DIR] [--out DIR]

The outputs are committed; a build of the game does not need this script.
"""

import argparse
import math
import os
import random
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

import board_names

SVG_NS = "http://www.w3.org/2000/svg"
HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))

W, H = 1600, 1000                 # board coordinate system
BG = (20, 20, 1068, 960)          # background area: x, y, width, height
# Palette: 4 columns of 120-unit cells, 7 or 8 rows for 25-32 pictures, so
# that every picture box is 100 units: 47 px in the default window of a
# 1920x1080 screen (the view fits the drawing at about 0.47).
PANEL_X0, PANEL_X1 = 1104, 1584
COLS = 4
GAP = 8                           # between tiles
PAD = 6                           # between a tile's edge and its picture
# The first four boards were drawn for a 1230-unit wide area; their scenes
# are squeezed into the present one (the snowman is drawn unsqueezed).
OLD_BG = (20, 20, 1230, 960)


def f(v):
    """Format a number compactly with at most two decimals."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    if s == "-0":
        s = "0"
    return s


def pts(*xy):
    return " ".join(f(v) for v in xy)


# --------------------------------------------------------------------------
# Twemoji
# --------------------------------------------------------------------------

# Twemoji shapes left out: the blue square behind the shooting star (child 0
# of 1f320.svg), so that the star and its tail stand alone on the board.
DROP_CHILDREN = {"1f320": (0,)}

# Twemoji colours changed: the alien monster's dark purple is almost
# invisible on the night sky, so it is drawn in a bright green.
RECOLOUR = {"1f47e": {"#553986": "#7cc254"}}


def emoji_markup(twemoji_dir, code):
    """Return the inner markup (children of <svg>) of a Twemoji file.

    Children listed in DROP_CHILDREN are left out, colours listed in
    RECOLOUR are changed; everything else is copied unchanged.
    """
    drop = DROP_CHILDREN.get(code, ())
    colours = RECOLOUR.get(code, {})
    path = os.path.join(twemoji_dir, code + ".svg")
    if not os.path.exists(path) and code.endswith("-fe0f"):
        path = os.path.join(twemoji_dir, code[:-5] + ".svg")
    tree = ET.parse(path)
    root = tree.getroot()
    vb = root.get("viewBox")
    if vb != "0 0 36 36":
        raise SystemExit("%s: unexpected viewBox %r" % (path, vb))
    out = []
    for i, child in enumerate(root):
        if i in drop:
            continue
        strip_ns(child)
        for el in child.iter():
            fill = (el.get("fill") or "").lower()
            if fill in colours:
                el.set("fill", colours[fill])
        out.append(ET.tostring(child, encoding="unicode",
                               short_empty_elements=True))
    return "".join(out)


def strip_ns(el):
    if el.tag.startswith("{"):
        el.tag = el.tag.split("}", 1)[1]
    for k in list(el.attrib):
        if k.startswith("{"):          # e.g. xml:space
            del el.attrib[k]
    for c in el:
        strip_ns(c)


# --------------------------------------------------------------------------
# Palette layout
# --------------------------------------------------------------------------

def palette_cells(n, y0=BG[1], y1=BG[1] + BG[3]):
    """Cell centres and sizes for n pictures: the grid fills the column
    from top to bottom; a short last row is centred."""
    rows = int(math.ceil(n / float(COLS)))
    cell_w = (PANEL_X1 - PANEL_X0) / float(COLS)
    cell_h = (y1 - y0) / float(rows)
    size = min(cell_w, cell_h) - GAP - 2 * PAD
    cells = []
    for i in range(n):
        r, c = divmod(i, COLS)
        in_row = min(COLS, n - r * COLS)
        cx = PANEL_X0 + cell_w * (c + 0.5 + (COLS - in_row) / 2.0)
        cy = y0 + (r + 0.5) * cell_h
        cells.append((cx, cy))
    return cells, cell_w, cell_h, size


def luminance(rgb):
    """WCAG relative luminance of an sRGB colour (0-255 channels)."""
    def lin(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b)


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def hex_rgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


_average_cache = {}


def average_colour(markup):
    """Alpha-weighted average colour of a 36-unit picture, as Qt draws it."""
    if markup in _average_cache:
        return _average_cache[markup]
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    from PyQt6.QtCore import QByteArray
    from PyQt6.QtGui import QGuiApplication, QImage, QPainter
    from PyQt6.QtSvg import QSvgRenderer
    global _qt_app
    if QGuiApplication.instance() is None:
        _qt_app = QGuiApplication(sys.argv[:1])
    svg = ('<svg xmlns="%s" width="36" height="36" viewBox="0 0 36 36">%s'
           '</svg>' % (SVG_NS, markup))
    r = QSvgRenderer(QByteArray(svg.encode("utf-8")))
    img = QImage(72, 72, QImage.Format.Format_ARGB32)
    img.fill(0)
    p = QPainter(img)
    r.render(p)
    p.end()
    tot = [0.0, 0.0, 0.0]
    wsum = 0.0
    for y in range(72):
        for x in range(72):
            c = img.pixelColor(x, y)
            a = c.alphaF()
            if a > 0:
                tot[0] += c.red() * a
                tot[1] += c.green() * a
                tot[2] += c.blue() * a
                wsum += a
    avg = tuple(v / max(wsum, 1e-9) for v in tot)
    _average_cache[markup] = avg
    return avg


# WCAG contrast ratio of a tile against its picture's average colour; the
# shipped-data test asks for the same (a grey cloud on a pale tile: 1.2);
# the light tile is kept only with a margin over it, as renderings differ.
LEAST_CONTRAST = 2.0


def tile_colour(markup, style):
    """The board's light tile, or its deep one for a pale picture."""
    avg = average_colour(markup)
    light, deep = style["tile"], style["tile_deep"]
    lc = contrast(hex_rgb(light), avg)
    if lc >= LEAST_CONTRAST + 0.3 or lc >= contrast(hex_rgb(deep), avg):
        return light, style["tile_edge"]
    return deep, style["tile_deep_edge"]


def picture_markup(twemoji_dir, code):
    if code.startswith("drawn:"):
        return DRAWN[code[6:]]
    return emoji_markup(twemoji_dir, code)


CONTRASTS = []


def palette_svg(twemoji_dir, objects, style):
    """Panel, tiles (decoration) and the palette groups (with ids).

    Each group starts with an unpainted 36-unit square: the picture's
    bounds, and so the spot a click picks it up, is then its whole box and
    not only its painted part (a thin candle would be a thin target)."""
    cells, cw, ch, size = palette_cells(len(objects))
    k = size / 36.0
    deco = []
    deco.append('<rect x="%s" y="%s" width="%s" height="%s" rx="22" '
                'fill="%s"/>' % (f(PANEL_X0 - 8), f(BY - 8),
                                 f(PANEL_X1 - PANEL_X0 + 16), f(BH + 16),
                                 style["panel"]))
    tw, th = cw - GAP, ch - GAP
    groups = []
    for (name, code, scale), (cx, cy) in zip(objects, cells):
        markup = picture_markup(twemoji_dir, code)
        fill, edge = tile_colour(markup, style)
        CONTRASTS.append((contrast(hex_rgb(fill), average_colour(markup)),
                          name))
        deco.append('<rect x="%s" y="%s" width="%s" height="%s" rx="18" '
                    'fill="%s" stroke="%s" stroke-width="2"/>'
                    % (f(cx - tw / 2), f(cy - th / 2), f(tw), f(th),
                       fill, edge))
        tx = cx - size / 2.0
        ty = cy - size / 2.0
        groups.append('<g id="%s" transform="translate(%s %s) scale(%s)">'
                      '<rect width="36" height="36" fill="none"/>%s</g>'
                      % (name, f(tx), f(ty), "%.4f" % k, markup))
    return "\n".join(deco), "\n".join(groups)


# --------------------------------------------------------------------------
# Scene helpers
# --------------------------------------------------------------------------

BX, BY, BW, BH = BG
BR, BB = BX + BW, BY + BH          # right and bottom edge


def set_area(area):
    """Make the scene helpers draw into this area (x, y, width, height)."""
    global BX, BY, BW, BH, BR, BB
    BX, BY, BW, BH = area
    BR, BB = BX + BW, BY + BH


def squeezed(scene):
    """A scene drawn for OLD_BG, squeezed sideways into BG."""
    def draw():
        set_area(OLD_BG)
        try:
            defs, body = scene()[:2]
        finally:
            set_area(BG)
        sx = BG[2] / float(OLD_BG[2])
        body = ('<g transform="matrix(%.5f 0 0 1 %s 0)">%s</g>'
                % (sx, f(BG[0] - OLD_BG[0] * sx), body))
        return defs, body
    return draw


def wave_path(y_base, amp, waves, phase=0.0, bottom=None, x0=None, x1=None,
              steps=48):
    """A closed shape: wavy top edge at about y_base, filled down to bottom."""
    bottom = BB if bottom is None else bottom
    x0 = BX if x0 is None else x0
    x1 = BR if x1 is None else x1
    d = []
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / float(steps)
        t = (x - x0) / float(x1 - x0)
        y = y_base + amp * math.sin(2 * math.pi * waves * t + phase)
        d.append(("M" if i == 0 else "L") + pts(x, y))
    d.append("L" + pts(x1, bottom) + "L" + pts(x0, bottom) + "Z")
    return "".join(d)


def smooth_hill_path(points, bottom=None):
    """Closed shape under a smooth curve through the points (x, y)."""
    bottom = BB if bottom is None else bottom
    d = "M" + pts(*points[0])
    for i in range(1, len(points)):
        x0, y0 = points[i - 1]
        x1, y1 = points[i]
        mx = (x0 + x1) / 2.0
        d += "C" + pts(mx, y0, mx, y1, x1, y1)
    d += "L" + pts(points[-1][0], bottom) + "L" + pts(points[0][0], bottom)
    d += "Z"
    return d


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>'
                % (f(o), c, (' stop-opacity="%s"' % f(a)) if a < 1 else "")
                for (o, c, a) in [(st + (1,))[:3] for st in stops])
    return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s'
            '</linearGradient>' % (gid, f(x1), f(y1), f(x2), f(y2), s))


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None,
           user_space=False):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>'
                % (f(o), c, (' stop-opacity="%s"' % f(a)) if a < 1 else "")
                for (o, c, a) in [(st + (1,))[:3] for st in stops])
    foc = ""
    if fx is not None:
        foc = ' fx="%s" fy="%s"' % (f(fx), f(fy))
    if user_space:
        foc += ' gradientUnits="userSpaceOnUse"'
    return ('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s'
            '</radialGradient>' % (gid, f(cx), f(cy), f(r), foc, s))


def frame(style):
    """Board frame around the background area (drawn before it)."""
    return ('<rect width="%d" height="%d" fill="%s"/>' % (W, H, style["frame"]))


def border(style):
    """A soft edge on top of the scene so the play area looks framed."""
    return ('<rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="none" '
            'stroke="%s" stroke-width="4"/>'
            % (f(BX + 2), f(BY + 2), f(BW - 4), f(BH - 4), style["edge"]))


def cloud_shape(cx, cy, s, fill, op):
    parts = [(-0.9, 0.15, 0.55), (-0.35, -0.25, 0.7), (0.35, -0.15, 0.62),
             (0.95, 0.2, 0.45)]
    out = ['<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" '
           'fill-opacity="%s"/>' % (f(cx), f(cy + 0.25 * s), f(1.35 * s),
                                    f(0.38 * s), fill, f(op))]
    for (dx, dy, r) in parts:
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" '
                   'fill-opacity="%s"/>' % (f(cx + dx * s), f(cy + dy * s),
                                            f(r * s), fill, f(op)))
    return "".join(out)


def flower(x, y, r, petal, centre):
    out = []
    for i in range(5):
        a = 2 * math.pi * i / 5.0 - math.pi / 2
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>'
                   % (f(x + r * math.cos(a)), f(y + r * math.sin(a)),
                      f(r * 0.75), petal))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>'
               % (f(x), f(y), f(r * 0.62), centre))
    return "".join(out)


def clip_polygon(points, x0=None, y0=None, x1=None, y1=None):
    """Clip a polygon to a rectangle (Sutherland-Hodgman), so that scene
    shapes stay inside the background area (Qt has no clipPath)."""
    x0 = BX if x0 is None else x0
    y0 = BY if y0 is None else y0
    x1 = BR if x1 is None else x1
    y1 = BB if y1 is None else y1
    def clip(poly, inside, cut):
        out = []
        for i in range(len(poly)):
            a, b = poly[i - 1], poly[i]
            if inside(b):
                if not inside(a):
                    out.append(cut(a, b))
                out.append(b)
            elif inside(a):
                out.append(cut(a, b))
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) /
                             (b[0] - a[0]))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) /
                             (b[1] - a[1]), y)

    poly = list(points)
    for inside, cut in ((lambda q: q[0] >= x0, at_x(x0)),
                        (lambda q: q[0] <= x1, at_x(x1)),
                        (lambda q: q[1] >= y0, at_y(y0)),
                        (lambda q: q[1] <= y1, at_y(y1))):
        if poly:
            poly = clip(poly, inside, cut)
    return poly


def polygon_d(points):
    return "".join(("M" if i == 0 else "L") + pts(*q)
                   for i, q in enumerate(points)) + "Z"


def blade_path(x, y, h, w, sway, waves=2.0, phase=0.0, steps=16):
    """A seaweed blade: wavy, broad at the foot, pointed at the top."""
    left, right = [], []
    for i in range(steps + 1):
        t = i / float(steps)
        cx = x + sway * math.sin(2 * math.pi * waves * t + phase) * t
        cy = y - h * t
        half = w * 0.5 * (1 - t) ** 0.8
        left.append((cx - half, cy))
        right.append((cx + half, cy))
    return polygon_d(left + right[::-1])


def star_path(cx, cy, r_out, r_in, n=4, rot=0.0):
    d = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = rot + math.pi * i / n - math.pi / 2
        d.append(("M" if i == 0 else "L") +
                 pts(cx + r * math.cos(a), cy + r * math.sin(a)))
    return "".join(d) + "Z"


# --------------------------------------------------------------------------
# Scenes
# --------------------------------------------------------------------------

def garden_scene():
    rnd = random.Random(11)
    defs = [
        linear("gSky", [(0, "#79c8f2"), (0.55, "#bfe6f8"), (1, "#e9f7fc")]),
        radial("gGlow", [(0, "#fffbe0", 0.9), (1, "#fffbe0", 0)],
               cx=0.5, cy=0.5, r=0.5),
        linear("gHillFar", [(0, "#c3e6a0"), (1, "#a9d98a")]),
        linear("gHillMid", [(0, "#a5d97b"), (1, "#8fcb66")]),
        linear("gMeadow", [(0, "#8fcf5d"), (1, "#5fa83f")]),
        linear("gPath", [(0, "#f1e2b5"), (1, "#dcc08a")]),
    ]
    s = []
    s.append('<rect x="%d" y="%d" width="%d" height="%d" fill="url(#gSky)"/>'
             % (BX, BY, BW, 640))
    s.append('<circle cx="180" cy="170" r="150" fill="url(#gGlow)"/>')
    s.append(cloud_shape(420, 140, 46, "#ffffff", 0.75))
    s.append(cloud_shape(930, 210, 34, "#ffffff", 0.65))
    s.append(cloud_shape(1120, 110, 26, "#ffffff", 0.6))
    # far and middle hills
    s.append('<path fill="url(#gHillFar)" d="%s"/>' % smooth_hill_path(
        [(BX, 560), (230, 500), (480, 545), (760, 480), (1010, 535),
         (BR, 495)]))
    # little trees on the far hill (simple, pale)
    for (x, y, r) in [(300, 512, 22), (332, 520, 16), (840, 494, 20),
                      (1100, 518, 18), (1128, 510, 24)]:
        s.append('<rect x="%s" y="%s" width="6" height="%s" rx="2" '
                 'fill="#a38a6a"/>' % (f(x - 3), f(y), f(r * 0.9)))
        s.append('<circle cx="%s" cy="%s" r="%s" fill="#8cc46c"/>'
                 % (f(x), f(y - r * 0.3), f(r)))
    s.append('<path fill="url(#gHillMid)" d="%s"/>' % smooth_hill_path(
        [(BX, 610), (320, 585), (640, 630), (930, 590), (BR, 620)]))
    # meadow
    s.append('<path fill="url(#gMeadow)" d="%s"/>' % smooth_hill_path(
        [(BX, 690), (420, 665), (820, 700), (BR, 672)]))
    # winding path from the bottom to the hills
    s.append('<path fill="url(#gPath)" d="M560 %d C600 900 470 820 600 760 '
             'C690 718 760 705 790 690 C800 686 812 686 818 690 '
             'C800 710 760 735 720 760 C620 820 760 900 780 %d Z"/>'
             % (BB, BB))
    # fence on the left
    fence = []
    for i in range(8):
        x = 60 + i * 46
        y = 655 + 6 * math.sin(i * 0.7)
        fence.append('<path d="M%s %sl7 -10l7 10v58h-14z"/>'
                     % (f(x), f(y)))
    s.append('<g fill="#f6e7c9" stroke="#c9a97a" stroke-width="2">%s</g>'
             % "".join(fence))
    s.append('<path d="M52 682 Q220 672 418 684 M52 706 Q220 698 418 708" '
             'fill="none" stroke="#c9a97a" stroke-width="7" '
             'stroke-linecap="round"/>')
    s.append('<path d="M52 682 Q220 672 418 684 M52 706 Q220 698 418 708" '
             'fill="none" stroke="#f6e7c9" stroke-width="4" '
             'stroke-linecap="round"/>')
    # grass tufts
    tufts = []
    for i in range(34):
        x = rnd.uniform(BX + 30, BR - 30)
        y = rnd.uniform(720, BB - 20)
        if 520 < x < 830 and y > 700:
            continue
        h = rnd.uniform(10, 18) * (0.6 + (y - 700) / 400.0)
        tufts.append('M%sl%s %sl%s %sl%s %sl%s %sz' % (
            pts(x - h * 0.5, y), f(h * 0.15), f(-h), f(h * 0.2), f(h * 0.8),
            f(h * 0.2), f(-h * 1.1), f(h * 0.4), f(h * 1.1)))
    s.append('<path fill="#4f9a34" fill-opacity="0.55" d="%s"/>'
             % "".join(tufts))
    # flowers sprinkled in the meadow
    colours = [("#ffffff", "#ffd23f"), ("#ffb3c7", "#fff3a0"),
               ("#fff07a", "#f49b2a"), ("#c9b6ff", "#fff3a0")]
    for i in range(30):
        x = rnd.uniform(BX + 25, BR - 25)
        y = rnd.uniform(715, BB - 18)
        if 520 < x < 830:
            continue
        r = 3.5 + (y - 700) / 60.0
        p, c = rnd.choice(colours)
        s.append(flower(x, y, r, p, c))
    return "".join(defs), "\n".join(s)


def ocean_scene():
    rnd = random.Random(5)
    defs = [
        linear("oSky", [(0, "#b9ecfb"), (1, "#e6f9ff")]),
        linear("oWater", [(0, "#4cc3e6"), (0.45, "#2394d2"),
                          (1, "#176db0")]),
        linear("oRay", [(0, "#ffffff", 0.35), (1, "#ffffff", 0)]),
        linear("oSand", [(0, "#f6e1a6"), (1, "#e1bd72")]),
        linear("oSand2", [(0, "#eed08a"), (1, "#d6ac5c")]),
    ]
    s = []
    surface = 120
    s.append('<rect x="%d" y="%d" width="%d" height="%d" fill="url(#oSky)"/>'
             % (BX, BY, BW, surface))
    s.append(cloud_shape(240, 62, 22, "#ffffff", 0.9))
    s.append(cloud_shape(880, 52, 17, "#ffffff", 0.85))
    s.append('<path fill="url(#oWater)" d="%s"/>'
             % wave_path(surface, 6, 9, bottom=BB))
    s.append('<path fill="#ffffff" fill-opacity="0.35" d="%s"/>' % (
        wave_path(surface + 4, 5, 9, phase=0.6, bottom=surface + 14)))
    # light rays
    rays = [(170, 70, -140, 210), (430, 60, -60, 180), (690, 80, 30, 230),
            (940, 60, 110, 190), (1150, 50, 170, 160)]
    for (x, w, dx, wb) in rays:
        s.append('<path fill="url(#oRay)" d="%s"/>' % polygon_d(clip_polygon(
            [(x, surface + 8), (x + w, surface + 8),
             (x + w + dx + wb / 2.0, 830), (x + dx - wb / 2.0, 830)])))
    # far sea floor silhouette
    s.append('<path fill="#1d6fa8" fill-opacity="0.55" d="%s"/>'
             % smooth_hill_path([(BX, 790), (260, 750), (520, 800),
                                 (800, 760), (1060, 805), (BR, 770)]))
    # seaweed
    for (x, h, w, sway, c, ph) in [
            (48, 250, 26, 22, "#2e8f55", 0.0), (88, 180, 22, 18, "#43a867", 1.3),
            (122, 120, 18, 14, "#5cbf7a", 2.1), (300, 130, 20, 14, "#3b9c60", 0.7),
            (335, 90, 16, 12, "#5cbf7a", 2.6), (960, 110, 18, 13, "#3b9c60", 1.9),
            (1150, 170, 22, 18, "#43a867", 0.4), (1188, 270, 28, 22, "#2e8f55", 2.2),
            (1222, 140, 20, 14, "#5cbf7a", 1.1)]:
        s.append('<path fill="%s" d="%s"/>' % (
            c, blade_path(x, 900, h, w, sway, phase=ph)))
    # sand
    s.append('<path fill="url(#oSand2)" d="%s"/>' % smooth_hill_path(
        [(BX, 850), (300, 828), (640, 860), (960, 835), (BR, 855)]))
    s.append('<path fill="url(#oSand)" d="%s"/>' % smooth_hill_path(
        [(BX, 905), (380, 880), (760, 912), (BR, 885)]))
    # pebbles and sand ripples
    for i in range(16):
        x = rnd.uniform(BX + 30, BR - 30)
        y = rnd.uniform(915, BB - 15)
        rx = rnd.uniform(5, 12)
        c = rnd.choice(["#c9a463", "#d8b777", "#bfa27a", "#e9d3a0"])
        s.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>'
                 % (f(x), f(y), f(rx), f(rx * 0.55), c))
    s.append('<path d="M150 945q40-10 80 0M520 952q50-12 100 0'
             'M880 940q45-10 90 0M360 965q35-8 70 0M1060 962q40-9 80 0" '
             'fill="none" stroke="#cfa85e" stroke-width="3" '
             'stroke-linecap="round"/>')
    # bubbles
    b = []
    for (x, y, r) in [(260, 560, 9), (272, 525, 6), (262, 498, 4),
                      (1010, 430, 10), (1024, 395, 7), (1016, 368, 4),
                      (610, 300, 6), (618, 276, 4)]:
        b.append('<circle cx="%s" cy="%s" r="%s"/>' % (f(x), f(y), f(r)))
    s.append('<g fill="#ffffff" fill-opacity="0.2" stroke="#ffffff" '
             'stroke-opacity="0.6" stroke-width="2">%s</g>' % "".join(b))
    return "".join(defs), "\n".join(s)


def space_scene():
    rnd = random.Random(3)
    defs = [
        linear("sSky", [(0, "#070b2b"), (0.6, "#1c1752"), (1, "#3a2a7a")]),
        radial("sNeb1", [(0, "#b04fd8", 0.35), (1, "#b04fd8", 0)]),
        radial("sNeb2", [(0, "#3f8fe0", 0.3), (1, "#3f8fe0", 0)]),
        radial("sBand", [(0, "#e8e4ff", 0.16), (0.6, "#c9c0ff", 0.07),
                         (1, "#c9c0ff", 0)], cx=0, cy=0, r=100,
               user_space=True),
        linear("sGround", [(0, "#c9c3d8"), (1, "#8a84a3")]),
        linear("sGround2", [(0, "#a9a3bf"), (1, "#77718f")]),
        radial("sCrater", [(0, "#6f6988"), (0.75, "#8b85a4"),
                           (1, "#d9d4e6")], cx=0.5, cy=0.6, r=0.55),
    ]
    s = []
    s.append('<rect x="%d" y="%d" width="%d" height="%d" fill="url(#sSky)"/>'
             % (BX, BY, BW, BH))
    s.append('<ellipse cx="330" cy="300" rx="300" ry="200" '
             'fill="url(#sNeb1)"/>')
    s.append('<ellipse cx="960" cy="460" rx="290" ry="190" '
             'fill="url(#sNeb2)"/>')
    # a faint milky way band with many small stars in it
    # (a circle squashed by its transform: Qt and librsvg agree on that,
    # not on a gradient in a rotated ellipse)
    s.append('<circle r="100" fill="url(#sBand)" '
             'transform="translate(640 380) rotate(-20) scale(5.6 0.9)"/>')
    band = []
    ang = math.radians(-20)
    for i in range(110):
        u = rnd.uniform(-520, 520)
        v = rnd.gauss(0, 28)
        x = 640 + u * math.cos(ang) - v * math.sin(ang)
        y = 380 + u * math.sin(ang) + v * math.cos(ang)
        r = rnd.choice([0.7, 0.9, 1.1])
        band.append('M%sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0z' % (
            pts(x - r, y), f(r), f(r), f(2 * r), f(r), f(r), f(-2 * r)))
    s.append('<path fill="#f4f0ff" fill-opacity="0.6" d="%s"/>'
             % "".join(band))
    # stars
    dots = {0.95: [], 0.7: [], 0.45: []}
    for i in range(150):
        x = rnd.uniform(BX + 8, BR - 8)
        y = rnd.uniform(BY + 8, 800)
        r = rnd.choice([0.9, 1.2, 1.5, 1.8, 2.4])
        op = rnd.choice(list(dots))
        dots[op].append('M%sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0z' % (
            pts(x - r, y), f(r), f(r), f(2 * r), f(r), f(r), f(-2 * r)))
    for op, d in sorted(dots.items()):
        s.append('<path fill="#fffbe8" fill-opacity="%s" d="%s"/>'
                 % (f(op), "".join(d)))
    tw = "".join(star_path(x, y, r, r * 0.28) for (x, y, r) in
                 [(160, 120, 11), (560, 90, 9), (840, 230, 12),
                  (1130, 150, 10), (420, 470, 8), (1170, 560, 9),
                  (70, 620, 8), (700, 640, 7)])
    s.append('<path fill="#ffffff" fill-opacity="0.9" d="%s"/>' % tw)
    # moon surface
    s.append('<path fill="url(#sGround2)" d="%s"/>' % smooth_hill_path(
        [(BX, 790), (250, 768), (520, 800), (830, 770), (1080, 795),
         (BR, 780)]))
    s.append('<path fill="url(#sGround)" d="%s"/>' % smooth_hill_path(
        [(BX, 845), (330, 820), (700, 850), (1010, 822), (BR, 840)]))
    for (x, y, rx) in [(180, 900, 70), (520, 940, 45), (760, 885, 55),
                       (1080, 930, 80), (380, 865, 28), (960, 868, 24),
                       (300, 955, 22), (1200, 875, 20), (640, 962, 26)]:
        s.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" '
                 'fill="url(#sCrater)"/>' % (f(x), f(y), f(rx),
                                              f(rx * 0.32)))
    for (x, y, rx) in [(150, 812, 30), (620, 818, 22), (1150, 808, 26)]:
        s.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#8d87a6" '
                 'fill-opacity="0.7"/>' % (f(x), f(y), f(rx), f(rx * 0.25)))
    return "".join(defs), "\n".join(s)


def snowman():
    """Three plain balls with soft blue shading, in the middle of the area;
    drawn on top of the squeezed winter scene so that they stay round."""
    x = BX + BW / 2.0
    s = ['<ellipse cx="%s" cy="905" rx="210" ry="34" '
         'fill="url(#wShadow)"/>' % f(x)]
    for (cy, r) in [(735, 170), (492, 126), (306, 90)]:
        s.append('<circle cx="%s" cy="%s" r="%s" fill="url(#wBall)" '
                 'stroke="#b4cde4" stroke-width="3"/>' % (f(x), f(cy), f(r)))
    return "".join(s)


def winter_with_snowman():
    defs, body = squeezed(winter_scene)()
    return defs, body + "\n" + snowman()


def winter_scene():
    rnd = random.Random(7)
    defs = [
        linear("wSky", [(0, "#9fd1f0"), (0.7, "#d9eefa"), (1, "#f2fafe")]),
        linear("wHill", [(0, "#eef6fc"), (1, "#d5e7f4")]),
        linear("wField", [(0, "#ffffff"), (1, "#dcebf7")]),
        radial("wBall", [(0, "#ffffff"), (0.55, "#f7fbff"),
                         (0.84, "#d7e7f5"), (1, "#aac6e3")],
               cx=0.42, cy=0.38, r=0.62, fx=0.36, fy=0.3),
        radial("wShadow", [(0, "#7fa6cc", 0.45), (1, "#7fa6cc", 0)]),
    ]
    s = []
    s.append('<rect x="%d" y="%d" width="%d" height="%d" fill="url(#wSky)"/>'
             % (BX, BY, BW, 700))
    # distant snowy mountains
    s.append('<path fill="#dbe9f5" d="M%d 600 L150 470 L260 540 L420 400 '
             'L600 560 L780 430 L960 560 L1100 460 L%d 560 L%d 620 L%d 620 Z"/>'
             % (BX, BR, BR, BX))
    s.append('<path fill="#ffffff" d="M120 500 L150 470 L185 495 L165 490 '
             'L150 500 Z M380 430 L420 400 L465 436 L440 430 L420 442 '
             'L400 432 Z M745 455 L780 430 L820 458 L798 452 L780 462 Z '
             'M1065 485 L1100 460 L1140 490 L1118 484 L1100 494 Z"/>')
    s.append('<path fill="url(#wHill)" d="%s"/>' % smooth_hill_path(
        [(BX, 620), (300, 590), (640, 630), (960, 596), (BR, 625)]))
    # far pine trees
    trees = []
    for (x, y, h) in [(90, 640, 70), (135, 648, 52), (1120, 640, 74),
                      (1165, 650, 56), (1200, 642, 64), (300, 615, 44),
                      (960, 612, 46)]:
        w = h * 0.45
        trees.append('M%s L%s L%s Z M%s L%s L%s Z' % (
            pts(x, y - h), pts(x + w, y), pts(x - w, y),
            pts(x, y - h * 1.25), pts(x + w * 0.75, y - h * 0.45),
            pts(x - w * 0.75, y - h * 0.45)))
    s.append('<path fill="#9fbfd3" d="%s"/>' % "".join(trees))
    # snow field
    s.append('<path fill="url(#wField)" d="%s"/>' % smooth_hill_path(
        [(BX, 700), (360, 672), (760, 705), (BR, 680)]))
    s.append('<path d="M90 800q120-26 240-6M880 790q130-24 260-4'
             'M160 920q150-22 300-4M820 935q150-20 300 0" fill="none" '
             'stroke="#d4e4f2" stroke-width="4" stroke-linecap="round"/>')
    x = BX + BW / 2.0      # the snowman stands here (see snowman())
    # falling snow
    flakes = []
    for i in range(90):
        fx = rnd.uniform(BX + 8, BR - 8)
        fy = rnd.uniform(BY + 8, 690)
        r = rnd.choice([2, 2.5, 3, 3.5, 4.5])
        if abs(fx - x) < 190 and 200 < fy:
            continue
        flakes.append('M%sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0z' % (
            pts(fx - r, fy), f(r), f(r), f(2 * r), f(r), f(r), f(-2 * r)))
    s.append('<path fill="#ffffff" fill-opacity="0.85" d="%s"/>'
             % "".join(flakes))
    return "".join(defs), "\n".join(s)


# --------------------------------------------------------------------------
# Scenes of the later boards, drawn for the present area
# --------------------------------------------------------------------------

def grass_tufts(rnd, n, y0, y1, fill, opacity, avoid=None):
    tufts = []
    for i in range(n):
        x = rnd.uniform(BX + 30, BR - 30)
        y = rnd.uniform(y0, y1)
        if avoid and avoid(x, y):
            continue
        h = rnd.uniform(10, 18)
        tufts.append('M%sl%s %sl%s %sl%s %sl%s %sz' % (
            pts(x - h * 0.5, y), f(h * 0.15), f(-h), f(h * 0.2), f(h * 0.8),
            f(h * 0.2), f(-h * 1.1), f(h * 0.4), f(h * 1.1)))
    return ('<path fill="%s" fill-opacity="%s" d="%s"/>'
            % (fill, f(opacity), "".join(tufts)))


def sky_and_sun(defs, s, gid, top, bottom, sky_to, sun_x, sun_y, clouds):
    defs.append(linear(gid + "Sky", [(0, top), (1, sky_to)]))
    defs.append(radial(gid + "Glow", [(0, "#fffbe0", 0.9),
                                      (1, "#fffbe0", 0)]))
    s.append('<rect x="%d" y="%d" width="%d" height="%d" fill="url(#%sSky)"/>'
             % (BX, BY, BW, bottom - BY, gid))
    s.append('<circle cx="%s" cy="%s" r="140" fill="url(#%sGlow)"/>'
             % (f(sun_x), f(sun_y), gid))
    for (x, y, r, op) in clouds:
        s.append(cloud_shape(x, y, r, "#ffffff", op))


def farm_scene():
    rnd = random.Random(21)
    defs, s = [], []
    sky_and_sun(defs, s, "fa", "#7cc6ee", 640, "#e4f5fc", 930, 140,
                [(300, 130, 40, 0.8), (700, 90, 28, 0.7)])
    defs += [linear("faHill", [(0, "#b9e08e"), (1, "#98cc6c")]),
             linear("faMeadow", [(0, "#93cf5f"), (1, "#62a83e")]),
             linear("faBarn", [(0, "#d9453a"), (1, "#b5302a")]),
             linear("faSilo", [(0, "#c9d3db"), (0.5, "#f1f5f8"),
                               (1, "#aeb9c3")], x2=1, y2=0),
             linear("faPath", [(0, "#e6cf9c"), (1, "#c9a66a")])]
    s.append('<path fill="url(#faHill)" d="%s"/>' % smooth_hill_path(
        [(BX, 560), (260, 520), (560, 555), (830, 505), (BR, 540)]))
    # fields on the far hill: wheat (yellow) and ploughed (brown) stripes
    for (x0, x1, col, line) in [(430, 640, "#f2d46b", "#d9b44a"),
                                (640, 860, "#b98b5a", "#9c7248"),
                                (860, BR, "#d6e07a", "#b7c25c")]:
        top = 548 if x0 < 700 else 530
        s.append('<path fill="%s" d="M%s L%s L%s L%s Z"/>' % (
            col, pts(x0, top + 10), pts(x1, top), pts(x1 + 30, 610),
            pts(x0 - 30, 610)))
        rows = "".join("M%s L%s" % (pts(x0 + (x1 - x0) * i / 6.0, top + 8),
                                     pts(x0 - 30 + (x1 - x0 + 60) * i / 6.0,
                                         610)) for i in range(1, 6))
        s.append('<path d="%s" stroke="%s" stroke-width="3" fill="none"/>'
                 % (rows, line))
    s.append('<path fill="url(#faMeadow)" d="%s"/>' % smooth_hill_path(
        [(BX, 620), (400, 600), (760, 630), (BR, 605)]))
    # silo
    s.append('<rect x="390" y="300" width="90" height="330" '
             'fill="url(#faSilo)" stroke="#8d99a4" stroke-width="3"/>')
    s.append('<path d="M390 300 A45 45 0 0 1 480 300 Z" fill="#8fa0ae" '
             'stroke="#6f7f8c" stroke-width="3"/>')
    s.append('<path d="M390 380 H480 M390 460 H480 M390 540 H480" '
             'stroke="#9aa6b0" stroke-width="3"/>')
    # barn: walls, roof, white trim, hay loft and a big door with an X
    s.append('<path d="M80 420 L230 300 L380 420 V640 H80 Z" '
             'fill="url(#faBarn)"/>')
    s.append('<path d="M62 432 L230 288 L398 432" fill="none" '
             'stroke="#6b3a2c" stroke-width="22" stroke-linejoin="round"/>')
    s.append('<path d="M80 420 L230 300 L380 420 V640 H80 Z" fill="none" '
             'stroke="#ffffff" stroke-width="6" stroke-linejoin="round"/>')
    s.append('<rect x="195" y="360" width="70" height="60" fill="#7a3b2a" '
             'stroke="#ffffff" stroke-width="6"/>')
    s.append('<path d="M230 360 V420 M195 390 H265" stroke="#ffffff" '
             'stroke-width="4"/>')
    s.append('<rect x="160" y="490" width="140" height="150" fill="#c23a31" '
             'stroke="#ffffff" stroke-width="7"/>')
    s.append('<path d="M160 490 L300 640 M300 490 L160 640 M230 490 V640" '
             'stroke="#ffffff" stroke-width="7"/>')
    # path from the barn door
    s.append('<path fill="url(#faPath)" d="M170 640 C160 720 300 780 330 %d '
             'L560 %d C480 800 320 720 290 640 Z"/>' % (BB, BB))
    # fence along the meadow
    posts = "".join('<rect x="%s" y="665" width="12" height="75" rx="3"/>'
                    % f(x) for x in range(560, BR - 10, 70))
    s.append('<g fill="#f4e2c0" stroke="#a9835a" stroke-width="2">%s</g>'
             % posts)
    s.append('<path d="M540 685 H%s M540 718 H%s" stroke="#a9835a" '
             'stroke-width="10" stroke-linecap="round"/>' % (BR, BR))
    s.append('<path d="M540 685 H%s M540 718 H%s" stroke="#f4e2c0" '
             'stroke-width="6" stroke-linecap="round"/>' % (BR, BR))
    # round hay bales
    for (x, y, r) in [(880, 820, 62), (1000, 860, 50), (700, 900, 40)]:
        s.append('<circle cx="%s" cy="%s" r="%s" fill="#f0c75a" '
                 'stroke="#c99a2e" stroke-width="4"/>' % (f(x), f(y), f(r)))
        s.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#c99a2e" '
                 'stroke-width="3"/><circle cx="%s" cy="%s" r="%s" '
                 'fill="#e2b447"/>' % (f(x), f(y), f(r * 0.6), f(x), f(y),
                                       f(r * 0.25)))
    s.append(grass_tufts(rnd, 30, 750, BB - 20, "#4f9a34", 0.5))
    return "".join(defs), "\n".join(s)


def city_scene():
    rnd = random.Random(8)
    defs, s = [], []
    sky_and_sun(defs, s, "ci", "#8fd0f2", 640, "#eaf7fd", 160, 120,
                [(520, 110, 34, 0.8), (900, 160, 26, 0.7)])
    # far skyline, then nearer coloured houses with windows
    far = []
    x = BX
    while x < BR:
        w = rnd.uniform(60, 110)
        h = rnd.uniform(160, 330)
        far.append('M%s h%s v%s h%s z' % (pts(x, 620), f(w), f(-h), f(-w)))
        x += w - 4
    s.append('<path fill="#b8cfe0" d="%s"/>' % "".join(far))
    colours = ["#f2a65a", "#f7d06b", "#8cc7a1", "#e58b8b", "#9fb4e8",
               "#f4b6c2", "#c9a7e0"]
    x = BX
    i = 0
    while x < BR:
        w = rnd.uniform(120, 170)
        h = rnd.uniform(200, 330)
        col = colours[i % len(colours)]
        top = 620 - h
        s.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" '
                 'stroke="#6d7a88" stroke-width="2"/>' % (
                     f(x), f(top), f(w), f(h), col))
        s.append('<rect x="%s" y="%s" width="%s" height="14" fill="#6d7a88" '
                 'fill-opacity="0.35"/>' % (f(x), f(top), f(w)))
        win = []
        for wy in range(int(top) + 34, 560, 60):
            for k in range(int((w - 20) // 45)):
                win.append('M%s h24 v30 h-24 z' % pts(x + 20 + k * 45, wy))
        s.append('<path fill="#fdfbe6" stroke="#6d7a88" stroke-width="2" '
                 'd="%s"/>' % "".join(win))
        s.append('<rect x="%s" y="568" width="34" height="52" rx="4" '
                 'fill="#7a5a44"/>' % f(x + w / 2 - 17))
        x += w + 6
        i += 1
    # pavement, road with a centre line and a zebra crossing, pavement
    s.append('<rect x="%d" y="620" width="%d" height="70" fill="#d9d4cc"/>'
             % (BX, BW))
    s.append('<path d="%s" stroke="#bdb6ab" stroke-width="2"/>' % "".join(
        "M%s V690" % pts(x, 620) for x in range(60, BR, 80)))
    s.append('<rect x="%d" y="690" width="%d" height="14" fill="#a8a39b"/>'
             % (BX, BW))
    s.append('<rect x="%d" y="704" width="%d" height="196" fill="#5b6068"/>'
             % (BX, BW))
    s.append('<path d="%s" stroke="#f4f4f0" stroke-width="8"/>' % "".join(
        "M%s h50" % pts(x, 802) for x in range(40, BR, 110)
        if not 560 < x < 760))
    s.append('<path fill="#f8f8f4" d="%s"/>' % "".join(
        "M%s h150 v14 h-150 z" % pts(590, y) for y in range(712, 892, 28)))
    s.append('<rect x="%d" y="900" width="%d" height="14" fill="#a8a39b"/>'
             % (BX, BW))
    s.append('<rect x="%d" y="914" width="%d" height="%d" fill="#d9d4cc"/>'
             % (BX, BW, BB - 914))
    # street lamps and trees on the pavement
    for x in (120, 960):
        s.append('<rect x="%s" y="470" width="10" height="210" '
                 'fill="#4d5560"/>' % f(x - 5))
        s.append('<path d="M%s q30 -30 60 -10" fill="none" stroke="#4d5560" '
                 'stroke-width="8"/>' % pts(x, 480))
        s.append('<ellipse cx="%s" cy="478" rx="16" ry="9" fill="#fff3a6" '
                 'stroke="#4d5560" stroke-width="3"/>' % f(x + 60))
    for x in (330, 820):
        s.append('<rect x="%s" y="560" width="14" height="110" '
                 'fill="#8a6243"/>' % f(x - 7))
        s.append('<circle cx="%s" cy="540" r="56" fill="#6fbf5a"/>' % f(x))
        s.append('<circle cx="%s" cy="520" r="34" fill="#86cf6c"/>'
                 % f(x - 16))
    return "".join(defs), "\n".join(s)


def checks_path(quad, cols, rows):
    """Every other cell of a grid laid over a four-cornered shape."""
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = quad   # tl, tr, br, bl

    def at(u, v):
        top = (ax + (bx - ax) * u, ay + (by - ay) * u)
        bot = (dx + (cx - dx) * u, dy + (cy - dy) * u)
        return (top[0] + (bot[0] - top[0]) * v, top[1] + (bot[1] - top[1]) * v)
    d = []
    for r in range(rows):
        for c in range(cols):
            if (r + c) % 2:
                continue
            u0, u1 = c / float(cols), (c + 1) / float(cols)
            v0, v1 = r / float(rows), (r + 1) / float(rows)
            d.append(polygon_d([at(u0, v0), at(u1, v0), at(u1, v1),
                                at(u0, v1)]))
    return "".join(d)


def picnic_scene():
    rnd = random.Random(4)
    defs, s = [], []
    sky_and_sun(defs, s, "pi", "#86cdf0", 600, "#eaf8fd", 880, 130,
                [(380, 120, 38, 0.85), (720, 200, 26, 0.7)])
    defs += [linear("piHill", [(0, "#c2e69b"), (1, "#a3d67a")]),
             linear("piLake", [(0, "#8fd3f0"), (1, "#4fb0de")]),
             linear("piMeadow", [(0, "#9ad463"), (1, "#66ac40")])]
    s.append('<path fill="url(#piHill)" d="%s"/>' % smooth_hill_path(
        [(BX, 520), (300, 480), (640, 525), (BR, 490)]))
    s.append('<ellipse cx="760" cy="590" rx="260" ry="46" '
             'fill="url(#piLake)"/>')
    s.append('<path d="M620 585 q25 -6 50 0 M780 600 q30 -6 60 0 M860 575 '
             'q20 -5 40 0" stroke="#ffffff" stroke-opacity="0.7" '
             'stroke-width="3" fill="none" stroke-linecap="round"/>')
    s.append('<path fill="url(#piMeadow)" d="%s"/>' % smooth_hill_path(
        [(BX, 640), (380, 615), (760, 650), (BR, 625)]))
    # a big shady tree on the left
    s.append('<ellipse cx="180" cy="690" rx="150" ry="26" fill="#3f7f2b" '
             'fill-opacity="0.35"/>')
    s.append('<path d="M150 690 C160 600 150 520 165 420 L205 420 '
             'C215 520 205 600 225 690 Z" fill="#8a5a3b"/>')
    for (x, y, r, c) in [(110, 360, 95, "#4f9e3a"), (250, 350, 100, "#4f9e3a"),
                         (180, 270, 110, "#5cad45"), (90, 270, 70, "#5cad45"),
                         (270, 250, 72, "#6bbd52"), (180, 190, 70, "#6bbd52")]:
        s.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>'
                 % (f(x), f(y), f(r), c))
    # the checked picnic blanket
    quad = [(330, 700), (900, 700), (1000, 930), (230, 930)]
    s.append('<path d="%s" fill="#3f7f2b" fill-opacity="0.3" '
             'transform="translate(8 10)"/>' % polygon_d(quad))
    s.append('<path d="%s" fill="#e0443e"/>' % polygon_d(quad))
    s.append('<path d="%s" fill="#ffffff"/>' % checks_path(quad, 10, 6))
    s.append('<path d="%s" fill="none" stroke="#b3302b" stroke-width="4"/>'
             % polygon_d(quad))
    for i in range(26):
        x = rnd.uniform(BX + 25, BR - 25)
        y = rnd.uniform(660, BB - 18)
        if 200 < x < 1020 and 690 < y < 945:
            continue
        r = 4 + (y - 640) / 70.0
        p, c = rnd.choice([("#ffffff", "#ffd23f"), ("#ffb3c7", "#fff3a0"),
                           ("#fff07a", "#f49b2a")])
        s.append(flower(x, y, r, p, c))
    return "".join(defs), "\n".join(s)


def face_scene():
    defs = [
        linear("feWall", [(0, "#fff1c9"), (1, "#ffe2a8")]),
        radial("feSkin", [(0, "#ffe3c4"), (0.7, "#ffd2a6"), (1, "#f4b985")],
               cx=0.45, cy=0.4, r=0.62),
        linear("feShirt", [(0, "#5fb3e8"), (1, "#3a8fcf")]),
    ]
    s = ['<rect x="%d" y="%d" width="%d" height="%d" fill="url(#feWall)"/>'
         % (BX, BY, BW, BH)]
    # wallpaper: soft stripes and dots
    s.append('<path fill="#ffffff" fill-opacity="0.45" d="%s"/>' % "".join(
        "M%s h34 V%d h-34 z" % (pts(x, BY), BB) for x in range(50, BR, 110)))
    dots = "".join('M%sa6 6 0 1 0 12 0a6 6 0 1 0 -12 0z' % pts(x, y)
                   for x in range(100, BR, 110) for y in range(70, BB, 120))
    s.append('<path fill="#f6b9a0" fill-opacity="0.55" d="%s"/>' % dots)
    cx = BX + BW / 2.0
    # shoulders and shirt, neck
    s.append('<path d="M%s C%s %s %s L%s C%s %s %s Z" '
             'fill="url(#feShirt)"/>' % (
                 pts(cx - 380, BB), pts(cx - 380, 840), pts(cx - 300, 800),
                 pts(cx - 150, 790), pts(cx + 150, 790), pts(cx + 300, 800),
                 pts(cx + 380, 840), pts(cx + 380, BB)))
    s.append('<path d="M%s Q%s %s Z" fill="#ffffff" fill-opacity="0.8"/>' % (
        pts(cx - 110, 792), pts(cx, 880), pts(cx + 110, 792)))
    s.append('<rect x="%s" y="680" width="150" height="150" rx="30" '
             'fill="#f4bf8f"/>' % f(cx - 75))
    # ears, then the face: a plain face waiting for eyes, nose and mouth
    for side in (-1, 1):
        s.append('<ellipse cx="%s" cy="440" rx="48" ry="70" fill="#f7c597" '
                 'stroke="#e3a472" stroke-width="4"/>' % f(cx + side * 245))
        s.append('<ellipse cx="%s" cy="440" rx="22" ry="38" fill="#eaa878"/>'
                 % f(cx + side * 248))
    s.append('<ellipse cx="%s" cy="420" rx="250" ry="300" fill="url(#feSkin)" '
             'stroke="#e3a472" stroke-width="5"/>' % f(cx))
    return "".join(defs), "\n".join(s)


def leaf_path(x, y, length, width, angle):
    """A pointed leaf from (x, y) in the direction angle (degrees)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    tip = (x + ux * length, y + uy * length)
    c1 = (x + ux * length * 0.3 + nx * width, y + uy * length * 0.3 + ny * width)
    c2 = (x + ux * length * 0.3 - nx * width, y + uy * length * 0.3 - ny * width)
    return "M%s Q%s %s Q%s %s Z" % (pts(x, y), pts(*c1), pts(*tip), pts(*c2),
                                     pts(x, y))


def jungle_scene():
    rnd = random.Random(9)
    defs = [
        linear("juSky", [(0, "#d8f3b0"), (0.6, "#a8dc8a"), (1, "#7cc46c")]),
        linear("juGround", [(0, "#6fae3e"), (1, "#4a8a2c")]),
        linear("juRiver", [(0, "#6cc7e6"), (1, "#2f93c4")]),
        radial("juLight", [(0, "#fffbd0", 0.7), (1, "#fffbd0", 0)]),
    ]
    s = ['<rect x="%d" y="%d" width="%d" height="%d" fill="url(#juSky)"/>'
         % (BX, BY, BW, BH)]
    s.append('<ellipse cx="560" cy="260" rx="380" ry="260" '
             'fill="url(#juLight)"/>')
    # far trees: pale trunks and a soft canopy
    for x in (260, 470, 700, 860):
        s.append('<rect x="%s" y="120" width="26" height="600" '
                 'fill="#8fbf6a"/>' % f(x))
    s.append('<path fill="url(#juGround)" d="%s"/>' % smooth_hill_path(
        [(BX, 700), (300, 680), (640, 715), (BR, 690)]))
    # big trunks at both sides
    s.append('<path d="M60 %d C80 700 40 400 90 %d L180 %d C150 400 200 700 '
             '190 %d Z" fill="#7a5233"/>' % (BB, BY, BY, BB))
    s.append('<path d="M930 %d C950 700 900 420 960 %d L1040 %d C1010 420 '
             '1060 700 1050 %d Z" fill="#7a5233"/>' % (BB, BY, BY, BB))
    s.append('<path d="M100 200 C110 400 90 600 120 900 M980 180 C990 420 '
             '960 600 990 900" stroke="#5e3e26" stroke-width="6" '
             'fill="none"/>')
    # canopy along the top
    canopy = "".join('M%sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0z' % (
        pts(x - r, y), f(r), f(r), f(2 * r), f(r), f(r), f(-2 * r))
        for (x, y, r) in [(60, 40, 110), (200, 20, 100), (340, 10, 90),
                          (480, 0, 80), (640, 5, 90), (780, 15, 100),
                          (920, 30, 110), (1060, 50, 110)])
    s.append('<path fill="#2f7d32" d="%s"/>' % canopy)
    canopy2 = "".join('M%sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0z' % (
        pts(x - r, y), f(r), f(r), f(2 * r), f(r), f(r), f(-2 * r))
        for (x, y, r) in [(120, 70, 70), (420, 40, 60), (700, 50, 66),
                          (1000, 90, 80)])
    s.append('<path fill="#3f9a3a" d="%s"/>' % canopy2)
    # hanging vines with little leaves
    for (x, ln, sway) in [(300, 330, 30), (420, 230, -25), (640, 280, 28),
                          (760, 380, -30)]:
        s.append('<path d="M%s q%s %s 0 %s" stroke="#3d8a2e" stroke-width="6" '
                 'fill="none" stroke-linecap="round"/>' % (
                     pts(x, 40), f(sway), f(ln / 2.0), f(ln)))
        leaves = "".join(leaf_path(x + sway * 0.5 * math.sin(math.pi * t),
                                   40 + ln * t, 26, 9, 30 if i % 2 else 150)
                         for i, t in enumerate([0.2, 0.35, 0.5, 0.65, 0.8,
                                                0.95]))
        s.append('<path fill="#56b043" d="%s"/>' % leaves)
    # big leaves and ferns in the corners
    for (x, y, n, a0, a1, ln, col) in [
            (BX, 760, 7, -80, 10, 190, "#2e8b3a"),
            (BR, 760, 7, 170, 260, 190, "#2e8b3a"),
            (BX + 40, BB, 6, -90, -20, 220, "#48a746"),
            (BR - 40, BB, 6, 200, 270, 220, "#48a746")]:
        s.append('<path fill="%s" d="%s"/>' % (col, "".join(
            leaf_path(x, y, ln * rnd.uniform(0.8, 1.1), 34,
                      a0 + (a1 - a0) * i / float(n - 1)) for i in range(n))))
    # a river across the bottom
    s.append('<path fill="url(#juRiver)" d="%s"/>' % wave_path(
        880, 8, 4, x0=BX, x1=BR, bottom=BB))
    s.append('<path d="M240 915 q30 -8 60 0 M520 940 q40 -8 80 0 M760 915 '
             'q30 -8 60 0" stroke="#ffffff" stroke-opacity="0.7" '
             'stroke-width="4" fill="none" stroke-linecap="round"/>')
    return "".join(defs), "\n".join(s)


def party_scene():
    rnd = random.Random(12)
    defs = [
        linear("paWall", [(0, "#ffe4ef"), (1, "#ffd1e1")]),
        linear("paFloor", [(0, "#e9c38f"), (1, "#cf9f62")]),
        linear("paCloth", [(0, "#8fd3f4"), (1, "#5bb8e8")]),
    ]
    s = ['<rect x="%d" y="%d" width="%d" height="%d" fill="url(#paWall)"/>'
         % (BX, BY, BW, 740 - BY)]
    stars = "".join(star_path(x, y, 9, 4, 5) for x in range(80, BR, 140)
                    for y in range(250, 700, 130))
    s.append('<path fill="#ffffff" fill-opacity="0.7" d="%s"/>' % stars)
    # two garlands of bunting
    colours = ["#f25f5c", "#ffd23f", "#5bc0eb", "#9bc53d", "#c879ff"]
    for (y0, sag, n) in [(60, 90, 11), (150, 70, 9)]:
        s.append('<path d="M%s Q%s %s" stroke="#8a6d5a" stroke-width="4" '
                 'fill="none"/>' % (pts(BX, y0), pts((BX + BR) / 2.0,
                                                     y0 + 2 * sag),
                                    pts(BR, y0)))
        for i in range(n):
            t0 = (i + 0.15) / n
            t1 = (i + 0.85) / n

            def at(t):
                x = (1 - t) ** 2 * BX + 2 * t * (1 - t) * (BX + BR) / 2.0 \
                    + t * t * BR
                y = (1 - t) ** 2 * y0 + 2 * t * (1 - t) * (y0 + 2 * sag) \
                    + t * t * y0
                return x, y
            a, b = at(t0), at(t1)
            tip = ((a[0] + b[0]) / 2.0, (a[1] + b[1]) / 2.0 + 62)
            s.append('<path d="%s" fill="%s"/>' % (
                polygon_d([a, b, tip]), colours[(i + n) % len(colours)]))
    # streamers hanging at the sides
    for (x, col) in [(60, "#5bc0eb"), (100, "#f25f5c"), (1010, "#ffd23f"),
                     (1050, "#9bc53d")]:
        s.append('<path d="M%s c-20 60 20 120 0 180 s20 120 0 180" '
                 'stroke="%s" stroke-width="9" fill="none" '
                 'stroke-linecap="round"/>' % (pts(x, BY), col))
    # floor with planks
    s.append('<rect x="%d" y="740" width="%d" height="%d" '
             'fill="url(#paFloor)"/>' % (BX, BW, BB - 740))
    s.append('<path d="%s" stroke="#b88a52" stroke-width="3"/>' % "".join(
        "M%s H%d" % (pts(BX, y), BR) for y in (790, 850, 920)))
    # the party table with a scalloped cloth
    s.append('<rect x="330" y="790" width="20" height="150" fill="#9a6b40"/>'
             '<rect x="758" y="790" width="20" height="150" fill="#9a6b40"/>')
    scallops = "".join("A24 24 0 0 1 %s " % pts(828 - 48 * (i + 1), 790)
                       for i in range(11))
    s.append('<path d="M300 690 H828 V790 %s Z" fill="url(#paCloth)"/>'
             % scallops)
    s.append('<rect x="290" y="680" width="548" height="20" rx="8" '
             'fill="#ffffff"/>')
    conf = []
    for i in range(70):
        x = rnd.uniform(BX + 10, BR - 10)
        y = rnd.uniform(250, BB - 10)
        if 280 < x < 850 and 670 < y < 800:
            continue
        conf.append((x, y, rnd.choice(colours)))
    for col in colours:
        s.append('<path fill="%s" d="%s"/>' % (col, "".join(
            "M%s h9 v6 h-9 z" % pts(x, y) for (x, y, c) in conf if c == col)))
    return "".join(defs), "\n".join(s)


# --------------------------------------------------------------------------
# Scenes of the six boards added with the twenty languages
# --------------------------------------------------------------------------

def construction_scene():
    rnd = random.Random(31)
    defs, s = [], []
    sky_and_sun(defs, s, "co", "#86ccf0", 640, "#e8f6fd", 960, 120,
                [(300, 110, 36, 0.8), (650, 170, 26, 0.7)])
    defs += [linear("coDirt", [(0, "#d9b27a"), (1, "#b98a4e")]),
             linear("coSand", [(0, "#f1d79c"), (1, "#dcb66c")]),
             linear("coWall", [(0, "#d8d2c8"), (1, "#b9b1a4")])]
    # far houses, pale
    far = []
    x = BX
    while x < BR:
        w = rnd.uniform(70, 130)
        h = rnd.uniform(90, 200)
        far.append('M%s h%s v%s h%s z' % (pts(x, 600), f(w), f(-h), f(-w)))
        x += w + rnd.uniform(0, 20)
    s.append('<path fill="#c3d7e6" d="%s"/>' % "".join(far))
    # the house being built: concrete floors, columns, brick walls and holes for windows
    x0, x1 = 140, 640
    for (y, h) in [(590, 16), (440, 16), (290, 16)]:
        s.append('<rect x="%d" y="%d" width="%d" height="%d" fill="url(#coWall)"/>'
                 % (x0 - 10, y, x1 - x0 + 20, h))
    s.append('<path fill="#aca396" d="%s"/>' % "".join(
        'M%s h18 v%s h-18 z' % (pts(x, y), f(h)) for x in (x0, 300, 470, x1 - 18)
        for (y, h) in [(456, 134), (306, 134)]))
    bricks = []
    for (bx0, bx1, by0, by1) in [(158, 300, 456, 590), (318, 470, 456, 590),
                                 (488, 622, 456, 590), (158, 300, 370, 440)]:
        for row, y in enumerate(range(by0, by1, 14)):
            off = 0 if row % 2 else 15
            for x in range(bx0 - off, bx1, 30):
                a, b = max(x, bx0), min(x + 28, bx1)
                if b - a > 3:
                    bricks.append('M%s H%s V%s H%s Z' % (pts(a, y), f(b), f(min(y + 12, by1)),
                                                       f(a)))
    s.append('<rect x="158" y="456" width="464" height="134" fill="#e9e2d6"/>'
             '<rect x="158" y="370" width="142" height="70" fill="#e9e2d6"/>')
    s.append('<path fill="#c8674a" d="%s"/>' % "".join(bricks))
    s.append('<g fill="#5b4a3f"><rect x="200" y="490" width="60" height="60"/>'
             '<rect x="360" y="490" width="70" height="100"/>'
             '<rect x="520" y="490" width="60" height="60"/></g>')
    # scaffolding in front of it
    sc = ['M%s V600' % pts(x, 240) for x in (120, 300, 480, 660)]
    sc += ['M120 %d H660' % y for y in (300, 450, 590)]
    sc += ['M120 300 L300 450 M300 300 L480 450 M480 300 L660 450']
    s.append('<path d="%s" stroke="#f4900c" stroke-width="7" fill="none" '
             'stroke-linecap="round"/>' % "".join(sc))
    s.append('<path d="M112 %d H668" stroke="#a0522d" stroke-width="10"/>' % 296
             + '<path d="M112 446 H668" stroke="#a0522d" stroke-width="10"/>')
    # a tower crane on the right
    mx = 900
    lattice = ['M%s V620 M%s V620' % (pts(mx - 18, 150), pts(mx + 18, 150))]
    lattice += ['M%s L%s' % (pts(mx - 18, y), pts(mx + 18, y + 30)) for y in range(160, 600, 30)]
    lattice += ['M%s L%s' % (pts(mx + 18, y), pts(mx - 18, y + 30)) for y in range(160, 600, 60)]
    lattice += ['M%s H%s M%s H%s' % (pts(560, 140), f(1040), pts(560, 160), f(1040))]
    lattice += ['M%s L%s' % (pts(x, 140), pts(x + 20, 160)) for x in range(560, 1040, 40)]
    lattice += ['M%s L%s M%s L%s' % (pts(mx, 80), pts(600, 140), pts(mx, 80), pts(1040, 140))]
    s.append('<path d="%s" stroke="#e8a400" stroke-width="6" fill="none" '
             'stroke-linejoin="round"/>' % "".join(lattice))
    s.append('<rect x="%s" y="165" width="56" height="44" rx="4" fill="#e8a400"/>'
             '<rect x="%s" y="173" width="36" height="24" fill="#bfe3f7"/>'
             % (f(mx - 28), f(mx - 18)))
    s.append('<rect x="990" y="160" width="60" height="46" fill="#7b8794"/>')
    s.append('<path d="M700 160 V360" stroke="#4d5560" stroke-width="3"/>'
             '<path d="M690 360 H710 L700 380 Z M700 380 q-10 10 0 22" fill="none" '
             'stroke="#4d5560" stroke-width="5" stroke-linejoin="round"/>')
    # the dirt of the site, a sand heap, a puddle, tyre tracks and a barrier
    s.append('<path fill="url(#coDirt)" d="%s"/>' % smooth_hill_path(
        [(BX, 612), (360, 600), (720, 618), (BR, 604)]))
    s.append('<path fill="url(#coSand)" d="M700 770 C760 650 880 650 940 770 Z"/>')
    s.append('<path fill="#e6c98b" d="M760 700 C800 672 840 676 870 700 C840 690 800 690 760 700 Z"/>')
    s.append('<ellipse cx="330" cy="880" rx="120" ry="22" fill="#8fb8d6" fill-opacity="0.8"/>')
    s.append('<path d="M40 760 C300 720 520 800 1000 740 M40 800 C300 760 520 840 1000 780" '
             'fill="none" stroke="#a07444" stroke-width="10" stroke-dasharray="14 10"/>')
    for (x, y) in [(120, 700), (560, 950), (1000, 880)]:
        s.append('<ellipse cx="%s" cy="%s" rx="26" ry="12" fill="#9c7a58"/>' % (f(x), f(y)))
    s.append('<rect x="40" y="640" width="220" height="26" fill="#ffffff"/>'
             '<path fill="#dd2e44" d="M40 640 h30 l-26 26 h-4 z M94 640 h30 l-26 26 h-30 z '
             'M148 640 h30 l-26 26 h-30 z M202 640 h30 l-26 26 h-30 z M256 640 h4 v4 l-22 22 h-8 z"/>'
             '<path d="M60 666 V710 M240 666 V710" stroke="#66757f" stroke-width="8"/>')
    return "".join(defs), "\n".join(s)


def kitchen_scene():
    defs = [
        linear("kiWall", [(0, "#fdf6e4"), (1, "#f6e8c8")]),
        linear("kiSky", [(0, "#8fd0f2"), (1, "#def3fc")]),
        linear("kiTop", [(0, "#d9a066"), (1, "#b9814a")]),
        linear("kiDoor", [(0, "#8fd1c9"), (1, "#6fb8b0")]),
    ]
    s = ['<rect x="%d" y="%d" width="%d" height="%d" fill="url(#kiWall)"/>'
         % (BX, BY, BW, 620 - BY)]
    # tiles behind the counter
    tiles = "".join('M%s H%d' % (pts(BX, y), BR) for y in range(450, 620, 40))
    tiles += "".join('M%s V620' % pts(x, 450) for x in range(60, BR, 40))
    s.append('<rect x="%d" y="440" width="%d" height="180" fill="#e7f4f1"/>' % (BX, BW))
    s.append('<path d="%s" stroke="#c4dfd9" stroke-width="3"/>' % tiles)
    # a window with a sky and checked curtains
    s.append('<rect x="120" y="90" width="330" height="270" rx="6" fill="url(#kiSky)" '
             'stroke="#ffffff" stroke-width="14"/>')
    s.append(cloud_shape(230, 170, 24, "#ffffff", 0.9))
    s.append('<path d="M285 90 V360 M120 225 H450" stroke="#ffffff" stroke-width="10"/>')
    s.append('<path fill="#e25d55" d="M96 70 H200 C190 170 160 260 110 380 H96 Z '
             'M474 70 H370 C380 170 410 260 460 380 H474 Z"/>')
    checks = ['M%s h14 v14 h-14 z' % pts(x, y) for y in range(76, 360, 28)
              for x in range(100, 190, 28) if x + 14 < 200 - (y - 70) * 0.3]
    checks += ['M%s h14 v14 h-14 z' % pts(x, y) for y in range(76, 360, 28)
               for x in range(460, 370, -28) if x > 370 + (y - 70) * 0.3]
    s.append('<path fill="#ffffff" fill-opacity="0.45" d="%s"/>' % "".join(checks))
    s.append('<rect x="86" y="62" width="398" height="14" rx="7" fill="#a0522d"/>')
    # a shelf with jars, a clock
    shelf = 330
    s.append('<rect x="600" y="%d" width="420" height="14" rx="4" fill="#a0522d"/>' % shelf)
    for (x, w, h, lid, body) in [(630, 60, 80, "#dd2e44", "#fce2b2"),
                                 (710, 50, 60, "#3b88c3", "#f6c06b"),
                                 (780, 64, 96, "#77b255", "#e9d7f7"),
                                 (870, 46, 70, "#f4900c", "#c9e8a8")]:
        s.append('<rect x="%s" y="%s" width="%s" height="%s" rx="10" fill="%s" '
                 'fill-opacity="0.9"/>' % (f(x), f(shelf - h), f(w), f(h), body))
        s.append('<rect x="%s" y="%s" width="%s" height="14" rx="4" fill="%s"/>'
                 % (f(x - 3), f(shelf - h - 8), f(w + 6), lid))
    s.append('<circle cx="960" cy="130" r="56" fill="#ffffff" stroke="#3e8e8a" stroke-width="10"/>'
             '<path d="M960 130 V92 M960 130 H988" stroke="#292f33" stroke-width="7" '
             'stroke-linecap="round"/>')
    # a hob and the counter top, cupboards below
    s.append('<rect x="%d" y="600" width="%d" height="44" fill="url(#kiTop)"/>' % (BX, BW))
    s.append('<rect x="%d" y="600" width="%d" height="8" fill="#e8b67e"/>' % (BX, BW))
    doors = []
    for x in range(BX + 10, BR - 100, 176):
        doors.append('<rect x="%s" y="660" width="160" height="230" rx="8" '
                     'fill="url(#kiDoor)" stroke="#4f9e96" stroke-width="4"/>' % f(x))
        doors.append('<rect x="%s" y="750" width="10" height="50" rx="5" fill="#3e6e6a"/>'
                     % f(x + 138))
    s.append('<rect x="%d" y="644" width="%d" height="262" fill="#5aa8a0"/>' % (BX, BW))
    s.extend(doors)
    s.append('<rect x="%d" y="906" width="%d" height="%d" fill="#e9d8bd"/>'
             % (BX, BW, BB - 906))
    s.append('<path fill="#cfbb98" d="%s"/>' % "".join(
        'M%s h40 v%s h-40 z' % (pts(x, 906), f(BB - 906)) for x in range(BX, BR, 80)))
    return "".join(defs), "\n".join(s)


def beach_scene():
    rnd = random.Random(17)
    defs, s = [], []
    sky_and_sun(defs, s, "be", "#6fc3ee", 400, "#e6f7fd", 880, 130,
                [(300, 120, 34, 0.85), (620, 90, 24, 0.7)])
    defs += [linear("beSea", [(0, "#2b9fd6"), (1, "#5fd0e8")]),
             linear("beSand", [(0, "#f6dc9f"), (1, "#eac57e")]),
             linear("beWet", [(0, "#e0bd7a"), (1, "#efd193")])]
    s.append('<path fill="url(#beSea)" d="%s"/>' % wave_path(400, 0, 1, bottom=640))
    # a sail far away, gulls
    s.append('<path fill="#ffffff" d="M760 392 L800 300 L800 392 Z M806 392 L806 318 L836 392 Z"/>'
             '<path fill="#c1694f" d="M748 396 H846 L834 410 H760 Z"/>')
    s.append('<path d="M480 210 q14 -14 28 0 q14 -14 28 0 M600 260 q10 -10 20 0 q10 -10 20 0 '
             'M180 250 q12 -12 24 0 q12 -12 24 0" fill="none" stroke="#4d5560" stroke-width="4" '
             'stroke-linecap="round"/>')
    for (y, op) in [(450, 0.6), (510, 0.5), (570, 0.45)]:
        s.append('<path d="%s" fill="none" stroke="#ffffff" stroke-opacity="%s" stroke-width="4" '
                 'stroke-linecap="round" stroke-dasharray="60 90"/>'
                 % ("M%s L%d %d" % (pts(BX + rnd.uniform(0, 80), y), BR, y), f(op)))
    # the surf, wet sand, dry sand
    s.append('<path fill="url(#beWet)" d="%s"/>' % wave_path(640, 10, 4, bottom=BB))
    s.append('<path fill="#ffffff" fill-opacity="0.85" d="%s"/>'
             % wave_path(630, 10, 4, bottom=650))
    s.append('<path fill="url(#beSand)" d="%s"/>' % smooth_hill_path(
        [(BX, 720), (300, 700), (700, 730), (BR, 705)]))
    # dunes with beach grass at the back corners
    s.append('<path fill="#e6c27a" d="M%d 720 C%d 640 200 620 300 700 Z"/>' % (BX, BX + 40))
    s.append(grass_tufts(rnd, 14, 690, 720, "#7aa84a", 0.9,
                         avoid=lambda x, y: x > 300 or x < BX + 10))
    # shells, pebbles, footprints
    for i in range(16):
        x = rnd.uniform(BX + 30, BR - 30)
        y = rnd.uniform(760, BB - 20)
        c = rnd.choice(["#f7b7a3", "#ffffff", "#e3a56a", "#c9b8a6"])
        s.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>'
                 % (f(x), f(y), f(rnd.uniform(5, 10)), f(rnd.uniform(3, 6)), c))
    steps = []
    for i in range(9):
        x = 840 - i * 70
        y = 960 - i * 26 + (12 if i % 2 else 0)
        steps.append('<ellipse cx="%s" cy="%s" rx="10" ry="16" fill="#d9b26c" '
                     'transform="rotate(-70 %s %s)"/>' % (f(x), f(y), f(x), f(y)))
    s.extend(steps)
    return "".join(defs), "\n".join(s)


def castle_scene():
    rnd = random.Random(23)
    defs = [
        linear("caSky", [(0, "#a99ce8"), (0.55, "#f4c4e4"), (1, "#ffe7d6")]),
        linear("caHill", [(0, "#a8dc8a"), (1, "#7cc46c")]),
        linear("caMeadow", [(0, "#8ed06a"), (1, "#5ea844")]),
        linear("caWall", [(0, "#ece6f6"), (1, "#cfc4e6")]),
        linear("caPath", [(0, "#f3e1b6"), (1, "#d9bd84")]),
    ]
    s = ['<rect x="%d" y="%d" width="%d" height="%d" fill="url(#caSky)"/>'
         % (BX, BY, BW, 660 - BY)]
    s.append('<path fill="#fff8d6" d="M200 100 A50 50 0 1 0 250 170 A40 40 0 1 1 200 100 Z"/>')
    s.append('<path fill="#ffffff" d="%s"/>' % "".join(
        star_path(x, y, r, r * 0.4, n=5) for (x, y, r) in
        [(380, 80, 10), (560, 140, 8), (980, 90, 11), (860, 200, 7), (120, 260, 8)]))
    s.append(cloud_shape(990, 320, 24, "#ffffff", 0.7))
    s.append('<path fill="url(#caHill)" d="%s"/>' % smooth_hill_path(
        [(BX, 600), (300, 560), (620, 590), (900, 550), (BR, 580)]))
    # the castle: towers behind, a wall with battlements, corner towers, a gate
    cx = 560

    def tower(tx, top, half, roof):
        out = ['<rect x="%s" y="%s" width="%s" height="%s" fill="url(#caWall)" '
               'stroke="#9d8cc4" stroke-width="3"/>'
               % (f(tx - half), f(top), f(2 * half), f(620 - top))]
        tip = top - 2.2 * half
        out.append('<path fill="%s" stroke="#ffffff" stroke-opacity="0.5" stroke-width="3" '
                   'd="M%s L%s L%s Z"/>' % (roof, pts(tx - half - 14, top), pts(tx, tip),
                                           pts(tx + half + 14, top)))
        out.append('<path d="M%s V%s" stroke="#7b6a9a" stroke-width="4"/>'
                   % (pts(tx, tip), f(tip - 40)))
        out.append('<path fill="%s" d="M%s l36 12 l-36 12 z"/>' % (roof, pts(tx + 2, tip - 40)))
        out.append('<path fill="#5c437f" d="M%s h24 v-22 a12 12 0 0 0 -24 0 z"/>'
                   % pts(tx - 12, top + 76))
        return "".join(out)
    for (tx, top, half, roof) in [(cx - 120, 200, 52, "#6fa8e8"), (cx + 120, 200, 52, "#e8799e"),
                                  (cx, 130, 64, "#f2b84b")]:
        s.append(tower(tx, top, half, roof))
    wall = 'M%s V%s ' % (pts(cx - 250, 620), f(400))
    for i in range(10):
        x = cx - 250 + i * 50
        wall += 'H%s V%s H%s V%s ' % (f(x + 25), f(374), f(x + 50), f(400))
    wall += 'V620 Z'
    s.append('<path fill="url(#caWall)" stroke="#9d8cc4" stroke-width="3" d="%s"/>' % wall)
    s.append('<path fill="none" stroke="#c3b6e0" stroke-width="3" d="%s"/>' % "".join(
        'M%s H%s' % (pts(cx - 248, y), f(cx + 248)) for y in (450, 500, 550)))
    for (tx, roof) in [(cx - 250, "#e8799e"), (cx + 250, "#6fa8e8")]:
        s.append(tower(tx, 280, 58, roof))
    s.append('<path fill="#7e5fae" d="M505 620 V540 Q560 468 615 540 V620 Z"/>')
    s.append('<path d="M512 560 H608 M512 590 H608 M533 505 V620 M560 492 V620 M587 505 V620" '
             'stroke="#5c437f" stroke-width="5"/>')
    # the path to the gate, trees, flowers in the meadow
    s.append('<path fill="url(#caMeadow)" d="%s"/>' % smooth_hill_path(
        [(BX, 650), (360, 630), (760, 660), (BR, 636)]))
    s.append('<path fill="url(#caPath)" d="M515 620 C500 700 380 780 360 %d L760 %d '
             'C700 780 610 700 605 620 Z"/>' % (BB, BB))
    for (x, y, r) in [(110, 600, 60), (190, 640, 44), (960, 600, 64), (1040, 640, 40)]:
        s.append('<rect x="%s" y="%s" width="16" height="%s" fill="#8a5a3b"/>'
                 % (f(x - 8), f(y), f(r * 1.1)))
        s.append('<circle cx="%s" cy="%s" r="%s" fill="#4f9e3a"/><circle cx="%s" cy="%s" '
                 'r="%s" fill="#6bbd52"/>' % (f(x), f(y - r * 0.2), f(r), f(x - r * 0.3),
                                               f(y - r * 0.5), f(r * 0.55)))
    for i in range(30):
        x = rnd.uniform(BX + 25, BR - 25)
        y = rnd.uniform(690, BB - 18)
        if 330 < x < 790:
            continue
        r = 4 + (y - 650) / 70.0
        p, c = rnd.choice([("#ffffff", "#ffd23f"), ("#ffb3c7", "#fff3a0"),
                           ("#c9b6ff", "#fff3a0")])
        s.append(flower(x, y, r, p, c))
    return "".join(defs), "\n".join(s)


def camp_scene():
    rnd = random.Random(29)
    defs = [
        linear("cmSky", [(0, "#14244f"), (0.6, "#2c3f7a"), (1, "#51609a")]),
        linear("cmLake", [(0, "#3a5c8c"), (1, "#284570")]),
        linear("cmGround", [(0, "#4f7a3a"), (1, "#3a5e2a")]),
        radial("cmGlow", [(0, "#ffb45a", 0.55), (1, "#ffb45a", 0)]),
        radial("cmMoon", [(0, "#fff8d6", 0.5), (1, "#fff8d6", 0)]),
    ]
    s = ['<rect x="%d" y="%d" width="%d" height="%d" fill="url(#cmSky)"/>'
         % (BX, BY, BW, 700 - BY)]
    s.append('<circle cx="860" cy="150" r="120" fill="url(#cmMoon)"/>'
             '<circle cx="860" cy="150" r="48" fill="#fff3c4"/>'
             '<circle cx="842" cy="138" r="9" fill="#efe0a6"/><circle cx="874" cy="170" r="6" '
             'fill="#efe0a6"/>')
    dots = []
    for i in range(90):
        x = rnd.uniform(BX + 8, BR - 8)
        y = rnd.uniform(BY + 8, 420)
        r = rnd.choice([1.2, 1.6, 2.2])
        dots.append('M%sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0z' % (
            pts(x - r, y), f(r), f(r), f(2 * r), f(r), f(r), f(-2 * r)))
    s.append('<path fill="#fffbe8" fill-opacity="0.85" d="%s"/>' % "".join(dots))
    s.append('<path fill="#ffffff" d="%s"/>' % "".join(
        star_path(x, y, r, r * 0.3) for (x, y, r) in
        [(160, 100, 10), (430, 70, 8), (620, 180, 9), (1010, 300, 8)]))
    # far hills and rows of fir trees, darker towards the front
    s.append('<path fill="#2a3d63" d="%s"/>' % smooth_hill_path(
        [(BX, 470), (280, 420), (600, 460), (900, 410), (BR, 450)]))

    def firs(y, h, gap, fill, seed):
        r = random.Random(seed)
        d = []
        x = BX - 20
        while x < BR + 20:
            hh = h * r.uniform(0.8, 1.2)
            w = hh * 0.32
            d.append(polygon_d(clip_polygon([(x, y - hh), (x + w, y), (x - w, y)])))
            x += gap * r.uniform(0.7, 1.2)
        return '<path fill="%s" d="%s"/>' % (fill, "".join(d))
    s.append(firs(540, 150, 46, "#253a4f", 1))
    s.append('<path fill="url(#cmLake)" d="M%d 560 H%d V640 H%d Z"/>' % (BX, BR, BX))
    s.append('<path d="M820 575 h80 M800 600 h120 M830 622 h60" stroke="#fff3c4" '
             'stroke-opacity="0.6" stroke-width="5" stroke-linecap="round"/>')
    s.append(firs(600, 190, 70, "#1d3a2c", 2))
    s.append('<path fill="url(#cmGround)" d="%s"/>' % smooth_hill_path(
        [(BX, 640), (400, 620), (800, 650), (BR, 630)]))
    s.append('<ellipse cx="560" cy="820" rx="380" ry="170" fill="url(#cmGlow)"/>')
    # a ring of stones for the fire, a path, tufts
    s.append('<ellipse cx="560" cy="850" rx="120" ry="34" fill="#3a2a1e" fill-opacity="0.5"/>')
    for i in range(12):
        a = 2 * math.pi * i / 12
        s.append('<ellipse cx="%s" cy="%s" rx="22" ry="13" fill="#9aa3ad" stroke="#6b737c" '
                 'stroke-width="3"/>' % (f(560 + 120 * math.cos(a)), f(850 + 34 * math.sin(a))))
    s.append(grass_tufts(rnd, 40, 680, BB - 15, "#2f5a22", 0.8,
                         avoid=lambda x, y: abs(x - 560) < 170 and abs(y - 850) < 70))
    for (x, h) in [(BX + 40, 300), (BX + 110, 200), (BR - 50, 280)]:
        s.append('<path fill="#15291c" d="%s"/>' % polygon_d(clip_polygon(
            [(x, BB - h), (x + h * 0.3, BB + 10), (x - h * 0.3, BB + 10)])))
    return "".join(defs), "\n".join(s)


def pets_scene():
    defs = [
        linear("peWall", [(0, "#fff0d9"), (1, "#fde2bf")]),
        linear("peSky", [(0, "#8fd0f2"), (1, "#e4f6fd")]),
        linear("peFloor", [(0, "#d9a56a"), (1, "#c08a4e")]),
        radial("peRug", [(0, "#9fd3c7"), (0.7, "#7cc0b2"), (1, "#5aa898")]),
    ]
    s = ['<rect x="%d" y="%d" width="%d" height="%d" fill="url(#peWall)"/>'
         % (BX, BY, BW, 680 - BY)]
    # wallpaper: little hearts and paws in rows
    paws = []
    for row, y in enumerate(range(90, 640, 110)):
        for x in range(80 + (55 if row % 2 else 0), BR, 110):
            paws.append('M%sa9 8 0 1 0 18 0a9 8 0 1 0 -18 0z' % pts(x - 9, y + 8))
            for (dx, dy) in [(-12, -6), (-4, -14), (6, -14), (13, -6)]:
                paws.append('M%sa3.6 3.6 0 1 0 7.2 0a3.6 3.6 0 1 0 -7.2 0z'
                            % pts(x + dx - 3.6, y + dy))
    s.append('<path fill="#f2c7a4" fill-opacity="0.55" d="%s"/>' % "".join(paws))
    # a window with the garden outside
    s.append('<rect x="660" y="110" width="320" height="300" rx="8" fill="url(#peSky)" '
             'stroke="#ffffff" stroke-width="14"/>')
    s.append('<path fill="#8fcf5d" d="M667 330 C760 300 880 320 973 300 V403 H667 Z"/>')
    s.append('<circle cx="900" cy="300" r="40" fill="#5cad45"/><rect x="894" y="330" width="12" '
             'height="40" fill="#8a5a3b"/>')
    s.append('<path d="M820 110 V410 M660 260 H980" stroke="#ffffff" stroke-width="10"/>')
    s.append('<path fill="#f2a65a" d="M640 90 H720 C700 200 690 330 650 430 H640 Z '
             'M1000 90 H920 C940 200 950 330 990 430 H1000 Z"/>')
    s.append('<rect x="626" y="80" width="388" height="16" rx="8" fill="#a0522d"/>')
    s.append('<rect x="640" y="418" width="360" height="18" rx="4" fill="#ffffff"/>')
    # a framed picture and a shelf on the left
    s.append('<rect x="150" y="130" width="220" height="160" rx="6" fill="#c1694f"/>'
             '<rect x="166" y="146" width="188" height="128" fill="#e8f6fd"/>'
             '<path fill="#8fcf5d" d="M166 274 L230 200 L280 250 L310 220 L354 274 Z"/>'
             '<circle cx="310" cy="180" r="18" fill="#ffcc4d"/>')
    s.append('<rect x="120" y="420" width="300" height="14" rx="4" fill="#a0522d"/>')
    for (x, w, h, c) in [(140, 34, 90, "#dd2e44"), (178, 28, 80, "#3b88c3"),
                         (210, 36, 96, "#77b255"), (250, 30, 70, "#f4900c")]:
        s.append('<rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="%s"/>'
                 % (f(x), f(420 - h), f(w), f(h), c))
    # skirting board, the wooden floor and a round rug
    s.append('<rect x="%d" y="680" width="%d" height="%d" fill="url(#peFloor)"/>'
             % (BX, BW, BB - 680))
    s.append('<path d="%s" stroke="#a8733c" stroke-width="3"/>' % "".join(
        'M%s H%d' % (pts(BX, y), BR) for y in (740, 810, 890)))
    s.append('<path d="%s" stroke="#a8733c" stroke-width="3"/>' % "".join(
        'M%s V%s' % (pts(x, y0), f(y1)) for (y0, y1, xs) in
        [(680, 740, range(140, BR, 260)), (740, 810, range(270, BR, 260)),
         (810, 890, range(100, BR, 260)), (890, BB, range(220, BR, 260))] for x in xs))
    s.append('<rect x="%d" y="666" width="%d" height="18" fill="#ffffff"/>' % (BX, BW))
    s.append('<ellipse cx="560" cy="850" rx="380" ry="95" fill="url(#peRug)"/>')
    s.append('<ellipse cx="560" cy="850" rx="320" ry="72" fill="none" stroke="#ffffff" '
             'stroke-width="8" stroke-dasharray="22 16"/>')
    return "".join(defs), "\n".join(s)


# --------------------------------------------------------------------------
# Pictures no emoji set has: parts of a face, drawn on the 36-unit grid of
# the Twemoji pictures
# --------------------------------------------------------------------------

HAIR = "#5a3a22"
DRAWN = {
    "moustache":
        '<path fill="%s" d="M18 14 C14 10 7 10 4 16 C2 20 0 20 0 17 '
        'C0 25 6 29 12 25 C15 23 17 22 18 22 C19 22 21 23 24 25 '
        'C30 29 36 25 36 17 C36 20 34 20 32 16 C29 10 22 10 18 14 Z"/>'
        % HAIR,
    "curly_moustache":
        '<path fill="none" stroke="%s" stroke-width="3.5" '
        'stroke-linecap="round" d="M9 20 C5 20 4 15 8 14 C10 14 10 17 8 17 '
        'M27 20 C31 20 32 15 28 14 C26 14 26 17 28 17"/>'
        '<path fill="%s" d="M18 15 C14 11 8 15 8 19 C8 25 14 26 18 22 '
        'C22 26 28 25 28 19 C28 15 22 11 18 15 Z"/>' % ("#2b1a10", "#2b1a10"),
    "beard":
        '<path fill="%s" d="M1 4 C1 24 9 35 18 35 C27 35 35 24 35 4 '
        'L30 4 C30 12 27 19 18 19 C9 19 6 12 6 4 Z"/>'
        '<path fill="%s" d="M10 17 C12 14 16 13 18 15 C20 13 24 14 26 17 '
        'C23 19 20 18 18 18 C16 18 13 19 10 17 Z"/>' % (HAIR, HAIR),
    "eyebrows":
        '<path fill="%s" d="M1 19 C3 9 12 6 17 11 L15 15 C11 12 6 13 3 20 Z '
        'M35 19 C33 9 24 6 19 11 L21 15 C25 12 30 13 33 20 Z"/>'
        '<path fill="%s" d="M2 22 C4 15 11 13 15 16 L14 18 C10 16 6 18 4 23 Z '
        'M34 22 C32 15 25 13 21 16 L22 18 C26 16 30 18 32 23 Z"/>'
        % (HAIR, HAIR),
    "googly_eyes":
        '<g stroke="#292f33" stroke-width="1.5">'
        '<circle cx="9" cy="18" r="8.5" fill="#ffffff"/>'
        '<circle cx="27" cy="18" r="8.5" fill="#ffffff"/></g>'
        '<circle cx="11" cy="20" r="4.2" fill="#292f33"/>'
        '<circle cx="25" cy="20" r="4.2" fill="#292f33"/>'
        '<circle cx="12.3" cy="18.6" r="1.3" fill="#ffffff"/>'
        '<circle cx="26.3" cy="18.6" r="1.3" fill="#ffffff"/>',
    "clown_nose":
        '<circle cx="18" cy="18" r="14" fill="#e8313f"/>'
        '<circle cx="18" cy="18" r="14" fill="none" stroke="#a91d2a" '
        'stroke-width="1.5"/>'
        '<ellipse cx="13" cy="12.5" rx="4.5" ry="3" fill="#ffffff" '
        'fill-opacity="0.75"/>',
    "smile":
        '<path fill="#9b1b30" d="M2 11 H34 C34 24 27 32 18 32 C9 32 2 24 2 11 '
        'Z"/>'
        '<path fill="#ffffff" d="M5 11 H31 C31 14 30 16 29 17 H7 C6 16 5 14 '
        '5 11 Z"/>'
        '<path fill="#f26b83" d="M10 27 C12 23 16 22 18 24 C20 22 24 23 26 27 '
        'C24 29 21 30 18 30 C15 30 12 29 10 27 Z"/>'
        '<path fill="none" stroke="#6b0f20" stroke-width="1.5" '
        'd="M2 11 H34 C34 24 27 32 18 32 C9 32 2 24 2 11 Z"/>',
    "curly_hair":
        '<path fill="#e07a2e" d="M2 30 C0 12 9 2 18 2 C27 2 36 12 34 30 '
        'C30 22 26 14 18 14 C10 14 6 22 2 30 Z"/>' +
        "".join('<circle cx="%s" cy="%s" r="%s" fill="#e07a2e" '
                'stroke="#b65a1a" stroke-width="1"/>' % (f(x), f(y), f(r))
                for (x, y, r) in [(4, 27, 4), (4, 19, 4.5), (8, 11, 5),
                                  (15, 6, 5), (22, 6, 5), (29, 11, 5),
                                  (32, 19, 4.5), (32, 27, 4), (12, 13, 4),
                                  (24, 13, 4), (18, 10, 4)]),
    "spiky_hair":
        '<path fill="#3b2a1e" d="M1 33 L2 19 L0 12 L6 14 L6 5 L12 10 L15 0 '
        'L19 8 L25 1 L26 10 L32 5 L31 14 L36 12 L34 20 L35 33 '
        'C31 24 26 19 18 19 C10 19 5 24 1 33 Z"/>'
        '<path fill="none" stroke="#6b4a33" stroke-width="1.5" '
        'stroke-linecap="round" d="M9 17 L11 12 M17 15 L18 9 M26 16 L25 11"/>',
    "bow_tie":
        '<path fill="#d8243a" d="M1 8 L15 15 L15 21 L1 28 Z M35 8 L21 15 '
        'L21 21 L35 28 Z"/>'
        '<rect x="14" y="13" width="8" height="10" rx="2.5" fill="#a8162a"/>'
        '<g fill="#ffffff">'
        '<circle cx="6" cy="14" r="1.6"/><circle cx="6" cy="22" r="1.6"/>'
        '<circle cx="10.5" cy="18" r="1.6"/><circle cx="30" cy="14" r="1.6"/>'
        '<circle cx="30" cy="22" r="1.6"/><circle cx="25.5" cy="18" r="1.6"/>'
        '</g>',
    "cheeks":
        '<ellipse cx="8" cy="18" rx="8" ry="6.5" fill="#f47d97"/>'
        '<ellipse cx="28" cy="18" rx="8" ry="6.5" fill="#f47d97"/>'
        '<g fill="#ffffff" fill-opacity="0.6">'
        '<ellipse cx="6" cy="16" rx="2.5" ry="1.6"/>'
        '<ellipse cx="26" cy="16" rx="2.5" ry="1.6"/></g>',
    # winter: what a snowman is given
    "coal_eyes":
        '<path fill="#2d2d2d" d="M2 15 C2 9 8 7 12 9 C16 10 17 15 15 19 '
        'C14 24 8 26 5 23 C2 21 1 18 2 15 Z M20 14 C21 9 27 7 31 10 '
        'C35 12 35 17 33 21 C31 25 25 25 22 22 C20 20 19 17 20 14 Z"/>'
        '<g fill="#8a8a8a"><ellipse cx="7" cy="13" rx="2.2" ry="1.4"/>'
        '<ellipse cx="25" cy="13" rx="2.2" ry="1.4"/></g>',
    "buttons":
        '<g fill="#2d2d2d"><circle cx="18" cy="6" r="5.5"/>'
        '<circle cx="18" cy="18" r="5.5"/><circle cx="18" cy="30" r="5.5"/></g>'
        '<g fill="#9aa0a6">' + "".join(
            '<circle cx="%s" cy="%s" r="1"/>' % (f(18 + dx), f(y + dy))
            for y in (6, 18, 30) for dx in (-1.7, 1.7) for dy in (-1.7, 1.7))
        + '</g>',
    "sticks":
        '<path fill="none" stroke="#7a4a22" stroke-width="2.6" '
        'stroke-linecap="round" d="M14 27 L1 9 M6 16 L2 16 M1 9 L0.5 4 '
        'M1 9 L5 6 M22 27 L35 9 M30 16 L34 16 M35 9 L35.5 4 M35 9 L31 6"/>',
    # under the sea
    "starfish":
        '<path fill="#f28c38" stroke="#c9621a" stroke-width="1.2" '
        'stroke-linejoin="round" d="%s"/>'
        % star_path(18, 19.5, 17.5, 7.5, n=5) +
        '<g fill="#ffd2a8">' + "".join(
            '<circle cx="%s" cy="%s" r="1.2"/>'
            % (f(18 + r * math.cos(a)), f(19.5 + r * math.sin(a)))
            for r in (4.5, 9) for a in [math.pi * (2 * i / 5 - 0.5)
                                        for i in range(5)]) + '</g>',
    "seaweed":
        '<path fill="#2f8f3a" d="M4 36 C0 28 9 22 4 13 C2 8 5 3 8 0 '
        'C9 6 7 9 10 14 C14 22 6 28 9 36 Z"/>'
        '<path fill="#4fb04a" d="M14 36 C10 26 20 19 15 9 C14 6 15 3 17 1 '
        'C19 6 18 9 21 14 C25 22 16 27 20 36 Z"/>'
        '<path fill="#2f8f3a" d="M25 36 C22 29 31 24 27 16 C25 12 27 8 30 6 '
        'C31 11 30 13 32 17 C35 24 29 29 31 36 Z"/>',
    "submarine":
        '<path fill="none" stroke="#8a6d00" stroke-width="1.8" '
        'stroke-linecap="round" d="M20 11 V4 H25"/>'
        '<rect x="13" y="9" width="10" height="9" rx="2.5" fill="#e8b400"/>'
        '<ellipse cx="19" cy="22" rx="16" ry="8" fill="#f5c518"/>'
        '<path fill="#c99a00" d="M3 22 L0 16 V28 Z"/>'
        '<g fill="#5dadec" stroke="#8a6d00" stroke-width="1.2">'
        '<circle cx="12" cy="22" r="2.6"/><circle cx="20" cy="22" r="2.6"/>'
        '<circle cx="28" cy="22" r="2.6"/></g>',
    # outer space
    "red_planet":
        '<circle cx="18" cy="18" r="16" fill="#d9603b"/>'
        '<path fill="#e98a5e" d="M3 14 C10 12 24 16 33 12 L34 16 '
        'C24 20 10 16 2.5 19 Z"/>'
        '<g fill="#a8402a"><circle cx="11" cy="24" r="3.2"/>'
        '<circle cx="24" cy="26" r="2.2"/><circle cx="23" cy="8" r="2"/>'
        '<circle cx="9" cy="9" r="1.5"/></g>',
    "space_station":
        '<g fill="#2f5ea8" stroke="#9dc0f0" stroke-width="0.8">'
        '<rect x="0.5" y="11" width="11" height="14"/>'
        '<rect x="24.5" y="11" width="11" height="14"/></g>'
        '<path stroke="#9dc0f0" stroke-width="0.8" d="M6 11 V25 M30 11 V25 '
        'M0.5 18 H11.5 M24.5 18 H35.5"/>'
        '<path stroke="#8a939e" stroke-width="2" d="M11 18 H25"/>'
        '<rect x="13" y="9" width="10" height="18" rx="3" fill="#e3e7ec" '
        'stroke="#8a939e" stroke-width="1"/>'
        '<circle cx="18" cy="6" r="3.5" fill="#e3e7ec" stroke="#8a939e"/>'
        '<circle cx="18" cy="15" r="1.8" fill="#5dadec"/>'
        '<circle cx="18" cy="21" r="1.8" fill="#5dadec"/>',
    "moon_buggy":
        '<path fill="none" stroke="#7b8794" stroke-width="1.5" d="M27 15 V6"/>'
        '<ellipse cx="27" cy="5" rx="4" ry="2" fill="#cfd6de" stroke="#7b8794"/>'
        '<rect x="7" y="10" width="14" height="4" fill="#2f5ea8"/>'
        '<rect x="3" y="14" width="30" height="9" rx="2" fill="#cfd6de" '
        'stroke="#7b8794" stroke-width="1"/>'
        '<g fill="#3a3f45">' + "".join('<circle cx="%d" cy="27" r="5"/>' % x
                                      for x in (8, 18, 28)) + '</g>'
        '<g fill="#9aa3ad">' + "".join('<circle cx="%d" cy="27" r="1.8"/>' % x
                                      for x in (8, 18, 28)) + '</g>',
    "space_helmet":
        '<rect x="7" y="28" width="22" height="7" rx="2" fill="#aab4c0"/>'
        '<circle cx="18" cy="16" r="15" fill="#f1f3f6" stroke="#aab4c0" '
        'stroke-width="1.5"/>'
        '<ellipse cx="18" cy="17" rx="11" ry="8.5" fill="#2a3d66"/>'
        '<path fill="#8fb3e8" d="M10 14 C12 11 16 10 19 10 C15 12 12 14 11 '
        '17 Z"/>',
    "moon_base":
        '<path fill="#b9bec5" d="M0 30 C6 27 30 27 36 30 V36 H0 Z"/>'
        '<path fill="#f1f3f6" stroke="#8a939e" stroke-width="1.2" '
        'd="M5 30 C5 17 11 10 18 10 C25 10 31 17 31 30 Z"/>'
        '<path fill="#5dadec" d="M14 30 V24 C14 21 22 21 22 24 V30 Z"/>'
        '<path fill="none" stroke="#8a939e" stroke-width="1.5" d="M24 12 L29 3"/>'
        '<circle cx="29.5" cy="2.5" r="2" fill="#e8313f"/>'
        '<path fill="none" stroke="#c9ced6" stroke-width="1" '
        'd="M9 21 C14 18 22 18 27 21"/>',
    "constellation":
        '<path fill="none" stroke="#f5c518" stroke-width="1.3" '
        'd="M3 8 L12 12 L19 9 L27 15 L33 27 M27 15 L20 24 L9 28"/>'
        + "".join('<path fill="#ffcc4d" d="%s"/>' % star_path(x, y, r, r * 0.45, n=5)
                  for (x, y, r) in [(3, 8, 3.2), (12, 12, 3.5), (19, 9, 3),
                                    (27, 15, 4), (33, 27, 3.2), (20, 24, 3.4),
                                    (9, 28, 3)]),
    # the building site
    "excavator":
        '<rect x="1" y="27" width="23" height="8" rx="4" fill="#292f33"/>'
        '<g fill="#66757f"><circle cx="5" cy="31" r="2.2"/><circle cx="12.5" cy="31" r="2.2"/>'
        '<circle cx="20" cy="31" r="2.2"/></g>'
        '<rect x="2" y="19" width="21" height="8" rx="1.5" fill="#ffac33"/>'
        '<path fill="#ffcc4d" d="M4 20 V11 Q4 9 6 9 H14 L15 20 Z"/>'
        '<path fill="#55acee" d="M6 11 H13 L13.6 16 H6 Z"/>'
        '<path fill="none" stroke="#ffac33" stroke-width="3.4" stroke-linecap="round" '
        'stroke-linejoin="round" d="M18 20 L26 5 L33 15"/>'
        '<circle cx="26" cy="5" r="2" fill="#f4900c"/>'
        '<path fill="#66757f" d="M29.5 14 H36 L35 21 Q33 24 29.5 22 Z"/>'
        '<path fill="#292f33" d="M30 22 L31 24 L33 23.5 L34.5 24 L35 21 Z"/>',
    "bulldozer":
        '<rect x="1" y="26" width="24" height="9" rx="4.5" fill="#292f33"/>'
        '<g fill="#66757f"><circle cx="5.5" cy="30.5" r="2.3"/><circle cx="13" cy="30.5" r="2.3"/>'
        '<circle cx="20.5" cy="30.5" r="2.3"/></g>'
        '<rect x="2" y="17" width="22" height="9" rx="1.5" fill="#ffcc4d"/>'
        '<rect x="5" y="7" width="12" height="11" rx="1.5" fill="#ffcc4d"/>'
        '<rect x="7" y="9" width="8" height="6" fill="#55acee"/>'
        '<rect x="19.5" y="10" width="2.2" height="7" fill="#66757f"/>'
        '<path fill="none" stroke="#66757f" stroke-width="2.4" d="M23 21 L30 23 M23 26 L30 28"/>'
        '<path fill="#f4900c" d="M29 13 H35 Q32 23 35 35 H29 Q27 24 29 13 Z"/>'
        '<path fill="#c96a08" d="M29 33 H35 V35 H29 Z"/>',
    "cement_mixer":
        '<rect x="1" y="24" width="34" height="4" fill="#66757f"/>'
        '<path fill="#dd2e44" d="M1 26 V15 Q1 11 5 11 H11 V26 Z"/>'
        '<path fill="#55acee" d="M3 13.5 H9 V19 H2.5 V16 Z"/>'
        '<g transform="rotate(-18 24 17)"><ellipse cx="24" cy="17" rx="11" ry="7" fill="#ccd6dd"/>'
        '<path fill="none" stroke="#f4900c" stroke-width="2.2" d="M18 10.8 Q22 17 18 23.2 M25 10 Q29 17 25 24 M31 11.6 Q34 17 31 22.4"/>'
        '<ellipse cx="34.3" cy="17" rx="1.6" ry="3.6" fill="#8899a6"/></g>'
        '<path fill="#66757f" d="M13 24 L15 19 H17 L16 24 Z M30 24 L31 20 H33 L33 24 Z"/>'
        '<g fill="#292f33"><circle cx="7" cy="29.5" r="4.2"/><circle cx="21" cy="29.5" r="4.2"/>'
        '<circle cx="29.5" cy="29.5" r="4.2"/></g>'
        '<g fill="#99aab5"><circle cx="7" cy="29.5" r="1.7"/><circle cx="21" cy="29.5" r="1.7"/>'
        '<circle cx="29.5" cy="29.5" r="1.7"/></g>',
    "wheelbarrow":
        '<path fill="none" stroke="#c1694f" stroke-width="2.6" stroke-linecap="round" '
        'd="M11 15 L0.8 11.5"/>'
        '<path fill="none" stroke="#66757f" stroke-width="2.2" stroke-linecap="round" '
        'd="M13 23 L10.5 33 M15 23 L25 28.5"/>'
        '<path fill="#3b88c3" d="M7 11 H35 L30 24 H13 Z"/>'
        '<path fill="#55acee" d="M6 9.5 H35.5 V12.5 H6 Z"/>'
        '<circle cx="26" cy="29" r="6" fill="#292f33"/>'
        '<circle cx="26" cy="29" r="2.4" fill="#99aab5"/>',
    "shovel":
        '<g transform="rotate(28 18 18)">'
        '<rect x="16.6" y="3" width="2.8" height="19" fill="#c1694f"/>'
        '<path fill="none" stroke="#8a4b38" stroke-width="2.4" d="M14 1.5 H22 M14.6 1.5 L16.8 5.5 M21.4 1.5 L19.2 5.5"/>'
        '<rect x="15.6" y="19" width="4.8" height="4" fill="#66757f"/>'
        '<path fill="#99aab5" d="M10 22 H26 V27 Q26 33 18 36 Q10 33 10 27 Z"/>'
        '<path fill="#ccd6dd" d="M12 23.5 H17 V33.5 Q12 31 12 27 Z"/></g>',
    "hard_hat":
        '<path fill="#ffcc4d" d="M4 25 C4 12 10 6.5 18 6.5 C26 6.5 32 12 32 25 Z"/>'
        '<path fill="#ffac33" d="M15.5 6.8 Q18 5.5 20.5 6.8 V25 H15.5 Z"/>'
        '<path fill="#ffe8b6" d="M8 20 Q8.5 13 13 10 Q10.5 15 10.5 21 Z"/>'
        '<rect x="0.5" y="23.5" width="35" height="5.5" rx="2.75" fill="#f4900c"/>'
        '<rect x="4" y="29" width="28" height="2" rx="1" fill="#c96a08"/>',
    "traffic_cone":
        '<rect x="3" y="31" width="30" height="4.5" rx="1.2" fill="#c1502a"/>'
        '<path fill="#f4900c" d="M14.5 2 H21.5 L29 32 H7 Z"/>'
        '<path fill="#ffffff" d="M12.5 10 H23.5 L24.8 15.5 H11.2 Z M10.1 20 H25.9 L27.1 25.2 H8.9 Z"/>',
    # the kitchen
    "fridge":
        '<rect x="7" y="0.5" width="22" height="34" rx="3" fill="#e1e8ed"/>'
        '<rect x="7" y="0.5" width="22" height="34" rx="3" fill="none" stroke="#8899a6" stroke-width="1.2"/>'
        '<rect x="7" y="11" width="22" height="1.6" fill="#8899a6"/>'
        '<rect x="9" y="34" width="3" height="1.5" fill="#66757f"/>'
        '<rect x="24" y="34" width="3" height="1.5" fill="#66757f"/>'
        '<g fill="#66757f"><rect x="24" y="4" width="2" height="5" rx="1"/>'
        '<rect x="24" y="15" width="2" height="8" rx="1"/></g>'
        '<rect x="10" y="16" width="8" height="10" fill="#ffffff" transform="rotate(-6 14 21)"/>'
        '<path fill="none" stroke="#55acee" stroke-width="1" d="M11 24 L13 19 L15 22 L17 18"/>'
        '<circle cx="14" cy="16.5" r="1.3" fill="#dd2e44"/>'
        '<circle cx="12" cy="30" r="1.6" fill="#ffcc4d"/><circle cx="17" cy="29" r="1.6" fill="#77b255"/>',
    "toaster":
        '<path fill="#d99e57" d="M7 17 V7 Q7 3 11.5 3 Q16 3 16 7 V17 Z M20 17 V6 Q20 2 24.5 2 Q29 2 29 6 V17 Z"/>'
        '<path fill="#ffe8b6" d="M8.6 17 V7.6 Q8.6 4.6 11.5 4.6 Q14.4 4.6 14.4 7.6 V17 Z '
        'M21.6 17 V6.6 Q21.6 3.6 24.5 3.6 Q27.4 3.6 27.4 6.6 V17 Z"/>'
        '<rect x="2" y="13" width="32" height="20" rx="6" fill="#dd2e44"/>'
        '<rect x="5" y="15.5" width="26" height="3" rx="1.5" fill="#a0041e"/>'
        '<path fill="#ea596e" d="M5 22 Q5 20 7 20 H12 V29 H8 Q5 29 5 26 Z"/>'
        '<rect x="25" y="22" width="6" height="3" rx="1.5" fill="#292f33"/>'
        '<rect x="5" y="33" width="4" height="2.5" fill="#292f33"/><rect x="27" y="33" width="4" height="2.5" fill="#292f33"/>',
    "kettle":
        '<path fill="none" stroke="#292f33" stroke-width="2.6" stroke-linecap="round" d="M11 10 Q18 -1 25 10"/>'
        '<path fill="#55acee" d="M8 20 L0.8 12.5 L2.6 11 L10 16.5 Z"/>'
        '<path fill="#55acee" d="M8 35 H28 Q31 35 30.4 31.5 L27.5 14 Q26.5 10 18 10 Q9.5 10 8.5 14 L5.6 31.5 Q5 35 8 35 Z"/>'
        '<path fill="#88c9f9" d="M11 15 Q12 12.5 15 12.5 L12.5 30 Q10 30 9.5 28 Z"/>'
        '<ellipse cx="18" cy="10.5" rx="8" ry="2.4" fill="#3b88c3"/>'
        '<circle cx="18" cy="7.5" r="2.2" fill="#292f33"/>'
        '<rect x="6" y="31" width="24" height="2.4" fill="#3b88c3"/>',
    # the beach
    "deck_chair":
        '<path fill="none" stroke="#a0522d" stroke-width="2.4" stroke-linecap="round" '
        'd="M7 35 L11 21 M29 35 L25 21 M9 28 H27"/>'
        '<rect x="7" y="1" width="22" height="21" rx="1.5" fill="#c1694f"/>'
        '<path fill="#ffffff" d="M8.5 2.5 H28 V20.5 H8.5 Z"/>'
        '<path fill="#dd2e44" d="M8.5 2.5 H12.4 V20.5 H8.5 Z M16.3 2.5 H20.2 V20.5 H16.3 Z M24.1 2.5 H28 V20.5 H24.1 Z"/>'
        '<path fill="#c1694f" d="M3 21 H33 L35 27 H1 Z"/>'
        '<path fill="#ffffff" d="M4.5 22.3 H31.5 L33 25.7 H3 Z"/>'
        '<path fill="#dd2e44" d="M4.5 22.3 H9.4 L8.9 25.7 H3 Z M14.3 22.3 H19.2 L19.3 25.7 H14.1 Z M24.1 22.3 H29 L30 25.7 H24.7 Z"/>',
    "sand_castle":
        '<path fill="#e8b35f" d="M0 36 Q2 31 8 31 H28 Q34 31 36 36 Z"/>'
        '<rect x="8" y="14" width="20" height="18" fill="#f4c57f"/>'
        '<path fill="#f4c57f" d="M8 14 V11 H11 V14 H13 V11 H16 V14 Z M20 14 V11 H23 V14 H25 V11 H28 V14 Z"/>'
        '<rect x="2" y="10" width="8" height="22" fill="#e8b35f"/><rect x="26" y="10" width="8" height="22" fill="#e8b35f"/>'
        '<path fill="#e8b35f" d="M2 10 V7 H4 V10 H5 V7 H7 V10 H8 V7 H10 V10 Z M26 10 V7 H28 V10 H29 V7 H31 V10 H32 V7 H34 V10 Z"/>'
        '<rect x="14" y="7" width="8" height="8" fill="#e8b35f"/>'
        '<path fill="#e8b35f" d="M14 7 V5 H16 V7 H17 V5 H19 V7 H20 V5 H22 V7 Z"/>'
        '<path fill="#c1694f" d="M15 32 V26 Q18 21.5 21 26 V32 Z"/>'
        '<g fill="#a0522d"><rect x="5" y="15" width="2" height="3"/><rect x="29" y="15" width="2" height="3"/>'
        '<rect x="17" y="9" width="2" height="3"/></g>'
        '<path fill="none" stroke="#66757f" stroke-width="0.9" d="M18 5 V0"/>'
        '<path fill="#dd2e44" d="M18.4 0 L24 1.8 L18.4 3.6 Z"/>',
    "pail":
        '<path fill="none" stroke="#ffcc4d" stroke-width="2.2" d="M7 13 Q18 -1 29 13"/>'
        '<rect x="24.5" y="1" width="2.6" height="14" rx="1.2" fill="#f4900c" transform="rotate(22 25.8 8)"/>'
        '<path fill="#55acee" d="M6 13 H30 L27 35 H9 Z"/>'
        '<rect x="4.5" y="11" width="27" height="4.4" rx="2" fill="#3b88c3"/>'
        '<path fill="#ffcc4d" d="%s"/>' % star_path(18, 25, 6.4, 2.7, n=5),
    "beach_ball":
        '<circle cx="18" cy="18" r="17" fill="#ffffff"/>' +
        "".join('<path fill="%s" d="M18 18 L%s A17 17 0 0 1 %s Z"/>'
                % (c, pts(18 + 17 * math.sin(a0), 18 - 17 * math.cos(a0)),
                   pts(18 + 17 * math.sin(a0 + math.pi / 3), 18 - 17 * math.cos(a0 + math.pi / 3)))
                for c, a0 in [("#dd2e44", 0), ("#55acee", 2 * math.pi / 3),
                              ("#ffcc4d", 4 * math.pi / 3)]) +
        '<circle cx="18" cy="18" r="3.4" fill="#ffffff"/>'
        '<circle cx="18" cy="18" r="17" fill="none" stroke="#ccd6dd" stroke-width="0.8"/>'
        '<ellipse cx="11" cy="9" rx="4" ry="2.2" fill="#ffffff" fill-opacity="0.55" transform="rotate(-35 11 9)"/>',
    # the castle
    "treasure_chest":
        '<path fill="#8a4b38" d="M2 16 V11 Q2 4 18 4 Q34 4 34 11 V16 Z"/>'
        '<rect x="2" y="16" width="32" height="18" rx="1.5" fill="#c1694f"/>'
        '<path fill="#a0522d" d="M2 22 H34 V23.5 H2 Z M2 28 H34 V29.5 H2 Z M5 7 Q18 4.5 31 7 V8.5 Q18 6 5 8.5 Z"/>'
        '<g fill="#ffcc4d"><path d="M6.5 5.5 H10 V34 H6.5 Z M26 5.5 H29.5 V34 H26 Z"/>'
        '<rect x="2" y="14.5" width="32" height="2.6"/><rect x="14.5" y="13" width="7" height="9" rx="1.2"/></g>'
        '<path fill="#292f33" d="M18 15.5 A1.6 1.6 0 0 1 18.9 18.4 L19.4 20.5 H16.6 L17.1 18.4 A1.6 1.6 0 0 1 18 15.5 Z"/>',
    # the camp in the woods
    "marshmallow":
        '<path fill="none" stroke="#a0522d" stroke-width="2.6" stroke-linecap="round" d="M2 34 L21 15"/>'
        '<g transform="rotate(-45 25 11)"><rect x="17.5" y="4" width="15" height="14" rx="4.5" fill="#fff5e6"/>'
        '<path fill="#d99e57" d="M17.5 11 Q17.5 4 22 4 H28 Q32.5 4 32.5 11 Q30 8.5 27 10.5 Q24 8 21 10.5 Q19.5 9 17.5 11 Z"/>'
        '<path fill="#a0522d" d="M22 4 H28 Q30.5 4 31.5 6 Q28 5.5 25 7 Q22 5.5 18.5 6 Q19.5 4 22 4 Z"/></g>',
    "lantern":
        '<path fill="none" stroke="#292f33" stroke-width="2" d="M12 6 Q18 -2.5 24 6"/>'
        '<path fill="#2d6f3a" d="M9 9 L12 4.5 H24 L27 9 Z"/>'
        '<rect x="10" y="9" width="16" height="19" fill="#ffe8b6"/>'
        '<ellipse cx="18" cy="19" rx="6" ry="7.5" fill="#ffcc4d"/>'
        '<path fill="#f4900c" d="M18 12 Q22.5 18.5 18 24 Q13.5 18.5 18 12 Z"/>'
        '<path fill="#ffcc4d" d="M18 17 Q20 20 18 22.5 Q16 20 18 17 Z"/>'
        '<g fill="#2d6f3a"><rect x="9" y="9" width="2.6" height="19"/><rect x="24.4" y="9" width="2.6" height="19"/>'
        '<rect x="7.5" y="27.5" width="21" height="6.5" rx="1.8"/></g>',
    "binoculars":
        '<g fill="#66757f"><rect x="5" y="3" width="9" height="9" rx="2"/><rect x="22" y="3" width="9" height="9" rx="2"/>'
        '<rect x="13" y="12" width="10" height="7" rx="1.5"/></g>'
        '<g fill="#292f33"><rect x="2" y="10" width="14" height="24" rx="4.5"/>'
        '<rect x="20" y="10" width="14" height="24" rx="4.5"/></g>'
        '<circle cx="17.9" cy="15.5" r="2.2" fill="#99aab5"/>'
        '<g fill="#55acee"><circle cx="9" cy="28" r="4.6"/><circle cx="27" cy="28" r="4.6"/></g>'
        '<g fill="#ffffff" fill-opacity="0.7"><circle cx="7.5" cy="26.5" r="1.5"/><circle cx="25.5" cy="26.5" r="1.5"/></g>',
    # pets at home
    "fishbowl":
        '<path fill="#dff3ff" d="M10.5 4 H25.5 A16 16 0 1 1 10.5 4 Z"/>'
        '<path fill="#7fc4f0" d="M3.6 12.5 H32.4 A16 16 0 1 1 3.6 12.5 Z"/>'
        '<g fill="#c1694f"><circle cx="10" cy="31" r="2"/><circle cx="14.5" cy="32.8" r="1.8"/>'
        '<circle cx="21" cy="33" r="2"/><circle cx="26" cy="31.3" r="1.8"/></g>'
        '<path fill="#77b255" d="M27 30 Q25 24 28 19 Q29.5 24 28.6 30 Z"/>'
        '<path fill="#f4900c" d="M21.5 21 L28 16.5 L27 21 L28 25.5 Z"/>'
        '<ellipse cx="16" cy="21" rx="6.8" ry="4.6" fill="#f4900c"/>'
        '<path fill="#ffac33" d="M14 17 L17 14.5 L19 17 Z"/>'
        '<circle cx="12.2" cy="20" r="1.2" fill="#292f33"/>'
        '<rect x="9.5" y="2.5" width="17" height="3" rx="1.5" fill="#99aab5"/>'
        '<ellipse cx="8" cy="16" rx="1.6" ry="4" fill="#ffffff" fill-opacity="0.7"/>',
    "kennel":
        '<path fill="#c1694f" d="M5 17 L18 6.5 L31 17 V35 H5 Z"/>'
        '<path fill="none" stroke="#a0522d" stroke-width="1" d="M5 22 H31 M5 28 H31"/>'
        '<path fill="#dd2e44" d="M0 18 L18 2 L36 18 L33 20.5 L18 7.5 L3 20.5 Z"/>'
        '<path fill="#292f33" d="M11.5 35 V26 Q18 17 24.5 26 V35 Z"/>'
        '<rect x="14" y="13" width="8" height="3.4" rx="1" fill="#ffcc4d"/>',
    "pet_bowl":
        '<path fill="#a0522d" d="M6 22 Q8 15 12 16 Q14 12 18 14 Q22 11 25 15 Q29 14 30 22 Z"/>'
        '<g fill="#c1694f"><circle cx="12" cy="17.5" r="2"/><circle cx="18" cy="15.5" r="2"/>'
        '<circle cx="24" cy="17" r="2"/><circle cx="15" cy="20" r="2"/><circle cx="21" cy="19.5" r="2"/></g>'
        '<path fill="#dd2e44" d="M2 22 H34 L29.5 33 Q29 34 27.5 34 H8.5 Q7 34 6.5 33 Z"/>'
        '<ellipse cx="18" cy="22" rx="16" ry="2.6" fill="#ea596e"/>'
        '<g fill="#ffffff"><ellipse cx="18" cy="29.5" rx="2.6" ry="2.1"/><circle cx="14.8" cy="26.4" r="1.1"/>'
        '<circle cx="17" cy="25.3" r="1.1"/><circle cx="19.4" cy="25.3" r="1.1"/><circle cx="21.4" cy="26.4" r="1.1"/></g>',
}


# --------------------------------------------------------------------------
# Boards: (palette id = sound name, Twemoji code point, scale on the board)
# --------------------------------------------------------------------------

BOARDS = [
    {
        "theme": "default_theme.theme", "svg": "garden.svg",
        "name": "&Garden", "scene": squeezed(garden_scene), "old_size": 78,
        "style": {"frame": "#5a9e3f", "edge": "#3f7f2b", "panel": "#6db24f",
                  "tile": "#f4fbe9", "tile_edge": "#cfe8b8",
                  "tile_deep": "#2f6e22", "tile_deep_edge": "#255a1a"},
        "objects": [
            ("sun", "2600", 2.4), ("cloud", "2601", 2.8),
            ("rainbow", "1f308", 3.4), ("tree", "1f333", 3.5),
            ("worm", "1fab1", 1.2), ("tulip", "1f337", 1.6),
            ("sunflower", "1f33b", 2.0), ("rose", "1f339", 1.6),
            ("mushroom", "1f344", 1.4), ("butterfly", "1f98b", 1.4),
            ("bee", "1f41d", 1.2), ("ladybug", "1f41e", 1.2),
            ("snail", "1f40c", 1.3), ("caterpillar", "1f41b", 1.3),
            ("bird", "1f426", 1.5), ("chick", "1f425", 1.4),
            ("rabbit", "1f407", 1.9), ("hedgehog", "1f994", 1.7),
            ("cat", "1f408", 2.0), ("dog", "1f415", 2.3),
            ("frog", "1f438", 1.6), ("duck", "1f986", 1.8),
            ("cow", "1f404", 2.4), ("pig", "1f416", 2.0),
            ("sheep", "1f411", 2.5), ("apple", "1f34e", 1.3),
            ("strawberry", "1f353", 1.3), ("carrot", "1f955", 1.4),
            ("house", "1f3e1", 6.0), ("clover", "1f340", 1.3),
            ("squirrel", "1f43f", 1.6), ("nest", "1faba", 1.5),
        ],
    },
    {
        "theme": "ocean.theme", "svg": "ocean.svg",
        "name": "&Under the Sea", "scene": squeezed(ocean_scene), "old_size": 84,
        "style": {"frame": "#0c4f80", "edge": "#093a60", "panel": "#14649c",
                  "tile": "#e3f7fd", "tile_edge": "#9fd6ee",
                  "tile_deep": "#0a3d66", "tile_deep_edge": "#062c4c"},
        "objects": [
            ("fish", "1f41f", 1.5), ("tropical_fish", "1f420", 1.6),
            ("blowfish", "1f421", 1.6), ("shark", "1f988", 3.0),
            ("whale", "1f40b", 3.5), ("dolphin", "1f42c", 2.6),
            ("octopus", "1f419", 2.2), ("crab", "1f980", 1.5),
            ("shrimp", "1f990", 1.3), ("lobster", "1f99e", 1.7),
            ("squid", "1f991", 1.9), ("jellyfish", "1fabc", 1.8),
            ("seal", "1f9ad", 2.4), ("turtle", "1f422", 2.2),
            ("shell", "1f41a", 1.3), ("coral", "1fab8", 2.4),
            ("penguin", "1f427", 1.9), ("otter", "1f9a6", 2.2),
            ("mermaid", "1f9dc-200d-2640-fe0f", 2.6),
            ("submarine", "drawn:submarine", 3.0),
            ("anchor", "2693", 1.8), ("gem", "1f48e", 1.2),
            ("bubbles", "1fae7", 1.5), ("starfish", "drawn:starfish", 1.4),
            ("oyster", "1f9aa", 1.4), ("diving_mask", "1f93f", 1.6),
            ("seaweed", "drawn:seaweed", 2.6), ("fishing_hook", "1fa9d", 1.2),
            ("coin", "1fa99", 1.0), ("old_key", "1f5dd", 1.3),
            ("vase", "1f3fa", 1.6), ("trident", "1f531", 2.0),
        ],
    },
    {
        "theme": "space.theme", "svg": "space.svg",
        "name": "&Outer Space", "scene": squeezed(space_scene), "old_size": 84,
        "style": {"frame": "#150f3a", "edge": "#0b0826", "panel": "#2a2066",
                  "tile": "#e9e5fa", "tile_edge": "#b3a8e6",
                  "tile_deep": "#120c36", "tile_deep_edge": "#4a3f8f"},
        "objects": [
            ("rocket", "1f680", 2.8), ("flying_saucer", "1f6f8", 2.5),
            ("astronaut", "1f9d1-200d-1f680", 2.4),
            ("satellite", "1f6f0", 2.2), ("moon", "1f319", 2.2),
            ("full_moon", "1f315", 2.6), ("star", "2b50", 1.3),
            ("shooting_star", "1f320", 2.0),
            ("comet", "2604", 2.4), ("planet", "1fa90", 3.0),
            ("earth", "1f30d", 3.0), ("alien", "1f47d", 1.9),
            ("robot", "1f916", 2.0), ("telescope", "1f52d", 2.2),
            ("monster", "1f47e", 1.8), ("sun", "2600", 3.0),
            ("constellation", "drawn:constellation", 2.6),
            ("satellite_dish", "1f4e1", 2.2),
            ("flag", "1f6a9", 1.8), ("asteroid", "1faa8", 1.8),
            ("red_planet", "drawn:red_planet", 2.6),
            ("space_station", "drawn:space_station", 3.0),
            ("moon_buggy", "drawn:moon_buggy", 2.2),
            ("space_helmet", "drawn:space_helmet", 1.8),
            ("galaxy", "1f300", 2.6), ("boom", "1f4a5", 2.0),
            ("fire", "1f525", 1.6), ("moon_base", "drawn:moon_base", 3.0),
            ("black_hole", "1f573", 2.2), ("milky_way", "1f30c", 2.6),
            ("footprints", "1f463", 1.4), ("parachute", "1fa82", 2.2),
        ],
    },
    {
        "theme": "winter.theme", "svg": "winter.svg",
        "name": "&Winter Fun", "scene": winter_with_snowman, "old_size": 84,
        "style": {"frame": "#6f9fcc", "edge": "#557fa8", "panel": "#8ab4dc",
                  "tile": "#f7fbff", "tile_edge": "#c7dcef",
                  "tile_deep": "#2f5f8f", "tile_deep_edge": "#244c75"},
        "objects": [
            ("top_hat", "1f3a9", 2.3), ("scarf", "1f9e3", 2.6),
            ("gloves", "1f9e4", 1.6), ("carrot", "1f955", 1.1),
            ("seal", "1f9ad", 2.4), ("santa", "1f385", 2.4),
            ("bow", "1f380", 1.4), ("coal_eyes", "drawn:coal_eyes", 1.2),
            ("cap", "1f9e2", 2.1), ("socks", "1f9e6", 1.5),
            ("boots", "1f97e", 1.8), ("coat", "1f9e5", 3.2),
            ("buttons", "drawn:buttons", 1.4), ("snowflake", "2744", 1.4),
            ("christmas_tree", "1f384", 3.5), ("present", "1f381", 1.8),
            ("sled", "1f6f7", 2.8), ("skate", "26f8", 1.8),
            ("penguin", "1f427", 2.2), ("sticks", "drawn:sticks", 4.2),
            ("snow_cloud", "1f328", 2.4),
            ("mountain", "1f3d4", 3.4), ("cookie", "1f36a", 1.3),
            ("hot_chocolate", "2615", 1.5), ("bell", "1f514", 1.4),
            ("star", "2b50", 1.4), ("candle", "1f56f", 1.6),
            ("ice_hockey", "1f3d2", 2.0), ("skis", "1f3bf", 2.4),
            ("snowman", "26c4", 2.4), ("snowboarder", "1f3c2", 2.4),
            ("ice_cube", "1f9ca", 1.1),
        ],
    },
    {
        "theme": "farm.theme", "svg": "farm.svg",
        "name": "&Farm", "scene": farm_scene,
        "style": {"frame": "#a0662f", "edge": "#7d4d20", "panel": "#b87a3d",
                  "tile": "#fff6e6", "tile_edge": "#e8cfa4",
                  "tile_deep": "#5e3512", "tile_deep_edge": "#472608"},
        "objects": [
            ("cow", "1f404", 2.5), ("pig", "1f416", 2.0),
            ("sheep", "1f411", 2.1), ("horse", "1f40e", 2.8),
            ("donkey", "1facf", 2.4), ("goat", "1f410", 2.1),
            ("rooster", "1f413", 1.5), ("pumpkin", "1f383", 1.1),
            ("chick", "1f425", 1.0), ("hatching_chick", "1f423", 1.0),
            ("turkey", "1f983", 1.6), ("goose", "1fabf", 1.5),
            ("dog", "1f415", 1.8), ("mouse", "1f401", 0.9),
            ("worm", "1fab1", 0.8), ("farmer", "1f9d1-200d-1f33e", 2.2),
            ("tractor", "1f69c", 2.6), ("corn", "1f33d", 1.2),
            ("wheat", "1f33e", 1.4), ("onion", "1f9c5", 0.8),
            ("potato", "1f954", 0.8), ("tomato", "1f345", 0.8),
            ("pear", "1f350", 0.8), ("cherries", "1f352", 0.8),
            ("egg", "1f95a", 0.6), ("milk", "1f95b", 0.9),
            ("cheese", "1f9c0", 0.9), ("honey", "1f36f", 0.9),
            ("basket", "1f9fa", 1.1), ("bucket", "1faa3", 1.0),
            ("bull", "1f402", 2.6), ("lettuce", "1f96c", 0.9),
        ],
    },
    {
        "theme": "city.theme", "svg": "city.svg",
        "name": "&City Street", "scene": city_scene,
        "style": {"frame": "#55606e", "edge": "#3e4753", "panel": "#6b7786",
                  "tile": "#f1f4f8", "tile_edge": "#c6cfda",
                  "tile_deep": "#27303b", "tile_deep_edge": "#1b222b"},
        "objects": [
            ("car", "1f697", 2.0), ("taxi", "1f695", 2.0),
            ("bus", "1f68c", 2.8), ("police_car", "1f693", 2.0),
            ("ambulance", "1f691", 2.2), ("fire_engine", "1f692", 2.6),
            ("truck", "1f69a", 2.4), ("firefighter", "1f9d1-200d-1f692", 1.8),
            ("mailbox", "1f4ee", 1.4), ("racing_car", "1f3ce", 2.0),
            ("tram", "1f68a", 2.8), ("train", "1f686", 3.0),
            ("bicycle", "1f6b2", 1.5), ("scooter", "1f6f5", 1.5),
            ("kick_scooter", "1f6f4", 1.3), ("motorbike", "1f3cd", 1.7),
            ("skateboard", "1f6f9", 1.0), ("helicopter", "1f681", 2.2),
            ("aeroplane", "2708", 2.4), ("traffic_light", "1f6a6", 1.8),
            ("stop_sign", "1f6d1", 1.2), ("roadworks", "1f6a7", 1.4),
            ("petrol_pump", "26fd", 1.6), ("bus_stop", "1f68f", 1.8),
            ("police_officer", "1f46e", 1.8), ("builder", "1f477", 1.8),
            ("umbrella", "2602", 1.8), ("hospital", "1f3e5", 3.0),
            ("shop", "1f3ea", 2.8), ("shopping_bags", "1f6cd", 1.4),
            ("crane", "1f3d7", 3.4), ("fountain", "26f2", 2.2),
        ],
    },
    {
        "theme": "picnic.theme", "svg": "picnic.svg",
        "name": "&Picnic", "scene": picnic_scene,
        "style": {"frame": "#d0463f", "edge": "#a9322c", "panel": "#e25d55",
                  "tile": "#fff4f2", "tile_edge": "#f3c5c0",
                  "tile_deep": "#7c1f1a", "tile_deep_edge": "#5f1410"},
        "objects": [
            ("bread", "1f35e", 1.3), ("croissant", "1f950", 1.2),
            ("baguette", "1f956", 1.6), ("pretzel", "1f968", 1.0),
            ("sandwich", "1f96a", 1.3), ("pizza", "1f355", 1.3),
            ("burger", "1f354", 1.3), ("hot_dog", "1f32d", 1.3),
            ("chips", "1f35f", 1.2), ("pancakes", "1f95e", 1.3),
            ("spaghetti", "1f35d", 1.3), ("fried_egg", "1f373", 1.3),
            ("salad", "1f957", 1.3), ("watermelon", "1f349", 1.3),
            ("pie", "1f967", 1.2), ("banana", "1f34c", 1.2),
            ("grapes", "1f347", 1.0), ("orange", "1f34a", 1.0),
            ("lemon", "1f34b", 1.0), ("pineapple", "1f34d", 1.3),
            ("peach", "1f351", 1.0), ("kiwi", "1f95d", 0.9),
            ("blueberries", "1fad0", 0.9), ("broccoli", "1f966", 1.0),
            ("cucumber", "1f952", 1.2), ("ice_cream", "1f366", 1.3),
            ("doughnut", "1f369", 1.0), ("teapot", "1fad6", 1.3),
            ("cutlery", "1f374", 1.2), ("juice", "1f9c3", 1.0),
            ("bowl", "1f963", 1.2), ("ant", "1f41c", 0.8),
        ],
    },
    {
        "theme": "face.theme", "svg": "face.svg",
        "name": "&Dress Up a Face", "scene": face_scene,
        "style": {"frame": "#e08a3c", "edge": "#b96a25", "panel": "#ee9d52",
                  "tile": "#fff8ef", "tile_edge": "#f5d3ac",
                  "tile_deep": "#6e3a10", "tile_deep_edge": "#552b08"},
        "objects": [
            ("googly_eyes", "drawn:googly_eyes", 1.7), ("feather", "1fab6", 1.4),
            ("eye", "1f441", 1.0), ("eyebrows", "drawn:eyebrows", 1.9),
            ("nose", "1f443-1f3fc", 1.2), ("clown_nose", "drawn:clown_nose", 1.0),
            ("mouth", "1f444", 1.3), ("smile", "drawn:smile", 1.5),
            ("tongue", "1f445", 1.2), ("tooth", "1f9b7", 0.7),
            ("ear", "1f442-1f3fc", 1.3), ("pig_nose", "1f43d", 1.0),
            ("moustache", "drawn:moustache", 1.6),
            ("curly_moustache", "drawn:curly_moustache", 1.5),
            ("beard", "drawn:beard", 3.0),
            ("curly_hair", "drawn:curly_hair", 4.0),
            ("glasses", "1f453", 2.0), ("goggles", "1f97d", 2.0),
            ("top_hat", "1f3a9", 2.6), ("crown", "1f451", 2.2),
            ("sun_hat", "1f452", 2.8), ("graduation_cap", "1f393", 2.6),
            ("helmet", "26d1", 2.6), ("headphones", "1f3a7", 3.0),
            ("hibiscus", "1f33a", 1.0), ("bow_tie", "drawn:bow_tie", 1.4),
            ("necktie", "1f454", 1.8), ("lipstick", "1f484", 0.8),
            ("sparkles", "2728", 1.0),
            ("spiky_hair", "drawn:spiky_hair", 4.0),
            ("daisy", "1f33c", 1.0), ("heart", "2764", 0.8),
        ],
    },
    {
        "theme": "jungle.theme", "svg": "jungle.svg",
        "name": "&Jungle", "scene": jungle_scene,
        "style": {"frame": "#2f6b2a", "edge": "#1f4d1b", "panel": "#3d8236",
                  "tile": "#effae6", "tile_edge": "#bfe2a8",
                  "tile_deep": "#163a12", "tile_deep_edge": "#0e2a0b"},
        "objects": [
            ("monkey", "1f412", 1.8), ("gorilla", "1f98d", 2.4),
            ("orangutan", "1f9a7", 2.4), ("sloth", "1f9a5", 2.0),
            ("lion", "1f981", 2.0), ("tiger", "1f405", 2.8),
            ("leopard", "1f406", 2.8), ("elephant", "1f418", 2.6),
            ("banana", "1f34c", 1.0), ("lotus", "1fab7", 1.2),
            ("giraffe", "1f992", 2.8), ("zebra", "1f993", 2.4),
            ("parrot", "1f99c", 1.6), ("flamingo", "1f9a9", 2.0),
            ("peacock", "1f99a", 2.2), ("owl", "1f989", 1.4),
            ("bat", "1f987", 1.4), ("snake", "1f40d", 2.0),
            ("crocodile", "1f40a", 2.4), ("lizard", "1f98e", 1.4),
            ("frog", "1f438", 1.2), ("butterfly", "1f98b", 1.1),
            ("spider", "1f577", 1.0), ("beetle", "1fab2", 0.9),
            ("mosquito", "1f99f", 0.8), ("cricket", "1f997", 0.9),
            ("water_buffalo", "1f403", 2.6), ("palm_tree", "1f334", 3.4),
            ("bamboo", "1f38d", 2.6), ("canoe", "1f6f6", 2.6),
            ("leaves", "1f33f", 1.4), ("log", "1fab5", 1.8),
        ],
    },
    {
        "theme": "party.theme", "svg": "party.svg",
        "name": "&Birthday Party", "scene": party_scene,
        "style": {"frame": "#8e4fc2", "edge": "#6d3899", "panel": "#a466d6",
                  "tile": "#fbf3ff", "tile_edge": "#dcc2f0",
                  "tile_deep": "#3e1a5e", "tile_deep_edge": "#2d1046"},
        "objects": [
            ("birthday_cake", "1f382", 2.0), ("cupcake", "1f9c1", 1.0),
            ("balloon", "1f388", 2.0), ("party_popper", "1f389", 1.4),
            ("juggler", "1f939", 2.0), ("present", "1f381", 1.5),
            ("candy", "1f36c", 0.8), ("lollipop", "1f36d", 1.0),
            ("chocolate", "1f36b", 0.9), ("popcorn", "1f37f", 1.0),
            ("ice_cream", "1f366", 1.0), ("teddy_bear", "1f9f8", 1.6),
            ("paint_palette", "1f3a8", 1.2), ("clown", "1f921", 1.8),
            ("unicorn", "1f984", 2.0), ("magic_wand", "1fa84", 1.2),
            ("kite", "1fa81", 2.0), ("yo_yo", "1fa80", 0.9),
            ("ball", "26bd", 1.0), ("jigsaw", "1f9e9", 0.9),
            ("dice", "1f3b2", 0.8), ("drum", "1f941", 1.4),
            ("trumpet", "1f3ba", 1.4), ("guitar", "1f3b8", 1.8),
            ("saxophone", "1f3b7", 1.6), ("violin", "1f3bb", 1.6),
            ("microphone", "1f3a4", 1.0), ("music", "1f3b6", 1.2),
            ("disco_ball", "1faa9", 1.6), ("dancer", "1f483", 2.2),
            ("juice", "1f9c3", 0.8), ("top_hat", "1f3a9", 1.6),
        ],
    },
    {
        "theme": "construction.theme", "svg": "construction.svg",
        "name": "&Let's Build", "scene": construction_scene,
        "style": {"frame": "#d99a1e", "edge": "#a8740c", "panel": "#e8ad35",
                  "tile": "#fff8e6", "tile_edge": "#f0d595",
                  "tile_deep": "#4a3306", "tile_deep_edge": "#362402"},
        "objects": [
            ("excavator", "drawn:excavator", 3.2), ("bulldozer", "drawn:bulldozer", 3.0),
            ("cement_mixer", "drawn:cement_mixer", 3.2), ("lorry", "1f69b", 3.4),
            ("pickup_truck", "1f6fb", 2.6), ("crane", "1f3d7", 3.6),
            ("builder", "1f477", 2.0), ("safety_vest", "1f9ba", 1.4),
            ("wheelbarrow", "drawn:wheelbarrow", 2.0), ("shovel", "drawn:shovel", 2.0),
            ("hard_hat", "drawn:hard_hat", 1.4), ("traffic_cone", "drawn:traffic_cone", 1.3),
            ("roadworks", "1f6a7", 1.6), ("brick", "1f9f1", 1.2),
            ("ladder", "1fa9c", 2.6), ("toolbox", "1f9f0", 1.3),
            ("hammer", "1f528", 1.1), ("wrench", "1f527", 1.1),
            ("screwdriver", "1fa9b", 1.0), ("saw", "1fa9a", 1.4),
            ("nut_and_bolt", "1f529", 0.8), ("gear", "2699", 1.0),
            ("chain", "26d3", 1.2), ("magnet", "1f9f2", 1.0),
            ("rope", "1faa2", 1.2), ("ruler", "1f4cf", 1.2),
            ("pencil", "270f", 1.0), ("light_bulb", "1f4a1", 1.0),
            ("plug", "1f50c", 1.0), ("fire_extinguisher", "1f9ef", 1.4),
            ("window", "1fa9f", 2.0), ("door", "1f6aa", 2.6),
        ],
    },
    {
        "theme": "kitchen.theme", "svg": "kitchen.svg",
        "name": "&Kitchen", "scene": kitchen_scene,
        "style": {"frame": "#3e8e8a", "edge": "#2b6c69", "panel": "#4fa6a1",
                  "tile": "#effaf9", "tile_edge": "#b5e0dc",
                  "tile_deep": "#17403e", "tile_deep_edge": "#0e2f2d"},
        "objects": [
            ("chef", "1f9d1-200d-1f373", 2.2), ("fridge", "drawn:fridge", 3.4),
            ("toaster", "drawn:toaster", 1.6), ("kettle", "drawn:kettle", 1.5),
            ("pot", "1f372", 1.5), ("fried_egg", "1f373", 1.4),
            ("spoon", "1f944", 1.1), ("knife", "1f52a", 1.2),
            ("chopsticks", "1f962", 1.2), ("jar", "1fad9", 1.1),
            ("salt", "1f9c2", 0.9), ("butter", "1f9c8", 1.0),
            ("milk", "1f95b", 1.0), ("baby_bottle", "1f37c", 1.0),
            ("cup", "1f375", 0.9), ("egg", "1f95a", 0.6),
            ("rice", "1f35a", 1.1), ("bagel", "1f96f", 1.0),
            ("waffle", "1f9c7", 1.0), ("cake", "1f370", 1.1),
            ("pudding", "1f36e", 1.0), ("carrot", "1f955", 1.0),
            ("chicken_leg", "1f357", 1.1), ("garlic", "1f9c4", 0.8),
            ("chili", "1f336", 1.0), ("tomato", "1f345", 0.8),
            ("eggplant", "1f346", 1.0), ("avocado", "1f951", 0.9),
            ("peas", "1fadb", 1.0), ("sponge", "1f9fd", 0.9),
            ("soap", "1f9fc", 1.0), ("paper_towels", "1f9fb", 1.1),
        ],
    },
    {
        "theme": "beach.theme", "svg": "beach.svg",
        "name": "&Sandy Beach", "scene": beach_scene,
        "style": {"frame": "#2aa7c9", "edge": "#1c80a0", "panel": "#43b9d8",
                  "tile": "#fffbee", "tile_edge": "#f1dfa6",
                  "tile_deep": "#0c4a5e", "tile_deep_edge": "#073646"},
        "objects": [
            ("beach_umbrella", "26f1", 3.2), ("deck_chair", "drawn:deck_chair", 2.6),
            ("sand_castle", "drawn:sand_castle", 2.4), ("pail", "drawn:pail", 1.3),
            ("beach_ball", "drawn:beach_ball", 1.3), ("volleyball", "1f3d0", 1.0),
            ("frisbee", "1f94f", 1.0), ("kite", "1fa81", 2.0),
            ("water_pistol", "1f52b", 1.1), ("life_ring", "1f6df", 1.5),
            ("swimmer", "1f3ca", 2.2), ("surfer", "1f3c4", 2.4),
            ("boat", "26f5", 2.6), ("speedboat", "1f6a4", 2.6),
            ("ship", "1f6a2", 3.2), ("island", "1f3dd", 3.0),
            ("wave", "1f30a", 2.4), ("sun_face", "1f31e", 2.2),
            ("sunglasses", "1f576", 1.2), ("sun_hat", "1f452", 1.6),
            ("bikini", "1f459", 1.2), ("jellyfish", "1fabc", 1.4),
            ("shorts", "1fa73", 1.2), ("flip_flop", "1fa74", 1.0),
            ("camera", "1f4f7", 1.0), ("shaved_ice", "1f367", 1.0),
            ("watermelon", "1f349", 1.2), ("coconut", "1f965", 1.0),
            ("shell", "1f41a", 0.9), ("crab", "1f980", 1.2),
            ("starfish", "drawn:starfish", 1.1), ("dolphin", "1f42c", 2.4),
        ],
    },
    {
        "theme": "castle.theme", "svg": "castle.svg",
        "name": "&Magic Castle", "scene": castle_scene,
        "style": {"frame": "#5a4aa8", "edge": "#433683", "panel": "#6e5dc0",
                  "tile": "#f5f1ff", "tile_edge": "#cfc4f2",
                  "tile_deep": "#251b52", "tile_deep_edge": "#19113d"},
        "objects": [
            ("castle", "1f3f0", 3.6), ("princess", "1f478", 2.0),
            ("prince", "1f934", 2.0), ("guard", "1f482", 2.2),
            ("wizard", "1f9d9", 2.2), ("fairy", "1f9da", 1.8),
            ("elf", "1f9dd", 2.0), ("genie", "1f9de", 2.2),
            ("troll", "1f9cc", 2.2), ("dragon", "1f409", 3.0),
            ("unicorn", "1f984", 2.2), ("horse", "1f40e", 2.8),
            ("wolf", "1f43a", 2.0), ("glowing_star", "1f31f", 1.4),
            ("swan", "1f9a2", 1.8), ("ghost", "1f47b", 1.8),
            ("crown", "1f451", 1.4), ("magic_wand", "1fa84", 1.2),
            ("crystal_ball", "1f52e", 1.3), ("mirror", "1fa9e", 1.6),
            ("glass_slipper", "1f460", 1.1), ("ring", "1f48d", 0.8),
            ("sword", "1f5e1", 1.8), ("shield", "1f6e1", 1.5),
            ("bow_and_arrow", "1f3f9", 1.8), ("horn", "1f4ef", 1.4),
            ("treasure_chest", "drawn:treasure_chest", 1.8),
            ("money_bag", "1f4b0", 1.2), ("scroll", "1f4dc", 1.2),
            ("candle", "1f56f", 1.4), ("hourglass", "231b", 1.2),
            ("spider_web", "1f578", 1.8),
        ],
    },
    {
        "theme": "camp.theme", "svg": "camp.svg",
        "name": "&Time to Camp", "scene": camp_scene,
        "style": {"frame": "#35573a", "edge": "#243f28", "panel": "#466e4b",
                  "tile": "#f1f6ea", "tile_edge": "#c6d9b6",
                  "tile_deep": "#16291a", "tile_deep_edge": "#0d1c10"},
        "objects": [
            ("tent", "26fa", 3.2), ("hut", "1f6d6", 3.2),
            ("fire", "1f525", 1.8), ("log", "1fab5", 1.8),
            ("marshmallow", "drawn:marshmallow", 1.6), ("lantern", "drawn:lantern", 1.4),
            ("flashlight", "1f526", 1.2), ("binoculars", "drawn:binoculars", 1.2),
            ("compass", "1f9ed", 1.0), ("map", "1f5fa", 1.4),
            ("backpack", "1f392", 1.5), ("boots", "1f97e", 1.3),
            ("can", "1f96b", 0.9), ("fishing_pole", "1f3a3", 2.0),
            ("axe", "1fa93", 1.4), ("fir_tree", "1f332", 3.6),
            ("maple_leaf", "1f341", 1.0), ("chestnut", "1f330", 0.8),
            ("blueberries", "1fad0", 0.9), ("bear", "1f43b", 2.0),
            ("canoe", "1f6f6", 2.8), ("deer", "1f98c", 2.6),
            ("wild_boar", "1f417", 1.8), ("fox", "1f98a", 2.0),
            ("raccoon", "1f99d", 1.8), ("badger", "1f9a1", 1.8),
            ("skunk", "1f9a8", 1.6), ("beaver", "1f9ab", 1.8),
            ("rock", "1faa8", 1.4), ("guitar", "1f3b8", 1.8),
            ("owl", "1f989", 1.4), ("eagle", "1f985", 2.0),
        ],
    },
    {
        "theme": "pets.theme", "svg": "pets.svg",
        "name": "&House Pets", "scene": pets_scene,
        "style": {"frame": "#c2577a", "edge": "#9a3f5e", "panel": "#d36c8f",
                  "tile": "#fff3f7", "tile_edge": "#f2c3d3",
                  "tile_deep": "#5a1a30", "tile_deep_edge": "#431022"},
        "objects": [
            ("dog", "1f415", 2.2), ("poodle", "1f429", 2.2),
            ("cat", "1f408", 2.0), ("black_cat", "1f408-200d-2b1b", 2.0),
            ("rabbit", "1f407", 1.8), ("hamster", "1f439", 1.0),
            ("mouse", "1f401", 0.9), ("parrot", "1f99c", 1.4),
            ("snake", "1f40d", 1.6), ("turtle", "1f422", 1.5),
            ("lizard", "1f98e", 1.3), ("fishbowl", "drawn:fishbowl", 1.6),
            ("kennel", "drawn:kennel", 3.2), ("pet_bowl", "drawn:pet_bowl", 1.1),
            ("bone", "1f9b4", 0.9), ("paw_prints", "1f43e", 1.2),
            ("yarn", "1f9f6", 0.9), ("tennis_ball", "1f3be", 0.7),
            ("teddy_bear", "1f9f8", 1.4), ("crayon", "1f58d", 1.0),
            ("book", "1f4d6", 1.2), ("couch", "1f6cb", 3.6),
            ("chair", "1fa91", 2.4), ("bed", "1f6cf", 3.6),
            ("bathtub", "1f6c1", 3.0), ("broom", "1f9f9", 2.2),
            ("house_plant", "1fab4", 1.8), ("picture_frame", "1f5bc", 1.6),
            ("alarm_clock", "23f0", 1.0), ("tv", "1f4fa", 2.4),
            ("radio", "1f4fb", 1.4), ("computer", "1f4bb", 1.8),
        ],
    },
]


def build_svg(board, twemoji_dir):
    style = board["style"]
    defs, scene = board["scene"]()
    deco, groups = palette_svg(twemoji_dir, board["objects"], style)
    parts = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!-- Blip Buddy gameboard, generated by '
        'tools/gameboards/make_boards.py. Scene: Blip Buddy developers, '
        'GPL-3.0-or-later. Palette pictures: Twemoji, Copyright 2020 '
        'Twitter, Inc and other contributors, CC-BY 4.0. -->',
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" '
        'baseProfile="tiny" width="%d" height="%d" viewBox="0 0 %d %d">'
        % (W, H, W, H),
        '<defs>%s</defs>' % defs,
        frame(style),
        '<rect id="background" x="%d" y="%d" width="%d" height="%d" '
        'fill="%s"/>' % (BX, BY, BW, BH, style["frame"]),
        scene,
        # the frame once more, as a ring over anything of the scene that
        # reaches past the background area (Qt has no clipPath)
        '<path fill="%s" fill-rule="evenodd" d="M0 0H%dV%dH0Z M%d %dH%dV%dH%dZ"/>'
        % (style["frame"], W, H, BX, BY, BR, BB, BX),
        border(style),
        deco,
        groups,
        '</svg>',
    ]
    return "\n".join(parts) + "\n"


def build_theme(board):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<gameboard name="%s" gameboard="%s" bgcolor="%s">'
             % (escape(board["name"]), board["svg"], board["style"]["frame"])]
    # The name in the other languages: child elements, which older readers skip.
    names = board_names.NAMES[board["theme"]]
    for language in board_names.LANGUAGES:
        lines.append('  <name xml:lang="%s">%s</name>'
                     % (language, escape(names[language])))
    # Scales of the first boards were set for their old, smaller palette
    # pictures: kept so that a placed picture keeps its size on the board.
    factor = board.get("old_size", 100) / 100.0
    for (name, _code, scale) in board["objects"]:
        lines.append('  <object name="%s" sound="%s" scale="%s"/>'
                     % (name, name, "%.2f" % (scale * factor)))
    lines.append('</gameboard>')
    return "\n".join(lines) + "\n"


def check_themes(folder):
    """Names the theme files in folder that differ from build_theme's; 1 if any do."""
    stale = []
    for board in BOARDS:
        path = os.path.join(folder, board["theme"])
        try:
            with open(path, encoding="utf-8") as fh:
                committed = fh.read()
        except OSError as error:
            committed = str(error)
        if committed != build_theme(board):
            stale.append(board["theme"])
    for theme in stale:
        print("%s differs from what make_boards.py writes" % theme)
    return 1 if stale else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--twemoji", default=os.environ.get(
        "TWEMOJI_DIR", "/tmp/twemoji/package"),
        help="folder with the Twemoji SVG files (from @twemoji/svg)")
    ap.add_argument("--out", default=os.path.join(REPO, "data", "pics"))
    ap.add_argument("--only", help="build only this theme file")
    ap.add_argument("--check-themes", action="store_true",
                    help="only compare the theme files in --out with what this script "
                    "writes (no Twemoji needed); fail on any difference")
    args = ap.parse_args()
    if args.check_themes:
        sys.exit(check_themes(args.out))
    if not os.path.exists(os.path.join(args.twemoji, "2600.svg")):
        sys.exit("Twemoji SVGs not found in %s; run fetch_twemoji.sh"
                 % args.twemoji)
    os.makedirs(args.out, exist_ok=True)
    for board in BOARDS:
        if args.only and board["theme"] != args.only:
            continue
        svg = build_svg(board, args.twemoji)
        with open(os.path.join(args.out, board["svg"]), "w",
                  encoding="utf-8") as fh:
            fh.write(svg)
        with open(os.path.join(args.out, board["theme"]), "w",
                  encoding="utf-8") as fh:
            fh.write(build_theme(board))
        worst = min(CONTRASTS)
        del CONTRASTS[:]
        print("%-20s %-12s %3d objects %6d bytes, weakest contrast %.2f (%s)"
              % (board["theme"], board["svg"], len(board["objects"]),
                 len(svg), worst[0], worst[1]))


if __name__ == "__main__":
    main()
