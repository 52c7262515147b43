#!/usr/bin/env python3
"""Draws the level map's pictures into resources/Pictures/Map/ and the popups' extra interface
pictures into resources/Pictures/UI/ (Python 3 standard library only).

Map: the background tiles of the four lands the road climbs through (Meadow, Caramel, Berry,
Frost, 540 x 960 each, seamless one above the other) and the tiles that blend each land into the
next; the level buttons (LevelOpened, LevelCurrent, LevelLocked), the road's dots, the player's
marker, and the icons of the top bar and the side buttons (Heart, Plus, Gift, Wheel, Package,
Settings, MyLevel, Lock).

UI: the popups' title Ribbon, the ButtonPink, ButtonOrange and ButtonBlue faces, the Pause
button, the Video icon, the sound and music switches (SoundOn, SoundOff, MusicOn, MusicOff) and
the CounterRing of the one-more-chance countdown.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgart import (Svg, bounds, circle_pts, darken, inset, lighten, mix, pictures_dir, rotate,
                    rounded_poly, star_vertices, translate)

OUTLINE = "#5B2A0E"  # the chocolate rim of the interface
SHADOW = "#2A1030"
TILE_W, TILE_H = 540, 960

# base colour, the darker and lighter tones of its patches, and the decorations of each land
LANDS = {
    "Meadow": {"base": "#A9E38E", "dark": "#8FD177", "light": "#C6F0AE",
               "things": ["tree", "tree", "bush", "flowers", "lollipop", "gumdrop"]},
    "Caramel": {"base": "#F6D28E", "dark": "#EDBE70", "light": "#FCE4B4",
                "things": ["cookie", "cookie", "dune", "lollipop", "gumdrop", "candy"]},
    "Berry": {"base": "#F7B3CF", "dark": "#EE9ABD", "light": "#FCD2E3",
              "things": ["cupcake", "cupcake", "donut", "bush_pink", "candy", "lollipop"]},
    "Frost": {"base": "#C3E6F7", "dark": "#A8D8F0", "light": "#E3F4FC",
              "things": ["icecream", "icecream", "cloud", "snowdrop", "gumdrop", "candy"]},
}


def shadow(svg, pts, dy=4, opacity=0.22):
    svg.poly(translate(pts, 0, dy), fill=SHADOW, opacity=opacity)


def glossy(svg, pts, colour, rim=OUTLINE, rim_width=4):
    x0, y0, x1, y1 = bounds(pts)
    svg.poly(pts, fill=svg.lin(0, y0, 0, y1, [(0, lighten(colour, 0.3)), (1, darken(colour, 0.12))]),
             stroke=rim, stroke_width=rim_width, stroke_linejoin="round")


def shine(svg, cx, cy, rx, ry, angle=-30, opacity=0.7):
    svg.ellipse(cx, cy, rx, ry, fill="#FFFFFF", opacity=opacity, transform="rotate(%d %d %d)" % (angle, cx, cy))


def box(x0, y0, x1, y1, r):
    return rounded_poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], r)


def disc_button(svg, colour, rim, cx=64, cy=64, r=58):
    disc = circle_pts(cx, cy, r)
    shadow(svg, disc, 5, 0.3)
    glossy(svg, disc, colour, rim=rim, rim_width=5)
    svg.ellipse(cx, cy - r * 0.45, r * 0.62, r * 0.3, fill="#FFFFFF", opacity=0.28)


# ---------------------------------------------------------------------------------------------
# Decorations of the lands, drawn around (x, y) at size s (about the height)


def deco_tree(svg, x, y, s, rng):
    svg.ellipse(x, y + s * 0.5, s * 0.34, s * 0.08, fill=SHADOW, opacity=0.15)
    svg.rect(x - s * 0.06, y + s * 0.05, s * 0.12, s * 0.45, rx=s * 0.04, fill="#9A5B34", stroke=OUTLINE,
             stroke_width=2)
    green = rng.choice(["#5FC46A", "#4DB35C", "#71CF62"])
    for dx, dy, r in [(-0.2, -0.05, 0.24), (0.2, -0.05, 0.24), (0, -0.22, 0.28)]:
        pts = circle_pts(x + dx * s, y + dy * s, r * s, 40)
        svg.poly(pts, fill=svg.lin(0, y - s * 0.5, 0, y + s * 0.2, [(0, lighten(green, 0.25)), (1, darken(green, 0.1))]),
                 stroke=darken(green, 0.45), stroke_width=2.5)
    for k in range(4):
        bx = x + rng.uniform(-0.3, 0.3) * s
        by = y + rng.uniform(-0.35, 0.05) * s
        svg.circle(bx, by, s * 0.035, fill="#FF5C8A", stroke="#FFFFFF", stroke_width=1)


def deco_bush(svg, x, y, s, rng, colour="#63C46B"):
    svg.ellipse(x, y + s * 0.2, s * 0.42, s * 0.07, fill=SHADOW, opacity=0.14)
    for dx, r in [(-0.22, 0.2), (0.22, 0.2), (0, 0.26)]:
        pts = circle_pts(x + dx * s, y, r * s, 40)
        svg.poly(pts, fill=svg.lin(0, y - s * 0.3, 0, y + s * 0.2, [(0, lighten(colour, 0.25)), (1, darken(colour, 0.08))]),
                 stroke=darken(colour, 0.45), stroke_width=2.5)
    svg.ellipse(x - s * 0.08, y - s * 0.14, s * 0.1, s * 0.05, fill="#FFFFFF", opacity=0.35)


def deco_flowers(svg, x, y, s, rng):
    for k in range(5):
        fx = x + rng.uniform(-0.4, 0.4) * s
        fy = y + rng.uniform(-0.2, 0.2) * s
        petal = rng.choice(["#FFFFFF", "#FFE15C", "#FF9EC4"])
        svg.line([(fx, fy), (fx, fy + s * 0.16)], stroke="#3F9A46", stroke_width=2.5)
        for a in range(0, 360, 72):
            px = fx + math.cos(math.radians(a)) * s * 0.06
            py = fy + math.sin(math.radians(a)) * s * 0.06
            svg.circle(px, py, s * 0.045, fill=petal, stroke=darken(petal, 0.35), stroke_width=1)
        svg.circle(fx, fy, s * 0.035, fill="#FF9F1C")


def deco_lollipop(svg, x, y, s, rng):
    svg.ellipse(x, y + s * 0.5, s * 0.16, s * 0.05, fill=SHADOW, opacity=0.15)
    svg.rect(x - s * 0.035, y, s * 0.07, s * 0.5, rx=s * 0.03, fill="#FFF6E8", stroke=OUTLINE, stroke_width=2)
    colours = rng.choice([("#FF5C8A", "#FFFFFF"), ("#7C5CFF", "#FFE15C"), ("#23B5A6", "#FFFFFF")])
    r = s * 0.28
    svg.circle(x, y - r * 0.6, r, fill=colours[0], stroke=OUTLINE, stroke_width=2.5)
    for k, rr in enumerate([0.78, 0.56, 0.34]):
        svg.circle(x, y - r * 0.6, r * rr, fill="none", stroke=colours[1], stroke_width=r * 0.1)
    svg.ellipse(x - r * 0.35, y - r * 1.0, r * 0.22, r * 0.12, fill="#FFFFFF", opacity=0.6,
                transform="rotate(-35 %.1f %.1f)" % (x - r * 0.35, y - r * 1.0))


def deco_gumdrop(svg, x, y, s, rng):
    colour = rng.choice(["#FF6B6B", "#FFB347", "#7CD36B", "#6FC3FF", "#C59BF0"])
    svg.ellipse(x, y + s * 0.18, s * 0.3, s * 0.06, fill=SHADOW, opacity=0.16)
    pts = [(x - s * 0.28, y + s * 0.18)] + [(x + math.cos(math.radians(a)) * s * 0.28,
                                           y + s * 0.18 - math.sin(math.radians(a)) * s * 0.42)
                                          for a in range(180, -1, -10)]
    pts = [p for p in pts]
    svg.poly(pts, fill=svg.lin(0, y - s * 0.3, 0, y + s * 0.2, [(0, lighten(colour, 0.3)), (1, darken(colour, 0.1))]),
             stroke=darken(colour, 0.5), stroke_width=2.5)
    for k in range(6):
        svg.circle(x + rng.uniform(-0.18, 0.18) * s, y + rng.uniform(-0.15, 0.12) * s, s * 0.018,
                   fill="#FFFFFF", opacity=0.85)


def deco_cookie(svg, x, y, s, rng):
    svg.ellipse(x, y + s * 0.3, s * 0.32, s * 0.06, fill=SHADOW, opacity=0.15)
    pts = circle_pts(x, y, s * 0.3, 48)
    svg.poly(pts, fill=svg.rad(x - s * 0.08, y - s * 0.1, s * 0.4, [(0, "#F5CB7E"), (1, "#C98A3E")]),
             stroke="#7A4516", stroke_width=2.5)
    for k in range(5):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(0, 0.18) * s
        svg.ellipse(x + math.cos(a) * d, y + math.sin(a) * d, s * 0.05, s * 0.038, fill="#5B2A0E")


def deco_dune(svg, x, y, s, rng):
    pts = [(x - s * 0.7, y + s * 0.12)] + [(x + math.cos(math.radians(a)) * s * 0.7,
                                           y + s * 0.12 - math.sin(math.radians(a)) * s * 0.22)
                                          for a in range(180, -1, -10)]
    svg.poly(pts, fill="#EDB865", opacity=0.75)
    svg.poly(pts, fill="none", stroke="#D99A45", stroke_width=2, opacity=0.7)


def deco_candy(svg, x, y, s, rng):
    colour = rng.choice(["#FF5C8A", "#FFB347", "#7C5CFF", "#23B5A6"])
    angle = rng.uniform(-30, 30)
    tr = "rotate(%.1f %.1f %.1f)" % (angle, x, y)
    svg.add('<g transform="%s">' % tr)
    for side in (-1, 1):
        wing = [(x + side * s * 0.14, y), (x + side * s * 0.36, y - s * 0.14), (x + side * s * 0.36, y + s * 0.14)]
        svg.poly(wing, fill=lighten(colour, 0.2), stroke=darken(colour, 0.45), stroke_width=2, stroke_linejoin="round")
    svg.ellipse(x, y, s * 0.18, s * 0.13, fill=colour, stroke=darken(colour, 0.45), stroke_width=2.5)
    svg.ellipse(x - s * 0.05, y - s * 0.05, s * 0.06, s * 0.03, fill="#FFFFFF", opacity=0.6)
    svg.add("</g>")


def deco_cupcake(svg, x, y, s, rng):
    svg.ellipse(x, y + s * 0.42, s * 0.3, s * 0.06, fill=SHADOW, opacity=0.15)
    cup = [(x - s * 0.26, y), (x + s * 0.26, y), (x + s * 0.19, y + s * 0.42), (x - s * 0.19, y + s * 0.42)]
    svg.poly(cup, fill="#FFFFFF", stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round")
    for k in range(-2, 3):
        svg.line([(x + k * s * 0.09, y + s * 0.04), (x + k * s * 0.07, y + s * 0.38)], stroke="#F7A8C8", stroke_width=3)
    icing = rng.choice(["#FF8FB0", "#C59BF0", "#FFE07A"])
    for dx, dy, r in [(-0.16, -0.04, 0.16), (0.16, -0.04, 0.16), (0, -0.14, 0.2)]:
        svg.circle(x + dx * s, y + dy * s, r * s, fill=icing, stroke=darken(icing, 0.4), stroke_width=2)
    svg.circle(x, y - s * 0.36, s * 0.07, fill="#E23B4E", stroke="#7A1020", stroke_width=1.5)


def deco_donut(svg, x, y, s, rng):
    svg.ellipse(x, y + s * 0.26, s * 0.32, s * 0.06, fill=SHADOW, opacity=0.15)
    svg.circle(x, y, s * 0.3, fill="#E2A15A", stroke="#7A4516", stroke_width=2.5)
    icing = rng.choice(["#FF8FB0", "#8A4B2A", "#FFFFFF"])
    svg.circle(x, y - s * 0.02, s * 0.25, fill=icing)
    svg.circle(x, y, s * 0.1, fill=LANDS["Berry"]["base"], stroke="#7A4516", stroke_width=2)
    for k in range(7):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(0.14, 0.22) * s
        col = rng.choice(["#FFE15C", "#6FC3FF", "#FFFFFF", "#7CD36B"])
        svg.rect(x + math.cos(a) * d - 3, y + math.sin(a) * d - 1.5, 6, 3, rx=1.5, fill=col)


def deco_icecream(svg, x, y, s, rng):
    svg.ellipse(x, y + s * 0.5, s * 0.14, s * 0.04, fill=SHADOW, opacity=0.15)
    cone = [(x - s * 0.17, y), (x + s * 0.17, y), (x, y + s * 0.5)]
    svg.poly(cone, fill="#E8B060", stroke="#8A4E0E", stroke_width=2.5, stroke_linejoin="round")
    svg.line([(x - s * 0.1, y + s * 0.05), (x + s * 0.05, y + s * 0.3)], stroke="#B87A30", stroke_width=2)
    svg.line([(x + s * 0.1, y + s * 0.05), (x - s * 0.05, y + s * 0.3)], stroke="#B87A30", stroke_width=2)
    for k, colour in enumerate(rng.sample(["#FFB3C7", "#FFFFFF", "#B8E6A8", "#FFE07A", "#C9A2F0"], 2)):
        svg.circle(x, y - s * (0.08 + 0.2 * k), s * 0.19, fill=colour, stroke=darken(colour, 0.4), stroke_width=2)


def deco_cloud(svg, x, y, s, rng):
    for dx, dy, r in [(-0.3, 0.02, 0.18), (0.3, 0.02, 0.18), (-0.1, -0.08, 0.24), (0.14, -0.06, 0.22)]:
        svg.circle(x + dx * s, y + dy * s, r * s, fill="#FFFFFF", opacity=0.9)
    svg.ellipse(x, y + s * 0.08, s * 0.48, s * 0.12, fill="#FFFFFF", opacity=0.9)


def deco_snowdrop(svg, x, y, s, rng):
    for k in range(4):
        fx = x + rng.uniform(-0.4, 0.4) * s
        fy = y + rng.uniform(-0.3, 0.3) * s
        r = s * rng.uniform(0.05, 0.09)
        pts = star_vertices(6, fx, fy, r, r * 0.45)
        svg.poly(pts, fill="#FFFFFF", opacity=0.9)


DECORATIONS = {
    "tree": (deco_tree, 110), "bush": (deco_bush, 90), "flowers": (deco_flowers, 90),
    "lollipop": (deco_lollipop, 100), "gumdrop": (deco_gumdrop, 70), "cookie": (deco_cookie, 80),
    "dune": (deco_dune, 110), "candy": (deco_candy, 70), "cupcake": (deco_cupcake, 90),
    "donut": (deco_donut, 80), "bush_pink": (lambda svg, x, y, s, rng: deco_bush(svg, x, y, s, rng, "#F08DB5"), 90),
    "icecream": (deco_icecream, 100), "cloud": (deco_cloud, 120), "snowdrop": (deco_snowdrop, 80),
}


def patches(svg, land, rng, y0, y1):
    """Soft lighter and darker patches, kept clear of the tile's edges."""
    for k in range(9):
        x = rng.uniform(0, TILE_W)
        y = rng.uniform(y0 + 90, y1 - 90)
        rx = rng.uniform(70, 150)
        ry = rng.uniform(28, 60)
        ry = min(ry, y - y0 - 10, y1 - y - 10)
        tone = land["dark"] if k % 2 else land["light"]
        svg.ellipse(x, y, rx, ry, fill=tone, opacity=0.55)


