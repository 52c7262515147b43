#!/usr/bin/env python3
"""Draws the play scene's interface pictures into resources/Pictures/UI/ and the level cakes into
resources/Pictures/Cakes/ (cake_<n>_1 ... cake_<n>_4: the cake of level group n, one stage more
for each star reached)."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgart import Svg, arc_pts, bounds, darken, inset, lighten, offset, pictures_dir, rounded_poly, star_vertices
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


def score_trophy():
    """The objective bar's icon for a score to reach: a gold cup, unlike any piece."""
    svg = Svg()
    gold = svg.lin(0, 14, 0, 96, [(0, "#FFE68A"), (0.55, "#F6B82E"), (1, "#C9801A")])
    rim = "#8A4E0E"
    # handles behind the cup
    for cx in (30, 98):
        svg.circle(cx, 46, 17, fill="none", stroke=rim, stroke_width=11)
        svg.circle(cx, 46, 17, fill="none", stroke="#F6C544", stroke_width=6)
    cup = [(28, 18), (100, 18), (96, 50), (84, 70), (70, 78), (58, 78), (44, 70), (32, 50)]
    svg.poly([(x, y + 3) for x, y in cup], fill="#2A1235", opacity=0.25)
    svg.poly(cup, fill=gold, stroke=rim, stroke_width=4, stroke_linejoin="round")
    svg.rect(56, 76, 16, 18, fill="#E3A12A", stroke=rim, stroke_width=3)
    svg.rect(38, 92, 52, 14, rx=5, fill=gold, stroke=rim, stroke_width=4)
    svg.rect(30, 104, 68, 14, rx=6, fill="#B86F16", stroke=rim, stroke_width=4)
    star = rounded_poly(star_vertices(5, 64, 44, 17, 8), [2.5, 1.5] * 5)
    svg.poly(star, fill="#FFFFFF", opacity=0.9)
    svg.rect(36, 22, 10, 30, rx=5, fill="#FFFFFF", opacity=0.35)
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


# where the frosting runs down the front of a tier (0 = left edge, 1 = right) and how far
DRIPS = [(0.12, 0.30), (0.3, 0.42), (0.5, 0.26), (0.68, 0.45), (0.88, 0.32)]


def tier(svg, cx, top, width, height, sponge, frosting, drips):
    """One round tier seen a little from above: a sponge drum with a cream filling and a
    frosting cap that runs down the front in drips when `drips` is set."""
    rx, ry = width / 2, width * 0.13
    bottom = top + height
    rim = darken(sponge, 0.5)
    body = [(cx - rx, top)] + arc_pts(cx, bottom, rx, 180, 0, 36, ry=ry) + [(cx + rx, top)]
    svg.poly(offset(body, 2.2), fill=rim)
    svg.poly(body, fill=svg.lin(cx - rx, 0, cx + rx, 0, [(0, darken(sponge, 0.2)), (0.3, lighten(sponge, 0.25)),
                                                         (0.7, sponge), (1, darken(sponge, 0.28))]))
    # the cream filling half way down
    mid = top + height * 0.58
    filling = arc_pts(cx, mid, rx, 180, 0, 36, ry=ry) + arc_pts(cx, mid + 5, rx, 0, 180, 36, ry=ry)
    svg.poly(filling, fill=lighten(frosting, 0.35), opacity=0.95)
    svg.line(arc_pts(cx, mid + 5, rx, 180, 0, 36, ry=ry), stroke=darken(sponge, 0.3), stroke_width=1.2, opacity=0.5)
    # frosting cap
    front = []
    n = 48
    for i in range(n + 1):
        t = i / n
        a = math.radians(180 - 180 * t)
        d = 4.0
        if drips:
            for spot, depth in DRIPS:
                d += height * depth * math.exp(-((t - spot) / 0.055) ** 2)
        front.append((cx + (rx + 1.5) * math.cos(a), top + ry * math.sin(a) + d))
    back = arc_pts(cx, top, rx + 1.5, 0, -180, 36, ry=ry)
    cap = back + front[1:-1]
    svg.poly(offset(cap, 1.6), fill=darken(frosting, 0.28))
    svg.poly(cap, fill=svg.lin(0, top - ry, 0, top + ry + height * 0.34,
                               [(0, lighten(frosting, 0.55)), (0.5, frosting), (1, darken(frosting, 0.08))]))
    svg.ellipse(cx, top, rx - 3, ry - 2, fill=lighten(frosting, 0.45), opacity=0.6)
    svg.ellipse(cx - rx * 0.45, top - ry * 0.15, rx * 0.2, ry * 0.35, fill="#FFFFFF", opacity=0.75)
    return top - ry


