#!/usr/bin/env python3
"""Writes the seed corpus of the drawing-surface fuzzer into fuzz/corpus/.

Each seed is a short, meaningful sequence of surface calls: the viewer's
frames, every pen mode and style, hatched fills, far and non-finite
coordinates, degenerate cameras, size changes. The seeds named light-...
draw inside the light mode's 61 x 47 picture; between them they draw a line
in every pen mode, style and width class. The op list and the argument
signatures are read from SurfaceFuzz.cpp (its VORN_SURFACE_OPS list), so the
seeds follow the fuzzer's format. Run it from anywhere; it replaces the
seeds it writes and leaves other files in the corpus alone (minimised crash
inputs are kept there by hand).
"""
import math
import pathlib
import re
import struct

HERE = pathlib.Path(__file__).resolve().parent
SOURCE = (HERE / "SurfaceFuzz.cpp").read_text()
OPS = re.findall(r'^\s*X\((\w+),\s*"(\w*)"\)', SOURCE, re.M)
OP_NUMBER = {name: k for k, (name, _) in enumerate(OPS)}
OP_SIGNATURE = dict(OPS)


def special_index(table, value):
    """Position of value in the fuzzer's table of special values."""
    body = re.search(table + r"\[\] = \{(.*?)\};", SOURCE, re.S).group(1)
    entries = [e.split("//")[0].strip() for e in re.sub(r"//[^\n]*", "", body).split(",")]
    entries = [e for e in entries if e]
    return entries.index(value)


class Special:
    """A value named by its entry in SpecialInts or SpecialReals."""

    def __init__(self, text):
        self.text = text


NAN = Special("std::numeric_limits<double>::quiet_NaN()")
INF = Special("std::numeric_limits<double>::infinity()")
NEG_INF = Special("-std::numeric_limits<double>::infinity()")
DENORM = Special("std::numeric_limits<double>::denorm_min()")
DBL_MAX = Special("DBL_MAX")
INT_MIN = Special("INT32_MIN")
INT_MAX = Special("INT32_MAX")


def integer(v):
    if isinstance(v, Special):
        return bytes([special_index("SpecialInts", v.text) << 2 | 3])
    if -128 <= v < 128:
        return bytes([0]) + struct.pack("<b", v)
    if -32768 <= v < 32768:
        return bytes([1]) + struct.pack("<h", v)
    return bytes([2]) + struct.pack("<i", v)


def real(v):
    if isinstance(v, Special):
        return bytes([special_index("SpecialReals", v.text) << 2 | 3])
    if math.isfinite(v) and v * 16 == int(v * 16) and -128 <= v * 16 < 128 and not (v == 0 and math.copysign(1, v) < 0):
        return bytes([0]) + struct.pack("<b", int(v * 16))
    if math.isfinite(v) and v * 256 == int(v * 256) and -32768 <= v * 256 < 32768 and not (
        v == 0 and math.copysign(1, v) < 0
    ):
        return bytes([1]) + struct.pack("<h", int(v * 256))
    return bytes([2]) + struct.pack("<d", v)


ENCODE = {
    "b": lambda v: struct.pack("<B", v),
    "o": lambda v: struct.pack("<b", v),
    "u": lambda v: struct.pack("<H", v),
    "s": lambda v: struct.pack("<h", v),
    "c": lambda v: struct.pack("<I", v),
    "i": integer,
    "d": real,
}


def call(name, *args):
    signature = OP_SIGNATURE[name]
    if len(args) != len(signature):
        raise ValueError(f"{name} takes {len(signature)} arguments ({signature}), got {len(args)}")
    return bytes([OP_NUMBER[name]]) + b"".join(ENCODE[kind](v) for kind, v in zip(signature, args))


def seq(*calls):
    return b"".join(calls)


# The window's set-up: zoom 4 (one plane unit is 80 pixels).
WINDOW = seq(call("SetZoom", 4.0, 4.0))


def frame(solid, modes=1, color=1, paint=0, axis=0, lat=0, lon=60, perspective=False, look=(0, 0, 0), ticks=1):
    return seq(
        WINDOW,
        call("UsePerspective") if perspective else call("UseParallel"),
        call("ViewSolid", solid),
        call("ViewFields", modes, color, paint, axis),
        call("ViewLookAt", *look),
        call("ViewOrbit", lat, lon),
        *[call("StepOrbit") for _ in range(ticks)],
        call("Paint"),
    )