def decorate(svg, land, rng, y0, y1, count=10):
    """Decorations mostly along the sides, away from the middle where the road winds, and never
    across the tile's edges (so the tiles stack without seams)."""
    placed = []
    tries = 0
    while len(placed) < count and tries < 400:
        tries += 1
        name = rng.choice(land["things"])
        draw, size = DECORATIONS[name]
        s = size * rng.uniform(0.8, 1.1)
        side = rng.random()
        if side < 0.42:
            x = rng.uniform(34, 96)
        elif side < 0.84:
            x = rng.uniform(TILE_W - 96, TILE_W - 34)
        else:
            x = rng.uniform(150, TILE_W - 150)
            s *= 0.7
        y = rng.uniform(y0 + s * 0.7 + 10, y1 - s * 0.7 - 10)
        if any(math.hypot(x - px, y - py) < (s + ps) * 0.62 for px, py, ps in placed):
            continue
        placed.append((x, y, s))
    for x, y, s in sorted(placed, key=lambda p: p[1]):
        name = rng.choice(land["things"])
        DECORATIONS[name][0](svg, x, y, s, rng)


def land_tile(name, seed):
    land = LANDS[name]
    rng = random.Random(seed)
    svg = Svg(TILE_W, TILE_H)
    svg.rect(0, 0, TILE_W, TILE_H, fill=land["base"])
    patches(svg, land, rng, 0, TILE_H)
    decorate(svg, land, rng, 0, TILE_H)
    return svg


