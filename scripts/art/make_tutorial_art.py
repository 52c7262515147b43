#!/usr/bin/env python3
"""Draws the tutorial overlays' pointing arrow into resources/Pictures/Tutorial/Arrow.svg: a
rounded, downward-pointing arrow (the overlays rotate it where it has to point up)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgart import Svg, pictures_dir, rounded_poly, inset, bounds, translate

# The arrow's outline in a 100 x 132 box, tip at the bottom centre.
ARROW = [(32, 6), (68, 6), (68, 64), (94, 64), (50, 126), (6, 64), (32, 64)]
RADII = [6.0, 6.0, 3.0, 6.0, 5.0, 6.0, 3.0]


def arrow():
    svg = Svg(100, 132)
    shape = rounded_poly(ARROW, RADII)
    x0, y0, x1, y1 = bounds(shape)
    svg.poly(translate(shape, 0, 4), fill="#2A1235", opacity=0.35)
    svg.poly(shape, fill="#5B2A0E")
    svg.poly(inset(shape, 5), fill=svg.lin(0, y0, 0, y1, [(0, "#FFE27A"), (1, "#F59E0B")]))
    svg.rect(40, 14, 8, 42, rx=4, fill="#FFFFFF", opacity=0.45)
    return svg


def main():
    folder = os.path.join(pictures_dir(), "Tutorial")
    os.makedirs(folder, exist_ok=True)
    arrow().save(os.path.join(folder, "Arrow.svg"))


if __name__ == "__main__":
    main()
