#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of the real blipbuddy binary in a real X server.

Each scenario starts its own Xvfb (a free display found with -displayfd), a private HOME and
XDG_CONFIG_HOME (so the settings store is a prepared temporary one), PulseAudio with a null sink
where sound is checked, and the program itself; it drives the window with xdotool and checks
screenshots taken with ImageMagick's import. Everything it starts is stopped again, also on failure
(each child also gets SIGTERM should this script die). Only the standard library is used.

usage: blipbuddy_e2e.py --binary PATH [--artifacts DIR] SCENARIO
       blipbuddy_e2e.py --binary PATH screenshots --out DIR
"""

import argparse
import array
import concurrent.futures
import ctypes
import ctypes.util
import glob
import json
import math
import os
import random
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

import savedgame_reader

# Reading the accessibility tree needs pyatspi, which only Debian's own Python has.
DEBIAN_PYTHON = "/usr/bin/python3"
ATSPI_TREE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_tree.py")
ATSPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# The language of each shipped sound theme, for data that does not carry it yet.
SOUND_THEME_LANGS = {"english.soundtheme": "en", "deutsch.soundtheme": "de",
                     "francais.soundtheme": "fr", "espanol.soundtheme": "es",
                     "italiano.soundtheme": "it", "nederlands.soundtheme": "nl",
                     "portugues.soundtheme": "pt", "polski.soundtheme": "pl",
                     "svenska.soundtheme": "sv", "turkce.soundtheme": "tr"}

# An odd screen on purpose: half of it must round up, to 801 x 501.
TEST_SCREEN = (1601, 1001)
SHOT_SCREEN = (1920, 1080)


class Failure(Exception):
    pass


def log(message):
    print(f"[{time.monotonic() - START:7.2f}s] {message}", flush=True)


START = time.monotonic()


# ---------------------------------------------------------------------------------------------
# Pictures: screenshots come as PPM from import; the program's PNG export is decoded here.


class Image:
    def __init__(self, width, height, rgb, alpha=None):
        self.width, self.height, self.rgb, self.alpha = width, height, rgb, alpha

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def crop(self, rect):
        x, y, w, h = rect
        rows = [self.rgb[((y + r) * self.width + x) * 3:((y + r) * self.width + x + w) * 3]
                for r in range(h)]
        return Image(w, h, b"".join(rows))

    def save_png(self, path):
        raw = bytearray()
        stride = self.width * 3
        for y in range(self.height):
            raw.append(0)
            raw += self.rgb[y * stride:(y + 1) * stride]

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data
                    + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 6)))
            f.write(chunk(b"IEND", b""))


def read_ppm(data):
    m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    if not m or m.group(3) != b"255":
        raise Failure("import gave no 8-bit PPM")
    w, h = int(m.group(1)), int(m.group(2))
    return Image(w, h, data[m.end():m.end() + w * h * 3])


def read_png(path):
    """Decodes an 8-bit, non-interlaced RGB or RGBA PNG (what Qt writes for a pixmap)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(f"{path} is not a PNG file")
    pos, idat, header = 8, [], None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise Failure(f"unexpected PNG layout {header}")
    bpp = 3 if colour == 2 else 4
    stride = width * bpp
    raw = zlib.decompress(b"".join(idat))
    out = bytearray(stride * height)
    prev = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 255
        elif kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, prev))
        elif kind == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        out[y * stride:(y + 1) * stride] = line
        prev = line
    if bpp == 3:
        return Image(width, height, bytes(out), bytes([255]) * (width * height))
    rgb = bytearray(width * height * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = out[0::4], out[1::4], out[2::4]
    return Image(width, height, bytes(rgb), bytes(out[3::4]))


def scaled_image(img, width, height):
    """img scaled down to width x height, each pixel the mean of a 3 x 3 grid of samples of its
    block (an exported picture set beside the screen it was made from)."""
    rgb, alpha = bytearray(width * height * 3), bytearray(width * height)
    fx, fy = img.width / width, img.height / height
    for y in range(height):
        rows = [min(img.height - 1, int((y + (k + 0.5) / 3) * fy)) * img.width for k in range(3)]
        for x in range(width):
            cols = [min(img.width - 1, int((x + (k + 0.5) / 3) * fx)) for k in range(3)]
            total, a = [0, 0, 0], 0
            for r in rows:
                for c in cols:
                    i = r + c
                    total[0] += img.rgb[3 * i]
                    total[1] += img.rgb[3 * i + 1]
                    total[2] += img.rgb[3 * i + 2]
                    a += img.alpha[i]
            o = y * width + x
            rgb[3 * o:3 * o + 3] = bytes(v // 9 for v in total)
            alpha[o] = a // 9
    return Image(width, height, bytes(rgb), bytes(alpha))


def diff_box(a, b, region=None):
    """Bounding box (x0, y0, x1, y1), inclusive, of the pixels that differ between two screenshots
    of the same size, within region (x, y, w, h); or None."""
    x, y, w, h = region or (0, 0, a.width, a.height)
    box = None
    for row in range(y, y + h):
        start = (row * a.width + x) * 3
        ra, rb = a.rgb[start:start + w * 3], b.rgb[start:start + w * 3]
        if ra == rb:
            continue
        # The first and last differing bytes, from the XOR of the two rows as one big number.
        bits = int.from_bytes(ra, "big") ^ int.from_bytes(rb, "big")
        first = len(ra) - (bits.bit_length() + 7) // 8
        last = len(ra) - 1 - ((bits & -bits).bit_length() - 1) // 8
        x0, x1 = x + first // 3, x + last // 3
        box = [x0, row, x1, row] if box is None else [min(box[0], x0), box[1], max(box[2], x1), row]
    return tuple(box) if box else None


def hex_colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


# ---------------------------------------------------------------------------------------------
# The shipped gameboards, read from the data staged beside the binary.


class Board:
    def __init__(self, pics, theme_file):
        with open(os.path.join(pics, theme_file), encoding="utf-8") as f:
            theme = f.read()
        root = re.search(r"<gameboard\b[^>]*>", theme).group(0)
        self.theme_file = theme_file
        self.name = re.search(r'\bname="([^"]*)"', root).group(1).replace("&amp;", "&")
        self.mnemonic = self.name[self.name.index("&") + 1].lower() if "&" in self.name else None
        # The name in the program's other languages, by language code.
        self.names = {m.group(1): m.group(2).replace("&amp;", "&") for m in
                      re.finditer(r'<name xml:lang="([^"]+)">([^<]*)</name>', theme)}
        self.bgcolor = hex_colour(re.search(r'\bbgcolor="([^"]*)"', root).group(1))
        drawing = re.search(r'\bgameboard="([^"]*)"', root).group(1)
        self.scales = {m.group(1): float(m.group(2)) for m in
                       re.finditer(r'<object name="([^"]+)"[^>]*\bscale="([^"]+)"', theme)}
        with open(os.path.join(pics, drawing), encoding="utf-8") as f:
            svg = f.read()
        head = re.search(r"<svg\b[^>]*>", svg).group(0)
        self.size = (float(re.search(r'\bwidth="([\d.]+)"', head).group(1)),
                     float(re.search(r'\bheight="([\d.]+)"', head).group(1)))
        bg = re.search(r'<rect id="background"([^>]*)>', svg).group(1)
        self.background = tuple(float(re.search(rf'\b{k}="([\d.]+)"', bg).group(1))
                                for k in ("x", "y", "width", "height"))
        # Palette pictures are 36-unit emoji placed with translate and scale.
        self.palette = {}
        for m in re.finditer(r'<g id="(\w+)" transform="translate\(([\d.]+) ([\d.]+)\) scale\(([\d.]+)\)">', svg):
            tx, ty, s = float(m.group(2)), float(m.group(3)), float(m.group(4))
            if m.group(1) in self.scales:
                self.palette[m.group(1)] = (tx, ty, 36 * s, 36 * s)
        # Those of a board made in the game: a matrix over the unpainted square of the box.
        number = r"(-?[\d.]+)"
        for m in re.finditer(rf'<g id="(\w+)" transform="matrix\({number} 0 0 {number} {number} {number}\)">'
                             rf'<rect x="{number}" y="{number}" width="{number}"', svg):
            k, tx, ty, rx, ry, side = (float(m.group(i)) for i in (2, 4, 5, 6, 7, 8))
            if m.group(1) in self.scales:
                self.palette[m.group(1)] = (tx + k * rx, ty + k * ry, k * side, k * side)


class Mapping:
    """Drawing coordinates to screen coordinates: the whole drawing fitted into the play area with
    its aspect ratio kept and centred. As QGraphicsView does it: fitInView keeps a margin of 2
    pixels, and the centring indent is half the widget's whole-pixel size less half the drawing's,
    cut to a whole pixel."""

    def __init__(self, board, play_area):
        self.area = play_area
        px, py, pw, ph = play_area
        dw, dh = board.size
        self.scale = min((pw - 4) / dw, (ph - 4) / dh)
        self.ox = px + int(pw // 2 - dw * self.scale / 2)
        self.oy = py + int(ph // 2 - dh * self.scale / 2)

    def point(self, x, y):
        return (round(self.ox + x * self.scale), round(self.oy + y * self.scale))

    def rect(self, r):
        x, y, w, h = r
        x0, y0 = self.point(x, y)
        x1, y1 = self.point(x + w, y + h)
        return (x0, y0, x1 - x0, y1 - y0)


# ---------------------------------------------------------------------------------------------
# The session: X server, optional sound server, the program, and the drivers.

_libc = ctypes.CDLL(None, use_errno=True)


def _die_with_parent():
    _libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG: no stray servers if this script is killed


XORG_TOUCH_CONFIG = """
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoEnableDevices" "false"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 32768
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
    Modeline "1600x1000" 132.25 1600 1696 1864 2128 1000 1003 1013 1038
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes "1600x1000"
        Virtual 1600 1000
    EndSubSection
EndSection
Section "InputDevice"
    Identifier "touch"
    Driver "inputtest"
    Option "DeviceType" "Touch"
    Option "SocketPath" "{socket}"
    Option "TouchCount" "5"
EndSection
Section "ServerLayout"
    Identifier "layout"
    Screen "screen"
    InputDevice "touch"
EndSection
"""


class TouchScreen:
    """A client of Xorg's inputtest driver (xf86-input-inputtest-protocol.h, version 1.1): touch
    events of 1056 bytes, axes 0 and 1 from 0 to 0xffff across the screen. The driver takes one
    client per server run, so this one stays connected."""

    BEGIN, UPDATE, END = 18, 19, 20  # XI_TouchBegin, XI_TouchUpdate, XI_TouchEnd

    def __init__(self, path, screen):
        self.screen = screen
        self.sock = wait_for(lambda: self._connect(path), 10, "the touch driver's socket")
        self.sock.sendall(struct.pack("<IIHH", 12, 0, 1, 1))  # the client's version
        reply = self.sock.recv(12)
        if len(reply) != 12 or struct.unpack("<IIHH", reply)[1] != 0:
            raise Failure(f"the touch driver answered {reply.hex()} to our version")

    @staticmethod
    def _connect(path):
        import socket
        sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            sock.connect(path)
            return sock
        except OSError:
            sock.close()
            return None

    def send(self, kind, point, touch_id=1):
        axes = [(point[i] + 0.5) * 0x10000 / self.screen[i] for i in (0, 1)] + [0.0] * 62
        valuators = (struct.pack("<I", 0) + bytes([0b11]) + bytes(7) + bytes(4)
                     + struct.pack("<64d", *axes) + struct.pack("<64d", *([0.0] * 64)))
        body = struct.pack("<II", touch_id, kind) + valuators
        self.sock.sendall(struct.pack("<II", 8 + len(body), 6) + body)  # XF86IT_EVENT_TOUCH

    def tap(self, point):
        self.send(self.BEGIN, point)
        time.sleep(0.05)
        self.send(self.END, point)

    def drag(self, start, end, steps=12):
        self.send(self.BEGIN, start)
        for i in range(1, steps + 1):
            time.sleep(0.03)
            self.send(self.UPDATE, tuple(start[k] + (end[k] - start[k]) * i / steps for k in (0, 1)))
        time.sleep(0.05)
        self.send(self.END, end)


class Session:
    def __init__(self, binary, scenario, artifacts, screen=TEST_SCREEN, sound=False, settings=None,
                 desktop=None, window_manager=False, env=None, touch=False):
        self.binary = os.path.abspath(binary)
        self.scenario, self.artifacts, self.screen = scenario, artifacts, screen
        self.procs = []
        self.app = None
        self.main = None
        self.last_click = (None, 0.0)
        # A short folder: its paths are typed into file dialogs.
        self.dir = tempfile.mkdtemp(prefix="bbe2e-", dir="/tmp")
        self.home = os.path.join(self.dir, "home")
        self.config = os.path.join(self.home, ".config")
        self.runtime = os.path.join(self.dir, "run")
        os.makedirs(os.path.join(self.config, "zemvolt"))
        os.makedirs(self.runtime, mode=0o700)
        self.settings_path = os.path.join(self.config, "zemvolt", "qblipbuddy.conf")
        if settings is not None:
            self.write_settings(settings)
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("QT_", "XDG_", "PULSE_", "DBUS_", "WAYLAND_", "GST_", "LC_"))
                    and k not in ("DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "HOME", "LANGUAGE")}
        self.env.update(HOME=self.home, XDG_CONFIG_HOME=self.config, XDG_RUNTIME_DIR=self.runtime,
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"), LANG="C.UTF-8",
                        QT_QPA_PLATFORM="xcb",
                        # no session bus: nothing may autolaunch one that outlives the test
                        DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(self.dir, "no-bus"),
                        # only the sound server of this session, if any: never another one, and
                        # none autospawned
                        PULSE_SERVER="unix:" + os.path.join(self.runtime, "pulse", "native"),
                        PULSE_CLIENTCONFIG=os.path.join(self.dir, "pulse-client.conf"))
        self.env.update(env or {})
        with open(self.env["PULSE_CLIENTCONFIG"], "w") as f:
            f.write("autospawn = no\n")
        try:
            pics = os.path.join(os.path.dirname(self.binary), "pics")
            self.boards = {f: Board(pics, f) for f in sorted(os.listdir(pics)) if f.endswith(".theme")}
            if touch:
                self._start_xorg_touch()
            else:
                self._start_x()
            if window_manager:
                self._start_window_manager()
            if sound:
                self._start_pulse()
            if desktop:
                self.env["LANG"] = desktop["LANG"]
                self._private_program(desktop["theme"])
                self._start_accessibility()
        except BaseException:
            self.close(failed=True)
            raise

    # -- processes

    def _spawn(self, args, logname, **kw):
        logf = open(os.path.join(self.dir, logname), "ab")
        streams = dict(stdout=logf, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        streams.update(kw)
        p = subprocess.Popen(args, env=self.env, preexec_fn=_die_with_parent, cwd=self.dir,
                             **streams)
        logf.close()
        self.procs.append(p)
        return p

    def _start_x(self):
        r, w = os.pipe()
        self.xvfb = self._spawn(["Xvfb", "-displayfd", str(w), "-screen", "0",
                                 f"{self.screen[0]}x{self.screen[1]}x24", "-nolisten", "tcp",
                                 "-noreset"], "xvfb.log", pass_fds=(w,))
        os.close(w)
        self.env["DISPLAY"] = self._read_display(r, "xvfb.log")
        log(f"Xvfb on display {self.env['DISPLAY']}, screen {self.screen[0]}x{self.screen[1]}")

    def _read_display(self, r, logname):
        """The display number the server writes to the pipe once it takes clients."""
        text = b""
        deadline = time.monotonic() + 20
        while not text.endswith(b"\n"):
            ready, _, _ = select.select([r], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(r, 64) if ready else b""
            if not chunk:
                os.close(r)
                raise Failure("the X server did not start:\n" + self.read_log(logname))
            text += chunk
        os.close(r)
        return ":" + text.decode().strip()

    def _start_xorg_touch(self):
        """Xorg with the dummy video driver and the inputtest driver's touch screen, fed through
        its socket (TouchScreen.send): a real XInput2 touch device, which this kernel cannot
        make (no uinput)."""
        self.touch_socket = os.path.join(self.dir, "touch.sock")
        config = os.path.join(self.dir, "xorg.conf")
        w, h = self.screen
        if (w, h) != (1600, 1000):
            raise Failure("the touch screen's X server has a mode for 1600x1000 only")
        with open(config, "w") as f:
            f.write(XORG_TOUCH_CONFIG.format(socket=self.touch_socket))
        r, wfd = os.pipe()
        self._spawn(["/usr/lib/xorg/Xorg", "-displayfd", str(wfd), "-config", config,
                     "-logfile", os.path.join(self.dir, "xorg.log"), "-novtswitch", "-sharevts",
                     "-noreset", "-nolisten", "tcp"], "xorg.out", pass_fds=(wfd,))
        os.close(wfd)
        self.env["DISPLAY"] = self._read_display(r, "xorg.log")
        log(f"Xorg with an inputtest touch screen on display {self.env['DISPLAY']}, {w}x{h}")

    def _start_window_manager(self):
        """Full screen needs a window manager to honour it."""
        self._spawn(["openbox", "--sm-disable"], "openbox.log")
        wait_for(lambda: b"_NET_SUPPORTING_WM_CHECK(WINDOW)" in
                 self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False).stdout, 20,
                 "openbox to manage the screen", lambda: self.read_log("openbox.log"))
        log("openbox manages the screen")

    def _start_pulse(self):
        self.pulse = self._spawn(["pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1",
                                  "--load=module-null-sink sink_name=e2e",
                                  "--load=module-native-protocol-unix", "--log-target=stderr"],
                                 "pulse.log")
        wait_for(lambda: self.run(["pactl", "info"], check=False).returncode == 0, 20,
                 "PulseAudio to answer", lambda: self.read_log("pulse.log"))
        log("PulseAudio with the null sink e2e is up")

    def copy_program(self, linked=("pics", "icons", "sounds"), modules=True):
        """Copies the program into a folder "prog" of this run, with links to the named data
        folders beside the original (and its modules, unless modules is false), and runs the
        copy from now on. Returns the original's folder and the copy's."""
        source = os.path.dirname(self.binary)
        prog = os.path.join(self.dir, "prog")
        os.makedirs(prog)
        shutil.copy2(self.binary, prog)
        self.binary = os.path.join(prog, os.path.basename(self.binary))
        for folder in linked:
            os.symlink(os.path.join(source, folder), os.path.join(prog, folder))
        if modules:
            for module in glob.glob(os.path.join(source, "blipbuddy-*.so")):
                os.symlink(module, os.path.join(prog, os.path.basename(module)))
        return source, prog

    def _private_program(self, spoken_theme):
        """A copy of the program beside data of its own: the shipped pictures and icons, and the
        shipped languages, each with its "lang" (added where the file has none yet), all but
        spoken_theme made silent, so that whatever is heard is that language."""
        source, prog = self.copy_program(linked=("pics", "icons"))
        os.makedirs(os.path.join(prog, "sounds"))
        sounds = os.path.join(source, "sounds")
        for name in os.listdir(sounds):
            path = os.path.join(sounds, name)
            if not name.endswith(".soundtheme"):
                os.symlink(path, os.path.join(prog, "sounds", name))
                continue
            with open(path, encoding="utf-8") as f:
                theme = f.read()
            root = re.search(r"<soundtheme\b[^>]*>", theme).group(0)
            if " lang=" not in root and name in SOUND_THEME_LANGS:
                theme = theme.replace(root, root[:-1] + f' lang="{SOUND_THEME_LANGS[name]}">', 1)
            if name != spoken_theme:
                theme = re.sub(r'file="([^"]*)"', r'file="\1.silent"', theme)
            with open(os.path.join(prog, "sounds", name), "w", encoding="utf-8") as f:
                f.write(theme)

    def start_session_bus(self):
        """A session bus of its own, as a desktop has."""
        bus = os.path.join(self.dir, "bus")
        self._spawn(["dbus-daemon", "--session", "--nofork", "--address=unix:path=" + bus], "dbus.log")
        wait_for(lambda: os.path.exists(bus), 10, "the session bus", lambda: self.read_log("dbus.log"))
        self.env.update(DBUS_SESSION_BUS_ADDRESS="unix:path=" + bus)

    def _start_accessibility(self):
        """A session bus of its own with the accessibility bus on it, as a desktop has."""
        self.start_session_bus()
        self.env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self._spawn([ATSPI_BUS_LAUNCHER, "--launch-immediately"], "atspi.log")
        wait_for(lambda: self.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                   "/org/a11y/bus", "org.a11y.Bus.GetAddress"], check=False).returncode == 0,
                 10, "the accessibility bus", lambda: self.read_log("atspi.log"))
        log("session bus and accessibility bus are up")

    def accessible_tree(self):
        """The program's objects as an assistive client reads them (see atspi_tree.py)."""
        p = self.run([DEBIAN_PYTHON, ATSPI_TREE, "Blip Buddy"], check=False)
        return json.loads(p.stdout.decode() or "[]") if p.returncode == 0 else []

    def start_app(self, args=()):
        self.app = self._spawn([self.binary, *args], "app.log")
        started = time.monotonic()
        self.main = wait_for(lambda: (self.visible_windows("^Blip Buddy$") or [None])[0], 30,
                             "the window titled Blip Buddy", lambda: self.read_log("app.log"))
        log(f"window {self.main} mapped {time.monotonic() - started:.2f}s after start")
        return self.main

    def stop_app(self):
        if self.app and self.app.poll() is None:
            self.app.terminate()
            try:
                self.app.wait(10)
            except subprocess.TimeoutExpired:
                self.app.kill()
                self.app.wait()

    def close(self, failed):
        if failed and self.artifacts:
            dest = os.path.join(self.artifacts, self.scenario)
            shutil.rmtree(dest, ignore_errors=True)
            shutil.copytree(self.dir, dest, ignore=shutil.ignore_patterns("run", ".cache", "*bus", "*.sock"),
                            ignore_dangling_symlinks=True)
            print(f"screenshots and logs kept in {dest}", flush=True)
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
        for p in reversed(self.procs):
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
        shutil.rmtree(self.dir, ignore_errors=True)

    def write_settings(self, settings):
        with open(self.settings_path, "w") as f:
            f.write("[General]\n" + "".join(f"{k}={v}\n" for k, v in settings.items()))

    def read_log_whole(self, name):
        try:
            with open(os.path.join(self.dir, name), errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def read_log(self, name):
        try:
            with open(os.path.join(self.dir, name), errors="replace") as f:
                return f.read()[-4000:]
        except OSError:
            return ""

    def run(self, args, check=True, timeout=30):
        try:
            p = subprocess.run(args, env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               stdin=subprocess.DEVNULL, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(args)} did not finish within {timeout}s")
        if check and p.returncode != 0:
            raise Failure(f"{' '.join(args)} failed: {p.stderr.decode(errors='replace')}")
        return p

    # -- windows, mouse and keys

    def visible_windows(self, name_regex=None):
        args = ["xdotool", "search", "--onlyvisible"]
        args += ["--name", name_regex] if name_regex else ["--classname", "blipbuddy"]
        p = self.run(args, check=False)
        return [int(w) for w in p.stdout.split()]

    def geometry(self, window):
        out = self.run(["xwininfo", "-id", str(window)]).stdout.decode()
        get = lambda key: int(re.search(rf"{key}:\s+(-?\d+)", out).group(1))
        return (get("Absolute upper-left X"), get("Absolute upper-left Y"), get("Width"), get("Height"))

    def focus_main(self):
        self.run(["xdotool", "windowfocus", "--sync", str(self.main)])

    def key(self, *keys):
        self.focus_main()
        self.run(["xdotool", "key", "--delay", "20", *keys])

    def click(self, point):
        # Two presses at one spot within the double-click time make a double click, which the
        # play area does not take as a second press: wait that time out, and no longer.
        (last, when) = self.last_click
        if last and abs(last[0] - point[0]) + abs(last[1] - point[1]) < 12:
            time.sleep(max(0.0, 0.6 - (time.monotonic() - when)))
        self.run(["xdotool", "mousemove", str(point[0]), str(point[1]), "click", "1"])
        self.last_click = (point, time.monotonic())

    def menu(self, index, mnemonic):
        """Opens the menu bar's menu at index with the keyboard (Alt, arrows) and picks the entry
        with that mnemonic. (The arrows reach every menu, whatever its mnemonic.)"""
        before = set(self.visible_windows())
        self.key("alt", *(["Right"] * index), "Down")
        popup = wait_for(lambda: (set(self.visible_windows()) - before or {None}).pop(), 10,
                         f"menu {index} to open")
        self.run(["xdotool", "key", mnemonic])
        wait_for(lambda: popup not in self.visible_windows(), 10, "the menu to close")

    def file_dialog_titled(self, path, open_dialog, title_regex):
        """As file_dialog, for a dialog of its own title, opened from another dialog."""
        before = set(self.visible_windows())
        open_dialog()
        dialog = wait_for(lambda: (set(self.visible_windows(title_regex)) - before or {None}).pop(),
                          15, "the file dialog")
        focused = lambda: self.run(["xdotool", "getwindowfocus"], check=False).stdout.strip()
        wait_for(lambda: focused() == str(dialog).encode(), 10, "the file dialog to take the keyboard")
        self.run(["xdotool", "type", "--delay", "4", path])
        self.run(["xdotool", "key", "Return"])
        wait_for(lambda: dialog not in self.visible_windows(), 15, "the file dialog to close")

    def file_dialog(self, path, open_dialog):
        """Opens a file dialog (open_dialog() presses the keys), types the full path into it and
        presses Return."""
        open_dialog()
        dialog = wait_for(lambda: ([w for w in self.visible_windows("^Blip Buddy$") if w != self.main]
                                   or [None])[0], 15, "the file dialog")
        focused = lambda: self.run(["xdotool", "getwindowfocus"], check=False).stdout.strip()
        wait_for(lambda: focused() == str(dialog).encode(), 10, "the file dialog to take the keyboard")
        self.run(["xdotool", "type", "--delay", "4", path])
        self.run(["xdotool", "key", "Return"])
        wait_for(lambda: dialog not in self.visible_windows(), 15, "the file dialog to close")

    # -- screenshots

    def shot(self):
        return read_ppm(self.run(["import", "-window", "root", "-depth", "8", "ppm:-"]).stdout)

    def save(self, image, name):
        image.save_png(os.path.join(self.dir, name + ".png"))

    def settle(self, timeout=10):
        """Screenshots until two in a row are the same."""
        prev = self.shot()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            cur = self.shot()
            if cur.rgb == prev.rgb:
                return cur
            prev = cur
        raise Failure("the screen did not come to rest")

    def wait_shot(self, what, predicate, timeout=15):
        deadline = time.monotonic() + timeout
        while True:
            cur = self.shot()
            if predicate(cur):
                settled = self.settle()
                if predicate(settled):
                    return settled
                cur = settled
            if time.monotonic() > deadline:
                self.save(cur, "timeout-" + re.sub(r"\W+", "_", what))
                raise Failure(f"timed out waiting for {what}")

    def wait_change(self, before, region, what):
        return self.wait_shot(what, lambda s: diff_box(before, s, region) is not None)

    def wait_same(self, reference, region, what):
        try:
            return self.wait_shot(what, lambda s: diff_box(reference, s, region) is None, timeout=10)
        except Failure:
            now = self.shot()
            self.save(reference, "expected-" + re.sub(r"\W+", "_", what))
            raise Failure(f"{what}: the screen differs from what it should be in "
                          f"{diff_box(reference, now, region)}")

    # -- the window's layout

    def window_and_board(self, board, shot):
        """The window's geometry, the play area (found from the board's colour down the left edge
        of the window) and the drawing-to-screen mapping."""
        wx, wy, ww, wh = self.geometry(self.main)
        top = wy + wh - 1
        while top > wy and shot.pixel(wx, top - 1) == board.bgcolor:
            top -= 1
        if wy + wh - top < wh // 2:
            raise Failure(f"no play area in the colour {board.bgcolor} at the window's left edge")
        play = (wx, top, ww, wy + wh - top)
        return (wx, wy, ww, wh), play, Mapping(board, play)

    def wait_board(self, board):
        """Waits until the play area shows the board: its colour fills the left margin."""
        def shown(s):
            wx, wy, ww, wh = self.geometry(self.main)
            return all(s.pixel(wx + dx, wy + wh - 1 - dy) == board.bgcolor for dx, dy in
                       ((0, 0), (2, 100), (1, wh // 2)))
        s = self.wait_shot(f"the board {board.name} to show", shown)
        # Threads start before the application: Qt must still take main()'s for its own.
        if "not created in the main() thread" in self.read_log("app.log"):
            raise Failure("Qt took another thread than main()'s for the application's")
        return (s,) + self.window_and_board(board, s)

    def palette_point(self, mapping, board, element):
        x, y, w, h = board.palette[element]
        return mapping.point(x + w / 2, y + h / 2)


def wait_for(predicate, timeout, what, details=None):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout}s waiting for {what}"
                          + (":\n" + details() if details else ""))
        time.sleep(0.02)


def check(condition, message):
    if not condition:
        raise Failure(message)
    log("ok: " + message)


def inside(box, rect, slack=1):
    x, y, w, h = rect
    return (box[0] >= x - slack and box[1] >= y - slack
            and box[2] <= x + w + slack and box[3] <= y + h + slack)


def settings_of(session):
    with open(session.settings_path) as f:
        return dict(re.findall(r"^(\w+)=(.*)$", f.read(), re.M))


# ---------------------------------------------------------------------------------------------
# Scenarios


def scenario_place(s):
    """First start with an empty settings store: the default board in a maximised window; a
    palette picture placed inside the background area appears there and nowhere else; a click
    on the palette while holding a placed picture puts that back and holds the palette's; a
    picture is clipped at the area's edge, taken off the board when put down with less than a
    quarter of it inside, and undone."""
    garden = s.boards["default_theme.theme"]
    s.start_app()
    maximised = lambda: s.run(["xprop", "-id", str(s.main), "_NET_WM_STATE"]).stdout.decode()
    wait_for(lambda: "MAXIMIZED_VERT" in maximised() and "MAXIMIZED_HORZ" in maximised(), 10,
             "the first start's window to be maximised", maximised)
    s0, win, play, m = s.wait_board(garden)
    sw, sh = s.screen
    check(win[2] > sw * 0.95 and win[3] > sh * 0.9,
          f"the first start's window is maximised: {win[2]}x{win[3]} on {sw}x{sh}")
    icon = wait_for(lambda: "_NET_WM_ICON(CARDINAL)" in s.run(
        ["xprop", "-id", str(s.main), "_NET_WM_ICON"]).stdout.decode(errors="replace"), 10,
        "the window's icon (_NET_WM_ICON) for the window manager")
    check(icon, "the window has the program's icon")
    wm_class = s.run(["xprop", "-id", str(s.main), "WM_CLASS"]).stdout.decode().strip()
    check(wm_class == 'WM_CLASS(STRING) = "blipbuddy", "blipbuddy"',
          f"the window class matches the desktop entry's StartupWMClass=blipbuddy: {wm_class}")
    bg = m.rect(garden.background)
    toolbar = (win[0], win[1], win[2], play[1] - win[1])
    below_toolbar = (0, play[1], sw, sh - play[1])  # the toolbar's Undo button changes on its own
    log(f"play area {play}, drawing scale {m.scale:.4f}, background area on screen {bg}")

    def placed(before, element, at, what):
        s.click(s.palette_point(m, garden, element))
        picked = s.shot()
        check(diff_box(before, picked, below_toolbar) is None,
              f"picking up {element} leaves board and palette as they were")
        s.click(at)
        after = s.wait_change(before, below_toolbar, what)
        box = diff_box(before, after, below_toolbar)
        size = garden.palette[element][2] * garden.scales[element] * m.scale
        near = (at[0] - size / 2, at[1] - size / 2, size, size)
        log(f"{what}: changed pixels in {box}, expected within {tuple(round(v) for v in near)}")
        check(inside(box, bg), f"{what}: every changed pixel lies inside the background area")
        check(inside(box, near, 3), f"{what}: the change is the picture's size, around the click")
        return after, box, size

    centre = m.point(garden.background[0] + garden.background[2] * 0.45,
                     garden.background[1] + garden.background[3] * 0.55)
    s1, box, size = placed(s0, "sun", centre, "sun placed in the middle")
    check(box[2] - box[0] > size * 0.6 and box[3] - box[1] > size * 0.6,
          "the placed sun is drawn at its placed scale, not at palette size")
    check(diff_box(s0, s1, toolbar) is not None, "the toolbar changed too (Undo became enabled)")

    s.click(centre)  # pick the placed sun up again ...
    s.click(s.palette_point(m, garden, "apple"))  # ... and take the apple instead
    s.wait_same(s1, below_toolbar, "a palette click while holding the sun puts the sun back")
    s.key("Escape")
    s.wait_same(s1, below_toolbar, "the apple held is let go")
    log("ok: a palette click while holding a placed picture puts it back and draws nothing there")
    s.click(centre)
    # Centred left of the area's edge by 0.3 of its size, a fifth of the sun would show.
    s.click((round(bg[0] - 0.3 * size), bg[1] + bg[3] // 2))
    s.wait_same(s0, below_toolbar, "the sun put down mostly outside the area is gone")
    log("ok: a placed picture put down mostly outside the area leaves the board")
    s.key("ctrl+z")
    s.wait_same(s1, below_toolbar, "Ctrl+Z puts the sun back")
    log("ok: Ctrl+Z undoes the removal")

    edge = (bg[0] + 6, bg[1] + bg[3] // 2)
    s2, box, size = placed(s1, "cat", edge, "cat placed across the area's left edge")
    check(box[0] <= bg[0] + 2, "the cat reaches the edge of the area and is cut off there")
    check(box[2] - box[0] < size * 0.75, "only the part of the cat inside the area is drawn")


def scenario_boards(s):
    """A prepared settings store names Outer Space and English with sound on: the program starts
    on that board, a palette click is heard on the null sink, each board keeps its own pictures and
    history across switches in the Game Board menu, Ctrl+Z undoes on the current board only (also
    when the last change of all was on another board), and the last choice is there again after
    Quit and a new start."""
    space, garden, ocean = (s.boards[f] for f in ("space.theme", "default_theme.theme", "ocean.theme"))
    # Sound: the null sink's monitor is recorded from before the start; it must be silent until
    # the click on a palette picture and speak after it.
    rec = os.path.join(s.dir, "speech.raw")
    rate = 22050
    recorder = s._spawn(["parecord", "-d", "e2e.monitor", "--raw", "--format=s16le", "--channels=1",
                         f"--rate={rate}", "--latency-msec=20", rec], "parecord.log")

    def samples():
        a = array.array("h")
        with open(rec, "rb") as f:
            data = f.read()
        a.frombytes(data[:len(data) // 2 * 2])
        return a

    s.start_app()
    sp0, win, play, m = s.wait_board(space)
    check(space.bgcolor != garden.bgcolor and sp0.pixel(win[0], win[1] + win[3] - 1) == space.bgcolor,
          "the program starts on the remembered board Outer Space (its margin colour), not on Garden")
    area = play

    wait_for(lambda: os.path.exists(rec) and len(samples()) > rate // 4, 15,
             "a quarter second of recording", lambda: s.read_log("parecord.log"))
    quiet = samples()
    check(max(map(abs, quiet), default=0) < 300, "the null sink is silent before the click")
    clicked = time.monotonic()
    s.click(s.palette_point(m, space, "rocket"))
    wait_for(lambda: max(map(abs, samples()[len(quiet):]), default=0) > 0.25 * 32768, 10,
             "the spoken name on the null sink")
    heard = time.monotonic() - clicked
    recorder.terminate()
    recorder.wait(10)
    stat = s.run(["sox", "-t", "raw", "-r", str(rate), "-e", "signed", "-b", "16", "-c", "1", rec,
                  "-n", "stat"]).stderr.decode()
    # The wait above stopped at the first loud sample of either sign; sox gives both extremes.
    peak = max(float(re.search(r"Maximum amplitude:\s+([\d.]+)", stat).group(1)),
               -float(re.search(r"Minimum amplitude:\s+(-?[\d.]+)", stat).group(1)))
    check(peak > 0.25, f"the click on the rocket is heard: sox peak {peak:.2f} (silence stays below"
          f" 0.01), loud within {heard:.2f}s")

    # Mixers and compositors show the speech's client and stream by the program's name and icon.
    for kind in ("clients", "sink-inputs"):
        listed = s.run(["pactl", "list", kind]).stdout.decode(errors="replace")
        ours = [block for block in listed.split("\n\n") if "net.zemvolt.BlipBuddy" in block]
        properties = dict(re.findall(r'^\s*((?:application|media)\.[\w.]+) = "(.*)"$',
                                     ours[0] if ours else "", re.M))
        wanted = {"application.name": "Blip Buddy", "application.id": "net.zemvolt.BlipBuddy",
                  "application.icon_name": "net.zemvolt.BlipBuddy", "media.role": "game"}
        check(all(properties.get(k) == v for k, v in wanted.items()),
              f"pactl list {kind} shows the game by its name and icon: "
              f"{ {k: properties.get(k) for k in wanted} }")
    a = m.point(400, 400)
    s.click(a)
    sp1 = s.wait_change(sp0, area, "the rocket on Outer Space")
    log("ok: the rocket was placed on Outer Space")

    s.menu(2, garden.mnemonic)
    g0, _, _, mg = s.wait_board(garden)
    check(settings_of(s).get("Gameboard") == "default_theme.theme",
          "choosing Garden in the menu writes Gameboard=default_theme.theme")
    s.click(s.palette_point(mg, garden, "sun"))
    s.click(mg.point(800, 300))
    g1 = s.wait_change(g0, area, "the sun on Garden")

    s.menu(2, space.mnemonic)
    s.wait_board(space)
    s.wait_same(sp1, area, "Outer Space again, with its rocket and without the sun")
    log("ok: Outer Space kept its own picture")
    s.key("ctrl+z")  # the last change of all was on Garden: this must still undo Outer Space's
    s.wait_same(sp0, area, "Ctrl+Z on Outer Space takes its rocket off")
    log("ok: Ctrl+Z undid Outer Space's own last step")
    s.menu(2, garden.mnemonic)
    s.wait_board(garden)
    s.wait_same(g1, area, "Garden after Ctrl+Z on Outer Space, still with its sun")
    log("ok: Garden kept its own picture and history")
    s.key("ctrl+z")
    s.wait_same(g0, area, "Ctrl+Z on Garden takes its sun off")
    log("ok: Ctrl+Z acts on the current board only")

    s.menu(2, ocean.mnemonic)
    s.wait_board(ocean)
    s.menu(0, "q")
    wait_for(lambda: s.app.poll() is not None, 15, "Quit to end the program")
    check(s.app.returncode == 0,
          f"Game > Quit ends the program with status 0 (it ended with {s.app.returncode})")
    stored = settings_of(s)
    check((stored.get("Gameboard"), stored.get("Language"), stored.get("Sound"))
          == ("ocean.theme", "english.soundtheme", "on"), f"the settings store holds {stored}")
    s.start_app()
    s.wait_board(ocean)
    log("ok: a new start shows Under the Sea, the board chosen last")


def record_monitor(s, name="speech"):
    """Starts recording the null sink's monitor and waits for its first quarter second; returns
    a function giving the samples so far."""
    rec = os.path.join(s.dir, name + ".raw")
    s._spawn(["parecord", "-d", "e2e.monitor", "--raw", "--format=s16le", "--channels=1",
              "--rate=22050", "--latency-msec=20", rec], name + ".log")

    def samples():
        a = array.array("h")
        if os.path.exists(rec):
            with open(rec, "rb") as f:
                data = f.read()
            a.frombytes(data[:len(data) // 2 * 2])
        return a
    wait_for(lambda: len(samples()) > 22050 // 4, 15, "a quarter second of recording",
             lambda: s.read_log(name + ".log"))
    return samples


def plant_module(source, prog, beside):
    """The module beside the copy of the program made as beside says ("missing", "folder",
    "fifo", "cut N", "writable"), and the real module planted where a search would look:
    the copy's haswell/ folder, a lib-prefixed name, and ../lib/games/blipbuddy/."""
    real = os.path.join(source, "blipbuddy-wordstream.so")
    path = os.path.join(prog, "blipbuddy-wordstream.so")
    for planted in (os.path.join(prog, "haswell", "blipbuddy-wordstream.so"),
                    os.path.join(prog, "libblipbuddy-wordstream.so"),
                    os.path.join(prog, "..", "lib", "games", "blipbuddy", "blipbuddy-wordstream.so")):
        os.makedirs(os.path.dirname(planted), exist_ok=True)
        shutil.copy(real, planted)
    if os.path.isdir(path) and not os.path.islink(path):
        os.rmdir(path)
    elif os.path.lexists(path):
        os.remove(path)
    if beside == "folder":
        os.mkdir(path)
    elif beside == "fifo":
        os.mkfifo(path)
    elif beside.startswith("cut "):
        with open(real, "rb") as f, open(path, "wb") as out:
            out.write(f.read(int(beside[4:])))
    elif beside == "writable":
        shutil.copy(real, path)
        os.chmod(path, 0o666)


def scenario_nomodules(s):
    """A copy of the program whose speech module is missing, a folder, a FIFO, cut short or
    writable by others, with the real module planted where a library search would look (its
    haswell/ folder, a lib-prefixed name, ../lib/games/blipbuddy): with sound on it starts, each
    pick-up is silent (so nothing planted was loaded), one log line says why, and the board plays
    as ever. A cut module crashed every start."""
    source, prog = s.copy_program(modules=False)
    garden = s.boards["default_theme.theme"]
    samples = record_monitor(s)
    for beside in ("missing", "folder", "fifo", "cut 1000", "cut 20000", "writable"):
        plant_module(source, prog, beside)
        open(os.path.join(s.dir, "app.log"), "w").close()
        s.start_app()
        s0, win, play, m = s.wait_board(garden)
        heard = len(samples())
        below_toolbar = (0, play[1], s.screen[0], s.screen[1] - play[1])
        centre = m.point(garden.background[0] + garden.background[2] * 0.5,
                         garden.background[1] + garden.background[3] * 0.5)
        s.click(s.palette_point(m, garden, "sun"))
        s.click(centre)
        s1 = s.wait_change(s0, below_toolbar, "the sun put down without speech")
        s.click(s.palette_point(m, garden, "apple"))
        s.click((centre[0] + 80, centre[1]))
        s.wait_change(s1, below_toolbar, "the apple put down without speech")
        time.sleep(0.5)
        check(s.app.poll() is None, f"module {beside}: the game runs on without its speech")
        check(max(map(abs, samples()[heard:]), default=0) < 300,
              f"module {beside}: the pick-ups are silent, nothing planted was loaded")
        reasons = [line for line in s.read_log("app.log").splitlines() if "Speech:" in line]
        check(len(reasons) == 1 and "blipbuddy-wordstream.so" in reasons[0]
              and reasons[0].startswith("blipbuddy.sound: "),
              f"module {beside}: the log names the module once: {reasons}")
        s.key("ctrl+n")  # the next start shows an empty board again
        s.stop_app()
    log("ok: without a module it may load the game is silent, says why in its log, and plays on")


def private_language(s, name, make_word):
    """A copy of the program whose only language is name (its file name.lower() + ".soundtheme"),
    the shipped English one with each word's file made by make_word(english_ogg, folder, word),
    which returns the new file's name in folder (or None to keep the English file). Returns
    the folder of the copy's English words."""
    source, prog = s.copy_program(linked=("pics", "icons"))
    words = os.path.join(prog, "sounds", name)
    os.makedirs(words)
    with open(os.path.join(source, "sounds", "english.soundtheme"), encoding="utf-8") as f:
        theme = f.read()
    english = os.path.join(source, "sounds", "English")
    os.symlink(english, os.path.join(prog, "sounds", "English"))
    names = [n[:-4] for n in sorted(os.listdir(english)) if n.endswith(".ogg")]
    with concurrent.futures.ThreadPoolExecutor(8) as pool:
        made = dict(zip(names, pool.map(
            lambda n: make_word(os.path.join(english, n + ".ogg"), words, n), names)))
    theme = re.sub(r'file="English/([^"]*)\.ogg"',
                   lambda m: f'file="{name}/{made[m.group(1)]}"' if made.get(m.group(1))
                   else m.group(0), theme)
    theme = re.sub(r'(<soundtheme\b[^>]*\bname=")[^"]*"', rf'\1{name}"', theme, count=1)
    with open(os.path.join(prog, "sounds", name.lower() + ".soundtheme"), "w",
              encoding="utf-8") as f:
        f.write(theme)
    return english


def sox_to(suffix, *effects):
    """A make_word for private_language: the English word converted by sox."""
    def make(ogg, folder, word):
        out = f"{word}.{suffix}"
        done = subprocess.run(["sox", ogg, os.path.join(folder, out), *effects], capture_output=True)
        if done.returncode != 0:
            raise Failure(f"sox could not convert {ogg}: {done.stderr.decode(errors='replace')}")
        return out
    return make


def scenario_words(s, suffix):
    """A copy of the program whose only language, "Converted", has every shipped English word
    converted by sox to a file of another format (WAV or FLAC): with sound on, picking up the sun
    is heard on the null sink, loud, and only after the pick-up."""
    private_language(s, "Converted", sox_to(suffix))
    garden = s.boards["default_theme.theme"]
    samples = record_monitor(s)
    s.start_app()
    s0, win, play, m = s.wait_board(garden)
    quiet = samples()
    check(max(map(abs, quiet), default=0) < 300, "the null sink is silent before the pick-up")
    s.click(s.palette_point(m, garden, "sun"))
    wait_for(lambda: max(map(abs, samples()[len(quiet):]), default=0) > 0.25 * 32768, 10,
             "the spoken name on the null sink", lambda: s.read_log("app.log"))
    peak = max(map(abs, samples()[len(quiet):])) / 32768
    check(s.app.poll() is None, "the game runs on after the word")
    log(f"ok: a word of a .{suffix} language is heard (peak {peak:.2f}; silence stays below 0.01)")


def wav_header(rate, channels, data_bytes, bits=16):
    """A PCM WAV header that claims what it is given, true or not."""
    return (b"RIFF" + struct.pack("<I", (36 + data_bytes) & 0xffffffff) + b"WAVEfmt "
            + struct.pack("<IHHIIHH", 16, 1, channels, rate, rate * channels * bits // 8,
                          channels * bits // 8, bits)
            + b"data" + struct.pack("<I", data_bytes))


def damaged_word(ogg, folder, word):
    """A make_word for private_language: the recordings of DAMAGED_WORDS, the rest unchanged."""
    if word not in DAMAGED_WORDS:
        return None
    name, make, _ = DAMAGED_WORDS[word]
    with open(ogg, "rb") as f:
        original = f.read()
    with open(os.path.join(folder, name), "wb") as f:
        f.write(make(original))
    return name


# word: (file, its bytes from the English Ogg, refused). A header that claims more than the file
# holds, or 200 channels (mixed to one), still plays what there is: silence here.
DAMAGED_WORDS = {
    "sun": ("sun.ogg", lambda ogg: b"", True),
    "cloud": ("cloud.wav", lambda ogg: wav_header(22050, 1, 0x7ffffff0) + bytes(4000), False),
    "rainbow": ("rainbow.wav", lambda ogg: wav_header(0, 1, 4000) + bytes(4000), True),
    "tree": ("tree.ogg", lambda ogg: ogg[:200], True),
    "worm": ("worm.ogg", lambda ogg: random.Random(7).randbytes(6000), True),
    "tulip": ("tulip.wav", lambda ogg: wav_header(22050, 200, 4000) + bytes(4000), False),
}


def scenario_damagedwords(s):
    """A language whose recordings of six pictures are damaged (empty, a WAV whose header claims
    2 GB, one of rate 0, one of 200 channels, an Ogg cut to 200 bytes, random bytes): each is
    picked up, let go with Esc and picked up again, twice in a row; the game runs on, logs each
    skipped word, and the next sound word is heard."""
    private_language(s, "Damaged", damaged_word)
    garden = s.boards["default_theme.theme"]
    samples = record_monitor(s)
    s.start_app()
    s0, win, play, m = s.wait_board(garden)
    for word in DAMAGED_WORDS:
        for _ in range(2):
            s.click(s.palette_point(m, garden, word))
            time.sleep(0.15)
            s.key("Escape")
        check(s.app.poll() is None, f"{word} ({DAMAGED_WORDS[word][0]}) picked up twice: the "
              "game runs on")
    quiet = len(samples())
    s.click(s.palette_point(m, garden, "sunflower"))
    wait_for(lambda: max(map(abs, samples()[quiet:]), default=0) > 0.25 * 32768, 10,
             "the sound word after the damaged ones on the null sink", lambda: s.read_log("app.log"))
    skipped = [line for line in s.read_log("app.log").splitlines() if "skipped" in line]
    named = {w for w, (f, _, _) in DAMAGED_WORDS.items() if any(f in line for line in skipped)}
    refused = {w for w, (_, _, r) in DAMAGED_WORDS.items() if r}
    check(named == refused, f"the log names each word that cannot be decoded: {sorted(named)}")
    log("ok: damaged words are skipped, twice in a row, and the next word is heard")


def scenario_reasons(s):
    """A copy of the program whose pics folder holds a theme cut short beside the shipped ones:
    by default the terminal shows nothing of it; with QT_LOGGING_RULES='blipbuddy.*=true' one
    line names that file and says why, and nothing else of the program's categories shows. The
    window shows the shipped boards either way."""
    source, prog = s.copy_program(linked=("icons", "sounds"))
    shutil.copytree(os.path.join(source, "pics"), os.path.join(prog, "pics"))
    broken = os.path.join(prog, "pics", "broken.theme")
    with open(broken, "w") as f:
        f.write('<?xml version="1.0"?>\n<gameboard name="Broken" gameboard="garden.svg">\n<object')
    garden = s.boards["default_theme.theme"]
    for rules in (None, "blipbuddy.*=true"):
        s.env.pop("QT_LOGGING_RULES", None)
        if rules:
            s.env["QT_LOGGING_RULES"] = rules
        open(os.path.join(s.dir, "app.log"), "w").close()
        s.start_app()
        s.wait_board(garden)
        s.stop_app()
        lines = [line for line in s.read_log("app.log").splitlines()
                 if "blipbuddy." in line or "broken.theme" in line]
        if not rules:
            check(lines == [], f"by default the log says nothing of the broken theme: {lines}")
            continue
        check(len(lines) == 1
              and lines[0].startswith(f"blipbuddy.data: Cannot use {broken}: line 3")
              and "Premature end of document" in lines[0],
              f"with {rules} one line names the broken theme and why: {lines}")


# What a desktop in each language must show: the menu bar, Qt's own buttons and the program's
# file type in the Load dialog, and the sound theme a first start chooses.
DESKTOPS = {
    "de": dict(LANG="de_DE.UTF-8", menus=["Spiel", "Bearbeiten", "Spielfeld", "Sprache", "Hilfe"],
               buttons={"Öffnen", "Abbrechen"}, file_type="Blip-Buddy-Dateien (*.stickface)",
               theme="deutsch.soundtheme", sun="Die Sonne"),
    "fr": dict(LANG="fr_FR.UTF-8", menus=["Jeu", "Édition", "Plateau", "Voix", "Aide"],
               buttons={"Ouvrir", "Annuler"}, file_type="Fichiers Blip Buddy (*.stickface)",
               theme="francais.soundtheme", sun="Le soleil"),
}


def scenario_desktop(s, code):
    """A first start (empty settings store) on a desktop in another language: the menu bar, the
    palette pictures' names and the Load dialog read through the accessibility bus are in that
    language, the first picture picked up is spoken in it (every other language of the program
    copy is silent), and the store names its sound theme with Sound=on."""
    desktop = DESKTOPS[code]
    garden = s.boards["default_theme.theme"]
    samples = record_monitor(s)
    s.start_app()
    s0, win, play, m = s.wait_board(garden)

    def menu_bar():
        return [o["name"] for o in s.accessible_tree()
                if o["role"] == "menu item" and o["parent"] == "menu bar"]
    shown = wait_for(menu_bar, 20, "the menu bar on the accessibility bus")
    check(shown == desktop["menus"], f"LANG={desktop['LANG']}: the menu bar reads {shown}")

    def board_menu():
        return sorted(o["name"] for o in s.accessible_tree()
                      if o["role"].endswith("menu item") and desktop["menus"][2] in o["path"][:-1])
    boards = sorted(board.names[code].replace("&", "") for board in s.boards.values())
    listed = wait_for(board_menu, 20, "the Game Board menu on the accessibility bus")
    check(listed == boards, f"the {desktop['menus'][2]} menu lists the boards in {code}: {listed}")

    def pictures():
        return [o["name"] for o in s.accessible_tree() if o["parent"] == "canvas"] or None
    named = wait_for(pictures, 20, "the play area's pictures on the accessibility bus")
    check(named[0] == desktop["sun"], f"the first palette picture is read as {named[0]!r}, in the "
          f"language spoken")
    stored = settings_of(s)
    check((stored.get("Language"), stored.get("Sound")) == (desktop["theme"], "on"),
          f"the first start stored Language={desktop['theme']} and Sound=on ({stored})")

    quiet = samples()
    check(max(map(abs, quiet), default=0) < 300, "the null sink is silent before the pick-up")
    s.click(s.palette_point(m, garden, "sun"))
    wait_for(lambda: max(map(abs, samples()[len(quiet):]), default=0) > 0.25 * 32768, 10,
             "the spoken name on the null sink")
    log(f"ok: the first pick-up is heard in {desktop['theme']} (every other language is silent)")

    s.key("ctrl+o")
    dialog = wait_for(lambda: ([w for w in s.visible_windows("^Blip Buddy$") if w != s.main]
                               or [None])[0], 15, "the Load dialog")

    def dialog_texts():
        tree = s.accessible_tree()
        texts = {o["name"] for o in tree if o["role"] in ("push button", "combo box")}
        return texts if desktop["file_type"] in texts else None
    texts = wait_for(dialog_texts, 15, "the Load dialog on the accessibility bus")
    check(desktop["buttons"] <= texts and desktop["file_type"] in texts,
          f"the Load dialog shows {sorted(desktop['buttons'])} and {desktop['file_type']}")
    s.run(["xdotool", "key", "Escape"])
    wait_for(lambda: dialog not in s.visible_windows(), 15, "the Load dialog to close")


# A first start on a desktop in each of the newer languages. What it must show and say comes from
# the language's own data: the menu titles from its catalogue (translations/), the pictures' names
# from its sound theme. tests/e2e/CMakeLists.txt runs a language once both have landed.
FIRST_STARTS = {
    "ar": dict(LANG="ar_EG.UTF-8", catalogue="ar", theme="arabic.soundtheme", rtl=True),
    "el": dict(LANG="el_GR.UTF-8", catalogue="el", theme="greek.soundtheme"),
    "ru": dict(LANG="ru_RU.UTF-8", catalogue="ru", theme="russian.soundtheme"),
    "uk": dict(LANG="uk_UA.UTF-8", catalogue="uk", theme="ukrainian.soundtheme"),
    "hi": dict(LANG="hi_IN.UTF-8", catalogue="hi", theme="hindi.soundtheme"),
    "zh": dict(LANG="zh_CN.UTF-8", catalogue="zh_CN", theme="chinese.soundtheme"),
    "ro": dict(LANG="ro_RO.UTF-8", catalogue="ro", theme="romana.soundtheme"),
    "cs": dict(LANG="cs_CZ.UTF-8", catalogue="cs", theme="cestina.soundtheme"),
    "hu": dict(LANG="hu_HU.UTF-8", catalogue="hu", theme="magyar.soundtheme"),
    "fi": dict(LANG="fi_FI.UTF-8", catalogue="fi", theme="suomi.soundtheme"),
}
MENU_TITLES = ["&Game", "&Edit", "Game &Board", "&Speech", "&Help"]
SOURCE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir)


def catalogue_menus(catalogue):
    """The menu bar's titles as a catalogue translates them, read as AT-SPI reads them (without
    the mnemonic's "&")."""
    import xml.etree.ElementTree as ET
    root = ET.parse(os.path.join(SOURCE_DIR, "translations", f"blipbuddy_{catalogue}.ts")).getroot()
    found = {m.findtext("source"): m.findtext("translation") or ""
             for c in root.iter("context") if c.findtext("name") == "TopLevel"
             for m in c.iter("message")}
    return [found.get(title, title).replace("&", "") for title in MENU_TITLES]


def theme_words(s, theme):
    """A sound theme's words by sound name, and the recording of each."""
    with open(os.path.join(os.path.dirname(s.binary), "sounds", theme), encoding="utf-8") as f:
        text = f.read()
    words, files = {}, {}
    for m in re.finditer(r"<sound\b([^>]*)>", text):
        attributes = dict(re.findall(r'(\w+)="([^"]*)"', m.group(1)))
        words[attributes["name"]] = attributes.get("text", "")
        files[attributes["name"]] = attributes.get("file")
    return words, files


def recording_seconds(s, word_file):
    """How long a word of the language spoken sounds, by sox."""
    path = os.path.join(os.path.dirname(s.binary), "sounds", word_file)
    return float(subprocess.run(["soxi", "-D", path], capture_output=True, check=True).stdout)


def rtl_point(board, mapping, x, y):
    """Where a right-to-left window shows a point of the drawing: the palette's side (right of
    the background area) moved to the left edge, the board's side to the right, neither
    mirrored."""
    seam = board.background[0] + board.background[2]
    return mapping.point(x - seam if x >= seam else x + board.size[0] - seam, y)


def scenario_first_start(s, code):
    """A first start on a desktop in a newer language: the menu bar reads the catalogue's
    titles, the palette pictures are read through AT-SPI by the sound theme's words, the first
    picture picked up is heard in that language (every other language silent) for as long as
    its recording lasts (nothing, for a language shipped without speech). Arabic's window is right to left: menus and tool bar from the right,
    the palette left of the board; the sun is found, picked up and put down where the screen
    shows them, and kept at the same place of the board as left to right."""
    desktop = FIRST_STARTS[code]
    garden = s.boards["default_theme.theme"]
    words, files = theme_words(s, desktop["theme"])
    samples = record_monitor(s)
    s.start_app()
    s0, win, play, m = s.wait_board(garden)

    def menu_bar():
        return [o for o in s.accessible_tree()
                if o["role"] == "menu item" and o["parent"] == "menu bar"] or None
    menus = wait_for(menu_bar, 20, "the menu bar on the accessibility bus")
    wanted = catalogue_menus(desktop["catalogue"])
    check([o["name"] for o in menus] == wanted and wanted != catalogue_menus("de"),
          f"LANG={desktop['LANG']}: the menu bar reads {[o['name'] for o in menus]} ({wanted})")
    log(f"ok: the menus read {wanted}")

    def pictures():
        return [o for o in s.accessible_tree() if o["parent"] == "canvas"] or None
    shown = wait_for(pictures, 20, "the play area's pictures on the accessibility bus")
    order = re.findall(r'<object name="(\w+)" sound="(\w+)"',
                       open(os.path.join(os.path.dirname(s.binary), "pics",
                                         garden.theme_file), encoding="utf-8").read())
    names = [(lambda w: w[:1].upper() + w[1:])(words[sound].strip()) for _, sound in order]
    check([o["name"] for o in shown] == names,
          f"the palette pictures are read as the words of {desktop['theme']}: "
          f"{[o['name'] for o in shown][:4]}..., wanted {names[:4]}...")
    log(f"ok: the {len(names)} pictures are read as {', '.join(names[:3])}, ...")
    stored = settings_of(s)
    check((stored.get("Language"), stored.get("Sound")) == (desktop["theme"], "on"),
          f"the first start stored Language={desktop['theme']} and Sound=on ({stored})")

    sun = garden.palette["sun"]
    at = m.point(sun[0] + sun[2] / 2, sun[1] + sun[3] / 2)
    if desktop.get("rtl"):
        xs = [o["extents"][0] for o in menus]
        check(xs == sorted(xs, reverse=True) and xs[0] > win[0] + win[2] // 2,
              f"the menus go from the right to the left (x {xs})")
        tools = [o["extents"][0] for o in s.accessible_tree() if o["parent"] == "tool bar"
                 and o["role"] in ("push button", "toggle button") and o["extents"]]
        check(len(tools) > 3 and tools == sorted(tools, reverse=True),
              f"the tool bar's buttons go from the right to the left (x {tools})")
        at = rtl_point(garden, m, sun[0] + sun[2] / 2, sun[1] + sun[3] / 2)
        ex = shown[0]["extents"]
        check(abs(ex[0] + ex[2] / 2 - at[0]) <= 3 and abs(ex[1] + ex[3] / 2 - at[1]) <= 3
              and at[0] < play[0] + play[2] // 3,
              f"the sun is read where the screen shows it, on the left ({ex}, its middle {at})")
        log("ok: menus, tool bar and palette from the right to the left")

    quiet = samples()
    check(max(map(abs, quiet), default=0) < 300, "the null sink is silent before the pick-up")
    s.click(at)
    recording = files.get("sun") and os.path.join(os.path.dirname(s.binary), "sounds", files["sun"])
    if recording and os.path.exists(recording):
        wait_for(lambda: max(map(abs, samples()[len(quiet):]), default=0) > 0.25 * 32768, 10,
                 "the spoken name on the null sink")
        time.sleep(2.5)
        spans = loud_spans(samples()[len(quiet):], 22050)
        heard = spans[-1][1] - spans[0][0] if spans else 0
        length = recording_seconds(s, files["sun"])
        check(abs(heard - length) < 0.25, f"the sun is heard for {heard:.2f} s, as long as its "
              f"recording in {desktop['theme']} ({length:.2f} s)")
        log(f"ok: the first pick-up is heard in {desktop['theme']} ({heard:.2f} s of "
            f"{length:.2f} s; every other language is silent)")
    else:
        # A language whose voice a child could not follow ships its words without speech.
        time.sleep(2.5)
        check(max(map(abs, samples()[len(quiet):]), default=0) < 300,
              f"{desktop['theme']} names the sun without a recording: nothing is heard")
        log(f"ok: {desktop['theme']} has no voice for the sun, and nothing is heard")

    if desktop.get("rtl"):
        x, y, w, h = garden.background
        centre = (x + w / 2, y + h / 2)
        s.click(rtl_point(garden, m, *centre))
        size = (sun[2] * garden.scales["sun"], sun[3] * garden.scales["sun"])
        kept = wait_for(lambda: kept_items(s, garden.theme_file), 15, "the kept board")
        kx, ky = kept[0][0] + size[0] / 2, kept[0][1] + size[1] / 2
        check(len(kept) == 1 and kept[0][2] == "sun" and abs(kx - centre[0]) <= 4
              and abs(ky - centre[1]) <= 4,
              f"the sun put down in the middle of the board on the screen is kept in its middle "
              f"({kx:.0f}, {ky:.0f}; the middle {centre})")
        placed = wait_for(lambda: [o for o in s.accessible_tree() if o["parent"] == "canvas"
                                   and o["name"] == names[0]][1:], 10, "the placed sun")
        ex = placed[0]["extents"]
        mid = rtl_point(garden, m, *centre)
        check(abs(ex[0] + ex[2] / 2 - mid[0]) <= 3 and abs(ex[1] + ex[3] / 2 - mid[1]) <= 3,
              f"the placed sun is read where it shows ({ex}, the board's middle at {mid})")
        log("ok: the sun is put down and kept in the middle of the board")


def scenario_soundserver(s):
    """The sound server goes away while the game runs. Killed and started again at once (as a
    desktop's service manager does), a pick-up in between is silent and a pick-up after it is
    heard on the null sink. Gone for longer (more than 10 s, well past the one retry of Qt 6.4's
    own PulseAudio engine, three seconds after the loss), pick-ups stay silent and the game
    keeps running and answering clicks; once a server is back, a pick-up is heard again."""
    garden = s.boards["default_theme.theme"]
    s.start_app()
    s0, win, play, m = s.wait_board(garden)
    sun = s.palette_point(m, garden, "sun")
    rate = 22050

    def heard_after_pick_up(name, attempts):
        """Records the sink's monitor and picks the sun up (and lets it go again) until it is heard,
        at most attempts times; gives the seconds from the first pick-up to the sound, or None."""
        rec = os.path.join(s.dir, name + ".raw")
        recorder = s._spawn(["parecord", "-d", "e2e.monitor", "--raw", "--format=s16le",
                             "--channels=1", f"--rate={rate}", "--latency-msec=20", rec],
                            name + ".log")

        def samples():
            a = array.array("h")
            with open(rec, "rb") as f:
                data = f.read()
            a.frombytes(data[:len(data) // 2 * 2])
            return a

        try:
            wait_for(lambda: os.path.exists(rec) and len(samples()) > rate // 4, 15,
                     "a quarter second of recording", lambda: s.read_log(name + ".log"))
            quiet = len(samples())
            started = time.monotonic()
            for _ in range(attempts):
                s.click(sun)  # picks the sun up, which speaks its name
                try:
                    wait_for(lambda: max(map(abs, samples()[quiet:]), default=0) > 0.25 * 32768,
                             2, "the spoken name on the null sink")
                    return time.monotonic() - started
                except Failure:
                    pass
                finally:
                    s.click(sun)  # a second click on the palette lets it go again
            return None
        finally:
            recorder.terminate()
            recorder.wait(10)

    def kill_server():
        os.kill(s.pulse.pid, signal.SIGKILL)
        s.pulse.wait(10)
        log("PulseAudio killed")

    took = heard_after_pick_up("before", 1)
    check(took is not None, f"with the sound server up, a pick-up is heard ({took:.2f}s)")

    kill_server()
    s.click(sun)
    time.sleep(0.3)
    check(s.app.poll() is None, "a pick-up just after the server was killed: the game still runs")
    s._start_pulse()
    s.click(sun)
    took = heard_after_pick_up("restarted", 8)
    check(s.app.poll() is None, "the game still runs once the server is back")
    check(took is not None, f"the server started again at once: a pick-up is heard again "
          f"within {took:.2f}s" if took is not None else "no pick-up is heard after the restart")

    kill_server()
    killed = time.monotonic()
    shot = s.settle()
    for i in range(6):
        s.click(sun)
        time.sleep(0.8)
        check(s.app.poll() is None, f"pick-up or let-go {i + 1} with no sound server for "
              f"{(i + 1) * 1.4:.0f}s: the game still runs")
    s.click(sun)  # held now
    s.click(m.point(600, 500))
    shot = s.wait_change(shot, play, "the sun put down while there is no sound server")
    check(s.app.poll() is None, "the game answers clicks while there is no sound server")
    time.sleep(max(0.0, 10.5 - (time.monotonic() - killed)))
    gone = time.monotonic() - killed
    s._start_pulse()
    for _ in range(2):
        s.click(sun)
    time.sleep(1)
    check(s.app.poll() is None, "pick-ups once a server is back after a long absence: the game "
          "still runs")
    took = heard_after_pick_up("back-after-long", 8)
    check(took is not None, f"the server back after {gone:.1f}s without one: a pick-up is heard "
          f"again within {took:.2f}s" if took is not None else
          f"the server back after {gone:.1f}s without one: no pick-up is heard")

def mixed_word(ogg, folder, word):
    """A make_word for private_language: a word in each of the formats the stream decodes."""
    conversions = {"sun": ("wav",), "cloud": ("flac",), "rainbow": ("mp3",),
                   "tree": ("wav", "rate", "44100", "channels", "2")}
    return sox_to(*conversions[word])(ogg, folder, word) if word in conversions else None


def scenario_frozenserver(s):
    """The sound server is stopped (SIGSTOP, not gone) for 60 s while the game runs: words of
    every format picked up meanwhile never hold the window, which answers an accessibility query
    within a second throughout and puts pictures down; continued (SIGCONT), a pick-up is heard
    again, and Quit ends the game at once."""
    private_language(s, "Mixed", mixed_word)
    s._start_accessibility()
    garden = s.boards["default_theme.theme"]
    s.start_app()
    s0, win, play, m = s.wait_board(garden)
    probe = s._spawn([atspi_python(), os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                   "atspi_probe.py"), "--serve", str(s.app.pid)],
                     "probe.log", stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    def query():
        probe.stdin.write(b"?\n")
        probe.stdin.flush()
        ready, _, _ = select.select([probe.stdout], [], [], 5)
        if not ready:
            raise Failure("the window did not answer an accessibility query within 5 s")
        answer = json.loads(probe.stdout.readline())
        if "error" in answer or answer["seconds"] > 1.0:
            raise Failure(f"the window did not answer an accessibility query within 1 s: {answer}")
        return answer["seconds"]

    query()
    samples = record_monitor(s)
    os.kill(s.pulse.pid, signal.SIGSTOP)
    stopped = time.monotonic()
    log("PulseAudio stopped with SIGSTOP")
    words = ["sun", "cloud", "rainbow", "tree", "tulip"]
    slowest, shot, turn = 0.0, s0, 0
    try:
        while time.monotonic() - stopped < 60:
            word = words[turn % len(words)]
            s.click(s.palette_point(m, garden, word))
            slowest = max(slowest, query())
            if turn % 4 == 3:
                s.click(m.point(300 + 60 * (turn % 9), 500))
                shot = s.wait_change(shot, play, f"the {word} put down while the server is stopped")
            else:
                s.key("Escape")
            slowest = max(slowest, query())
            turn += 1
            time.sleep(0.5)
        check(s.app.poll() is None, f"{turn} pick-ups of every format over 60 s with the server "
              f"stopped: the window answered each query, within {slowest:.2f}s at most")
    finally:
        os.kill(s.pulse.pid, signal.SIGCONT)
    log("PulseAudio continued with SIGCONT")
    query()
    quiet = len(samples())
    heard = False
    for _ in range(8):
        s.click(s.palette_point(m, garden, "sunflower"))
        try:
            wait_for(lambda: max(map(abs, samples()[quiet:]), default=0) > 0.25 * 32768, 2,
                     "the spoken name on the null sink")
            heard = True
            break
        except Failure:
            s.key("Escape")
    check(heard, "once the server goes on, a pick-up is heard again")
    query()
    s.key("Escape")
    s.key("ctrl+q")
    try:
        s.app.wait(3)
    except subprocess.TimeoutExpired:
        raise Failure("Quit did not end the game within 3 s after the server went on")
    check(s.app.returncode == 0, "Quit ends the game")


def loud_after(samples, start):
    return max(map(abs, samples()[start:]), default=0) > 0.25 * 32768


def spoken_within(s, samples, point, seconds, attempts=1):
    """Picks up the palette picture at point (attempts times at most, each let go again with
    Esc) until its name is heard on the null sink within seconds; whether it was."""
    for _ in range(attempts):
        # Only this word counts: the one before has ended.
        wait_for(lambda: max(map(abs, samples()[-2205:]), default=0) < 300, 5,
                 "the word before to end")
        start = len(samples())
        s.click(point)
        try:
            wait_for(lambda: loud_after(samples, start), seconds, "the spoken name")
            return True
        except Failure:
            pass
        finally:
            s.key("Escape")
            time.sleep(0.3)
    return False


def formats_word(ogg, folder, word):
    """A make_word for private_language: words of other rates and channel counts, and one of
    a rate of 1 Hz."""
    if word == "rainbow":
        subprocess.run(["sox", "-n", "-r", "1", "-c", "1", os.path.join(folder, "rainbow.ogg"),
                        "synth", "3", "sine", "0.2"], check=True, capture_output=True)
        return "rainbow.ogg"
    conversions = {"sun": ("wav", "rate", "44100", "channels", "2"),
                   "cloud": ("flac", "rate", "48000"), "tree": ("mp3",),
                   "tulip": ("wav", "rate", "8000")}
    return sox_to(*conversions[word])(ogg, folder, word) if word in conversions else None


def scenario_formats(s):
    """Words of other rates and channel counts than the one before (a WAV of 44.1 kHz stereo, a
    FLAC of 48 kHz, an MP3, an Ogg of 22.05 kHz, a WAV of 8 kHz, and after an Ogg of 1 Hz) are
    each heard within half a second of their pick-up; after a sound server that is gone for 4 s
    (longer than Qt's own engine ever waited), WAV and MP3 words are heard again."""
    private_language(s, "Formats", formats_word)
    garden = s.boards["default_theme.theme"]
    s.start_app()
    s0, win, play, m = s.wait_board(garden)
    samples = record_monitor(s)
    at = lambda word: s.palette_point(m, garden, word)
    spoken_within(s, samples, at("sunflower"), 5)  # the stream is open
    for word in ("sun", "cloud", "tree", "sunflower", "tulip", "sun", "rainbow", "cloud", "sun",
                 "tree"):
        if word == "rainbow":
            s.click(at(word))  # three samples, three seconds long
            time.sleep(0.5)
            s.key("Escape")
            continue
        check(spoken_within(s, samples, at(word), 0.5), f"the {word}'s word is heard within 0.5 s "
              "of its pick-up")
    os.kill(s.pulse.pid, signal.SIGKILL)
    s.pulse.wait(10)
    time.sleep(4)
    s._start_pulse()
    samples = record_monitor(s, "after-restart")
    for word in ("sun", "tree"):
        check(spoken_within(s, samples, at(word), 1.5, attempts=5),
              f"after a server gone for 4 s, {word} is heard again")


def scenario_files(s):
    """Pictures placed, saved with Ctrl+S through the file dialog (the name typed without its
    ending gets .stickface); Ctrl+N clears the board as one step: Ctrl+Z gives it back pixel for
    pixel and the kept file as it was, Ctrl+Shift+Z clears again. Another board is chosen, Ctrl+O
    loads the file: its board comes back exactly, as one step that Ctrl+Z takes back whole."""
    garden, ocean = s.boards["default_theme.theme"], s.boards["ocean.theme"]
    s.start_app()
    s0, win, play, m = s.wait_board(garden)
    area = play
    shot = s0
    # Three pictures, the cat overlapping the sun, so the stacking order shows.
    for element, at in (("sun", (500, 400)), ("cat", (560, 440)), ("apple", (300, 800))):
        s.click(s.palette_point(m, garden, element))
        s.click(m.point(*at))
        shot = s.wait_change(shot, area, f"the {element} on the board")
    s1 = shot
    typed = os.path.join(s.dir, "Emma garden")
    path = typed + ".stickface"
    s.file_dialog(typed, lambda: s.key("ctrl+s"))
    wait_for(lambda: os.path.exists(path) and os.path.getsize(path) > 0, 10, "the saved file",
             lambda: str(os.listdir(s.dir)))
    check(not os.path.exists(typed), "Save added .stickface to the name typed without it")
    with open(path, "rb") as f:
        head = f.read(44)
    check(head == struct.pack(">I", 40) + "StickafaceSaveGameV4".encode("utf-16-be"),
          f"Ctrl+S wrote {os.path.getsize(path)} bytes starting with the saved game header")
    kept = os.path.join(kept_folder(s), "default_theme.stickface")
    wait_for(lambda: len(kept_items(s, "default_theme.theme") or []) == 3, 10, "the kept board")
    with open(kept, "rb") as f:
        kept_before = f.read()

    def kept_now():
        with open(kept, "rb") as f:
            return f.read()

    s.key("ctrl+n")
    s.wait_same(s0, area, "Ctrl+N clears the board")
    wait_for(lambda: kept_items(s, "default_theme.theme") == [], 10, "the kept board emptied")
    s.key("ctrl+z")
    s.wait_same(s1, area, "Ctrl+Z after New gives the board back pixel for pixel")
    wait_for(lambda: kept_now() == kept_before, 10, "the kept file as it was before New")
    log("ok: New is one step: Undo gives the board and its kept file back as they were")
    s.key("ctrl+shift+z")
    s.wait_same(s0, area, "Ctrl+Shift+Z clears the board again")
    s.menu(2, ocean.mnemonic)
    s.wait_board(ocean)
    s.file_dialog(path, lambda: s.key("ctrl+o"))
    s.wait_board(garden)
    s.wait_same(s1, area, "Ctrl+O brings the saved Garden board back")
    log("ok: Ctrl+O switched back to Garden and the board is identical to the saved one")
    s.key("ctrl+z")
    s.wait_same(s0, area, "one Ctrl+Z after loading gives back the board before the load")
    s.key("ctrl+shift+z")
    s.wait_same(s1, area, "Ctrl+Shift+Z loads it again")
    log("ok: the load is one undo step")


def kept_folder(s):
    return os.path.join(s.home, ".local", "share", "qstickface", "boards")


def read_kept(path):
    """The gameboard and the items (x, y, element, z) of a kept board, read by the independent
    reader; a Failure for anything it cannot read, such as a file cut short."""
    with open(path, "rb") as f:
        data = f.read()
    try:
        game = savedgame_reader.read(data)
    except savedgame_reader.Damaged as e:
        raise Failure(f"{path}: {e}")
    if game["header"] != "StickafaceSaveGameV4":
        raise Failure(f"{path} is not a version 4 saved game")
    return game["gameboard"], [(i["x"], i["y"], i["element"], i["z"]) for i in game["items"]]


def kept_items(s, theme_file):
    path = os.path.join(kept_folder(s), theme_file.replace(".theme", ".stickface"))
    if not os.path.exists(path):
        return None
    board, items = read_kept(path)
    if board != theme_file:
        raise Failure(f"the kept file of {theme_file} names {board}")
    return items


def scenario_keep(s):
    """Pictures placed on two boards are kept: after kill -9 a new start shows both boards as they
    were (the remembered one at start, the other when chosen), and again after Quit through the
    menu; New, Quit and a new start show the empty board. Quit asks nothing."""
    garden, ocean = s.boards["default_theme.theme"], s.boards["ocean.theme"]
    s.start_app()
    g0, win, play, m = s.wait_board(garden)
    area = play
    shot = g0
    for element, at in (("sun", (500, 400)), ("cat", (560, 440))):
        s.click(s.palette_point(m, garden, element))
        s.click(m.point(*at))
        shot = s.wait_change(shot, area, f"the {element} on Garden")
    g1 = shot
    s.menu(2, ocean.mnemonic)
    o0, _, _, mo = s.wait_board(ocean)
    s.click(s.palette_point(mo, ocean, "whale"))
    s.click(mo.point(600, 500))
    o1 = s.wait_change(o0, area, "the whale on Under the Sea")
    wait_for(lambda: len(kept_items(s, "default_theme.theme") or []) == 2
             and len(kept_items(s, "ocean.theme") or []) == 1, 10,
             "both boards in their kept files", lambda: str(os.listdir(kept_folder(s))))
    log(f"kept files: {sorted(os.listdir(kept_folder(s)))}")

    s.app.kill()
    s.app.wait(10)
    log("killed the program with SIGKILL")
    for way in ("after kill -9", "after Quit"):
        s.start_app()
        s.wait_board(ocean)
        s.wait_same(o1, area, f"{way}, a new start shows Under the Sea with its whale")
        s.menu(2, garden.mnemonic)
        s.wait_board(garden)
        s.wait_same(g1, area, f"{way}, Garden shows its sun and cat again")
        log(f"ok: {way} both boards came back as they were")
        s.menu(2, ocean.mnemonic)
        s.wait_board(ocean)
        s.menu(0, "q")
        wait_for(lambda: s.app.poll() is not None, 15, "Quit to end the program without a question")
        check(s.app.returncode == 0, f"Quit ends the program with status 0 ({s.app.returncode})")

    s.start_app()
    s.wait_board(ocean)
    s.key("ctrl+n")
    s.wait_same(o0, area, "Ctrl+N empties Under the Sea")
    s.menu(0, "q")
    wait_for(lambda: s.app.poll() is not None, 15, "Quit to end the program")
    check(kept_items(s, "ocean.theme") == [], "the emptied board is what is kept")
    s.start_app()
    s.wait_board(ocean)
    s.wait_same(o0, area, "after New and Quit a new start shows Under the Sea empty")
    s.menu(2, garden.mnemonic)
    s.wait_board(garden)
    s.wait_same(g1, area, "Garden is still kept as it was")


def scenario_keptfiles(s):
    """The boards folder holds the family's own files (named like a write's leftovers once
    were), a leftover of a write of ours, and a link in place of the Garden's kept file (to the
    child's own saved game): the start leaves the family's files, removes only the leftover and
    moves the link aside, and a change is kept in a file of its own, never written through the
    link. Then a folder at the kept file's lock's name: a change gives a quiet notice in the
    window's status area, read through AT-SPI, and Quit ends the game at once."""
    garden = s.boards["default_theme.theme"]
    folder = kept_folder(s)
    os.makedirs(folder)
    family = ["default_theme.stickface.backup", "default_theme.stickface.before",
              "default_theme.stickface.copy01", "default_theme.stickface.my2024",
              "ocean.stickface.backup", "grandma.stickface.saved1"]
    leftover = ".default_theme.stickface.writing-AbCdEf"
    a_minute_ago = time.time() - 60
    for name in family + [leftover]:
        with open(os.path.join(folder, name), "wb") as f:
            f.write(name.encode())
        os.utime(os.path.join(folder, name), (a_minute_ago, a_minute_ago))
    mine = os.path.join(s.home, "Documents", "mine.stickface")
    os.makedirs(os.path.dirname(mine))
    precious = (struct.pack(">I", 40) + "StickafaceSaveGameV4".encode("utf-16-be")
                + struct.pack(">I", 38) + "default_theme.theme".encode("utf-16-be"))
    with open(mine, "wb") as f:
        f.write(precious)
    kept = os.path.join(folder, "default_theme.stickface")
    os.symlink(mine, kept)
    s._start_accessibility()
    s.start_app()
    s0, win, play, m = s.wait_board(garden)
    left = sorted(n for n in os.listdir(folder) if not n.endswith(".lock"))
    check(all(n in left for n in family) and leftover not in left,
          f"the start keeps the family's files and removes only the leftover: {left}")
    check(os.path.islink(kept + ".damaged") and not os.path.lexists(kept),
          "the link in place of the kept file is moved aside whole")
    s.click(s.palette_point(m, garden, "sun"))
    s.click(m.point(500, 500))
    wait_for(lambda: os.path.isfile(kept) and not os.path.islink(kept)
             and kept_items(s, "default_theme.theme"), 10, "the board kept in a file of its own")
    with open(mine, "rb") as f:
        check(f.read() == precious, "the child's own saved game the link named is unchanged")
    s.key("ctrl+q")
    s.app.wait(10)

    os.mkdir(kept + ".lock")
    s.start_app()
    shot, win, play, m = s.wait_board(garden)
    s.click(s.palette_point(m, garden, "cat"))
    s.click(m.point(600, 600))

    def notice():
        return [o["name"] for o in s.accessible_tree()
                if o["role"] == "label" and o["name"].startswith("Boards are not being kept")]
    shown = wait_for(notice, 15, "the notice in the window's status area")
    check("default_theme.stickface.lock is locked" in shown[0],
          f"a quiet notice says the boards are not kept, and why: {shown}")
    check(len(s.visible_windows("^Blip Buddy$")) == 1, "no box opens for it")
    s.save(s.shot().crop(s.geometry(s.main)), "notice")
    s.key("ctrl+q")
    quit_pressed = time.monotonic()
    s.app.wait(10)
    took = time.monotonic() - quit_pressed
    check(took < 2.0, f"Quit with a board that cannot be kept ends the game in {took:.2f}s "
          "(it waited 4.1 s for the lock)")


def scenario_two_games(s, bus):
    """Started twice, the second start hands over to the first game and ends with status 0: the
    first window, minimised, comes to the front, and the second opens no window and writes no
    kept board; the first plays on and keeps its board. Through the session bus (the name
    net.zemvolt.BlipBuddy) or, without one, the lock file beside the kept boards."""
    garden = s.boards["default_theme.theme"]
    if bus:
        s.start_session_bus()
    s.start_app()
    first = s.main
    empty, _, play, m = s.wait_board(garden)
    bx, by, bw, bh = garden.background
    s.click(s.palette_point(m, garden, "sun"))
    s.click(m.point(bx + bw * 0.3, by + bh * 0.4))
    wait_for(lambda: len(kept_items(s, "default_theme.theme") or []) == 1, 10, "the kept sun")
    kept = os.path.join(kept_folder(s), "default_theme.stickface")
    with open(kept, "rb") as f:
        kept_bytes = f.read()
    if bus:
        owner = s.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                       "/org/freedesktop/DBus", "org.freedesktop.DBus.GetNameOwner",
                       "string:net.zemvolt.BlipBuddy"], check=False)
        check(owner.returncode == 0, "the first game owns net.zemvolt.BlipBuddy on the session bus")
    s.run(["xdotool", "windowminimize", "--sync", str(first)])
    wait_for(lambda: first not in s.visible_windows("^Blip Buddy$"), 10, "the window minimised")

    started = time.monotonic()
    second = s._spawn([s.binary], "app2.log")
    try:
        code = second.wait(20)
    except subprocess.TimeoutExpired:
        raise Failure("the second start did not end:\n" + s.read_log("app2.log"))
    check(code == 0, f"the second start ended with status 0 after "
                     f"{time.monotonic() - started:.1f}s ({code})")
    wait_for(lambda: first in s.visible_windows("^Blip Buddy$"), 10, "the first window shown again")
    active = lambda: s.run(["xdotool", "getactivewindow"], check=False).stdout.strip()
    wait_for(lambda: active() == str(first).encode(), 10, "the first window to be active",
             lambda: f"active window {active()}, first {first}")
    check(s.visible_windows("^Blip Buddy$") == [first], "one window: the first, at the front")
    with open(kept, "rb") as f:
        check(f.read() == kept_bytes, "the second start wrote no kept board")
    check(s.app.poll() is None, "the first game goes on")
    _, _, _, m = s.wait_board(garden)
    s.click(s.palette_point(m, garden, "cat"))
    s.click(m.point(bx + bw * 0.6, by + bh * 0.6))
    wait_for(lambda: len(kept_items(s, "default_theme.theme") or []) == 2, 10,
             "the first game to keep its next picture")
    log("ok: the first game plays on and keeps its board")


def scenario_child_lock(s):
    """Game > Child Lock: full screen without the menu bar, the file buttons or their keys; the
    pictures, Undo and Redo stay. A short Esc leaves nothing (the ring fills and empties); the
    lock is on again after a restart and with --child-lock; Esc held two seconds leaves it."""
    garden = s.boards["default_theme.theme"]
    s.start_app()
    s.wait_board(garden)
    state = lambda: s.run(["xprop", "-id", str(s.main), "_NET_WM_STATE"]).stdout.decode()
    menus = lambda: s.run(["xdotool", "search", "--onlyvisible", "--classname", "blipbuddy"],
                          check=False).stdout.split()

    def locked(what):
        wait_for(lambda: "FULLSCREEN" in state(), 10, f"{what}: full screen", state)
        shot, win, play, m = s.wait_board(garden)
        check(win[2:] == s.screen, f"{what}: the window fills the screen")
        # No menu bar: Alt opens nothing; the file keys do nothing.
        before = set(menus())
        s.key("alt")
        time.sleep(0.5)
        s.key("Down")
        time.sleep(0.5)
        check(set(menus()) == before, f"{what}: no menu opens")
        s.key("Escape")
        s.click(s.palette_point(m, garden, "sun"))
        s.click(m.point(garden.background[0] + 300, garden.background[1] + 300))
        placed = s.wait_change(shot, play, f"{what}: a sun placed")
        s.key("ctrl+n", "ctrl+s", "ctrl+p", "ctrl+o", "F11")
        time.sleep(0.5)
        s.wait_same(placed, play, f"{what}: New, Save, Print, Load and F11 do nothing")
        s.key("ctrl+z")
        s.wait_same(shot, play, f"{what}: Undo works")
        s.key("ctrl+q")
        time.sleep(0.5)
        check(s.app.poll() is None, f"{what}: Ctrl+Q quits nothing")
        return play

    def hold_escape(seconds):
        s.focus_main()
        s.run(["xdotool", "keydown", "Escape"])
        time.sleep(seconds)
        s.run(["xdotool", "keyup", "Escape"])

    s.menu(0, "c")
    play = locked("Child Lock from the Game menu")
    settled = s.settle()
    s.focus_main()
    s.run(["xdotool", "keydown", "Escape"])
    time.sleep(0.8)
    ring = s.shot()
    s.run(["xdotool", "keyup", "Escape"])
    cx, cy = s.screen[0] // 2, s.screen[1] // 2
    check(diff_box(settled, ring, (cx - 90, cy - 90, 180, 180)) is not None,
          "Esc held shows the ring filling")
    time.sleep(1.5)
    check("FULLSCREEN" in state(), "a short Esc does not leave the lock")
    s.wait_same(settled, play, "the ring is gone once Esc is let go")

    s.stop_app()
    s.start_app()
    locked("after a restart")
    hold_escape(2.6)
    wait_for(lambda: "FULLSCREEN" not in state(), 10, "Esc held two seconds to leave the lock",
             state)
    before = set(menus())
    s.key("alt", "Down")
    wait_for(lambda: set(menus()) - before, 10, "the Game menu to open again")
    s.key("Escape", "Escape")
    log("ok: Esc held two seconds leaves the lock; the menus are back")
    s.stop_app()
    s.start_app()
    s.wait_board(garden)
    check("FULLSCREEN" not in state(), "left, the lock stays off at the next start")
    s.stop_app()
    s.start_app(["--child-lock"])
    locked("started with --child-lock")


def scenario_hurry(s):
    """Clicks in a hurry on every board: bursts of clicks at random on palette tiles and anywhere
    in the play area (between board and palette, its edges), and ten quick clicks on one tile.
    No kept board may then hold a picture of which less than about a quarter lies inside the
    background area (the sizes here are the tiles', which the pictures nearly fill)."""
    import random
    rng = random.Random(27)
    s.start_app()
    first = s.boards["default_theme.theme"]
    s.wait_board(first)
    mnemonics = [b.mnemonic for b in s.boards.values()]
    boards = [b for b in s.boards.values() if mnemonics.count(b.mnemonic) == 1]
    current = first
    for board in boards:
        s.key("Escape")
        if board is not current:
            s.menu(2, board.mnemonic)
            current = board
        _, _, play, m = s.wait_board(board)
        px, py, pw, ph = play
        tiles = sorted(board.palette)
        points = []
        for _ in range(40):
            if rng.random() < 0.5:
                x, y, w, h = board.palette[rng.choice(tiles)]
                points.append(m.point(x + rng.random() * w, y + rng.random() * h))
            else:
                points.append((px + rng.randrange(pw), py + rng.randrange(ph)))
        points += [s.palette_point(m, board, tiles[0])] * 10
        command = ["xdotool"]
        for x, y in points:
            command += ["mousemove", str(x), str(y), "click", "--delay", "1", "1", "sleep", "0.03"]
        clicked = time.monotonic()
        s.run(command, timeout=60)
        log(f"{board.theme_file}: {len(points)} clicks in {time.monotonic() - clicked:.1f}s")
    s.key("Escape")
    s.menu(0, "q")
    wait_for(lambda: s.app.poll() is not None, 15, "Quit to end the program")
    worst = 1.0
    counted = 0
    for board in boards:
        items = kept_items(s, board.theme_file) or []
        bx, by, bw, bh = board.background
        bx1, by1 = min(bx + bw, board.size[0]), min(by + bh, board.size[1])
        bx, by = max(bx, 0), max(by, 0)
        for x, y, element, _ in items:
            _, _, w, h = board.palette[element]
            scale = board.scales[element]
            w, h = w * scale, h * scale
            inside = (max(0.0, min(x + w, bx1) - max(x, bx))
                      * max(0.0, min(y + h, by1) - max(y, by)))
            share = inside / (w * h)
            worst = min(worst, share)
            counted += 1
            if share < 0.2:
                raise Failure(f"{board.theme_file}: {element} at ({x:.1f}, {y:.1f}) shows "
                              f"{share:.0%} of itself inside the background area")
    check(counted > 0, f"{counted} pictures kept on {len(boards)} boards, each at least a fifth "
                       f"inside the background area (the least {worst:.0%})")


def loud_spans(samples, rate, threshold=0.05 * 32768, gap=0.15):
    """The (start, end) seconds of the stretches of sound, 10 ms windows apart by at most gap."""
    step = rate // 100
    spans = []
    for i in range(0, len(samples) - step, step):
        if max(map(abs, samples[i:i + step])) < threshold:
            continue
        t = i / rate
        if spans and t - spans[-1][1] <= gap:
            spans[-1][1] = t + 0.01
        else:
            spans.append([t, t + 0.01])
    return spans


def scenario_quick_words(s):
    """Ten clicks in a second on the sun's tile speak "sun" once, to its end: the sound lasts as
    long as the word, not as the clicks plus the word. Holding the sun, a click on the apple's
    tile holds the apple and speaks it; the next click puts the apple down."""
    garden = s.boards["default_theme.theme"]
    rate = 22050
    samples = record_monitor(s)
    s.start_app()
    s0, win, play, m = s.wait_board(garden)
    wait_for(lambda: len(samples()) > rate // 2, 15, "half a second of recording",
             lambda: s.read_log("parecord.log"))
    word = os.path.join(os.path.dirname(s.binary), "sounds", "English", "sun.ogg")
    length = float(s.run(["soxi", "-D", word]).stdout.decode())
    sun = s.palette_point(m, garden, "sun")
    start = len(samples())
    command = ["xdotool"]
    for i in range(10):
        command += ["mousemove", str(sun[0] + i % 3), str(sun[1]), "click", "--delay", "1", "1",
                    "sleep", "0.1"]
    s.run(command)
    time.sleep(length + 1.0)
    spans = loud_spans(samples()[start:], rate)
    log(f"sound after ten clicks: {[(round(a, 2), round(b, 2)) for a, b in spans]}, "
        f"the word lasts {length:.2f}s")
    check(len(spans) == 1 and spans[0][1] - spans[0][0] < length + 0.15,
          "ten clicks in a second play the word once, without a restart")
    start = len(samples())
    s.click(s.palette_point(m, garden, "apple"))
    wait_for(lambda: loud_spans(samples()[start:], rate), 10, "the apple's name to be heard")
    log("ok: a click on the apple's tile while holding the sun speaks the apple")
    bx, by, bw, bh = garden.background
    s.click(m.point(bx + bw / 2, by + bh / 2))
    after = s.wait_change(s0, play, "the held picture put down")
    box = diff_box(s0, after, play)
    x, y, w, h = garden.palette["apple"]
    size = w * garden.scales["apple"] * m.scale
    check(box[2] - box[0] < size * 1.1, f"the picture put down is the apple's size ({size:.0f})")


def scenario_picture(s):
    """Save as Picture through the Game menu and the file dialog: the PNG is the background area as
    the screen shows it, 2,048 pixels on its longer side (the screen's size when larger), with the
    pictures and without what lies outside the area: scaled to the screen's size, it matches."""
    garden = s.boards["default_theme.theme"]
    s.start_app()
    s0, win, play, m = s.wait_board(garden)
    bg = m.rect(garden.background)
    shot = s0
    for element, at in (("sun", (600, 500)), ("cat", (640, 22))):  # the cat across the top edge
        s.click(s.palette_point(m, garden, element))
        s.click(m.point(*at))
        shot = s.wait_change(shot, play, f"the {element} on the board")
    typed = os.path.join(s.dir, "board-picture")  # no extension: it gets .png
    path = typed + ".png"
    s.file_dialog(typed, lambda: s.menu(0, "a"))  # Game > Save as Picture...
    wait_for(lambda: os.path.exists(path) and open(path, "rb").read()[-8:-4] == b"IEND", 10,
             "the PNG file")
    started = time.monotonic()
    png = read_png(path)
    log(f"decoded the {png.width}x{png.height} PNG in {time.monotonic() - started:.2f}s; "
        f"background area on screen {bg[2]}x{bg[3]}")
    longer = max(2048, bg[2], bg[3])
    check(abs(max(png.width, png.height) - longer) <= 2
          and abs(png.width * bg[3] - png.height * bg[2]) <= 2 * (png.width + png.height),
          f"the PNG is {longer} pixels on its longer side, shaped as the background area on screen")
    check(min(png.alpha) == 255, "every pixel of the PNG is opaque (the area is painted whole)")
    png = scaled_image(png, bg[2], bg[3])

    def compare(img, ox, oy, step=1):
        """Mean channel difference, and the number of pixels off by more than 48 in a channel,
        of the PNG laid on img at (ox, oy)."""
        total = far = count = 0
        for y in range(0, png.height, step):
            if not 0 <= oy + y < img.height:
                continue
            a = png.rgb[y * png.width * 3:(y + 1) * png.width * 3]
            row = (oy + y) * img.width * 3
            b = img.rgb[row + ox * 3:row + (ox + png.width) * 3]
            for x in range(0, min(len(a), len(b)) - 2, 3 * step):
                d0, d1, d2 = abs(a[x] - b[x]), abs(a[x + 1] - b[x + 1]), abs(a[x + 2] - b[x + 2])
                total += d0 + d1 + d2
                far += max(d0, d1, d2) > 48
                count += 1
        return total / max(3 * count, 1), far

    _, dx, dy = min((compare(shot, bg[0] + dx, bg[1] + dy, 5)[0], dx, dy)
                    for dx in range(-2, 3) for dy in range(-2, 3))
    ox, oy = bg[0] + dx, bg[1] + dy
    mean, far = compare(shot, ox, oy)
    pixels = png.width * png.height
    log(f"PNG against the screen at offset ({dx}, {dy}): mean channel difference {mean:.2f}, "
        f"{far} of {pixels} pixels differ by more than 48 (edges a fraction of a pixel apart)")
    check(mean < 6 and far <= pixels * 0.02,
          "the PNG matches the screenshot of the background area (nearly equal pixels)")
    # Where the pictures changed the screen, the PNG must show the pictures, not the empty board.
    changed = nearer = 0
    for y in range(png.height):
        for x in range(png.width):
            i, j = (y * png.width + x) * 3, ((oy + y) * shot.width + ox + x) * 3
            with_pictures = max(abs(shot.rgb[j + k] - s0.rgb[j + k]) for k in range(3))
            if with_pictures > 48:
                changed += 1
                to_shot = sum(abs(png.rgb[i + k] - shot.rgb[j + k]) for k in range(3))
                to_empty = sum(abs(png.rgb[i + k] - s0.rgb[j + k]) for k in range(3))
                nearer += to_shot < to_empty
    check(changed > 2000 and nearer >= changed * 0.9, f"the PNG shows the placed pictures: of the "
          f"{changed} pixels they changed on screen, {nearer} are nearer the pictures than the empty board")


def cursor_image(env):
    """The X server's current cursor: (width, height, opaque bounding box (x0, y0, x1, y1) or
    None), read through XFixes as any screen recorder would see it."""
    class CursorImage(ctypes.Structure):
        _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                    ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                    ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                    ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    xfixes = ctypes.CDLL(ctypes.util.find_library("Xfixes"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(env["DISPLAY"].encode())
    if not display:
        raise Failure("cannot open the X display for XFixes")
    try:
        image = xfixes.XFixesGetCursorImage(display).contents
        w, h = image.width, image.height
        opaque = [(i % w, i // w) for i in range(w * h) if (image.pixels[i] >> 24) & 0xFF > 128]
    finally:
        x11.XCloseDisplay(display)
    if not opaque:
        return w, h, None
    xs, ys = [p[0] for p in opaque], [p[1] for p in opaque]
    return w, h, (min(xs), min(ys), max(xs), max(ys))


def opaque_box(before, after, region):
    """The box of pixels a placed picture changed clearly (more than 128 in a channel), so that
    the faint edges of both pictures count alike."""
    x, y, w, h = region
    xs, ys = [], []
    for row in range(y, y + h):
        for col in range(x, x + w):
            a, b = before.pixel(col, row), after.pixel(col, row)
            if max(abs(a[k] - b[k]) for k in range(3)) > 128:
                xs.append(col)
                ys.append(row)
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def centre_of(box):
    return ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2)


def near(a, b, slack):
    return abs(a[0] - b[0]) <= slack and abs(a[1] - b[1]) <= slack


def scenario_play(s):
    """Ways of playing besides click-click, with real input: a press-move-release with xdotool
    places a picture at the release point; a double click on a palette picture keeps it in the
    hand; Tab, Return and the arrow keys place one without the mouse; Esc lets go of what is
    held; F11 shows full screen (under a window manager) and Esc leaves it."""
    garden = s.boards["default_theme.theme"]
    s.start_app()
    s0, win, play, m = s.wait_board(garden)
    area = m.rect(garden.background)
    away = (s.screen[0] - 1, s.screen[1] - 1)

    start, end = s.palette_point(m, garden, "sun"), m.point(400, 400)
    s.run(["xdotool", "mousemove", str(start[0]), str(start[1]), "mousedown", "1"])
    for i in range(1, 6):
        s.run(["xdotool", "mousemove", str(start[0] + (end[0] - start[0]) * i // 5),
               str(start[1] + (end[1] - start[1]) * i // 5)])
    s.run(["xdotool", "mouseup", "1"])
    s.last_click = (end, time.monotonic())
    s.run(["xdotool", "mousemove", *map(str, away)])
    s1 = s.wait_change(s0, area, "the sun dragged onto the board")
    box = diff_box(s0, s1, area)
    check(near(centre_of(box), end, 6), f"a press-move-release puts the sun down at the release "
          f"point {end}: it shows in {box}")
    s.click(m.point(1100, 900))
    time.sleep(0.3)
    check(diff_box(s1, s.settle(), play) is None, "after the drag nothing is held: a click on the "
          "board places nothing")

    s.run(["xdotool", "mousemove", *map(str, s.palette_point(m, garden, "apple")),
           "click", "--repeat", "2", "--delay", "60", "1"])
    time.sleep(0.7)
    check(diff_box(s1, s.settle(), play) is None,
          "a double click on the apple in the palette drops nothing beside it")
    s.click(m.point(800, 700))
    s2 = s.wait_change(s1, area, "the apple put down after the double click")
    check(near(centre_of(diff_box(s1, s2, area)), m.point(800, 700), 8),
          "the double click kept the apple in the hand: the next click put it down there")

    # Keys: Tab to the first palette picture (the sun), Return, two steps right, Return. The
    # steps are a twentieth of the background area's longer side.
    s.run(["xdotool", "mousemove", *map(str, away)])
    s.key("Tab", "Return", "Right", "Right", "Return")
    s3 = s.wait_change(s2, area, "the sun placed with the keys")
    bx, by, bw, bh = garden.background
    step = max(bw, bh) / 20
    target = m.point(bx + bw / 2 + 2 * step, by + bh / 2)
    box = diff_box(s2, s3, area)
    check(near(centre_of(box), target, 8),
          f"Tab, Return, Right, Right, Return put the sun down at {target}: it shows in {box}")

    s.click(s.palette_point(m, garden, "cat"))
    s.key("Escape")
    s.click(m.point(300, 300))
    time.sleep(0.3)
    check(diff_box(s3, s.settle(), area) is None, "Esc let go of the cat: the next click placed nothing")

    normal = s.geometry(s.main)
    s.key("F11")
    wait_for(lambda: s.geometry(s.main)[2:] == s.screen, 10, "F11 to show the window full screen")
    log("ok: F11 shows the window full screen")
    # The window remembers itself: Ctrl+Q in full screen, and the next start is full screen.
    s.key("ctrl+q")
    wait_for(lambda: s.app.poll() is not None, 15, "Ctrl+Q to end the program")
    check(s.app.returncode == 0 and "Window" in settings_of(s),
          "Ctrl+Q ends the program, which stores its window under Window")
    s.start_app()
    wait_for(lambda: s.geometry(s.main)[2:] == s.screen, 10, "the new start to come back full screen")
    log("ok: the next start shows the window full screen again")
    s.key("Escape")
    wait_for(lambda: s.geometry(s.main)[2:] == normal[2:], 10,
             f"Esc to leave full screen for the size before, {normal[2]}x{normal[3]}")
    log("ok: Esc leaves full screen, back at the window's size from before")


def scenario_scale(s):
    """At QT_SCALE_FACTOR=2 the cursor picture is as large on screen as the picture put down."""
    garden = s.boards["default_theme.theme"]
    s.start_app()
    s0, win, play, m = s.wait_board(garden)
    area = m.rect(garden.background)
    s.run(["xdotool", "mousemove", *map(str, s.palette_point(m, garden, "apple"))])
    arrow = wait_for(lambda: cursor_image(s.env), 10, "the cursor over the palette")
    s.click(s.palette_point(m, garden, "apple"))
    cursor = wait_for(lambda: (lambda c: c if c != arrow and c[2] else None)(cursor_image(s.env)),
                      10, "the cursor to become the apple")
    cw, ch = cursor[2][2] - cursor[2][0] + 1, cursor[2][3] - cursor[2][1] + 1
    s.click(m.point(600, 500))
    s.run(["xdotool", "mousemove", str(s.screen[0] - 1), str(s.screen[1] - 1)])
    s1 = s.wait_change(s0, area, "the apple on the board")
    box = opaque_box(s0, s1, area)
    pw, ph = box[2] - box[0] + 1, box[3] - box[1] + 1
    check(abs(cw - pw) <= 2 and abs(ch - ph) <= 2, f"the cursor's apple ({cw} x {ch} opaque pixels "
          f"of a {cursor[0]} x {cursor[1]} cursor) is as large as the placed apple ({pw} x {ph})")


def changed_pixels(before, after, box):
    """The pixels of box (x0, y0, x1, y1) that a placed picture changed clearly."""
    return {(x, y) for y in range(box[1], box[3] + 1) for x in range(box[0], box[2] + 1)
            if max(abs(a - b) for a, b in zip(before.pixel(x, y), after.pixel(x, y))) > 128}


def mirror_match(ground, plain, mirrored, plain_box, mirrored_box):
    """How well the mirrored picture is the plain one flipped left to right: the share of
    their opaque pixels that meet, at the best of three one-pixel shifts, and the share of those
    whose colours agree."""
    a = changed_pixels(ground, plain, plain_box)
    b = changed_pixels(ground, mirrored, mirrored_box)
    best = (0.0, 0.0)
    for shift in (-1, 0, 1):
        flipped = {(mirrored_box[0] + plain_box[2] - x + shift, y) for x, y in a}
        both = flipped & b
        overlap = len(both) / max(1, len(flipped | b))
        same = sum(1 for x, y in both
                   if max(abs(p - q) for p, q in zip(mirrored.pixel(x, y), plain.pixel(
                       mirrored_box[0] + plain_box[2] - x + shift, y))) <= 48)
        best = max(best, (overlap, same / max(1, len(both))))
    return best


def saved_game(s, path):
    s.file_dialog(path, lambda: s.key("ctrl+s"))
    wait_for(lambda: os.path.exists(path) and os.path.getsize(path) > 0, 10, "the saved file")
    with open(path, "rb") as f:
        data = f.read()
    try:
        return data, savedgame_reader.read(data)
    except savedgame_reader.Damaged as e:
        raise Failure(f"{path} does not read as a saved game: {e}")


def scenario_looks(s):
    """A cow picked up, two wheel steps up and put down is drawn larger; M on it gives the
    mirror image; the save is V5 and an independent reader reads every field; Undo gives the
    unchanged cow back; New, an unchanged cow and Save write V4 as ever."""
    farm = s.boards["farm.theme"]
    s.start_app()
    s0, win, play, m = s.wait_board(farm)
    area = m.rect(farm.background)
    away = (s.screen[0] - 1, s.screen[1] - 1)
    first, second = (330, 800), (760, 760)
    shots = [s0]
    for at in (first, second):
        s.click(s.palette_point(m, farm, "cow"))
        s.click(m.point(*at))
        s.run(["xdotool", "mousemove", *map(str, away)])
        shots.append(s.wait_change(shots[-1], area, f"a cow put down at {at}"))
    s1, s2 = shots[1], shots[2]
    plain_box = opaque_box(s1, s2, area)

    s.click(m.point(*second))  # picks up the second cow
    s.run(["xdotool", "click", "--delay", "80", "--repeat", "2", "4"])
    s.click(m.point(*second))
    s.run(["xdotool", "mousemove", *map(str, away)])
    s3 = s.wait_change(s2, area, "the cow put down after two wheel steps up")
    big_box = opaque_box(s1, s3, area)
    plain_w, big_w = plain_box[2] - plain_box[0] + 1, big_box[2] - big_box[0] + 1
    check(big_w >= 1.3 * plain_w, f"two wheel steps make the cow {big_w} pixels wide, "
          f"{big_w / plain_w:.2f} times the unchanged cow's {plain_w}")

    s.click(m.point(*second))
    s.key("m")
    s.click(m.point(*second))
    s.run(["xdotool", "mousemove", *map(str, away)])
    s4 = s.wait_change(s3, area, "the cow mirrored with M")
    mirrored_box = opaque_box(s1, s4, area)
    overlap, same = mirror_match(s1, s3, s4, big_box, mirrored_box)
    s.save(s3.crop(area), "looks-bigger")
    s.save(s4.crop(area), "looks-mirrored")
    # The mask's edge is where the cow's faint outline crosses the threshold over a ground
    # that differs on either side: some of it does not meet.
    check(overlap >= 0.85 and same >= 0.9, f"M gives the cow's mirror image: the screenshot "
          f"flipped meets {overlap:.0%} of its pixels, {same:.0%} of them in the same colour")

    data, game = saved_game(s, os.path.join(s.dir, "looks.stickface"))
    items = game["items"]
    check(game["header"] == "StickafaceSaveGameV5" and game["gameboard"] == "farm.theme"
          and [i["element"] for i in items] == ["cow", "cow"],
          f"Save of a changed cow writes a V5 file of two cows: {json.dumps(game)}")
    big, plain = items  # topmost first
    check((big["step"], big["mirror"], big["angle"]) == (2, True, 0.0)
          and (plain["step"], plain["mirror"], plain["angle"]) == (0, False, 0.0)
          and big["z"] > plain["z"], "the reader finds the changed cow's size step 2, mirror, "
          "angle 0 and the unchanged one's plain look, the changed one on top")
    # Both cows were put down centred on a click, which lands within a screen pixel (a few
    # drawing units) of its point: the unchanged one gives the cow's size.
    w, h = 2 * (first[0] - plain["x"]), 2 * (first[1] - plain["y"])
    factor = 2 ** (2 / 3)
    centre = (big["x"] + w * factor / 2, big["y"] + h * factor / 2)
    check(near(centre, second, 4), f"the positions read are where the cows were put down: the "
          f"changed cow's centre {centre[0]:.1f}, {centre[1]:.1f} is the click's {second}")
    check(savedgame_reader.write(game) == data, "the reader's fields, written back in the "
          "documented layout, give the file byte for byte")

    s.key("ctrl+z", "ctrl+z")
    s.wait_same(s2, area, "two Ctrl+Z give back the unchanged cow")
    log("ok: Undo of the mirror and of the wheel steps gives back the unchanged cow")

    s.key("ctrl+n")
    s.wait_same(s0, area, "Ctrl+N clears the board")
    s.click(s.palette_point(m, farm, "cow"))
    s.click(m.point(*first))
    data, game = saved_game(s, os.path.join(s.dir, "plain.stickface"))
    check(game["header"] == "StickafaceSaveGameV4" and len(game["items"]) == 1
          and savedgame_reader.write(game) == data,
          "New, an unchanged cow and Save write the V4 layout, byte for byte")


def atspi_python():
    """A Python that can import pyatspi (Debian's, when this script runs under another)."""
    for candidate in (sys.executable, "/usr/bin/python3"):
        if candidate and subprocess.run([candidate, "-c", "import pyatspi"],
                                        stderr=subprocess.DEVNULL).returncode == 0:
            return candidate
    raise Failure("no Python with pyatspi (python3-pyatspi, see tools/debian-packages.txt)")


def scenario_access(s):
    """Through AT-SPI, as a screen reader sees it: the play area is a canvas whose children are
    the palette pictures, named and placed where they show; Tab moves the accessible focus to
    the first of them, Return picks it up (the held picture has the focus), Return again puts it
    down and it is a child of its own; Undo and Redo take it off the tree and put it back."""
    garden = s.boards["default_theme.theme"]
    python = atspi_python()
    bus = os.path.join(s.dir, "session-bus")
    s.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + bus
    s._spawn(["dbus-daemon", "--session", "--nofork", "--address=unix:path=" + bus], "dbus.log")
    wait_for(lambda: os.path.exists(bus), 10, "the session bus", lambda: s.read_log("dbus.log"))
    s._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "atspi.log")
    s.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    s.start_app()
    s0, win, play, m = s.wait_board(garden)
    probe = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_probe.py")

    def tree():
        import json
        out = json.loads(s.run([python, probe, str(s.app.pid)]).stdout.decode())
        if "error" in out:
            raise Failure(out["error"] + ":\n" + s.read_log("atspi.log"))
        return out

    t = tree()
    # The settings and data keep the application name "qstickface"; a person hears this one.
    check(t["application"] == "Blip Buddy",
          f"the application is named {t['application']!r} through AT-SPI (wanted 'Blip Buddy'), "
          "its window titled exactly 'Blip Buddy'")
    objects = len(re.findall(r"<object\b", open(os.path.join(os.path.dirname(s.binary), "pics",
                                                              garden.theme_file)).read()))
    check(t["name"] == "Play area" and len(t["children"]) == objects,
          f"the play area is a canvas named {t['name']!r} with {len(t['children'])} children, one "
          f"per palette picture ({objects})")
    sun = t["children"][0]
    x, y, w, h = m.rect(garden.palette["sun"])
    check(sun["name"] == "Sun" and sun["role"] == "image"
          and all(abs(a - b) <= 3 for a, b in zip(sun["extents"], (x, y, w, h))),
          f"its first child is the image 'Sun' at {sun['extents']}, where the sun shows ({x}, {y}, {w}, {h})")
    s.key("Tab")
    wait_for(lambda: [c["name"] for c in tree()["children"] if c["focused"]] == ["Sun"], 10,
             "Tab to give the sun the accessible focus")
    log("ok: Tab gives the sun the accessible focus")
    s.key("Return")
    held = wait_for(lambda: [c for c in tree()["children"] if c["focused"]
                             and c["description"].startswith("Held")], 10,
                    "the held sun to have the focus")
    check(held[0]["name"] == "Sun" and held[0]["description"] == "Held, row 3, column 3",
          "Return picks the sun up: the held sun is a child with the focus, in the middle of the "
          f"board ({held[0]['description']!r})")
    s.key("Return")
    placed = wait_for(lambda: (lambda c: c if len(c) == objects + 1 else None)(tree()["children"]),
                      10, "the placed sun as a child")
    check(placed[-1]["name"] == "Sun" and placed[-1]["description"] == "On the board",
          "Return puts it down: the placed sun is a child of the play area")
    # A client that read the tree reads it again after Undo and Redo: the sun goes and comes.
    s.key("ctrl+z")
    wait_for(lambda: len(tree()["children"]) == objects, 10, "Undo to take the sun off")
    s.key("ctrl+shift+z")
    again = wait_for(lambda: (lambda c: c if len(c) == objects + 1 else None)(tree()["children"]),
                     10, "Redo to put the sun back")
    check(again[-1]["name"] == "Sun" and again[-1]["description"] == "On the board",
          "Undo and Redo take the placed sun off the tree and put it back")
    # The board chooser's pictures are buttons named for the boards, as a reader reads them (the
    # current board's is checked: a check box to AT-SPI).
    s.click(toolbar_icon(s.shot(), win, play, (0xe6, 0x61, 0x00)))
    names = sorted(b.name.replace("&", "") for b in s.boards.values())
    buttons = wait_for(lambda: (lambda found: found if set(names) <= set(found) else None)(
        [o["name"] for o in s.accessible_tree() if o["parent"] == "filler"
         and o["role"] in ("push button", "check box")]), 15,
        "the chooser's pictures as named buttons (the current one checked)",
        lambda: str([(o["role"], o["name"]) for o in s.accessible_tree()]))
    check(set(names) <= set(buttons), f"the chooser's {len(names)} pictures are buttons named "
          f"{', '.join(names)}")


def scenario_touch(s):
    """Touch through a real X driver (Xorg's inputtest touch screen): a tap on the sun in the
    palette shows it on the screen and puts nothing on the board yet, a second tap places it
    there; a one-finger drag from the cat in the palette places it where the finger lifts. The
    kept board holds both where the fingers left them."""
    garden = s.boards["default_theme.theme"]
    screen = TouchScreen(s.touch_socket, s.screen)
    s.start_app()
    g0, win, play, m = s.wait_board(garden)

    def kept_centres():
        items = kept_items(s, garden.theme_file) or []
        return {e: (x + garden.palette[e][2] * garden.scales[e] / 2,
                    y + garden.palette[e][3] * garden.scales[e] / 2) for x, y, e, _ in items}

    def placed_at(element, point):
        expected = ((point[0] - m.ox) / m.scale, (point[1] - m.oy) / m.scale)
        centres = wait_for(lambda: (lambda c: c if element in c else None)(kept_centres()), 10,
                           f"the {element} in the kept board")
        got = centres[element]
        check(abs(got[0] - expected[0]) < 12 and abs(got[1] - expected[1]) < 12,
              f"the {element} lies where the finger left it: its middle at "
              f"({got[0]:.0f}, {got[1]:.0f}) on the drawing, the finger at "
              f"({expected[0]:.0f}, {expected[1]:.0f})")

    sun = s.palette_point(m, garden, "sun")
    screen.tap(sun)
    shown = s.wait_change(g0, play, "the tapped sun shown")
    box = diff_box(g0, shown, play)
    check(inside(box, (sun[0] - 80, sun[1] - 80, 160, 160)),
          f"a tap on the sun shows it under the finger: the screen changed in {box} only")
    time.sleep(0.3)
    check(not kept_items(s, garden.theme_file), "a tap alone puts nothing on the board")
    target = m.point(450, 450)
    screen.tap(target)
    placed_at("sun", target)
    s1 = s.wait_shot("the sun drawn where it was put", lambda shot: diff_box(
        shown, shot, play) is not None and diff_box(g0, shot, play) is not None)
    box = diff_box(g0, s1, play)
    check(inside(box, (target[0] - 60, target[1] - 60, 120, 120)),
          f"a second tap shows the sun there alone: the screen changed in {box}")

    cat, lifted = s.palette_point(m, garden, "cat"), m.point(750, 600)
    screen.drag(cat, lifted)
    placed_at("cat", lifted)
    s.wait_change(s1, play, "the dragged cat drawn")


def orca_heard(s, keys):
    """Orca itself, headless (speech through speech-dispatcher and eSpeak NG to the null sink),
    in a PID namespace of its own, as its start-up ends other Orca processes of the user: what
    it says after each of the keys (xdotool key names, spaces between), read from its debug
    log once it has ended (Orca writes the log through a buffer)."""
    if "QT_LINUX_ACCESSIBILITY_ALWAYS_ON" not in s.env:
        s._start_accessibility()
    debug_log = os.path.join(s.dir, "orca.debug")
    # speech-dispatcher refuses a locale the C library lacks (a test machine may have C.UTF-8
    # only): Orca and its speech run in that one, whatever the program's desktop language.
    desktop_lang = s.env["LANG"]
    s.env["LANG"] = "C.UTF-8"
    orca = s._spawn(["unshare", "--pid", "--fork", "--mount-proc", "--kill-child=SIGTERM", "orca",
                     f"--debug-file={debug_log}"], "orca.log")
    s.env["LANG"] = desktop_lang

    def spoken():
        with open(debug_log, errors="replace") as f:
            return re.findall(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '([^']*)'", f.read(), re.M)
    wait_for(lambda: os.path.exists(debug_log) and len(spoken()) > 0, 30, "Orca to start",
             lambda: s.read_log("orca.log"))
    time.sleep(2)  # its listeners registered
    log(f"Orca speaks: {spoken()[0][3]}")
    s.start_app()
    s.wait_board(s.boards["default_theme.theme"])
    time.sleep(1)
    pressed = []
    for key in keys:
        now = time.localtime()
        pressed.append(now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec
                       + (time.time() % 1))
        s.key(*key.split())
        time.sleep(1.5)
    # Orca itself (the namespace's first process) ends cleanly on SIGTERM, writing out its log.
    for child in s.run(["pgrep", "-P", str(orca.pid)], check=False).stdout.split():
        os.kill(int(child), signal.SIGTERM)
    try:
        orca.wait(15)
    except subprocess.TimeoutExpired:
        raise Failure("Orca did not end on SIGTERM")
    said = [(int(h) * 3600 + int(m) * 60 + float(sec), text) for h, m, sec, text in spoken()]
    return [[text for at, text in said
             if pressed[n] <= at < (pressed[n + 1] if n + 1 < len(keys) else float("inf"))]
            for n in range(len(keys))]


def scenario_orca(s):
    """Orca in a keyboard session: a pick-up says where the held picture is, and so does a step
    into another row or column; a put-down that it is on the board, Esc that it is back to be
    picked up."""
    # Four steps to the right take the held sun a column further (a step is a twentieth of the
    # board, a column a fifth).
    keys = (("Tab", ["Sun image.", "To pick up."]),
            ("Return", ["Sun image.", "Held, row 3, column 3."]),
            ("Right Right Right Right", ["Held, row 3, column 4"]),
            ("Return", ["Sun image.", "On the board."]),
            ("Return", ["Sun image.", "Held, row 3, column 3."]),
            ("Escape", ["Sun image.", "To pick up."]))
    heard_after = orca_heard(s, [key for key, _ in keys])
    for (key, heard), words in zip(keys, heard_after):
        check(any(words[i:i + len(heard)] == heard for i in range(len(words))),
              f"after {key} Orca says {' '.join(heard)} (it said {words})")


def scenario_orca_ar(s):
    """Orca on an Arabic desktop reads the pictures' Arabic names and the program's Arabic
    descriptions as they are written (in their logical order, as eSpeak NG is given them)."""
    words, _ = theme_words(s, FIRST_STARTS["ar"]["theme"])
    import xml.etree.ElementTree as ET
    root = ET.parse(os.path.join(SOURCE_DIR, "translations", "blipbuddy_ar.ts")).getroot()
    texts = {m.findtext("source"): m.findtext("translation") for c in root.iter("context")
             if c.findtext("name") == "PlayGround" for m in c.iter("message")}
    sun = words["sun"].strip()
    keys = (("Tab", [sun, texts["To pick up"]]), ("Return", [sun]),
            ("Return", [sun, texts["On the board"]]))
    heard_after = orca_heard(s, [key for key, _ in keys])
    for (key, heard), said in zip(keys, heard_after):
        check(all(any(text in words for words in said) for text in heard),
              f"after {key} Orca says {' '.join(heard)} (it said {said})")
    log(f"ok: Orca reads {sun} and {texts['To pick up']} as written")


WESTON_SIZE = (1200, 760)


def scenario_wayland(s):
    """The program natively on Wayland: a weston nested in the Xvfb (its X11 back end, the kiosk
    shell filling its output with the window) runs it with QT_QPA_PLATFORM=wayland. The window
    asks for its title and the app id of its desktop entry; a click on the sun in the palette and
    one on the board, sent to weston's window with xdotool, put the sun there, and the kept board
    holds it."""
    garden = s.boards["default_theme.theme"]
    socket = "bbe2e-wayland"
    s._spawn(["weston", "--backend=x11-backend.so", "--use-pixman", "--shell=kiosk-shell.so",
              f"--socket={socket}", f"--width={WESTON_SIZE[0]}", f"--height={WESTON_SIZE[1]}",
              "--idle-time=0"], "weston.log")
    wait_for(lambda: os.path.exists(os.path.join(s.runtime, socket)), 20, "weston's socket",
             lambda: s.read_log("weston.log"))
    s.main = wait_for(lambda: next((int(w) for w in s.run(
        ["xdotool", "search", "--onlyvisible", "--class", "weston"], check=False).stdout.split()),
        None), 20, "weston's window", lambda: s.read_log("weston.log"))
    log(f"weston runs in window {s.main}")
    env = dict(s.env, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=socket, WAYLAND_DEBUG="client")
    env.pop("DISPLAY")  # a Wayland-only session: no XWayland to fall back on
    logf = open(os.path.join(s.dir, "app.log"), "ab")
    s.app = subprocess.Popen([s.binary], env=env, stdout=logf, stderr=subprocess.STDOUT,
                             stdin=subprocess.DEVNULL, preexec_fn=_die_with_parent, cwd=s.dir)
    logf.close()
    s.procs.append(s.app)
    asked = lambda: re.findall(r"xdg_toplevel@\d+\.(set_title|set_app_id)\(\"([^\"]*)\"\)",
                               s.read_log_whole("app.log"))
    wait_for(lambda: ("set_app_id", "net.zemvolt.BlipBuddy") in asked(), 30,
             "the window's app id", lambda: s.read_log("app.log"))
    check(("set_title", "Blip Buddy") in asked() and ("set_app_id", "net.zemvolt.BlipBuddy") in asked(),
          f"the Wayland window is titled Blip Buddy with the app id net.zemvolt.BlipBuddy: {asked()}")
    g0, win, play, m = s.wait_board(garden)
    # weston takes the pointer once it has left its window and come back.
    s.run(["xdotool", "mousemove", str(WESTON_SIZE[0] + 100), str(WESTON_SIZE[1] + 100)])
    s.run(["xdotool", "mousemove", str(WESTON_SIZE[0] // 2), str(WESTON_SIZE[1] // 2)])
    s.click(s.palette_point(m, garden, "sun"))
    s.click(m.point(500, 500))
    s.wait_change(g0, play, "the sun on the board")
    log("ok: a click on the sun and one on the board put it there, through weston")
    items = wait_for(lambda: kept_items(s, garden.theme_file), 10, "the kept board",
                     lambda: str(os.listdir(kept_folder(s)) if os.path.isdir(kept_folder(s)) else []))
    check([e for _, _, e, _ in items] == ["sun"], f"the kept board holds the sun: {items}")


ATSPI_LISTEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_listen.py")


def write_kept(s, theme_file, items):
    """A kept board of version 4, as read_kept reads it, with the items (x, y, element, z)."""
    def qstring(text):
        data = text.encode("utf-16-be")
        return struct.pack(">I", len(data)) + data
    os.makedirs(kept_folder(s), exist_ok=True)
    with open(os.path.join(kept_folder(s), theme_file.replace(".theme", ".stickface")), "wb") as f:
        f.write(qstring("StickafaceSaveGameV4") + qstring(theme_file))
        for x, y, element, z in items:
            f.write(struct.pack(">dd", x, y) + qstring(element) + struct.pack(">d", z))


def atspi_signals(path):
    """The accessibility events dbus-monitor saw, as (member, [top-level argument types])."""
    with open(path, errors="replace") as f:
        text = f.read()
    signals = []
    for block in re.split(r"^(?=signal )", text, flags=re.M):
        member = re.search(r"interface=org\.a11y\.atspi\.Event\.\w+; member=(\w+)", block)
        if member:
            signals.append((member.group(1), re.findall(r"^   (\w+)", block, re.M)))
    return signals


def scenario_hearing(s):
    """A keyboard session as a screen reader hears it, through the accessibility bus: each
    pick-up, put-down and Esc gives a focus event on a named picture (the put-down one says it
    is on the board, a step of the held one where it is), every event signal is well-formed (its
    fourth argument a variant), and a board of 30 pictures gives as many signals per step as
    an empty one."""
    garden = s.boards["default_theme.theme"]
    python = atspi_python()
    s._start_accessibility()
    address = s.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                     "/org/a11y/bus", "org.a11y.Bus.GetAddress"]).stdout.decode().strip()
    listened = os.path.join(s.dir, "listened.jsonl")
    s._spawn(["sh", "-c", f'exec "$0" "$1" > "{listened}"', python, ATSPI_LISTEN], "listen.log")
    wait_for(lambda: os.path.exists(listened) and "ready" in open(listened).read(), 15,
             "the listener to register", lambda: s.read_log("listen.log"))
    steps = [("Tab", "Tab to the sun", ("focus", "To pick up")),
             ("Return", "a pick-up", ("focus", "Held, row 3, column 3")),
             ("Right", "a step of the held sun", ("description", "Held, row 3, column 3")),
             ("Return", "a put-down", ("focus", "On the board")),
             ("Return", "another pick-up", ("focus", "Held, row 3, column 3")),
             ("Escape", "Esc", ("focus", "To pick up"))]
    rounds, problems = {}, []

    def expect(condition, message):
        """Goes on after a miss, so that a failure lists every one of them."""
        if condition:
            log("ok: " + message)
        else:
            log("MISSED: " + message)
            problems.append(message)
    for placed in (0, 30):
        items = [(60 + 25 * (i % 10), 500 + 40 * (i // 10), sorted(garden.palette)[i % 5], i + 1)
                 for i in range(placed)]
        write_kept(s, garden.theme_file, items)
        monitored = os.path.join(s.dir, f"monitor-{placed}.log")
        monitor = s._spawn(["sh", "-c", f'exec dbus-monitor --address "$0" "$1" "$2" > "{monitored}"',
                            address, "type='signal',interface='org.a11y.atspi.Event.Object'",
                            "type='signal',interface='org.a11y.atspi.Event.Focus'"], "monitor.log")
        s.start_app()
        s.wait_board(garden)
        time.sleep(1)  # the program learns of the listeners from the registry
        counts = []
        for key, what, (kind, description) in steps:
            heard_before = len(open(listened).read().splitlines())
            seen_before = len(atspi_signals(monitored))
            s.key(key)

            def heard():
                lines = open(listened).read().splitlines()[heard_before:]
                return [json.loads(line) for line in lines]

            def told(events):
                return [e for e in events if (e["type"].startswith("focus") if kind == "focus"
                                              else "description" in e["type"])
                        and e.get("name") == "Sun" and e.get("description") == description]
            try:
                wait_for(lambda: told(heard()), 5, f"{what}: {kind} of the sun, '{description}'")
            except Failure as e:
                expect(False, f"{e}; heard {heard()}")
            # The step's signals have come once nothing more comes for a while.
            last, quiet_since = -1, time.monotonic()
            while time.monotonic() - quiet_since < 0.5:
                now = len(atspi_signals(monitored))
                if now != last:
                    last, quiet_since = now, time.monotonic()
                time.sleep(0.05)
            if key == "Escape" or what == "a put-down":
                expect(any(e["type"] == "object:children-changed:remove" for e in heard()),
                       f"{what} on a board of {placed}: the held sun's going is told")
            counts.append(last - seen_before)
            log(f"{what} on a board of {placed}: {last - seen_before} signals")
        signals = atspi_signals(monitored)
        malformed = [(m, a) for m, a in signals if len(a) < 4 or a[3] != "variant"]
        expect(signals and not malformed,
               f"all {len(signals)} event signals on a board of {placed} are well-formed "
               f"(malformed: {len(malformed)}, such as {malformed[:2]})")
        expect(sum(1 for m, _ in signals if m == "ChildrenChanged") > 0,
               "pictures coming and going are told (ChildrenChanged)")
        rounds[placed] = counts
        s.stop_app()
        monitor.terminate()
    expect(rounds[30] == rounds[0], f"signals per step do not grow with the pictures on the "
           f"board: {rounds[0]} with none, {rounds[30]} with 30")
    if problems:
        raise Failure(f"{len(problems)} missed:\n" + "\n".join(problems))


def scenario_screenshots(s, out, boards_and_pictures):
    """README pictures: each gameboard with a few pictures at the default window size, and the
    Garden also in full screen. Each board gets a fresh start with the settings naming it, so no
    menu was used and no mnemonic is underlined."""
    os.makedirs(out, exist_ok=True)
    for theme_file, shot_name, pictures in boards_and_pictures:
        board = s.boards[theme_file]
        s.write_settings({"Gameboard": theme_file, "Sound": "off"})
        s.start_app()
        shot, win, play, m = s.wait_board(board)
        for element, at in pictures:
            s.click(s.palette_point(m, board, element))
            s.click(m.point(*at))
            shot = s.wait_change(shot, play, f"the {element} on {board.name}")
        s.run(["xdotool", "mousemove", str(s.screen[0] - 1), str(s.screen[1] - 1)])
        s.settle().crop(win).save_png(os.path.join(out, shot_name))
        log(f"wrote {shot_name} ({win[2]}x{win[3]})")
        if theme_file == "default_theme.theme":
            # The toolbar's last button is Show Full Screen. With no window manager to honour the
            # request, the window is then given the whole screen, which is what full screen shows.
            s.click(last_toolbar_button(shot, win, play))
            s.run(["xdotool", "windowmove", str(s.main), "0", "0"])
            s.run(["xdotool", "windowsize", "--sync", str(s.main), str(s.screen[0]), str(s.screen[1])])
            s.run(["xdotool", "mousemove", str(s.screen[0] - 1), str(s.screen[1] - 1)])
            shot, win, play, m = s.wait_board(board)
            name = shot_name.replace(".png", "-fullscreen.png")
            shot.crop(win).save_png(os.path.join(out, name))
            log(f"wrote {name} ({win[2]}x{win[3]})")
        s.stop_app()


def arabic_screenshot(s, out, boards_and_pictures):
    """README picture of the right-to-left window: the Garden on an Arabic desktop, with the
    same pictures as its left-to-right picture, each where the screen shows that place."""
    theme_file, _, pictures = boards_and_pictures[0]
    board = s.boards[theme_file]
    s.write_settings({"Gameboard": theme_file, "Language": "arabic.soundtheme", "Sound": "off"})
    s.start_app()
    shot, win, play, m = s.wait_board(board)
    for element, at in pictures:
        x, y, w, h = board.palette[element]
        s.click(rtl_point(board, m, x + w / 2, y + h / 2))
        s.click(rtl_point(board, m, *at))
        shot = s.wait_change(shot, play, f"the {element} on {board.name}")
    s.run(["xdotool", "mousemove", str(s.screen[0] - 1), str(s.screen[1] - 1)])
    s.settle().crop(win).save_png(os.path.join(out, "arabic.png"))
    log(f"wrote arabic.png ({win[2]}x{win[3]})")


def pictures_screenshots(s, out, boards_and_pictures):
    """README pictures of the board chooser, with a few pictures put on each board as it is chosen
    through the chooser itself, and of the gallery with three of them kept."""
    garden = s.boards["default_theme.theme"]
    in_menu = sorted(s.boards.values(), key=lambda b: b.name)
    s.write_settings({"Gameboard": garden.theme_file, "Sound": "off"})
    s.start_app()
    shot, win, play, m = s.wait_board(garden)
    chooser, keep, gallery = (toolbar_icon(shot, win, play, colour) for colour in
                              ((0xe6, 0x61, 0x00), (0xc8, 0x88, 0x00), (0x26, 0xa2, 0x69)))
    grid_shown = lambda sh: sh.pixel(win[0] + 2, win[1] + win[3] - 2) == GRID_GROUND

    def choose(index):
        s.click(chooser)
        x, y, w, h = grid_pictures(s.wait_shot("the board chooser", grid_shown), win)[index]
        s.click((x + w // 2, y + h // 2))
        return s.wait_board(in_menu[index])

    placed = {theme_file: pictures[:3] for theme_file, _, pictures in boards_and_pictures}
    for index, board in enumerate(in_menu):
        shot, win, play, m = choose(index)
        for element, at in placed.get(board.theme_file, []):
            s.click(s.palette_point(m, board, element))
            s.click(m.point(*at))
            shot = s.wait_change(shot, play, f"the {element} on {board.name}")
        if board.theme_file in ("ocean.theme", "space.theme", "party.theme"):
            s.click(keep)
            s.settle()
    choose(in_menu.index(garden))
    s.click(chooser)
    s.wait_shot("the board chooser", grid_shown)
    s.run(["xdotool", "mousemove", str(s.screen[0] - 1), str(s.screen[1] - 1)])
    s.settle().crop(win).save_png(os.path.join(out, "chooser.png"))
    log("wrote chooser.png")
    s.key("Escape")
    s.wait_board(garden)
    s.click(gallery)
    s.wait_shot("the gallery", grid_shown)
    s.run(["xdotool", "mousemove", str(s.screen[0] - 1), str(s.screen[1] - 1)])
    s.settle().crop(win).save_png(os.path.join(out, "gallery.png"))
    log("wrote gallery.png")
    s.stop_app()


def last_toolbar_button(shot, win, play):
    """The middle of the rightmost icon on the toolbar (the strip between menu bar and play area),
    each row compared with its own colour at the toolbar's right end."""
    rows = range(win[1] + (play[1] - win[1]) // 2 - 6, play[1] - 6)
    end = win[0] + win[2] - 3
    used = lambda x: any(shot.pixel(x, y) != shot.pixel(end, y) for y in rows)
    right = end
    while right > win[0] and not used(right):
        right -= 1
    left = right
    while left > win[0] and used(left - 1):
        left -= 1
    return ((left + right) // 2, (rows[0] + rows[-1]) // 2)

GRID_GROUND = (250, 250, 245)  # the board chooser's and the gallery's ground


def toolbar_icon(shot, win, play, colour):
    """The middle of the toolbar's icon drawn in that colour (each icon has its own)."""
    found = [(x, y) for y in range(win[1], play[1]) for x in range(win[0], win[0] + win[2])
             if shot.pixel(x, y) == colour]
    if not found:
        raise Failure(f"no toolbar icon of colour {colour}")
    xs, ys = [p[0] for p in found], [p[1] for p in found]
    return ((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2)


def grid_pictures(shot, win):
    """The pictures of a board chooser or gallery as (x, y, w, h), row by row: runs of at least
    60 pixels of other colours than the grid's ground, across and down."""
    def runs(length, at):
        found, i = [], 0
        while i < length:
            if at(i) != GRID_GROUND:
                start = i
                while i < length and at(i) != GRID_GROUND:
                    i += 1
                if i - start >= 60:
                    found.append((start, i - start))
            i += 1
        return found

    def across(y):
        return runs(win[2], lambda i: shot.pixel(win[0] + i, y))

    # The first row's pictures, found along the row of the first non-ground pixels that run long.
    top = next((y for y in range(win[1] + 2, win[1] + win[3] - 2) if across(y)), None)
    if top is None:
        return []
    first_x, first_w = across(top + 2)[0]
    column = win[0] + first_x + first_w // 2
    pictures = []
    for y0, h in runs(win[3], lambda i: shot.pixel(column, win[1] + i)):
        middle = win[1] + y0 + h // 2
        pictures.extend((win[0] + x0, win[1] + y0, w, h) for x0, w in across(middle))
    return pictures


def gallery_files(s):
    folder = os.path.join(s.home, ".local", "share", "blipbuddy", "gallery")
    return sorted(f for f in os.listdir(folder) if f.endswith(".stickface")) \
        if os.path.isdir(folder) else []


def scenario_pictures(s):
    """The board chooser and the gallery through the real window: the chooser's big button shows
    every gameboard as a picture, a click on the third switches to it; the keep button keeps two
    boards with two clicks, the gallery shows them newest first and opens the first kept again;
    its delete button asks, and "yes" removes it."""
    garden = s.boards["default_theme.theme"]
    in_menu = sorted(s.boards.values(), key=lambda b: b.name)
    s.start_app()
    shot, win, play, m = s.wait_board(garden)
    chooser, keep, gallery = (toolbar_icon(shot, win, play, colour) for colour in
                              ((0xe6, 0x61, 0x00), (0xc8, 0x88, 0x00), (0x26, 0xa2, 0x69)))

    s.click(chooser)
    grid = s.wait_shot("the board chooser", lambda sh: sh.pixel(win[0] + 2, win[1] + win[3] - 2)
                       == GRID_GROUND)
    pictures = grid_pictures(grid, win)
    check(len(pictures) == len(in_menu), f"the chooser shows {len(in_menu)} boards as pictures "
          f"({len(pictures)} found)")
    x, y, w, h = pictures[2]
    third = in_menu[2]
    s.click((x + w // 2, y + h // 2))
    shot, win, play, m = s.wait_board(third)
    log(f"ok: a click on the third picture shows {third.name}")

    element = next(iter(third.palette))
    s.click(s.palette_point(m, third, element))
    bx, by, bw, bh = m.rect(third.background)
    s.click((bx + bw // 3, by + bh // 2))
    first = s.wait_change(shot, play, f"the {element} on {third.name}")
    s.click(keep)
    wait_for(lambda: len(gallery_files(s)) == 1, 10, "the first board in the gallery")
    s.click(s.palette_point(m, third, element))
    s.click((bx + 2 * bw // 3, by + bh // 3))
    second = s.wait_change(first, play, f"a second {element} on {third.name}")
    s.click(keep)
    wait_for(lambda: len(gallery_files(s)) == 2, 10, "the second board in the gallery")
    kept = gallery_files(s)
    check(all(os.path.exists(os.path.join(s.home, ".local", "share", "blipbuddy", "gallery",
                                          f[:-len(".stickface")] + ".png")) for f in kept),
          "each kept board has its PNG thumbnail beside it")

    s.click(gallery)
    grid = s.wait_shot("the gallery", lambda sh: sh.pixel(win[0] + 2, win[1] + win[3] - 2)
                       == GRID_GROUND)
    pictures = grid_pictures(grid, win)
    check(len(pictures) == 2, f"the gallery shows two pictures ({len(pictures)} found)")
    x, y, w, h = pictures[1]  # newest first: the first kept is the second
    s.click((x + w // 2, y + h // 2))
    s.wait_board(third)
    s.wait_same(first, play, "the first kept board is shown again")
    s.key("ctrl+z")
    s.wait_same(second, play, "one Ctrl+Z takes the opening back")

    s.click(gallery)
    grid = s.wait_shot("the gallery again", lambda sh: sh.pixel(win[0] + 2, win[1] + win[3] - 2)
                       == GRID_GROUND)
    # The first delete button: the first pixel of its red cross, row by row.
    red = next((x, y) for y in range(win[1], win[1] + win[3]) for x in range(win[0], win[0] + win[2])
               if grid.pixel(x, y) == (0xc0, 0x1c, 0x28))
    s.click((red[0] + 2, red[1] + 6))
    dialog = wait_for(lambda: s.run(["xdotool", "search", "--name", "^Delete"]).stdout.split(),
                      10, "the question before deleting")
    dx, dy, dw, dh = s.geometry(int(dialog[-1]))
    log(f"the question: {dw}x{dh} at ({dx}, {dy})")
    s.run(["xdotool", "mousemove", "--sync", str(dx + dw // 2 - 76), str(dy + dh - 47), "click", "1"])
    wait_for(lambda: gallery_files(s) == kept[:1], 10, "the newest entry deleted, the first kept left",
             lambda: str(gallery_files(s)))
    log("ok: yes deletes the picture from the gallery")


def new_window(s, title_regex, before, what):
    return wait_for(lambda: (set(s.visible_windows(title_regex)) - before or {None}).pop(), 15, what)


def scenario_own(s):
    """Make a Board and Record Names through the real window: a board made of a generated PNG
    with the garden's palette is shown at once and comes back after a restart; a name recorded
    from the sound server's microphone (a pipe source fed a known word) is the new language's,
    and the game speaks it on the null sink."""
    picture = os.path.join(s.dir, "house.png")
    s.run(["convert", "-size", "1200x900", "xc:#bfe6f8", "-fill", "#5fa83f", "-draw",
           "rectangle 0,600 1200,900", "-fill", "#c0392b", "-draw", "polygon 170,350 530,350 350,200",
           picture])
    user = os.path.join(s.home, ".local", "share", "blipbuddy")
    garden = s.boards["default_theme.theme"]
    s.start_app()
    s0, _, _, _ = s.wait_board(garden)
    before = set(s.visible_windows())
    s.menu(0, "m")
    dialog = new_window(s, "^Make a Board", before, "the Make a Board dialog")
    s.file_dialog_titled(picture, lambda: s.run(["xdotool", "key", "alt+p"]), "^Choose a Picture")
    s.run(["xdotool", "windowfocus", "--sync", str(dialog)])
    # The name field has the keyboard, prefilled with the file's name.
    s.run(["xdotool", "key", "End", *(["BackSpace"] * 12)])
    s.run(["xdotool", "type", "--delay", "4", "Our House"])
    # "Make the Board" stands left of Cancel in the dialog's bottom right corner.
    dx, dy, dw, dh = s.geometry(dialog)
    s.click((dx + dw - 160, dy + dh - 24))
    wait_for(lambda: dialog not in s.visible_windows(), 15, "Make a Board to close")
    check(os.path.isfile(os.path.join(user, "pics", "Our House.theme")), "the theme is written")
    own = Board(os.path.join(user, "pics"), "Our House.theme")
    s1, _, _, m = s.wait_board(own)
    log("ok: the board made is shown at once")

    pipe = os.path.join(s.runtime, "mic.pipe")  # not kept with a failure's files
    s.run(["pactl", "load-module", "module-pipe-source", "source_name=mic", "file=" + pipe,
           "format=float32le", "rate=48000", "channels=1"])
    s.run(["pactl", "set-default-source", "mic"])
    before = set(s.visible_windows())
    s.menu(3, "r")
    dialog = new_window(s, "^Record Names", before, "the Record Names dialog")
    s.run(["xdotool", "windowfocus", "--sync", str(dialog)])
    s.run(["xdotool", "type", "--delay", "4", "Grandma"])
    s.run(["xdotool", "key", "alt+r"])
    time.sleep(0.6)
    word = array.array("f", [0.0] * 14400)
    word.extend(0.3 * math.sin(2 * math.pi * 300 * i / 48000) * math.sin(math.pi * i / 19200)
                for i in range(19200))
    word.extend([0.0] * 14400)
    fd = os.open(pipe, os.O_WRONLY)
    os.write(fd, word.tobytes())
    os.close(fd)
    time.sleep(0.6)
    s.run(["xdotool", "key", "alt+t"])
    time.sleep(0.3)
    s.run(["xdotool", "key", "alt+s"])
    wait_for(lambda: dialog not in s.visible_windows(), 15, "Record Names to close")
    flac = os.path.join(user, "sounds", "Grandma", "sun.flac")
    check(os.path.isfile(flac), "the first picture's name is recorded: " + str(os.listdir(user)))
    seconds = float(s.run(["soxi", "-D", flac]).stdout)
    check(abs(seconds - 0.4) < 0.05, f"the recording is the word's length: {seconds:.3f} s")
    samples = record_monitor(s)
    wait_for(lambda: len(samples()) > 22050 // 4, 15, "a quarter second of recording")
    quiet = len(samples())
    s.click(s.palette_point(m, own, "sun"))
    wait_for(lambda: max(map(abs, samples()[quiet:]), default=0) > 0.2 * 32768, 10,
             "the recorded name on the null sink", lambda: s.read_log("app.log"))
    s.key("Escape")
    log(f"ok: the recorded name ({seconds:.3f} s) is spoken")

    s.stop_app()
    s.start_app()
    s.wait_board(own)
    log("ok: the board made comes back after a restart")


SCENARIOS = {
    "place": dict(run=scenario_place, window_manager=True),
    "boards": dict(run=scenario_boards, sound=True,
                   settings={"Gameboard": "space.theme", "Language": "english.soundtheme",
                             "Sound": "on"}),
    "files": dict(run=scenario_files),
    "desktop_de": dict(run=lambda s: scenario_desktop(s, "de"), sound=True, desktop=DESKTOPS["de"]),
    "desktop_fr": dict(run=lambda s: scenario_desktop(s, "fr"), sound=True, desktop=DESKTOPS["fr"]),
    **{f"firststart_{code}": dict(run=lambda s, code=code: scenario_first_start(s, code),
                                  sound=True, desktop=desktop)
       for code, desktop in FIRST_STARTS.items()},
    "soundserver": dict(run=scenario_soundserver, sound=True,
                        settings={"Language": "english.soundtheme", "Sound": "on"}),
    "picture": dict(run=scenario_picture),
    "pictures": dict(run=scenario_pictures),
    "keep": dict(run=scenario_keep, window_manager=True),
    "keptfiles": dict(run=scenario_keptfiles),
    "twogames": dict(run=lambda s: scenario_two_games(s, bus=True), window_manager=True),
    "twogames_nobus": dict(run=lambda s: scenario_two_games(s, bus=False), window_manager=True),
    "play": dict(run=scenario_play, window_manager=True),
    "childlock": dict(run=scenario_child_lock, window_manager=True),
    "hurry": dict(run=scenario_hurry),
    "quickwords": dict(run=scenario_quick_words, sound=True,
                       settings={"Language": "english.soundtheme", "Sound": "on"}),
    "scale": dict(run=scenario_scale, env={"QT_SCALE_FACTOR": "2"}),
    "looks": dict(run=scenario_looks, settings={"Gameboard": "farm.theme"}),
    "access": dict(run=scenario_access),
    "hearing": dict(run=scenario_hearing),
    "wayland": dict(run=scenario_wayland),
    "touch": dict(run=scenario_touch, touch=True, screen=(1600, 1000)),
    "orca": dict(run=scenario_orca, sound=True),
    "orca_ar": dict(run=scenario_orca_ar, sound=True, desktop=FIRST_STARTS["ar"]),
    "reasons": dict(run=scenario_reasons),
    "nomodules": dict(run=scenario_nomodules, sound=True,
                      settings={"Language": "english.soundtheme", "Sound": "on"}),
    "wavwords": dict(run=lambda s: scenario_words(s, "wav"), sound=True,
                     settings={"Language": "converted.soundtheme", "Sound": "on"}),
    "own": dict(run=scenario_own, sound=True,
                settings={"Language": "english.soundtheme", "Sound": "on"}),
    "damagedwords": dict(run=scenario_damagedwords, sound=True,
                         settings={"Language": "damaged.soundtheme", "Sound": "on"}),
    "frozenserver": dict(run=scenario_frozenserver, sound=True,
                         settings={"Language": "mixed.soundtheme", "Sound": "on"}),
    "formats": dict(run=scenario_formats, sound=True,
                    settings={"Language": "formats.soundtheme", "Sound": "on"}),
    "flacwords": dict(run=lambda s: scenario_words(s, "flac"), sound=True,
                      settings={"Language": "converted.soundtheme", "Sound": "on"}),
}

README_PICTURES = [
    ("default_theme.theme", "garden.png",
     [("tree", (260, 560)), ("sunflower", (490, 760)), ("rabbit", (660, 820)),
      ("butterfly", (780, 420)), ("sun", (930, 160)), ("cat", (930, 800)),
      ("house", (560, 470)), ("cow", (830, 640))]),
    ("ocean.theme", "ocean.png",
     [("whale", (330, 300)), ("octopus", (610, 780)), ("tropical_fish", (780, 420)),
      ("crab", (260, 860)), ("turtle", (910, 620)), ("jellyfish", (560, 180)),
      ("starfish", (450, 900)), ("seaweed", (120, 820))]),
    ("space.theme", "space.png",
     [("rocket", (280, 600)), ("planet", (780, 280)), ("astronaut", (560, 420)),
      ("alien", (900, 760)), ("moon", (260, 200)), ("flying_saucer", (610, 780))]),
    ("winter.theme", "winter.png",
     [("christmas_tree", (160, 560)), ("penguin", (820, 800)), ("present", (300, 860)),
      ("sticks", (554, 470)), ("scarf", (560, 445)), ("top_hat", (554, 150)),
      ("coal_eyes", (554, 300)), ("carrot", (554, 338)), ("buttons", (554, 560))]),
    ("farm.theme", "farm.png",
     [("tractor", (330, 830)), ("cow", (660, 800)), ("pumpkin", (560, 700)),
      ("sheep", (900, 560)), ("dog", (800, 900)), ("rooster", (120, 680))]),
    ("city.theme", "city.png",
     [("bus", (300, 790)), ("car", (880, 820)), ("police_car", (660, 850)),
      ("traffic_light", (560, 600)), ("helicopter", (780, 180)), ("bicycle", (160, 930))]),
    ("picnic.theme", "picnic.png",
     [("sandwich", (450, 790)), ("watermelon", (660, 760)), ("pizza", (800, 860)),
      ("teapot", (360, 880)), ("banana", (560, 880)), ("ant", (960, 940))]),
    ("face.theme", "face.png",
     [("top_hat", (554, 140)), ("googly_eyes", (554, 350)), ("clown_nose", (554, 470)),
      ("smile", (554, 600)), ("bow_tie", (554, 830)), ("heart", (440, 520))]),
    ("jungle.theme", "jungle.png",
     [("monkey", (300, 260)), ("elephant", (540, 640)), ("parrot", (800, 300)),
      ("giraffe", (860, 620)), ("snake", (280, 760)), ("crocodile", (560, 900))]),
    ("party.theme", "party.png",
     [("birthday_cake", (560, 610)), ("balloon", (200, 420)), ("teddy_bear", (900, 840)),
      ("present", (420, 880)), ("party_popper", (850, 420)), ("unicorn", (700, 880))]),
    ("construction.theme", "construction.png",
     [("excavator", (260, 790)), ("cement_mixer", (840, 830)), ("builder", (640, 720)),
      ("wheelbarrow", (480, 900)), ("traffic_cone", (1010, 690)), ("hard_hat", (150, 930))]),
    ("kitchen.theme", "kitchen.png",
     [("fridge", (960, 790)), ("chef", (200, 500)), ("toaster", (560, 520)),
      ("kettle", (720, 525)), ("pot", (400, 525)), ("cake", (850, 545))]),
    ("beach.theme", "beach.png",
     [("beach_umbrella", (300, 640)), ("sand_castle", (700, 820)), ("deck_chair", (430, 780)),
      ("pail", (860, 890)), ("boat", (900, 440)), ("crab", (180, 900))]),
    ("castle.theme", "castle.png",
     [("princess", (440, 780)), ("prince", (700, 780)), ("dragon", (900, 260)),
      ("unicorn", (190, 840)), ("fairy", (270, 380)), ("treasure_chest", (960, 900))]),
    ("camp.theme", "camp.png",
     [("tent", (280, 760)), ("fire", (560, 800)), ("bear", (900, 770)),
      ("marshmallow", (690, 880)), ("lantern", (420, 890)), ("owl", (130, 520))]),
    ("pets.theme", "pets.png",
     [("dog", (300, 850)), ("cat", (650, 820)), ("kennel", (930, 760)),
      ("fishbowl", (360, 345)), ("pet_bowl", (480, 930)), ("house_plant", (720, 330))]),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--artifacts", help="folder that keeps screenshots and logs of a failure")
    parser.add_argument("--out", help="screenshots: the folder for the README pictures")
    parser.add_argument("scenario",
                        choices=sorted(SCENARIOS) + ["screenshots", "pictureshots", "arabicshot"])
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "xwininfo", "xprop", "import", "pulseaudio", "pactl", "parecord",
                 "sox", "openbox"):
        if not shutil.which(tool):
            print(f"FAIL: {tool} is missing (see tools/debian-packages.txt)")
            return 1
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    signal.signal(signal.SIGINT, lambda *_: sys.exit(130))
    if args.scenario == "arabicshot":
        scenario = dict(run=lambda s: arabic_screenshot(s, args.out, README_PICTURES),
                        screen=SHOT_SCREEN, desktop=FIRST_STARTS["ar"])
    elif args.scenario == "pictureshots":
        scenario = dict(run=lambda s: pictures_screenshots(s, args.out, README_PICTURES),
                        screen=SHOT_SCREEN)
    elif args.scenario == "screenshots":
        scenario = dict(run=lambda s: scenario_screenshots(s, args.out, README_PICTURES),
                    screen=SHOT_SCREEN)
    else:
        scenario = SCENARIOS[args.scenario]
    session = Session(args.binary, args.scenario, args.artifacts, screen=scenario.get("screen", TEST_SCREEN),
                      sound=scenario.get("sound", False), settings=scenario.get("settings"),
                      desktop=scenario.get("desktop"),
                      window_manager=scenario.get("window_manager", False), env=scenario.get("env"),
                      touch=scenario.get("touch", False))
    failed = True
    try:
        scenario["run"](session)
        failed = False
    except Failure as e:
        print(f"FAIL: {e}", flush=True)
        print("--- program output ---\n" + session.read_log("app.log"), flush=True)
    finally:
        session.close(failed)
    log("passed" if not failed else "failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