def blend_tile(below, above, seed):
    """The land `below` at the bottom edge melting into `above` at the top edge, with a wavy
    shore between them."""
    a, b = LANDS[above], LANDS[below]
    rng = random.Random(seed)
    svg = Svg(TILE_W, TILE_H)
    svg.rect(0, 0, TILE_W, TILE_H, fill=svg.lin(0, 0, 0, TILE_H, [(0, a["base"]), (0.42, a["base"]),
                                                                   (0.58, b["base"]), (1, b["base"])]))
    # a wavy band of the upper land's lighter tone along the middle
    wave = [(x, 470 + 26 * math.sin(x / 48.0)) for x in range(0, TILE_W + 10, 10)]
    svg.poly([(0, 0)] + wave + [(TILE_W, 0)], fill=a["base"], opacity=0.6)
    svg.line(wave, stroke=a["light"], stroke_width=10, opacity=0.8, stroke_linecap="round")
    svg.line([(x, y + 12) for x, y in wave], stroke=b["dark"], stroke_width=4, opacity=0.5)
    patches(svg, a, rng, 0, 400)
    patches(svg, b, rng, 560, TILE_H)
    decorate(svg, a, rng, 0, 420, count=5)
    decorate(svg, b, rng, 540, TILE_H, count=5)
    return svg