def berry(svg, x, y, r, colour):
    svg.circle(x, y + 1, r + 1.6, fill=darken(colour, 0.5))
    svg.circle(x, y, r, fill=svg.rad(x - r * 0.35, y - r * 0.4, r * 1.3, [(0, lighten(colour, 0.5)), (0.5, colour),
                                                                            (1, darken(colour, 0.25))]))
    svg.circle(x - r * 0.35, y - r * 0.4, r * 0.28, fill="#FFFFFF", opacity=0.85)


def candle(svg, x, base, colour):
    svg.rect(x - 3, base - 20, 6, 20, rx=2.5, fill=darken(colour, 0.35))
    svg.rect(x - 2, base - 19, 4, 18, rx=2, fill=svg.lin(x - 2, 0, x + 2, 0, [(0, lighten(colour, 0.55)), (1, colour)]))
    for k in range(3):
        y = base - 16 + k * 6
        svg.line([(x - 2, y + 2), (x + 2, y - 1)], stroke="#FFFFFF", stroke_width=1.4, opacity=0.8)
    svg.line([(x, base - 20), (x, base - 23)], stroke="#4A2A1A", stroke_width=1.2)
    svg.circle(x, base - 28, 7, fill=svg.rad(x, base - 28, 7, [(0, "#FFE58A", 0.7), (1, "#FFB030", 0)]))
    flame = [(x, base - 35)] + arc_pts(x, base - 27, 3.2, -30, 210, 12)
    svg.poly(flame, fill=svg.lin(0, base - 35, 0, base - 23, [(0, "#FFF3A0"), (0.6, "#FFC23A"), (1, "#FF7A1A")]))


def cake(number, stage):
    sponge, frosting, decoration = CAKE_COLOURS[number % len(CAKE_COLOURS)]
    svg = Svg()
    # plate
    svg.ellipse(64, 114, 56, 9, fill="#3B1F4A", opacity=0.22)
    svg.ellipse(64, 109, 58, 11, fill="#CFC4DC")
    svg.ellipse(64, 107, 56, 9.5, fill=svg.lin(0, 98, 0, 116, [(0, "#FFFFFF"), (1, "#ECE6F2")]))
    svg.ellipse(64, 106, 44, 6, fill="none", stroke="#DCD2E6", stroke_width=1.2)
    top = tier(svg, 64, 72, 90, 32, sponge, frosting, stage >= 2)
    if stage >= 3:
        top = tier(svg, 64, 46, 62, 26, sponge, frosting, True)
    rnd = random.Random(number * 10 + stage)
    if stage >= 2:
        # sprinkles on the cap of the highest tier
        width = 62 if stage >= 3 else 90
        for k in range(9):
            x = 64 + rnd.uniform(-0.38, 0.38) * width
            y = top + width * 0.13 + rnd.uniform(-0.5, 0.5) * width * 0.13
            a = math.radians(rnd.uniform(0, 180))
            colour = ["#FFFFFF", "#FFD21E", "#3FA9F5", "#FF6B9A", "#5FD068"][k % 5]
            svg.line([(x - 2.4 * math.cos(a), y - 2.4 * math.sin(a)), (x + 2.4 * math.cos(a), y + 2.4 * math.sin(a))],
                     stroke=colour, stroke_width=2.2, stroke_linecap="round")
    centre = top + (62 if stage >= 3 else 90) * 0.13
    if stage >= 4:
        candle(svg, 44, centre + 2, lighten(decoration, 0.2))
        candle(svg, 84, centre + 2, lighten(decoration, 0.2))
        berry(svg, 64, centre - 8, 9, decoration)
        svg.path("M64 %.1f Q66 %.1f 72 %.1f" % (centre - 16, centre - 24, centre - 28), fill="none", stroke="#3C7A2A",
                 stroke_width=2.6, stroke_linecap="round")
    elif stage >= 2:
        for x in (44, 64, 84) if stage == 2 else (50, 64, 78):
            berry(svg, x, centre - 3, 5, decoration)
    return svg


def main():
    ui = os.path.join(pictures_dir(), "UI")
    gold_star().save(os.path.join(ui, "StarGold.svg"))
    grey_star().save(os.path.join(ui, "StarGrey.svg"))
    tick().save(os.path.join(ui, "Tick.svg"))
    score_trophy().save(os.path.join(ui, "ScoreTarget.svg"))
    button().save(os.path.join(ui, "Button.svg"))
    progress_track().save(os.path.join(ui, "ProgressTrack.svg"))
    progress_fill().save(os.path.join(ui, "ProgressFill.svg"))
    cakes = os.path.join(pictures_dir(), "Cakes")
    for number in range(CAKE_COUNT + 1):
        for stage in range(1, 5):
            cake(number, stage).save(os.path.join(cakes, "cake_%d_%d.svg" % (number, stage)))


if __name__ == "__main__":
    main()