def square(x0, y0, x1, y1, to="LineTo"):
    move = {"LineTo": "MoveTo", "LineToPlane": "MoveToPlane", "LineToUnit": "MoveToUnit"}[to]
    return seq(call(move, x0, y0), call(to, x1, y0), call(to, x1, y1), call(to, x0, y1), call(to, x0, y0))


SEEDS = {}

# Whole frames: every solid, outline mix, fill pattern and projection.
for solid in range(1, 6):
    SEEDS[f"frame-solid{solid}-parallel"] = frame(solid, modes=7, color=solid, paint=1 + solid % 2, axis=1, ticks=2)
    SEEDS[f"frame-solid{solid}-central"] = frame(solid, modes=solid % 7 + 1, color=7 - solid, perspective=True,
                                                     lat=87, lon=120 + solid)
SEEDS["frame-look-away"] = frame(4, modes=3, paint=2, look=(1.0, -1.0, 0.5), perspective=True, ticks=3)
SEEDS["frame-orbit-wrap"] = frame(2, lat=357, lon=357, ticks=2)
SEEDS["frame-eye-on-target"] = frame(2, look=(5.0, 0.0, 0.0), lat=0, lon=0, ticks=0) + call("DrawSolid")
SEEDS["frame-bad-settings"] = seq(
    WINDOW, call("ViewRaw", 0, 0), call("DrawSolid"), call("ViewRaw", 2, 250), call("DrawSolid"),
    call("ViewRaw", 6, 12), call("StepOrbit"), call("ViewSolid", 5), call("ViewFields", 7, 250, 3, 1),
    call("DrawSolid"), call("ViewOrbit", INT_MAX, INT_MAX), call("StepOrbit"),
    call("ViewOrbit", -3, -33), call("StepOrbit"))
SEEDS["frame-small-picture"] = seq(call("SetSize", 40, 30), call("Paint"), frame(4, modes=7, paint=1, axis=1))
SEEDS["face-mark"] = seq(
    WINDOW, call("ClearImage", 0), call("SetPenColor", 3), call("SetPenWidth", 2),
    call("DrawFaceMark", 0.5, 0.0, 0.0, 0.0, 0.25, 0.0, 0.0, 0.0, 0.5),
    call("DrawFaceMark", 0.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0),
    call("Paint"))

# Pen modes and styles over a striped picture, thin and wide.
pens = [call("ClearImage", 0x00FF00), call("SetBrushColor", 4)]
for mode in range(16):
    pens += [call("SetPenMode", mode), call("SetPenColor", 1 + mode % 15), call("SetPenStyle", mode % 7),
             call("SetPenWidth", [0, 1, 2, 3, 7, 16][mode % 6]),
             call("MoveTo", 10, 10 + 30 * mode), call("LineTo", 500, 30 + 30 * mode)]
SEEDS["pen-modes-and-styles"] = seq(*pens, call("Paint"))
SEEDS["pen-bad-ordinals"] = seq(
    call("SetPenStyle", 7), call("SetPenStyle", -1), call("SetPenMode", 16), call("SetBrushStyle", 8),
    call("SetBrushStyle", -128), call("FillAtPlane", 2, 0.0, 0.0), call("FloodFill", 1, 1, 0, 5),
    call("SetPenWidth", -5), call("SetPenWidth", INT_MIN), call("LineTo", 100, 100))

# Wide pens, far ends and clamped coordinates.
SEEDS["wide-pen-far-lines"] = seq(
    call("ClearImage", 0), call("SetPenColor", 2), call("SetPenWidth", 1024),
    call("MoveTo", INT_MIN, INT_MIN), call("LineTo", INT_MAX, INT_MAX),
    call("SetPenWidth", INT_MAX), call("MoveTo", -3000, 250), call("LineTo", 3000, 260),
    call("SetPenWidth", 41), call("MoveTo", 262, -1000000), call("LineTo", 263, 1000000), call("Paint"))
SEEDS["thin-far-lines"] = seq(
    call("ClearImage", 0xFFFFFF), call("SetPenStyle", 2), call("MoveTo", INT_MIN, 7), call("LineTo", INT_MAX, 9),
    call("MoveTo", -2147483647, -2147483647), call("LineTo", 2147483583, 2147483000),
    call("MoveTo", 524, -1), call("LineTo", 524, 501), call("MoveTo", -1, 499), call("LineTo", 525, 499),
    call("MoveTo", 0, 0), call("LineTo", 0, 0), call("Paint"))