# ---------------------------------------------------------------------------------------------
# Level buttons, road and marker


def level_button(face, rim, ring="#FFFFFF", glow=None):
    svg = Svg()
    if glow:
        svg.circle(64, 64, 63, fill=svg.rad(64, 64, 63, [(0.55, glow, 0.9), (1, glow, 0)]))
    r = 50 if glow else 56
    disc = circle_pts(64, 64, r)
    svg.poly(translate(disc, 0, 5), fill=SHADOW, opacity=0.3)
    svg.poly(disc, fill=darken(rim, 0.05))
    body = circle_pts(64, 62, r - 5)
    svg.poly(body, fill=svg.rad(52, 44, r * 1.4, [(0, lighten(face, 0.45)), (0.5, face), (1, darken(face, 0.18))]))
    svg.poly(circle_pts(64, 62, r - 12), fill="none", stroke=ring, stroke_width=3, opacity=0.55)
    svg.ellipse(64, 62 - r * 0.5, r * 0.6, r * 0.26, fill="#FFFFFF", opacity=0.32)
    return svg


def road_dot():
    svg = Svg(32, 32)
    svg.circle(16, 18, 13, fill=SHADOW, opacity=0.18)
    svg.circle(16, 16, 12, fill="#FFF4DA", stroke="#C98A5A", stroke_width=3)
    svg.circle(13, 12, 4, fill="#FFFFFF", opacity=0.8)
    return svg


