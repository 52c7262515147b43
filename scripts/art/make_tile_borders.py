#!/usr/bin/env python3
"""Draws the board's edge pieces into resources/Pictures/TileLayer/{Top,Bottom,Left,Right}/.

Conventions (one cell = 128 picture units, every picture is 128 x 128):

* An edge piece is drawn one cell wide and one cell high, centred on the point 0.55 cell
  outside the tile's centre toward its side. The frame strip therefore runs through the
  middle of the picture, 0.1 cell thick: from 0.5 cell (the tile's own edge) to 0.6 cell
  away from the tile's centre, plus a hair of overlap onto the tile so no seam shows.
* Straight ends run to the picture's edge and meet the neighbouring tile's piece there.
* "corner" ends (an outer corner of the board) round the frame off with a quarter ring
  whose inner radius is 0.2414 cell (0.1 / (sqrt(2) - 1)); each of the two pieces meeting
  at the corner draws its half of the ring, split on the diagonal, so both halves fit in
  their pictures.
* "bevel" ends (an inner corner: the diagonal neighbour is a floor tile) draw the whole
  elbow where this strip meets the diagonal neighbour's strip, with a rounded fillet on the
  outside; the diagonal neighbour's piece draws the very same elbow, so the two overlap
  exactly.

All layers are opaque except a faint shadow on the tile side, which is never drawn twice.
Geometry is worked out for the top side and mirrored or transposed for the others.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgart import Svg, pictures_dir, pts_d

W = 0.1                       # strip thickness, in cells
R = W / (math.sqrt(2) - 1)    # inner radius of an outer corner
RF = 0.07                     # outside fillet radius of an inner corner
STUB = RF + 0.06              # how far an elbow reaches along the diagonal neighbour's strip
OVER = 0.014                  # overlap of the strip onto the tile
DELTA = 1.5                   # degrees by which opaque halves of a corner overlap
EXT = 0.03                    # how far straight ends run past the picture's edge
BODY_STUB = STUB - 0.012

CREAM = "#FFF3DF"
SHADE = "#EED3B2"
OUTLINE = "#86502C"
FLOOR_LINE = "#D7AE86"
HIGHLIGHT = "#FFFFFF"


def end_curve(kind, d, delta, stub=STUB):
    """Points of the offset curve at distance d (positive toward the outside) for the left
    end of a top strip, listed from the end toward the middle of the strip."""
    y = -0.55 - d
    if kind == "straight":
        return [(-0.5 - EXT, y)]
    if kind == "corner":
        cx = cy = -0.5 + R
        r = R + 0.05 + d
        out = []
        a0, a1 = 225.0 - delta, 270.0
        n = 24
        for i in range(n + 1):
            a = math.radians(a0 + (a1 - a0) * i / n)
            out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        return out
    if kind == "bevel":
        # The outside of an inner corner is rounded (radius RF); toward the tiles the layers
        # tighten to the sharp corner the tiles themselves make.
        r = RF * min(1.0, max(0.0, (d + 0.03) / 0.08))
        x = -0.45 + d
        fx, fy = x + r, -0.55 - d - r
        out = [(x, -0.6 - stub)]
        n = 16
        for i in range(n + 1):
            a = math.radians(180.0 - 90.0 * i / n)
            out.append((fx + r * math.cos(a), fy + r * math.sin(a)))
        return out
    raise ValueError(kind)


def mirror_x(pts):
    return [(-x, y) for x, y in pts]


def strip_curve(left, right, d, delta, stub=STUB):
    """The whole offset curve at distance d, from the left end to the right end."""
    a = end_curve(left, d, delta, stub)
    b = list(reversed(mirror_x(end_curve(right, d, delta, stub))))
    return a + b


def floor_edge(kind, delta):
    """The tile-side outline of the body at the left end (sharp at inner corners)."""
    if kind == "bevel":
        return [(-0.5 - OVER, -0.6 - BODY_STUB), (-0.5 - OVER, -0.5 + OVER)]
    return end_curve(kind, -0.05 - OVER, delta)


def floor_line(kind, delta):
    """Where the thin line between frame and tile runs, at the left end."""
    if kind == "bevel":
        return [(-0.5, -0.6 - STUB), (-0.5, -0.5)]
    return end_curve(kind, -0.05, delta)


def both(fn, left, right, delta):
    return fn(left, delta) + list(reversed(mirror_x(fn(right, delta))))


SHADOW_W = 0.036


def shadow_line(kind, owns_corner):
    """The faint shadow just inside the tile, at the left end. At an inner corner the
    tile's top and bottom pieces shade the corner square, its left and right pieces stop
    short of it, so it is never shaded twice."""
    if kind == "bevel":
        return [(-0.5 if owns_corner else -0.5 + SHADOW_W, -0.5 + SHADOW_W / 2)]
    return end_curve(kind, -0.05 - SHADOW_W / 2, 0.0)


def top_piece(left, right, owns_corner=True):
    """Layers of a top strip in cell coordinates (tile centre at the origin, y down):
    a list of (kind, points, style)."""
    layers = []
    # faint shadow cast onto the tile
    shadow = shadow_line(left, owns_corner) + list(reversed(mirror_x(shadow_line(right, owns_corner))))
    layers.append(("line", shadow, dict(stroke="#3A1E48", stroke_width=SHADOW_W, opacity=0.13)))
    # body
    # Where this piece's strip ends inside another piece's picture (the diagonal split of an
    # outer corner, the far end of an elbow), the body stops a little short of the lines
    # drawn over it, so its edge never shows through the other piece's lines.
    outer = strip_curve(left, right, 0.05, DELTA / 2, BODY_STUB)
    inner = both(floor_edge, left, right, DELTA / 2)
    layers.append(("fill", outer + list(reversed(inner)), dict(fill=CREAM)))
    # soft lower shade, bright ridge, outline and tile-side line
    layers.append(("line", strip_curve(left, right, -0.022, DELTA), dict(stroke=SHADE, stroke_width=0.04)))
    layers.append(("line", strip_curve(left, right, 0.016, DELTA), dict(stroke=HIGHLIGHT, stroke_width=0.022)))
    layers.append(("line", strip_curve(left, right, 0.05 - 0.011, DELTA), dict(stroke=OUTLINE, stroke_width=0.022)))
    layers.append(("line", both(floor_line, left, right, DELTA), dict(stroke=FLOOR_LINE, stroke_width=0.012)))
    return layers


def to_picture(side, x, y):
    """Cell coordinates of a top strip to picture coordinates of the given side."""
    # The piece is placed 0.55 world units from the tile centre, and a cell is 0.96 units.
    px, py = (x + 0.5) * 128.0, (y + 0.5 + 0.55 / 0.96) * 128.0
    if side == "top":
        return px, py
    if side == "bottom":
        return px, 128.0 - py
    if side == "left":
        return py, px
    if side == "right":
        return 128.0 - py, px
    raise ValueError(side)


def render(side, first, second):
    svg = Svg()
    for kind, pts, style in top_piece(first, second, owns_corner=side in ("top", "bottom")):
        pic = [to_picture(side, x, y) for x, y in pts]
        style = dict(style)
        if "stroke_width" in style:
            style["stroke_width"] = style["stroke_width"] * 128.0
        if kind == "fill":
            svg.path(pts_d(pic), **style)
        else:
            svg.path(pts_d(pic, closed=False), fill="none", stroke_linecap="butt", stroke_linejoin="round", **style)
    return svg


NAMES = {
    "top": ("Top", {"bevel": "left_bevel_", "straight": "top_", "corner": "left_corner_"},
            {"bevel": "right_bevel", "straight": "top", "corner": "right_corner"}),
    "bottom": ("Bottom", {"bevel": "left_bevel_", "straight": "bottom_", "corner": "left_corner_"},
               {"bevel": "right_bevel", "straight": "bottom", "corner": "right_corner"}),
    "left": ("Left", {"bevel": "top_bevel_", "straight": "left_", "corner": "top_corner_"},
             {"bevel": "bottom_bevel", "straight": "left", "corner": "bottom_corner"}),
    "right": ("Right", {"bevel": "top_bevel_", "straight": "right_", "corner": "top_corner_"},
              {"bevel": "bottom_bevel", "straight": "right", "corner": "bottom_corner"}),
}


def file_name(side, first, second):
    folder, a, b = NAMES[side]
    return os.path.join(folder, side + "_" + a[first] + b[second] + ".svg")


def main():
    root = os.path.join(pictures_dir(), "TileLayer")
    kinds = ["bevel", "straight", "corner"]
    count = 0
    for side in NAMES:
        for first in kinds:
            for second in kinds:
                render(side, first, second).save(os.path.join(root, file_name(side, first, second)))
                count += 1
    print("wrote %d edge pieces under %s" % (count, root))


if __name__ == "__main__":
    main()