SEEDS["unit-clamping"] = seq(
    call("SetPenColor", 4), call("MoveToUnit", 0.0, 0.0), call("LineToUnit", 1e9, 1e9),
    call("LineToUnit", -1e9, 2147483647.5), call("SetDots", 0), call("LineToUnit", 123.5, -55.0),
    call("SetDots", 65535), call("LineToUnit", 1e300, 1.0), call("UnitToPixel", INF, 0.0),
    call("SetOrigin", INT_MAX, INT_MIN), call("LineToUnit", 0.125, 0.375), call("Paint"))
SEEDS["plane-transforms"] = seq(
    call("SetZoom", 2.0, -1.0), call("SetTurn", 90.0), call("SetShift", 1.0, 0.5), square(-1.0, -1.0, 1.0, 1.0, "LineToPlane"),
    call("SetTurn", 450.0), call("SetZoom", 0.0, 0.0), call("LineToPlane", 7.0, 9.0),
    call("SetTurn", 1e300), call("SetTurn", NAN), call("SetTurn", INF), call("SetZoom", 1e300, 1.0),
    call("PlaneToPixel", 1e10, 0.0), call("SetZoom", NAN, 1.0), call("LineToPlane", 1.0, 1.0),
    call("SetShift", DENORM, -0.0), call("Paint"))

# Fills: surface and border, hatches, on lines, outside, with a clear brush.
fills = [call("ClearImage", 0), call("SetPenColor", 1), square(100, 100, 300, 300)]
for style in range(8):
    fills += [call("SetBrushStyle", style), call("SetBrushColor", 2 + style),
              call("FloodFill", 150 + 15 * style, 200, 0, style % 2)]
SEEDS["flood-fill-hatches"] = seq(*fills, call("Paint"))
SEEDS["fill-at-plane"] = seq(
    call("ClearImage", 0), call("SetPenColor", 1), square(-1.0, -1.0, 1.0, 1.0, "LineToPlane"),
    call("SetBrushColor", 2), call("FillAtPlane", 0, 0.0, 0.0), call("SetBrushStyle", 6),
    call("FillAtPlane", 0, -1.0, 0.0), call("SetBrushStyle", 7), call("FillAtPlane", 1, 0.5, 0.5),
    call("FillAtPlane", 0, 100.0, 100.0), call("SetBrushStyle", 1), call("FillAtPlane", 0, 0.0, 0.0),
    call("FillAtPlane", 1, NAN, 0.0), call("Paint"))
SEEDS["fill-whole-picture"] = seq(
    call("ClearImage", 0x123456), call("SetBrushStyle", 7), call("SetBrushColor", 5),
    call("FloodFill", 0, 0, 0x123456, 0), call("FloodFill", 3, 3, 0x123456, 0),
    call("SetBrushStyle", 0), call("FloodFill", 524, 499, 0xFF00FF, 1), call("Paint"))
SEEDS["fill-rects-and-pixels"] = seq(
    call("SetBrushColor", 3), call("FillRect", -10, -10, 20, 20), call("SetBrushStyle", 2),
    call("FillRect", 500, 480, 600, 600), call("FillRect", INT_MIN, INT_MIN, INT_MAX, INT_MAX),
    call("SetBrushStyle", 1), call("FillRect", 0, 0, 525, 500), call("SetPixel", 524, 499, 0xFFFFFFFF),
    call("SetPixel", 525, 0, 0xFF), call("SetPixel", -1, 0, 0xFF), call("SetPixel", 0, 500, 0xFF),
    call("ClearImage", 0xFFFFFFFF), call("ClearImage", 0x808080), call("ClearImage", 0x808080), call("Paint"))