def marker():
    """The player's pin: a pink drop with a cookie in its window."""
    svg = Svg(128, 152)
    pts = []
    for a in range(-220, 41, 5):
        pts.append((64 + 52 * math.cos(math.radians(a)), 60 + 52 * math.sin(math.radians(a))))
    pts.append((64, 146))
    svg.ellipse(64, 146, 22, 6, fill=SHADOW, opacity=0.25)
    svg.poly(translate(pts, 0, 3), fill=SHADOW, opacity=0.25)
    svg.poly(pts, fill=svg.lin(0, 8, 0, 146, [(0, "#FF8FC0"), (1, "#D9336A")]), stroke="#7A1F4A", stroke_width=5,
             stroke_linejoin="round")
    svg.circle(64, 60, 34, fill="#FFF8EC", stroke="#7A1F4A", stroke_width=3)
    cookie = circle_pts(64, 60, 26, 40)
    svg.poly(cookie, fill=svg.rad(58, 52, 30, [(0, "#F5CB7E"), (1, "#C98A3E")]), stroke="#7A4516", stroke_width=2)
    for dx, dy in [(-9, -8), (8, -10), (-2, 4), (10, 8), (-11, 10)]:
        svg.ellipse(64 + dx, 60 + dy, 4.5, 3.5, fill="#5B2A0E")
    svg.ellipse(44, 26, 12, 6, fill="#FFFFFF", opacity=0.5, transform="rotate(-35 44 26)")
    return svg


# ---------------------------------------------------------------------------------------------
# Icons


def heart_shape(cx, cy, w, h):
    pts = []
    for k in range(0, 361, 4):
        t = math.radians(k)
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + x * w / 34.0, cy + y * h / 34.0))
    return pts


