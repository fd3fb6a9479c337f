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

SVG_NS = "http://www.w3.org/2000/svg"
HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))

W, H = 1600, 1000                 # board coordinate system
BG = (20, 20, 1230, 960)          # background area: x, y, width, height
PANEL_X0, PANEL_X1 = 1266, 1584   # palette panel, right of the background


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

def palette_cells(n, y0=BG[1], y1=BG[1] + BG[3], cols=3):
    """Cell centres and sizes for n pictures in a grid in the side panel."""
    rows = int(math.ceil(n / float(cols)))
    cell_w = (PANEL_X1 - PANEL_X0) / float(cols)
    cell_h = min(120.0, (y1 - y0) / float(rows))
    size = min(84.0, cell_h - 18.0)
    top = y0 + ((y1 - y0) - rows * cell_h) / 2.0
    cells = []
    for i in range(n):
        r, c = divmod(i, cols)
        cx = PANEL_X0 + (c + 0.5) * cell_w
        cy = top + (r + 0.5) * cell_h
        cells.append((cx, cy))
    return cells, cell_w, cell_h, size, top, rows


def palette_svg(twemoji_dir, objects, style):
    """Panel, tiles (decoration) and the palette groups (with ids)."""
    cells, cw, ch, size, top, rows = palette_cells(len(objects))
    k = size / 36.0
    deco = []
    # panel behind the tiles
    py0 = BY - 8
    py1 = BB + 8
    deco.append('<rect x="%s" y="%s" width="%s" height="%s" rx="22" '
                'fill="%s"/>' % (f(PANEL_X0 - 8), f(py0),
                                 f(PANEL_X1 - PANEL_X0 + 16), f(py1 - py0),
                                 style["panel"]))
    tw, th = cw - 10, ch - 10
    for (cx, cy) in cells:
        deco.append('<rect x="%s" y="%s" width="%s" height="%s" rx="18" '
                    'fill="%s" stroke="%s" stroke-width="2"/>'
                    % (f(cx - tw / 2), f(cy - th / 2), f(tw), f(th),
                       style["tile"], style["tile_edge"]))
    groups = []
    for (name, code, scale), (cx, cy) in zip(objects, cells):
        tx = cx - size / 2.0
        ty = cy - size / 2.0
        groups.append('<g id="%s" transform="translate(%s %s) scale(%s)">'
                      '%s</g>' % (name, f(tx), f(ty), "%.4f" % k,
                                  emoji_markup(twemoji_dir, code)))
    return "\n".join(deco), "\n".join(groups)


# --------------------------------------------------------------------------
# Scene helpers
# --------------------------------------------------------------------------

BX, BY, BW, BH = BG
BR, BB = BX + BW, BY + BH          # right and bottom edge


def wave_path(y_base, amp, waves, phase=0.0, bottom=BB, x0=BX, x1=BR,
              steps=48):
    """A closed shape: wavy top edge at about y_base, filled down to bottom."""
    d = []
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / float(steps)
        t = (x - x0) / float(x1 - x0)
        y = y_base + amp * math.sin(2 * math.pi * waves * t + phase)
        d.append(("M" if i == 0 else "L") + pts(x, y))
    d.append("L" + pts(x1, bottom) + "L" + pts(x0, bottom) + "Z")
    return "".join(d)


def smooth_hill_path(points, bottom=BB):
    """Closed shape under a smooth curve through the points (x, y)."""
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


def clip_polygon(points, x0=BX, y0=BY, x1=BR, y1=BB):
    """Clip a polygon to a rectangle (Sutherland-Hodgman), so that scene
    shapes stay inside the background area (Qt has no clipPath)."""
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


SNOWMAN_X = BX + BW / 2.0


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
    # snowman: three plain balls with soft blue shading
    x = SNOWMAN_X
    s.append('<ellipse cx="%s" cy="905" rx="210" ry="34" '
             'fill="url(#wShadow)"/>' % f(x))
    for (cy, r) in [(735, 170), (492, 126), (306, 90)]:
        s.append('<circle cx="%s" cy="%s" r="%s" fill="url(#wBall)" '
                 'stroke="#b4cde4" stroke-width="3"/>' % (f(x), f(cy), f(r)))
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
# Boards: (palette id = sound name, Twemoji code point, scale on the board)
# --------------------------------------------------------------------------