# The camera: degenerate, huge and non-finite set-ups, both projections.
SEEDS["camera-degenerate"] = seq(
    WINDOW, call("SetDirection", 0.0, 0.0, 0.0), call("SetDirection", 1e-162, 0.0, 0.0),
    call("SetDirection", 1e154, 1e154, 0.0), call("SetDirection", 1.0, 0.0, 0.0), call("SetUpVector", 1.0, 0.0, 0.0),
    call("SetUpVector", 0.0, 0.0, 0.0), call("SetEye", 1.0, 0.0, 0.0), call("DrawAxes", 0.0, 0.2, 0.0, 0.2, 0.0, 0.2),
    call("UsePerspective"), call("SetEye", 0.0, 0.0, 5.0), call("SetDirection", 0.0, 0.0, -1.0),
    call("LineToWorld", 0.0, 0.0, 7.0), call("LineToWorld", 1.0, 0.0, 7.0), call("LineToWorld", 0.0, 0.0, 6.0),
    call("FillAtWorld", 0, 0.0, 0.0, 0.0), call("Paint"))
SEEDS["camera-non-finite"] = seq(
    call("SetDirection", NAN, 0.0, 1.0), call("SetDirection", INF, 0.0, 0.0), call("SetUpVector", DBL_MAX, 1.0, 0.0),
    call("SetUpVector", NAN, NAN, NAN), call("SetTarget", INF, 0.0, 0.0), call("SetTarget", 1e300, -1e300, 0.0),
    call("SetEye", NEG_INF, 0.0, 0.0), call("SetEye", DBL_MAX, DBL_MAX, DBL_MAX), call("UsePerspective"),
    call("WorldToPlane", 1e300, 1e300, 1e300), call("MoveToWorld", DENORM, DENORM, DENORM),
    call("LineToWorld", 0.5, 0.5, 0.5), call("UseParallel"), call("LineToWorld", NAN, 0.0, 0.0),
    call("DrawAxes", -1e20, 1e20, INF, 0.0, 0.0, 1.0), call("Paint"))
SEEDS["camera-central-edges"] = seq(
    WINDOW, call("UsePerspective"), call("SetEye", 0.0, 0.0, 6.0), call("MoveToWorld", 0.0, 0.0, 0.0),
    call("LineToWorld", 0.0, 0.0, 6.0), call("LineToWorld", 0.0, 0.0, 7.0), call("LineToWorld", 1.0, 1.0, 3.0),
    call("SetEye", 0.0, 0.0, 1e-10), call("LineToWorld", 1.0, 0.0, 0.0), call("SetEye", 1e-11, 0.0, 1e-11),
    call("LineToWorld", 0.0, 1.0, 0.0), call("Paint"))

# Size changes: to nothing, growing, shrinking, negative sizes, drawing between.
SEEDS["size-changes"] = seq(
    call("SetPenColor", 1), call("MoveTo", 0, 0), call("LineTo", 524, 499), call("SetSize", 0, 0), call("Paint"),
    call("LineTo", 10, 10), call("FloodFill", 0, 0, 0, 0), call("ClearImage", 0), call("SetSize", 600, 600),
    call("Paint"), call("SetPenWidth", 5), call("LineTo", 599, 0), call("SetSize", 1, 600), call("LineTo", 0, 599),
    call("FillAtPlane", 0, 0.0, 0.0), call("SetSize", -5, 17), call("Paint"), call("SetSize", 525, 500),
    call("FloodFill", 5, 5, 0xFFFFFF, 0), call("Paint"))
SEEDS["draw-then-shrink"] = seq(
    call("SetPenColor", 4), call("SetPenWidth", 3), call("MoveTo", 400, 400), call("LineTo", 520, 490),
    call("SetSize", 100, 100), call("Paint"), call("MoveTo", 0, 0), call("LineTo", 99, 99), call("Paint"))


# The light mode's picture: 61 x 47, origin (30, 23) after the first paint.
LIGHT_W, LIGHT_H = 61, 47


def pen(mode, style, width, color):
    return call("SetPen", mode, style, width, color)


def brush(style, color=None):
    return call("SetBrush", style | (0x80 if color is not None else 0), color or 0)


# A hatched background, so that every pen mode meets pixels of two colours.
LIGHT_BACKGROUND = seq(call("ClearImage", 0x336699), brush(6, 0xC0FFEE), call("FillRect", 0, 0, LIGHT_W, LIGHT_H))

# Ends of lines that cross the small picture at many slopes, some far out.
ZIGZAG = [(65, 10), (-4, 30), (40, 50), (20, -6), (61, 46), (0, 0), (-30, 47), (90, -20), (30, 23), (31, 60),
          (-8, -8), (70, 24), (12, 46)]