def heart():
    svg = Svg(128, 120)
    shape = heart_shape(64, 58, 118, 112)
    shadow(svg, shape, 4, 0.3)
    svg.poly(shape, fill=svg.lin(0, 6, 0, 112, [(0, "#FF7A8A"), (1, "#D8263C")]), stroke="#7A1020", stroke_width=5,
             stroke_linejoin="round")
    svg.ellipse(40, 32, 14, 8, fill="#FFFFFF", opacity=0.55, transform="rotate(-35 40 32)")
    return svg


def plus():
    svg = Svg(64, 64)
    disc = circle_pts(32, 32, 28)
    svg.poly(translate(disc, 0, 2), fill=SHADOW, opacity=0.3)
    svg.poly(disc, fill=svg.lin(0, 4, 0, 60, [(0, "#8EE26B"), (1, "#3C9A2E")]), stroke="#1F5A18", stroke_width=3.5)
    svg.rect(27, 15, 10, 34, rx=4, fill="#FFFFFF")
    svg.rect(15, 27, 34, 10, rx=4, fill="#FFFFFF")
    return svg


def gift():
    svg = Svg()
    disc_button(svg, "#FFF1D6", OUTLINE)
    body = box(32, 56, 96, 104, 6)
    svg.poly(body, fill=svg.lin(0, 56, 0, 104, [(0, "#FF6B7E"), (1, "#D8263C")]), stroke="#7A1020", stroke_width=3.5)
    lid = box(26, 42, 102, 60, 6)
    svg.poly(lid, fill=svg.lin(0, 42, 0, 60, [(0, "#FF8A9A"), (1, "#E23B4E")]), stroke="#7A1020", stroke_width=3.5)
    svg.rect(57, 42, 14, 62, fill="#FFD93D", stroke="#A86A00", stroke_width=2)
    for side in (-1, 1):
        loop = [(64, 42), (64 + side * 26, 22), (64 + side * 30, 36), (64 + side * 8, 44)]
        svg.poly(rounded_poly(loop, 5), fill="#FFD93D", stroke="#A86A00", stroke_width=2.5)
    return svg


def wheel():
    svg = Svg()
    disc_button(svg, "#FFF1D6", OUTLINE)
    colours = ["#FF5C8A", "#FFD93D", "#5FD068", "#6FC3FF", "#C59BF0", "#FF9F1C"]
    for k in range(6):
        a0, a1 = -90 + 60 * k, -30 + 60 * k
        pts = [(64, 66)] + [(64 + 40 * math.cos(math.radians(a)), 66 + 40 * math.sin(math.radians(a)))
                            for a in range(a0, a1 + 1, 5)]
        svg.poly(pts, fill=colours[k])
    svg.circle(64, 66, 40, fill="none", stroke=OUTLINE, stroke_width=4)
    svg.circle(64, 66, 9, fill="#FFFFFF", stroke=OUTLINE, stroke_width=3)
    svg.poly([(56, 20), (72, 20), (64, 34)], fill="#E23B4E", stroke="#7A1020", stroke_width=2.5,
             stroke_linejoin="round")
    return svg


def package():
    """The offer: a treasure chest."""
    svg = Svg()
    disc_button(svg, "#FFF1D6", OUTLINE)
    body = box(26, 62, 102, 104, 8)
    svg.poly(body, fill=svg.lin(0, 62, 0, 104, [(0, "#A56BE0"), (1, "#6A35A8")]), stroke="#3A1A60", stroke_width=3.5)
    lid = rounded_poly([(26, 62), (30, 40), (98, 40), (102, 62)], 8)
    svg.poly(lid, fill=svg.lin(0, 40, 0, 62, [(0, "#C08BF5"), (1, "#8A4FCC")]), stroke="#3A1A60", stroke_width=3.5)
    svg.rect(26, 60, 76, 8, fill="#FFD93D", stroke="#A86A00", stroke_width=2)
    svg.rect(56, 54, 16, 22, rx=4, fill="#FFD93D", stroke="#A86A00", stroke_width=2)
    for x, y in [(44, 32), (84, 30), (64, 26)]:
        pts = star_vertices(4, x, y, 8, 3)
        svg.poly(pts, fill="#FFF4B8")
    return svg


def gear(cx, cy, r_out, r_in, teeth):
    pts = []
    for k in range(teeth * 2):
        a0 = 360.0 / (teeth * 2) * k
        r = r_out if k % 2 == 0 else r_in
        for a in (a0 - 7, a0 + 7):
            pts.append((cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))))
    return rounded_poly(pts, 2)


