#!/usr/bin/env python3
"""Draws the booster pictures into resources/Pictures/Boosters/ (Python 3 standard library only).

Icons of the in-play boosters: Single (a candy hammer), Row and Column (double arrows), Rainbow
(a rainbow swirl) and Oven; FiveMoves for the start-of-level five-moves booster. The bar's parts:
Slot (the button face), Active (the glow ring round the active booster), Badge (the amount
bubble). The purchase popup's parts: Coin and Close.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgart import Svg, bounds, circle_pts, darken, lighten, pictures_dir, rotate, rounded_poly, translate

OUTLINE = "#5B2A0E"  # the chocolate rim of the interface
SHADOW = "#2A1030"


def shadow(svg, pts, dy=4, opacity=0.22):
    svg.poly(translate(pts, 0, dy), fill=SHADOW, opacity=opacity)


def glossy(svg, pts, colour, rim=OUTLINE, rim_width=4):
    """A filled shape with a top-lit gradient, a dark rim and nothing else."""
    x0, y0, x1, y1 = bounds(pts)
    svg.poly(pts, fill=svg.lin(0, y0, 0, y1, [(0, lighten(colour, 0.3)), (1, darken(colour, 0.12))]),
             stroke=rim, stroke_width=rim_width, stroke_linejoin="round")


def shine(svg, cx, cy, rx, ry, angle=-30, opacity=0.75):
    svg.ellipse(cx, cy, rx, ry, fill="#FFFFFF", opacity=opacity,
                transform="rotate(%d %d %d)" % (angle, cx, cy))


def box(x0, y0, x1, y1, r):
    return rounded_poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], r)


# ---------------------------------------------------------------------------------------------
# Icons


def hammer():
    svg = Svg()
    # the handle: a candy stick with pink stripes, tilted
    handle = box(57, 46, 71, 120, 7)
    shadow(svg, rotate(handle, 38))
    svg.poly(rotate(handle, 38), fill=svg.lin(0, 44, 0, 118, [(0, "#FFF6E8"), (1, "#F1D9BE")]),
             stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
    for k in range(4):
        y = 56 + 16 * k
        stripe = [(57, y), (71, y - 8), (71, y - 1), (57, y + 7)]
        svg.poly(rotate(stripe, 38), fill="#EF5B8C", opacity=0.9)
    # the head: a rounded pink block with caps
    head = box(18, 14, 96, 54, 12)
    head = rotate(head, 38)
    shadow(svg, head)
    glossy(svg, head, "#E8467A")
    for cap_x in (16, 84):
        cap = rotate(box(cap_x, 10, cap_x + 14, 58, 6), 38)
        glossy(svg, cap, "#FFC94A", rim_width=3.5)
    shine(svg, 46, 22, 14, 5, angle=38, opacity=0.7)
    return svg


def arrow_head(tip, direction, length=26, width=30):
    dx, dy = direction
    bx, by = tip[0] - dx * length, tip[1] - dy * length
    nx, ny = -dy, dx
    return [tip, (bx + nx * width / 2, by + ny * width / 2), (bx - nx * width / 2, by - ny * width / 2)]


def double_arrow(vertical):
    svg = Svg()
    # a blue candy bar with an arrow head at both ends
    shaft = box(34, 51, 94, 77, 7)
    left = arrow_head((6, 64), (-1, 0), 34, 58)
    right = arrow_head((122, 64), (1, 0), 34, 58)
    shapes = [shaft, rounded_poly(left, 5), rounded_poly(right, 5)]
    if vertical:
        shapes = [rotate(s, 90) for s in shapes]
    for s in shapes:
        shadow(svg, s)
    colour = "#3FA4F0"
    for s in shapes:
        glossy(svg, s, colour)
    # white sugar stripes across the shaft
    for k in range(3):
        x = 46 + 16 * k
        stripe = [(x, 53), (x + 7, 53), (x + 2, 75), (x - 5, 75)]
        if vertical:
            stripe = rotate(stripe, 90)
        svg.poly(stripe, fill="#FFFFFF", opacity=0.75)
    if vertical:
        shine(svg, 56, 24, 8, 4, angle=-60)
    else:
        shine(svg, 24, 56, 8, 4, angle=-30)
    return svg


RAINBOW = ["#F04E5E", "#FF9A3C", "#FFD93D", "#5FD068", "#3FA4F0", "#9B6BF2"]


def rainbow_swirl():
    svg = Svg()
    radius = 50
    disc = circle_pts(64, 64, radius + 4)
    shadow(svg, disc)
    svg.poly(disc, fill="#FFF6E8", stroke=OUTLINE, stroke_width=4)
    # a lollipop: six coloured bands that wind from the centre to the rim and fill the disc
    arms = len(RAINBOW)
    width = 360.0 / arms
    turn = 220.0

    def at(r, a):
        return (64 + r * math.cos(math.radians(a)), 64 + r * math.sin(math.radians(a)))

    for k, colour in enumerate(RAINBOW):
        a0 = width * k
        steps = 40
        out = [at(radius * i / steps, a0 + turn * i / steps) for i in range(steps + 1)]
        rim = [at(radius, a0 + turn + width * i / 8) for i in range(1, 8)]
        back = [at(radius * i / steps, a0 + width + turn * i / steps) for i in range(steps, -1, -1)]
        svg.poly(out + rim + back, fill=colour)
    svg.circle(64, 64, 6, fill="#FFFFFF")
    svg.poly(circle_pts(64, 64, radius), fill=svg.rad(48, 40, 70, [(0, "#FFFFFF", 0.35), (0.6, "#FFFFFF", 0),
                                                                   (1, SHADOW, 0.2)]))
    shine(svg, 42, 36, 12, 6)
    return svg


def oven():
    svg = Svg()
    body = box(14, 22, 114, 112, 14)
    shadow(svg, body)
    glossy(svg, body, "#E8467A")
    # the control strip with two knobs
    svg.poly(box(22, 30, 106, 44, 6), fill="#FFF6E8", stroke=OUTLINE, stroke_width=2.5)
    for x in (36, 52):
        svg.circle(x, 37, 4.5, fill="#FFC94A", stroke=OUTLINE, stroke_width=2)
    svg.rect(74, 34, 24, 6, rx=3, fill="#5FD068")
    # the door window, glowing from the warm inside
    window = box(26, 52, 102, 100, 10)
    svg.poly(window, fill=svg.rad(64, 82, 40, [(0, "#FFE27A"), (0.6, "#FF9A3C"), (1, "#C8432E")]),
             stroke=OUTLINE, stroke_width=3.5)
    # a cookie baking inside
    svg.ellipse(64, 88, 20, 7, fill="#C98A4B", stroke=OUTLINE, stroke_width=2)
    for x, y in ((56, 86), (66, 89), (73, 86)):
        svg.circle(x, y, 1.8, fill="#6B3A22")
    svg.rect(36, 58, 44, 5, rx=2.5, fill="#FFFFFF", opacity=0.45)
    # feet
    for x in (26, 92):
        svg.rect(x, 110, 12, 8, rx=3, fill=OUTLINE)
    shine(svg, 28, 28, 7, 3)
    return svg


def five_moves():
    svg = Svg()
    disc = circle_pts(64, 64, 52)
    shadow(svg, disc)
    glossy(svg, disc, "#5FD068", rim="#2D6E22")
    plus = [(56, 30), (72, 30), (72, 56), (98, 56), (98, 72), (72, 72), (72, 98), (56, 98), (56, 72), (30, 72),
            (30, 56), (56, 56)]
    svg.poly(rounded_poly(plus, 3), fill="#FFFFFF", stroke="#2D6E22", stroke_width=3)
    shine(svg, 40, 32, 12, 6)
    return svg


# ---------------------------------------------------------------------------------------------
# Bar and popup parts


def slot():
    svg = Svg()
    face = box(6, 6, 122, 122, 26)
    svg.poly(translate(face, 0, 4), fill=SHADOW, opacity=0.3)
    svg.poly(face, fill=svg.lin(0, 6, 0, 122, [(0, "#FFFDF8"), (1, "#F6D9C4")]), stroke=OUTLINE, stroke_width=5)
    svg.poly(box(16, 14, 112, 52, 18), fill="#FFFFFF", opacity=0.5)
    return svg


def active_ring():
    svg = Svg()
    svg.poly(box(2, 2, 126, 126, 30), fill="none", stroke="#FFD93D", stroke_width=7)
    svg.poly(box(8, 8, 120, 120, 25), fill="none", stroke="#FFF4B8", stroke_width=3, opacity=0.9)
    return svg


def badge():
    svg = Svg()
    disc = circle_pts(64, 64, 58)
    svg.poly(translate(disc, 0, 4), fill=SHADOW, opacity=0.3)
    svg.poly(disc, fill=svg.lin(0, 6, 0, 122, [(0, "#FF7AA8"), (1, "#D9336A")]), stroke=OUTLINE, stroke_width=7)
    shine(svg, 44, 34, 16, 8, opacity=0.45)
    return svg


def coin():
    svg = Svg()
    disc = circle_pts(64, 64, 56)
    svg.poly(translate(disc, 0, 4), fill=SHADOW, opacity=0.25)
    svg.poly(disc, fill=svg.lin(0, 8, 0, 120, [(0, "#FFE27A"), (1, "#E89A0C")]), stroke="#8A4B0A", stroke_width=5)
    svg.poly(circle_pts(64, 64, 40), fill="none", stroke="#B8690A", stroke_width=4, opacity=0.7)
    star = rounded_poly([(64 + r * math.cos(math.radians(-90 + 36 * i)), 64 + r * math.sin(math.radians(-90 + 36 * i)))
                         for i, r in enumerate([26, 11] * 5)], 2)
    svg.poly(star, fill="#FFF4B8", stroke="#B8690A", stroke_width=2)
    shine(svg, 42, 36, 12, 6, opacity=0.6)
    return svg


def close():
    svg = Svg()
    disc = circle_pts(64, 64, 56)
    svg.poly(translate(disc, 0, 4), fill=SHADOW, opacity=0.3)
    glossy(svg, disc, "#F04E5E", rim_width=6)
    svg.line([(44, 44), (84, 84)], stroke="#FFFFFF", stroke_width=14, stroke_linecap="round")
    svg.line([(84, 44), (44, 84)], stroke="#FFFFFF", stroke_width=14, stroke_linecap="round")
    return svg


def main():
    out = os.path.join(pictures_dir(), "Boosters")
    pictures = {
        "Single": hammer(),
        "Row": double_arrow(False),
        "Column": double_arrow(True),
        "Rainbow": rainbow_swirl(),
        "Oven": oven(),
        "FiveMoves": five_moves(),
        "Slot": slot(),
        "Active": active_ring(),
        "Badge": badge(),
        "Coin": coin(),
        "Close": close(),
    }
    for name, svg in pictures.items():
        svg.save(os.path.join(out, name + ".svg"))


if __name__ == "__main__":
    main()