# Every pen style and width class of one pen mode, dash gaps under a solid
# and under a hatched brush.
for mode in range(16):
    calls = [LIGHT_BACKGROUND, call("MoveTo", -5, 3)]
    k = 0
    for style in range(7):
        calls.append(brush(0, 0x00FF00) if style % 2 == 0 else brush(2 + mode % 6, 0x0000FF))
        for width in (1 if mode % 2 else 0, 2 + 2 * ((mode + style) % 6), 3 + 2 * ((mode + style) % 5)):
            calls += [pen(mode, style, width, 0x10203 * (1 + mode) + 0x404 * style), call("LineTo", *ZIGZAG[k % len(ZIGZAG)])]
            k += 1
    SEEDS[f"light-pens-mode{mode}"] = seq(*calls, call("Paint"))

SEEDS["light-far-lines"] = seq(
    LIGHT_BACKGROUND, pen(14, 1, 0, 0xFFFFFF), call("MoveTo", INT_MIN, 7), call("LineTo", INT_MAX, 40),
    pen(4, 0, 24, 0xFF), call("MoveTo", -2147483647, -2147483647), call("LineTo", 2147483583, 2147483000),
    pen(10, 3, 7, 0xFF00), call("MoveTo", 60, -1), call("LineTo", 60, 47), pen(3, 2, 1, 0), call("MoveTo", -1, 46),
    call("LineTo", 61, 46), pen(4, 0, 13, 0xFF0000), call("MoveTo", 30, 23), call("LineTo", 30, 23),
    pen(4, 0, 16, 0xFF00FF), call("MoveTo", -40, 23), call("LineTo", 100, 24), call("Paint"))
SEEDS["light-unit-and-plane-lines"] = seq(
    pen(4, 4, 0, 0xFF), call("MoveToUnit", 0.0, 0.0), call("LineToUnit", 1.25, 0.75), call("SetDots", 7),
    call("LineToUnit", -3.0, 2.0), call("SetZoom", 1.5, -0.5), call("SetTurn", 30.0), call("SetShift", 0.25, 0.5),
    square(-2.0, -2.0, 2.0, 2.0, "LineToPlane"), pen(6, 1, 5, 0xFF00), call("LineToPlane", 9.0, -9.0), call("Paint"))
SEEDS["light-face-marks-and-axes"] = seq(
    LIGHT_BACKGROUND, pen(4, 0, 2, 0xFF), call("DrawFaceMark", 0.5, 0.0, 0.0, 0.0, 0.25, 0.0, 0.0, 0.0, 0.5),
    pen(10, 2, 1, 0x00BF00), call("DrawFaceMark", 0.0, 0.75, 0.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0),
    pen(14, 0, 9, 0xFFFF), call("DrawAxes", 0.0, 1.0, 0.0, 1.0, 0.0, 1.0),
    pen(4, 0, 1, 0), call("DrawAxes", -0.5, 0.5, 0.0, NAN, 0.0, 1.0), call("Paint"))
for solid in range(1, 6):
    SEEDS[f"light-frame-solid{solid}"] = seq(
        call("SetZoom", 1.0, 1.0), call("UsePerspective") if solid % 2 else call("UseParallel"),
        call("ViewSolid", solid), call("ViewFields", 7, solid, 1 + solid % 2, 1), call("ViewOrbit", 3 * solid, 60),
        call("StepOrbit"), call("Paint"), call("ViewFields", solid % 7 + 1, 7 - solid, 2 - solid % 2, 0),
        call("StepOrbit"), call("StepOrbit"), call("Paint"))
light_fills = [call("ClearImage", 0), pen(4, 0, 1, 0xFF), square(5, 5, 40, 40), square(20, 10, 55, 44)]
for style in range(8):
    light_fills += [brush(style, 0x111111 * (style + 1)), call("FloodFill", 10 + 5 * style, 20, 0, style % 2)]
light_fills += [brush(7, 0xFF00), call("FillAtPlane", 0, 0.0, 0.0), call("FillAtPlane", 1, 0.5, 0.5),
                call("FillRect", -3, 30, 70, 38), call("SetPixel", 60, 46, 0x12345678), call("Paint")]