def settings():
    svg = Svg()
    disc_button(svg, "#FFF1D6", OUTLINE)
    g = gear(64, 66, 40, 30, 8)
    svg.poly(translate(g, 0, 3), fill=SHADOW, opacity=0.2)
    svg.poly(g, fill=svg.lin(0, 26, 0, 106, [(0, "#B9C6D6"), (1, "#6E7F96")]), stroke="#2F3A4A", stroke_width=3.5)
    svg.circle(64, 66, 13, fill="#FFF1D6", stroke="#2F3A4A", stroke_width=3.5)
    return svg


def my_level():
    """'Back to my level': a white arrow in a target."""
    svg = Svg(64, 64)
    svg.circle(32, 32, 26, fill="none", stroke="#FFFFFF", stroke_width=5)
    svg.circle(32, 32, 9, fill="#FFFFFF")
    for a in (0, 90, 180, 270):
        x = 32 + 26 * math.cos(math.radians(a))
        y = 32 + 26 * math.sin(math.radians(a))
        x2 = 32 + 33 * math.cos(math.radians(a))
        y2 = 32 + 33 * math.sin(math.radians(a))
        svg.line([(x, y), (x2, y2)], stroke="#FFFFFF", stroke_width=5, stroke_linecap="round")
    return svg


def lock():
    svg = Svg(104, 120)
    svg.path("M30 56 L30 38 A22 22 0 0 1 74 38 L74 56", fill="none", stroke="#8A8A9A", stroke_width=11)
    svg.path("M30 56 L30 38 A22 22 0 0 1 74 38 L74 56", fill="none", stroke="#D8D8E4", stroke_width=5)
    body = box(14, 52, 90, 112, 12)
    svg.poly(translate(body, 0, 3), fill=SHADOW, opacity=0.3)
    svg.poly(body, fill=svg.lin(0, 52, 0, 112, [(0, "#FFE27A"), (1, "#E89A0C")]), stroke="#8A4B0A", stroke_width=4)
    svg.circle(52, 78, 8, fill="#8A4B0A")
    svg.rect(48, 80, 8, 18, rx=3, fill="#8A4B0A")
    svg.rect(22, 58, 60, 10, rx=5, fill="#FFFFFF", opacity=0.35)
    return svg


# ---------------------------------------------------------------------------------------------
# Interface