BOARDS = [
    {
        "theme": "default_theme.theme", "svg": "garden.svg",
        "name": "&Garden", "scene": garden_scene,
        "style": {"frame": "#5a9e3f", "edge": "#3f7f2b", "panel": "#6db24f",
                  "tile": "#f4fbe9", "tile_edge": "#cfe8b8"},
        "objects": [
            ("sun", "2600", 2.4), ("cloud", "2601", 2.8),
            ("rainbow", "1f308", 3.4), ("tree", "1f333", 3.5),
            ("fir_tree", "1f332", 3.3), ("tulip", "1f337", 1.6),
            ("sunflower", "1f33b", 2.0), ("rose", "1f339", 1.6),
            ("mushroom", "1f344", 1.4), ("butterfly", "1f98b", 1.4),
            ("bee", "1f41d", 1.2), ("ladybug", "1f41e", 1.2),
            ("snail", "1f40c", 1.3), ("caterpillar", "1f41b", 1.3),
            ("bird", "1f426", 1.5), ("chick", "1f425", 1.4),
            ("rabbit", "1f407", 1.9), ("hedgehog", "1f994", 1.7),
            ("cat", "1f408", 2.0), ("dog", "1f415", 2.3),
            ("frog", "1f438", 1.6), ("duck", "1f986", 1.8),
            ("cow", "1f404", 3.0), ("pig", "1f416", 2.4),
            ("sheep", "1f411", 2.5), ("apple", "1f34e", 1.3),
            ("strawberry", "1f353", 1.3), ("carrot", "1f955", 1.4),
            ("house", "1f3e1", 3.5),
        ],
    },
    {
        "theme": "ocean.theme", "svg": "ocean.svg",
        "name": "&Under the Sea", "scene": ocean_scene,
        "style": {"frame": "#0c4f80", "edge": "#093a60", "panel": "#14649c",
                  "tile": "#e3f7fd", "tile_edge": "#9fd6ee"},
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
            ("mermaid", "1f9dc-200d-2640-fe0f", 2.6), ("boat", "26f5", 2.6),
            ("anchor", "2693", 1.8), ("gem", "1f48e", 1.2),
            ("bubbles", "1fae7", 1.5), ("rock", "1faa8", 2.0),
        ],
    },
    {
        "theme": "space.theme", "svg": "space.svg",
        "name": "&Outer Space", "scene": space_scene,
        "style": {"frame": "#150f3a", "edge": "#0b0826", "panel": "#2a2066",
                  "tile": "#e9e5fa", "tile_edge": "#b3a8e6"},
        "objects": [
            ("rocket", "1f680", 2.8), ("flying_saucer", "1f6f8", 2.5),
            ("astronaut", "1f9d1-200d-1f680", 2.4),
            ("satellite", "1f6f0", 2.2), ("moon", "1f319", 2.2),
            ("full_moon", "1f315", 2.6), ("star", "2b50", 1.3),
            ("glowing_star", "1f31f", 1.5), ("shooting_star", "1f320", 2.0),
            ("comet", "2604", 2.4), ("planet", "1fa90", 3.0),
            ("earth", "1f30d", 3.0), ("alien", "1f47d", 1.9),
            ("robot", "1f916", 2.0), ("telescope", "1f52d", 2.2),
            ("monster", "1f47e", 1.8), ("sun", "2600", 3.0),
            ("sparkles", "2728", 1.4), ("satellite_dish", "1f4e1", 2.2),
            ("flag", "1f6a9", 1.8), ("rock", "1faa8", 1.8),
        ],
    },
    {
        "theme": "winter.theme", "svg": "winter.svg",
        "name": "&Winter Fun", "scene": winter_scene,
        "style": {"frame": "#6f9fcc", "edge": "#557fa8", "panel": "#8ab4dc",
                  "tile": "#f7fbff", "tile_edge": "#c7dcef"},
        "objects": [
            ("top_hat", "1f3a9", 2.3), ("scarf", "1f9e3", 2.6),
            ("gloves", "1f9e4", 1.6), ("carrot", "1f955", 1.1),
            ("glasses", "1f453", 1.7), ("sunglasses", "1f576", 1.7),
            ("bow", "1f380", 1.4), ("crown", "1f451", 1.9),
            ("cap", "1f9e2", 2.1), ("socks", "1f9e6", 1.5),
            ("boots", "1f97e", 1.8), ("coat", "1f9e5", 3.2),
            ("umbrella", "2602", 3.0), ("snowflake", "2744", 1.4),
            ("christmas_tree", "1f384", 3.5), ("present", "1f381", 1.8),
            ("sled", "1f6f7", 2.8), ("skate", "26f8", 1.8),
            ("penguin", "1f427", 2.2), ("deer", "1f98c", 2.7),
            ("polar_bear", "1f43b-200d-2744-fe0f", 2.7),
            ("fox", "1f98a", 2.4), ("cookie", "1f36a", 1.3),
            ("hot_chocolate", "2615", 1.5), ("bell", "1f514", 1.4),
            ("star", "2b50", 1.4), ("candle", "1f56f", 1.6),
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
        border(style),
        deco,
        groups,
        '</svg>',
    ]
    return "\n".join(parts) + "\n"


def build_theme(board):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<gameboard name="%s" gameboard="%s" bgcolor="%s">'
             % (board["name"].replace("&", "&amp;"), board["svg"],
                board["style"]["frame"])]
    for (name, _code, scale) in board["objects"]:
        lines.append('  <object name="%s" sound="%s" scale="%.1f"/>'
                     % (name, name, scale))
    lines.append('</gameboard>')
    return "\n".join(lines) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--twemoji", default=os.environ.get(
        "TWEMOJI_DIR", "/tmp/twemoji/package"),
        help="folder with the Twemoji SVG files (from @twemoji/svg)")
    ap.add_argument("--out", default=os.path.join(REPO, "data", "pics"))
    ap.add_argument("--only", help="build only this theme file")
    args = ap.parse_args()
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
        print("%-20s %-12s %3d objects %6d bytes" % (
            board["theme"], board["svg"], len(board["objects"]), len(svg)))


if __name__ == "__main__":
    main()
