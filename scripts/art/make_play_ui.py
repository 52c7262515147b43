#!/usr/bin/env python3
"""Draws the play scene's interface pictures into resources/Pictures/UI/ and the level cakes into
resources/Pictures/Cakes/ (cake_<n>_1 ... cake_<n>_4: the cake of level group n, one stage more
for each star reached)."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgart import Svg, darken, lighten, pictures_dir, rounded_poly, star_vertices, inset, bounds
from make_play_scene import gold_star

CAKE_COUNT = 8  # level groups 0 ... 8 (0 is the plain vanilla one)

# sponge, frosting, decoration per cake number
CAKE_COLOURS = [
    ("#F3D9A4", "#FFFFFF", "#E23B4E"),
    ("#F0C987", "#FF9EC4", "#E23B4E"),
    ("#8A4B2A", "#F7E7D0", "#FFCF3A"),
    ("#F6E3B0", "#9FD8F5", "#FF7A59"),
    ("#E9B87A", "#C59BF0", "#5FD068"),
    ("#6B3A22", "#FF8FB0", "#FFFFFF"),
    ("#F4D58D", "#A8E6A1", "#FF5C8A"),
    ("#D98C5F", "#FFE07A", "#6FC3FF"),
    ("#F7E6C4", "#FFB3B3", "#8A4B2A"),
]


def grey_star():
    svg = Svg()
    shape = rounded_poly(star_vertices(5, 64, 67, 64, 31), [9.0, 5.0] * 5)
    x0, y0, x1, y1 = bounds(shape)
    svg.poly([(x, y + 3) for x, y in shape], fill="#2A1235", opacity=0.25)
    svg.poly(shape, fill=svg.lin(0, y0, 0, y1, [(0, "#8E7E96"), (1, "#5E4F66")]))
    svg.poly(inset(shape, 6), fill=svg.lin(0, y0, 0, y1, [(0, "#C9BCCF"), (1, "#9A8AA2")]))
    return svg


def tick():
    svg = Svg()
    svg.circle(64, 66, 56, fill="#1E6B2A", opacity=0.35)
    svg.circle(64, 62, 56, fill=svg.lin(0, 6, 0, 118, [(0, "#7EE07A"), (1, "#2F9E3A")]))
    svg.circle(64, 62, 48, fill="none", stroke="#FFFFFF", stroke_width=3, opacity=0.35)
    svg.line([(36, 64), (56, 84), (94, 42)], stroke="#FFFFFF", stroke_width=14,
             stroke_linecap="round", stroke_linejoin="round")
    return svg


def button():
    svg = Svg(220, 72)
    svg.rect(4, 8, 212, 62, rx=31, fill="#7A3A12", opacity=0.45)
    svg.rect(4, 4, 212, 62, rx=31, fill=svg.lin(0, 4, 0, 66, [(0, "#8EE26B"), (1, "#3C9A2E")]))
    svg.rect(12, 9, 196, 24, rx=12, fill="#FFFFFF", opacity=0.28)
    svg.rect(4, 4, 212, 62, rx=31, fill="none", stroke="#2D6E22", stroke_width=3)
    return svg


def progress_track():
    svg = Svg(250, 24)
    svg.rect(1, 1, 248, 22, rx=11, fill="#3B1F4A", opacity=0.85)
    svg.rect(3, 3, 244, 18, rx=9, fill="#5A3A6A")
    return svg


def progress_fill():
    svg = Svg(250, 24)
    svg.rect(3, 3, 244, 18, rx=9, fill=svg.lin(0, 3, 0, 21, [(0, "#FFE27A"), (1, "#F59E0B")]))
    svg.rect(8, 5, 234, 6, rx=3, fill="#FFFFFF", opacity=0.4)
    return svg


def tier(svg, cx, top, width, height, sponge, frosting, drips):
    left = cx - width / 2
    svg.rect(left, top, width, height, rx=6, fill=svg.lin(0, top, 0, top + height,
                                                         [(0, lighten(sponge, 0.15)), (1, darken(sponge, 0.18))]))
    svg.rect(left + 2, top + height * 0.55, width - 4, 4, fill=darken(sponge, 0.3), opacity=0.35)
    if drips:
        pts = [(left, top), (left + width, top)]
        n = 6
        for i in range(n, -1, -1):
            x = left + width * i / n
            depth = height * (0.42 if i % 2 else 0.26)
            pts.append((x, top + depth))
        svg.poly(pts, fill=frosting)
    svg.rect(left - 2, top - 4, width + 4, 9, rx=4.5, fill=frosting)


def cake(number, stage):
    sponge, frosting, decoration = CAKE_COLOURS[number % len(CAKE_COLOURS)]
    svg = Svg()
    svg.ellipse(64, 112, 54, 9, fill="#3B1F4A", opacity=0.25)
    svg.ellipse(64, 108, 56, 10, fill="#F4F0F8")
    svg.ellipse(64, 106, 50, 7, fill="#FFFFFF")
    tier(svg, 64, 74, 88, 32, sponge, frosting, stage >= 2)
    if stage >= 3:
        tier(svg, 64, 48, 60, 28, sponge, frosting, True)
    top = 48 if stage >= 3 else 74
    if stage >= 4:
        svg.circle(64, top - 12, 9, fill=decoration)
        svg.circle(61, top - 15, 2.6, fill="#FFFFFF", opacity=0.7)
        svg.line([(64, top - 20), (70, top - 30)], stroke="#3C7A2A", stroke_width=2.5, stroke_linecap="round")
        for k, x in enumerate((40, 88)):
            svg.rect(x - 2.5, top - 22, 5, 18, rx=2, fill=lighten(decoration, 0.3))
            svg.ellipse(x, top - 26, 3, 5, fill="#FFC23A")
    elif stage >= 2:
        for x in (46, 64, 82):
            svg.circle(x, top - 3, 4, fill=decoration)
    return svg


def main():
    ui = os.path.join(pictures_dir(), "UI")
    gold_star().save(os.path.join(ui, "StarGold.svg"))
    grey_star().save(os.path.join(ui, "StarGrey.svg"))
    tick().save(os.path.join(ui, "Tick.svg"))
    button().save(os.path.join(ui, "Button.svg"))
    progress_track().save(os.path.join(ui, "ProgressTrack.svg"))
    progress_fill().save(os.path.join(ui, "ProgressFill.svg"))
    cakes = os.path.join(pictures_dir(), "Cakes")
    for number in range(CAKE_COUNT + 1):
        for stage in range(1, 5):
            cake(number, stage).save(os.path.join(cakes, "cake_%d_%d.svg" % (number, stage)))


if __name__ == "__main__":
    main()