SEEDS["light-fills"] = seq(*light_fills)
SEEDS["light-size-changes"] = seq(
    LIGHT_BACKGROUND, pen(4, 0, 3, 0xFF), call("MoveTo", 0, 0), call("LineTo", 60, 46), call("SetSize", 96, 96),
    call("Paint"), call("LineTo", 95, 0), call("SetSize", 20, 90), call("SetSizeFailing", 80, 30, 0),
    call("SetSizeFailing", 80, 30, 2), call("SetSizeFailing", 80, 30, 4), call("SetSizeFailing", 80, 30, 7),
    call("SetSizeHuge", 0, 0), call("SetSizeHuge", 0x8D, 255), call("LineTo", 0, 89), call("SetSize", 0, 5),
    call("LineTo", 3, 3), call("SetSize", 7, 0), call("Paint"), call("SetSize", -5, 17), call("SetSize", 1, 1),
    call("SetPixel", 0, 0, 0), call("SetSize", 61, 47), call("Paint"))

SEEDS["light-bounded-fills"] = seq(
    call("ClearImage", 0), pen(4, 0, 1, 0xFF), square(5, 5, 40, 40), call("MoveTo", 60, 0), call("LineTo", 0, 46),
    brush(7, 0xFF00), call("FloodFillWithin", 20, 20, 0, 0, 4, 8, 8, 36, 8, 36, 36, 8, 36, 2),
    brush(0, 0xFFFF), call("FloodFillWithin", 50, 40, 0, 0, 3, 45, 30, 60, 46, 40, 46, 0, 0, 0),
    brush(6, 0xFF0000), call("FloodFillWithin", 2, 2, 0xFF, 1, 2, 0, 0, 60, 10, 0, 0, 0, 0, 5),
    call("FloodFillWithin", 30, 30, 0, 0, 1, 30, 30, 0, 0, 0, 0, 0, 0, 1024),
    call("FloodFillWithin", 1, 44, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3),
    call("FloodFillWithin", 55, 3, 0, 0, 3, INT_MIN, INT_MIN, INT_MAX, 0, 0, INT_MAX, 0, 0, -7),
    call("SetZoom", 1.0, 1.0), brush(4, 0xFF00FF),
    call("FillAtWorldWithin", 0, 0.0, 0.0, 0.0, 4, -0.5, -0.5, 0.0, 0.5, -0.5, 0.0, 0.5, 0.5, 0.0, -0.5, 0.5, 0.0, 2),
    call("FillAtWorldWithin", 1, 0.1, 0.1, 0.1, 3, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0),
    call("FillAtWorldWithin", 0, 0.0, 0.0, 0.0, 2, NAN, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 2),
    call("Paint"))

# The viewer's further frames: the net opening, the truncation family to the
# dual, cuts (the cube's hexagon, a corner's triangle, a plane moved off),
# the corners' letters, the two views and the dual over the solid.
SEEDS["frames-unfolding"] = seq(frame(4, paint=1), call("DrawUnfolded", 0.5), call("DrawUnfolded", 1.0),
                                call("DrawUnfolded", NAN), call("DrawUnfolded", -0.25))
SEEDS["frames-family"] = seq(frame(2, paint=2, perspective=True), call("DrawFamily", 0.25), call("DrawFamily", 0.5),
                             call("DrawFamily", 0.75), call("DrawFamily", 1.0), call("ViewSolid", 5),
                             call("DrawFamily", 0.999), call("DrawFamily", INF))
SEEDS["frames-cut"] = seq(frame(2, paint=1), call("DrawCut", 0, 1, 5, 1, 2, 5, 6, 7, 5, 0.0, 0),
                          call("DrawCut", 1, 0, 11, 3, 0, 11, 4, 0, 11, 0.1, 1),
                          call("DrawCut", 1, 0, 11, 3, 0, 11, 4, 0, 11, 2.0, 0),
                          call("ViewSolid", 4), call("DrawCut", 0, 2, 11, 7, 0, 11, 19, 0, 11, NAN, 1))
SEEDS["frames-letters-views-dual"] = seq(frame(3, paint=2), call("DrawLetters"), call("DrawViews", 30.0),
                                         call("ViewSolid", 1), call("DrawViews", -180.0), call("DrawViews", 1000.0),
                                         call("DrawDual"), call("ViewRaw", 0, 0), call("DrawLetters"),
                                         call("DrawDual"), call("DrawViews", 0.0))


def main():
    corpus = HERE / "corpus"
    corpus.mkdir(exist_ok=True)
    for name, data in SEEDS.items():
        (corpus / f"seed-{name}").write_bytes(data)
    print(f"wrote {len(SEEDS)} seeds to {corpus}")


if __name__ == "__main__":
    main()