def ribbon():
    svg = Svg(420, 100)
    for side in (-1, 1):
        x = 210 + side * 175
        tail = [(x, 34), (x + side * 40, 34), (x + side * 26, 60), (x + side * 40, 86), (x, 86)]
        svg.poly(tail, fill="#B5245A", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
    band = rounded_poly([(40, 14), (380, 14), (392, 50), (380, 86), (40, 86), (28, 50)], 10)
    svg.poly(translate(band, 0, 4), fill=SHADOW, opacity=0.25)
    svg.poly(band, fill=svg.lin(0, 14, 0, 86, [(0, "#FF8FC0"), (1, "#D9336A")]), stroke=OUTLINE, stroke_width=4,
             stroke_linejoin="round")
    svg.rect(60, 20, 300, 16, rx=8, fill="#FFFFFF", opacity=0.3)
    return svg


def pill_button(top, bottom, rim):
    svg = Svg(220, 72)
    svg.rect(4, 8, 212, 62, rx=31, fill="#7A3A12", opacity=0.45)
    svg.rect(4, 4, 212, 62, rx=31, fill=svg.lin(0, 4, 0, 66, [(0, top), (1, bottom)]))
    svg.rect(12, 9, 196, 24, rx=12, fill="#FFFFFF", opacity=0.28)
    svg.rect(4, 4, 212, 62, rx=31, fill="none", stroke=rim, stroke_width=3)
    return svg


def pause():
    svg = Svg()
    disc_button(svg, "#9B6BD6", "#3A1A60")
    svg.rect(42, 38, 16, 52, rx=5, fill="#FFFFFF")
    svg.rect(70, 38, 16, 52, rx=5, fill="#FFFFFF")
    return svg


def video():
    svg = Svg(128, 100)
    screen = box(6, 10, 104, 90, 14)
    svg.poly(screen, fill="#FFFFFF", stroke="#1F4A8A", stroke_width=4)
    svg.poly([(44, 32), (44, 68), (74, 50)], fill="#2F7FE0", stroke="#1F4A8A", stroke_width=3,
             stroke_linejoin="round")
    svg.poly([(104, 38), (122, 26), (122, 74), (104, 62)], fill="#FFFFFF", stroke="#1F4A8A", stroke_width=4,
             stroke_linejoin="round")
    return svg


def speaker(svg, colour):
    svg.poly([(34, 54), (48, 54), (66, 38), (66, 90), (48, 74), (34, 74)], fill=colour, stroke_linejoin="round")


def sound(on):
    svg = Svg()
    disc_button(svg, "#6FC3FF" if on else "#B8B0C0", "#1F4A8A" if on else "#5E4F66")
    speaker(svg, "#FFFFFF")
    if on:
        svg.path("M76 50 A16 16 0 0 1 76 78", fill="none", stroke="#FFFFFF", stroke_width=6, stroke_linecap="round")
        svg.path("M84 40 A28 28 0 0 1 84 88", fill="none", stroke="#FFFFFF", stroke_width=6, stroke_linecap="round")
    else:
        svg.line([(30, 30), (98, 98)], stroke="#E23B4E", stroke_width=10, stroke_linecap="round")
    return svg


def music(on):
    svg = Svg()
    disc_button(svg, "#FFB347" if on else "#B8B0C0", "#8A4B0A" if on else "#5E4F66")
    svg.rect(56, 34, 8, 50, fill="#FFFFFF")
    svg.rect(84, 28, 8, 50, fill="#FFFFFF")
    svg.poly([(56, 34), (92, 26), (92, 38), (56, 46)], fill="#FFFFFF")
    svg.ellipse(50, 86, 12, 9, fill="#FFFFFF")
    svg.ellipse(78, 80, 12, 9, fill="#FFFFFF")
    if not on:
        svg.line([(30, 30), (98, 98)], stroke="#E23B4E", stroke_width=10, stroke_linecap="round")
    return svg


def counter_ring():
    svg = Svg()
    outer = circle_pts(64, 64, 62, 96)
    inner = list(reversed(circle_pts(64, 64, 48, 96)))
    svg.path("M" + " L".join("%.2f %.2f" % p for p in outer) + " Z M" +
             " L".join("%.2f %.2f" % p for p in inner) + " Z",
             fill=svg.lin(0, 2, 0, 126, [(0, "#FFE27A"), (1, "#F59E0B")]), fill_rule="evenodd")
    return svg


def main():
    out = os.path.join(pictures_dir(), "Map")
    seeds = {"Meadow": 11, "Caramel": 23, "Berry": 37, "Frost": 41}
    pictures = {name: land_tile(name, seed) for name, seed in seeds.items()}
    pictures["MeadowToCaramel"] = blend_tile("Meadow", "Caramel", 101)
    pictures["CaramelToBerry"] = blend_tile("Caramel", "Berry", 102)
    pictures["BerryToFrost"] = blend_tile("Berry", "Frost", 103)
    pictures.update({
        "LevelOpened": level_button("#F0508C", "#7A1F4A"),
        "LevelCurrent": level_button("#FFC21A", "#8A4B0A", ring="#FFF4B8", glow="#FFF3A0"),
        "LevelLocked": level_button("#A99BB4", "#4E4058", ring="#E0D8E8"),
        "RoadDot": road_dot(),
        "Marker": marker(),
        "Heart": heart(),
        "Plus": plus(),
        "Gift": gift(),
        "Wheel": wheel(),
        "Package": package(),
        "Settings": settings(),
        "MyLevel": my_level(),
        "Lock": lock(),
    })
    for name, svg in pictures.items():
        svg.save(os.path.join(out, name + ".svg"))
    ui = os.path.join(pictures_dir(), "UI")
    interface = {
        "Ribbon": ribbon(),
        "ButtonPink": pill_button("#FF8FC0", "#D9336A", "#7A1F4A"),
        "ButtonOrange": pill_button("#FFC766", "#F08A0C", "#8A4B0A"),
        "ButtonBlue": pill_button("#7CC8FF", "#2F7FE0", "#1F4A8A"),
        "Pause": pause(),
        "Video": video(),
        "SoundOn": sound(True),
        "SoundOff": sound(False),
        "MusicOn": music(True),
        "MusicOff": music(False),
        "CounterRing": counter_ring(),
    }
    for name, svg in interface.items():
        svg.save(os.path.join(ui, name + ".svg"))


if __name__ == "__main__":
    main()
