#!/usr/bin/env python3
"""Draws the board's blockers, overlays and objective icons into resources/Pictures/Items/.

marshmallow, gingerbread_1..6 and _generic, chocolate_1..6 (layers left), rock_candy_1..6
and _generic, waffle_1..3, cage_1, collectible_box (128 x 64), and the objective icons of any
colour's breakers: column_row_breaker and generic_x_breaker (two board pieces of two colours
each), generic_bomb_breaker (the bomb's wrapper, neutral). The collectibles themselves are
drawn by make_collectibles.py.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgart import (Svg, circle_pts, clip_convex, darken, fit, lighten, mix, offset, pictures_dir,
                    rotate, rounded_poly, scale, translate)
import make_cookies as mc

COLOURS = mc.COLOURS  # blue, green, orange, purple, red, yellow: the order of the numbered items


def shadow_ellipse(svg, cx, cy, rx, ry, opacity=0.18):
    svg.ellipse(cx, cy, rx, ry, fill="#2A1030", opacity=opacity)


# ---------------------------------------------------------------------------------------------
# Marshmallow


def marshmallow():
    svg = Svg()
    # a soft, puffy pillow: a rounded square whose sides bulge a little
    pts = []
    n = 160
    for i in range(n):
        a = 2 * math.pi * i / n
        c, s = math.cos(a), math.sin(a)
        # superellipse with exponent 3.2
        e = 2 / 3.2
        x = math.copysign(abs(c) ** e, c)
        y = math.copysign(abs(s) ** e, s)
        pts.append((64 + 52 * x, 66 + 48 * y))
    # a deeper pink rim and a firmer shadow keep the pale pillow readable on light tiles
    svg.poly(translate(offset(pts, 1.5), 0, 4), fill="#3A1E48", opacity=0.3)
    svg.poly(pts, fill=svg.lin(0, 18, 0, 114, [(0, "#E08AB2"), (1, "#AE527E")]))
    body = offset(pts, -3)
    svg.poly(body, fill=svg.rad(54, 50, 78, [(0, "#FFFFFF"), (0.45, "#FFF4F8"), (0.75, "#FBD3E3"), (1, "#EC9FC0")]))
    # puffy top face
    top = [(64 + 40 * math.cos(a), 52 + 24 * math.sin(a)) for a in [2 * math.pi * i / 80 for i in range(80)]]
    svg.poly(top, fill=svg.rad(58, 44, 46, [(0, "#FFFFFF"), (0.7, "#FFF8FB"), (1, "#FCE3EE")]))
    svg.poly(top, fill="none", stroke="#F4C3D7", stroke_width=1.6, opacity=0.8)
    # pink swirl on the top face
    sw = []
    for i in range(60):
        t = i / 59
        a = 0.4 + t * 3.4 * math.pi
        r = 4 + t * 26
        sw.append((64 + r * math.cos(a), 52 + r * 0.58 * math.sin(a)))
    svg.line(sw, stroke="#F48FB8", stroke_width=4.2, stroke_linecap="round", stroke_linejoin="round", opacity=0.85)
    svg.line(sw[5:40], stroke="#FFFFFF", stroke_width=1.4, stroke_linecap="round", opacity=0.6)
    # sugar dust and a soft shine
    for x, y in [(30, 80), (40, 92), (86, 88), (98, 76), (76, 100), (52, 104), (92, 100), (34, 66)]:
        svg.circle(x, y, 1.4, fill="#FFFFFF", opacity=0.9)
    svg.ellipse(40, 40, 9, 5, fill="#FFFFFF", opacity=0.95, transform="rotate(-30 40 40)")
    return svg


# ---------------------------------------------------------------------------------------------
# Gingerbread


GB_OUT = "#5E3114"
GB_DOUGH = ("#E09A58", "#C67838", "#9E5624")


def gingerbread(icing, button=None, bow=None, candy=None):
    """A gingerbread figure; `candy` (a cookie colour) puts that cookie on its chest in place of
    the buttons, since it matches like that cookie."""
    svg = Svg()
    if button is None:
        button = icing
    light_i, base_i, dark_i, rim_i = button
    shadow_ellipse(svg, 64, 116, 42, 7)
    dough = svg.lin(0, 8, 0, 120, [(0, GB_DOUGH[0]), (0.55, GB_DOUGH[1]), (1, GB_DOUGH[2])])
    limbs = [((50, 57), (20, 64)), ((78, 57), (108, 64)), ((55, 86), (40, 111)), ((73, 86), (88, 111))]
    # outline pass, then fill pass: the union of the parts gets one clean outline
    for (a, b) in limbs:
        svg.line([a, b], stroke=GB_OUT, stroke_width=25, stroke_linecap="round")
    svg.rect(41, 44, 46, 50, rx=19, fill=GB_OUT, stroke=GB_OUT, stroke_width=5)
    svg.circle(64, 29, 23.5, fill=GB_OUT)
    for (a, b) in limbs:
        svg.line([a, b], stroke=dough, stroke_width=19, stroke_linecap="round")
    svg.rect(41, 44, 46, 50, rx=19, fill=dough)
    svg.circle(64, 29, 20.5, fill=dough)
    # baked glow
    svg.circle(64, 29, 20.5, fill=svg.rad(57, 22, 24, [(0, "#F6C48C", 0.8), (1, "#F6C48C", 0)]))
    svg.ellipse(56, 60, 12, 14, fill=svg.rad(56, 58, 16, [(0, "#F6C48C", 0.6), (1, "#F6C48C", 0)]))
    # icing zigzags at the wrists and ankles
    ice = icing[0] if icing is not None else "#FFFFFF"
    ice_edge = icing[2] if icing is not None else "#E6D6C8"

    def zigzag(p, q, along):
        (x0, y0), (x1, y1) = p, q
        pts = []
        for i in range(6):
            t = i / 5
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            k = 3.2 if i % 2 == 0 else -3.2
            pts.append((x + along[0] * k, y + along[1] * k))
        return pts

    def across(a, b, t):
        (ax, ay), (bx, by) = a, b
        dx, dy = bx - ax, by - ay
        ln = math.hypot(dx, dy)
        ux, uy = dx / ln, dy / ln
        cx, cy = ax + dx * t, ay + dy * t
        nx, ny = -uy, ux
        return (cx + nx * 8, cy + ny * 8), (cx - nx * 8, cy - ny * 8), (ux, uy)

    for (a, b) in limbs:
        p, q, along = across(a, b, 0.78)
        z = zigzag(p, q, along)
        svg.line(z, stroke=ice_edge, stroke_width=5, stroke_linecap="round", stroke_linejoin="round")
        svg.line(z, stroke=ice, stroke_width=3, stroke_linecap="round", stroke_linejoin="round")
    # face
    svg.circle(56.5, 26, 3.6, fill="#3A1A08")
    svg.circle(71.5, 26, 3.6, fill="#3A1A08")
    svg.circle(55.5, 24.8, 1.2, fill="#FFFFFF")
    svg.circle(70.5, 24.8, 1.2, fill="#FFFFFF")
    svg.path("M55 35 Q64 43 73 35", fill="none", stroke=ice_edge, stroke_width=4.6, stroke_linecap="round")
    svg.path("M55 35 Q64 43 73 35", fill="none", stroke=ice, stroke_width=2.8, stroke_linecap="round")
    svg.circle(50, 33, 3, fill="#F08A8A", opacity=0.55)
    svg.circle(78, 33, 3, fill="#F08A8A", opacity=0.55)
    # bow tie
    if bow is not None:
        bl, bb, bd, br = bow
        left = [(64, 49), (50, 42), (50, 56)]
        right = [(64, 49), (78, 42), (78, 56)]
        for part in (left, right):
            part = rounded_poly(part, 2.5)
            svg.poly(offset(part, 1.8), fill=br)
            svg.poly(part, fill=svg.lin(0, 42, 0, 56, [(0, bl), (1, bd)]))
        svg.circle(64, 49, 4.6, fill=br)
        svg.circle(64, 49, 3.2, fill=bb)
    # the candy it carries: the cookie of its colour, so its colour reads by shape as well
    if candy is not None:
        shape = fit(mc.SHAPES[candy](), (45, 55, 83, 93))
        svg.poly(offset(shape, 3), fill=GB_OUT, opacity=0.35)
        mc.draw_cookie(svg, shape, candy, shadow=False)
        return svg
    # gumdrop buttons
    for y in (63, 76, 89) if bow is not None else (58, 71, 84):
        svg.circle(64, y + 0.8, 6.4, fill=rim_i)
        svg.circle(64, y, 5.2, fill=svg.rad(62, y - 2, 7, [(0, light_i), (0.6, base_i), (1, dark_i)]))
        svg.circle(62, y - 2.2, 1.6, fill="#FFFFFF", opacity=0.9)
    return svg


# ---------------------------------------------------------------------------------------------
# Chocolate


CHOC = {"light": "#A86B3F", "base": "#7A4526", "dark": "#4E2913", "deep": "#2E1608", "shine": "#D69A66"}


def chocolate(layers):
    """A chocolate block seen from a little above: the side shows one slab per layer left,
    and the block gets a touch darker the more layers it has. One or two layers crack; four
    to six carry one to three white drizzles."""
    svg = Svg()
    t = (layers - 1) / 5.0
    base = mix(CHOC["base"], "#5E321A", t)
    light = mix(CHOC["light"], "#8A5430", t)
    dark = mix(CHOC["dark"], "#3E200E", t)
    L = 7.0
    x0, x1 = 9.0, 119.0
    top = 9.0
    bottom = 119.0
    face_bottom = bottom - L * layers
    shadow_ellipse(svg, 64, 119, 52, 6)
    body = rounded_poly([(x0, top), (x1, top), (x1, bottom), (x0, bottom)], 12)
    svg.poly(offset(body, 2), fill=CHOC["deep"])
    svg.poly(body, fill=dark)
    # one strip per slab, each with a bright lip on top
    for i in range(layers):
        ya = face_bottom + L * i
        yb = ya + L
        if i == layers - 1:
            band = rounded_poly([(x0, ya), (x1, ya), (x1, yb), (x0, yb)], [0, 0, 12, 12])
        else:
            band = [(x0, ya), (x1, ya), (x1, yb), (x0, yb)]
        # neighbouring slabs alternate between milk and dark so the layers can be counted
        slab = CHOC["light"] if (layers - 1 - i) % 2 == 0 else mix(dark, CHOC["deep"], 0.3)
        svg.poly(band, fill=svg.lin(0, ya, 0, yb, [(0, slab), (1, mix(slab, CHOC["deep"], 0.35))]))
        svg.line([(x0 + 1, yb - 0.6), (x1 - 1, yb - 0.6)], stroke=CHOC["deep"], stroke_width=1.4, opacity=0.9)
        svg.line([(x0 + 3, ya + 1.3), (x1 - 3, ya + 1.3)], stroke=CHOC["shine"], stroke_width=1.3, opacity=0.75)
    # the top face, scored into squares
    f = rounded_poly([(x0, top), (x1, top), (x1, face_bottom), (x0, face_bottom)], [12, 12, 3, 3])
    face = face_bottom - top
    svg.poly(f, fill=svg.lin(0, top, 0, face_bottom, [(0, base), (1, mix(base, dark, 0.4))]))
    cols = 3
    rows = 3 if face > 80 else 2
    pad = 6.5
    gap = 5.0
    cw = (x1 - x0 - 2 * pad - (cols - 1) * gap) / cols
    ch = (face - 2 * pad - (rows - 1) * gap) / rows
    for r in range(rows):
        for c in range(cols):
            sx = x0 + pad + c * (cw + gap)
            sy = top + pad + r * (ch + gap)
            sq = rounded_poly([(sx, sy), (sx + cw, sy), (sx + cw, sy + ch), (sx, sy + ch)], 4)
            svg.poly(translate(sq, 1.2, 1.6), fill=CHOC["deep"], opacity=0.6)
            svg.poly(sq, fill=svg.lin(sx, sy, sx + cw, sy + ch, [(0, light), (0.5, base), (1, dark)]))
            inner = offset(sq, -3.2)
            svg.poly(inner, fill=svg.lin(sx, sy, sx, sy + ch, [(0, mix(light, base, 0.35)), (1, base)]))
            svg.line([(sx + 3.5, sy + ch - 5), (sx + 3.5, sy + 3.5), (sx + cw - 5, sy + 3.5)], stroke=CHOC["shine"],
                     stroke_width=1.4, stroke_linecap="round", stroke_linejoin="round", opacity=0.7)
    sheen = clip_convex(offset(f, -3), [(x0, top), (x0 + 60, top), (x0 + 22, face_bottom), (x0, face_bottom)])
    if sheen:
        svg.poly(sheen, fill="#FFFFFF", opacity=0.07)
    cracks = []
    if layers == 1:
        cracks = [[(22, top + 1), (36, top + 22), (30, top + 38), (48, top + 56), (44, top + 76), (58, face_bottom)],
                  [(x1, top + 30), (98, top + 40), (90, top + 62), (70, top + 70)],
                  [(36, top + 22), (x0 + 2, top + 46)]]
    elif layers == 2:
        cracks = [[(100, top + 1), (92, top + 20), (98, top + 34), (84, top + 52)]]
    # from four layers up, white drizzles on top: one more for every further layer
    drizzles = max(0, layers - 3)
    for k in range(drizzles):
        yc = top + face * (k + 1) / (drizzles + 1)
        amp = min(5.0, face / (drizzles + 1) * 0.22)
        wave = [(x, yc + amp * math.sin((x - x0) / 110.0 * 2 * math.pi * 2.5 + k * 1.7))
               for x in [x0 + 9 + i * 2.0 for i in range(47)]]
        svg.line(translate(wave, 0.8, 1.6), stroke=CHOC["deep"], stroke_width=5.4, stroke_linecap="round",
                 stroke_linejoin="round", opacity=0.55)
        svg.line(wave, stroke="#FFF4E2", stroke_width=4.4, stroke_linecap="round", stroke_linejoin="round")
        svg.line(translate(wave, -0.6, -0.9), stroke="#FFFFFF", stroke_width=1.3, stroke_linecap="round",
                 stroke_linejoin="round", opacity=0.8)
    for crack in cracks:
        svg.line(translate(crack, 0.8, 1.2), stroke=CHOC["shine"], stroke_width=2.2, stroke_linejoin="round",
                 stroke_linecap="round", opacity=0.8)
        svg.line(crack, stroke=CHOC["deep"], stroke_width=2.4, stroke_linejoin="round", stroke_linecap="round")
    return svg


# ---------------------------------------------------------------------------------------------
# Rock candy


GENERIC_CRYSTAL = ("#FFFFFF", "#E4DDF4", "#AFA3D2", "#615786")


def crystal(svg, cx, base_y, w, h, tilt, pal):
    light, base, dark, rim = pal
    xl, xr = cx - w / 2, cx + w / 2
    sh = base_y - h * 0.72
    tip = (cx, base_y - h)
    m1, m2 = cx - w / 6, cx + w / 6
    outline = [(xl, base_y), (xl, sh), tip, (xr, sh), (xr, base_y)]
    faces = [
        ([(xl, base_y), (xl, sh), (m1, sh - h * 0.05), (m1, base_y)], mix(light, base, 0.35)),
        ([(m1, base_y), (m1, sh - h * 0.05), (m2, sh - h * 0.05), (m2, base_y)], base),
        ([(m2, base_y), (m2, sh - h * 0.05), (xr, sh), (xr, base_y)], mix(base, dark, 0.6)),
        ([(xl, sh), tip, (m1, sh - h * 0.05)], lighten(light, 0.4)),
        ([(m1, sh - h * 0.05), tip, (m2, sh - h * 0.05)], light),
        ([(m2, sh - h * 0.05), tip, (xr, sh)], mix(light, base, 0.5)),
    ]

    def tr(pts):
        return rotate(pts, tilt, cx, base_y)

    svg.poly(offset(tr(outline), 2.2), fill=rim, stroke=rim, stroke_width=1.2, stroke_linejoin="round")
    for pts, col in faces:
        svg.poly(tr(pts), fill=col, stroke=col, stroke_width=0.6, stroke_linejoin="round")
    g = tr([(m1 - w * 0.12, base_y - 6), (m1 - w * 0.12, sh)])
    svg.line(g, stroke="#FFFFFF", stroke_width=2.0, opacity=0.75, stroke_linecap="round")
    svg.line(tr([(xl, sh), tip]), stroke="#FFFFFF", stroke_width=1.4, opacity=0.7, stroke_linecap="round")


def rock_candy(pal):
    svg = Svg()
    light, base, dark, rim = pal
    shadow_ellipse(svg, 64, 114, 46, 8)
    crystal(svg, 38, 110, 24, 50, -32, pal)
    crystal(svg, 92, 110, 24, 52, 30, pal)
    crystal(svg, 50, 110, 28, 78, -12, pal)
    crystal(svg, 80, 110, 28, 72, 14, pal)
    crystal(svg, 65, 112, 32, 100, 0, pal)
    # sugar lump at the foot
    lump = circle_pts(64, 110, 38, 64, ry=10)
    svg.poly(offset(lump, 2), fill=rim)
    svg.poly(lump, fill=svg.lin(0, 100, 0, 120, [(0, lighten(base, 0.55)), (1, mix(base, dark, 0.4))]))
    for x, y in [(40, 108), (52, 112), (68, 107), (84, 111), (94, 108), (60, 115), (76, 115)]:
        svg.circle(x, y, 1.6, fill="#FFFFFF", opacity=0.85)
    mc.sparkle_star(svg, 100, 30, 9)
    mc.sparkle_star(svg, 26, 54, 6, opacity=0.9)
    return svg


# ---------------------------------------------------------------------------------------------
# Waffle


# Each layer more is darker, has one rim ring more and one pip more in its corners: a piece
# covers the middle of its cell, so what tells the layers apart shows around it.
WAFFLE = {
    1: dict(top="#FBE3AE", pocket="#EDC57E", deep="#D9A75A", edge="#BE8A3E", ridge=6.0, side=4.0),
    2: dict(top="#D99A4E", pocket="#B8762F", deep="#95581C", edge="#6E3C0E", ridge=7.5, side=8.0),
    3: dict(top="#93572A", pocket="#733E17", deep="#55290B", edge="#341504", ridge=9.0, side=12.0),
}


def waffle(level):
    w = WAFFLE[level]
    svg = Svg()
    x0, y0, x1, y1 = 3.0, 3.0, 125.0, 125.0 - w["side"]
    outer = rounded_poly([(x0, y0), (x1, y0), (x1, y1 + w["side"]), (x0, y1 + w["side"])], 14)
    svg.poly(outer, fill=w["edge"])
    # one baked slab per layer shows under the top face, so the layers can be counted
    slab = w["side"] / level
    for k in range(level):
        ya = y1 - 8 if k == 0 else y1 + slab * k  # the top slab starts under the face's rounded corners
        yb = y1 + slab * (k + 1)
        piece = clip_convex(outer, [(x0 - 1, ya), (x1 + 1, ya), (x1 + 1, yb), (x0 - 1, yb)])
        colour = mix(w["edge"], w["pocket"], 0.45) if k % 2 == 0 else darken(w["edge"], 0.12)
        if piece:
            svg.poly(piece, fill=colour)
    face = rounded_poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], 14)
    svg.poly(face, fill=svg.lin(0, y0, 0, y1, [(0, lighten(w["top"], 0.15)), (1, w["top"])]))
    n = 4
    r = w["ridge"]
    pw = (x1 - x0 - (n + 1) * r) / n
    ph = (y1 - y0 - (n + 1) * r) / n
    for i in range(n):
        for j in range(n):
            px = x0 + r + i * (pw + r)
            py = y0 + r + j * (ph + r)
            pk = rounded_poly([(px, py), (px + pw, py), (px + pw, py + ph), (px, py + ph)], 3.5)
            svg.poly(pk, fill=w["deep"])
            inner = rounded_poly([(px + 2.2, py + 2.6), (px + pw, py + 2.6), (px + pw, py + ph), (px + 2.2, py + ph)], 3)
            svg.poly(inner, fill=svg.lin(px, py, px + pw, py + ph, [(0, w["deep"]), (1, w["pocket"])]))
            svg.line([(px + 2, py + ph + 1.2), (px + pw + 1.2, py + ph + 1.2), (px + pw + 1.2, py + 2)],
                     stroke=lighten(w["top"], 0.45), stroke_width=1.2, opacity=0.8, stroke_linejoin="round")
    # one cream ring along the rim per layer
    cream = "#FFF4DC"
    for k in range(level):
        ring = rounded_poly([(x0 + 2.5 + 3.6 * k, y0 + 2.5 + 3.6 * k), (x1 - 2.5 - 3.6 * k, y0 + 2.5 + 3.6 * k),
                             (x1 - 2.5 - 3.6 * k, y1 - 2.5 - 3.6 * k), (x0 + 2.5 + 3.6 * k, y1 - 2.5 - 3.6 * k)],
                            12 - 2.5 * k)
        svg.poly(ring, fill="none", stroke=cream, stroke_width=2.4, opacity=0.95)
    # and one pip per layer in each corner, along the diagonal, where a piece leaves the cell free
    for cx, cy, dx, dy in ((x0, y0, 1, 1), (x1, y0, -1, 1), (x0, y1, 1, -1), (x1, y1, -1, -1)):
        for k in range(level):
            px, py = cx + dx * (8.5 + 7.5 * k), cy + dy * (8.5 + 7.5 * k)
            svg.circle(px, py, 4.6, fill=darken(w["edge"], 0.35))
            svg.circle(px, py, 3.4, fill=cream)
    svg.poly(face, fill="none", stroke=darken(w["edge"], 0.1), stroke_width=1.6, opacity=0.7)
    svg.line([(x0 + 12, y0 + 2.2), (x1 - 12, y0 + 2.2)], stroke="#FFFFFF", stroke_width=1.6, opacity=0.5, stroke_linecap="round")
    return svg


# ---------------------------------------------------------------------------------------------
# Cage


def cage():
    svg = Svg()
    steel = ("#F4F7FC", "#BFC7D8", "#7C869F", "#3E455C")

    def bar(p, q, width):
        svg.line([p, q], stroke=steel[3], stroke_width=width + 3, stroke_linecap="round")
        svg.line([p, q], stroke=steel[2], stroke_width=width, stroke_linecap="round")
        svg.line([p, q], stroke=steel[1], stroke_width=width * 0.55, stroke_linecap="round")
        dx, dy = q[0] - p[0], q[1] - p[1]
        ln = math.hypot(dx, dy)
        ox, oy = -dy / ln * width * 0.18, dx / ln * width * 0.18
        if abs(dx) > abs(dy):
            ox, oy = -ox, -oy
        svg.line([(p[0] - ox, p[1] - oy), (q[0] - ox, q[1] - oy)], stroke=steel[0], stroke_width=width * 0.2,
                 stroke_linecap="round", opacity=0.9)

    for x in (44, 84):
        bar((x, 10), (x, 118), 6.5)
    for y in (44, 84):
        bar((10, y), (118, y), 5.0)
    ring = rounded_poly([(8, 8), (120, 8), (120, 120), (8, 120)], 16)
    svg.poly(ring, fill="none", stroke=steel[3], stroke_width=11)
    svg.poly(ring, fill="none", stroke=svg.lin(0, 0, 0, 128, [(0, steel[1]), (1, steel[2])]), stroke_width=8)
    svg.poly(offset(ring, -1.4), fill="none", stroke=steel[0], stroke_width=1.6, opacity=0.8)
    for x in (44, 84):
        for y in (44, 84):
            svg.circle(x, y, 5.2, fill=steel[3])
            svg.circle(x, y, 3.8, fill=svg.rad(x - 1.2, y - 1.2, 4.5, [(0, steel[0]), (1, steel[2])]))
    for x, y in ((8, 8), (120, 8), (8, 120), (120, 120)):
        cx, cy = x + (7 if x < 64 else -7), y + (7 if y < 64 else -7)
        svg.circle(cx, cy, 4.4, fill=steel[3])
        svg.circle(cx, cy, 3.1, fill=svg.rad(cx - 1, cy - 1, 3.8, [(0, steel[0]), (1, steel[2])]))
    return svg


# ---------------------------------------------------------------------------------------------
# The exit marker below the board for collectibles (128 x 64)


def collectible_box():
    svg = Svg(128, 64)
    gold = ("#FFE58A", "#FFC53A", "#E08A00", "#7E4300")
    bar = rounded_poly([(14, 4), (114, 4), (114, 26), (14, 26)], 10)
    arrow = rounded_poly([(30, 20), (98, 20), (64, 60)], [3, 3, 6])
    svg.ellipse(64, 60, 30, 3.5, fill="#2A1030", opacity=0.18)
    for part in (bar, arrow):
        svg.poly(offset(part, 2.6), fill=gold[3], stroke=gold[3], stroke_width=1, stroke_linejoin="round")
    fill = svg.lin(0, 4, 0, 60, [(0, gold[0]), (0.45, gold[1]), (1, gold[2])])
    for part in (bar, arrow):
        svg.poly(part, fill=fill)
    svg.line([(22, 9), (106, 9)], stroke="#FFFFFF", stroke_width=2.4, opacity=0.7, stroke_linecap="round")
    chevron = [(48, 32), (64, 46), (80, 32)]
    svg.line(chevron, stroke=gold[3], stroke_width=7, stroke_linecap="round", stroke_linejoin="round", opacity=0.35)
    svg.line(chevron, stroke="#FFFFFF", stroke_width=4.5, stroke_linecap="round", stroke_linejoin="round")
    return svg


# ---------------------------------------------------------------------------------------------
# Neutral objective icons


def pair_icon(back, front):
    """Two board pieces, one behind the other: any colour's breaker of that kind counts."""
    svg = Svg()
    for (colour, decor), dx in ((back, -17), (front, 17)):
        shape = translate(scale(mc.SHAPES[colour](), 0.68), dx, dx)
        mc.draw_cookie(svg, shape, colour, decor=decor(colour))
    return svg


def column_row_icon():
    return pair_icon(("blue", lambda c: mc.stripe_decor(c, [90])), ("red", lambda c: mc.stripe_decor(c, [0])))


def x_icon():
    cross = lambda c: mc.stripe_decor(c, [45, -45], width=15, count=1)  # as make_cookies.crossed
    return pair_icon(("green", cross), ("purple", cross))


def main():
    out = os.path.join(pictures_dir(), "Items")
    marshmallow().save(os.path.join(out, "marshmallow.svg"))
    for i, c in enumerate(COLOURS, start=1):
        pal = mc.PALETTE[c]
        gingerbread(pal, bow=pal, candy=c).save(os.path.join(out, "gingerbread_%d.svg" % i))
        rock_candy(pal).save(os.path.join(out, "rock_candy_%d.svg" % i))
        chocolate(i).save(os.path.join(out, "chocolate_%d.svg" % i))
    gingerbread(None, button=("#FFFFFF", "#F4EEE8", "#CDBBAA", "#7A5A40")).save(os.path.join(out, "gingerbread_generic.svg"))
    rock_candy(GENERIC_CRYSTAL).save(os.path.join(out, "rock_candy_generic.svg"))
    for level in (1, 2, 3):
        waffle(level).save(os.path.join(out, "waffle_%d.svg" % level))
    cage().save(os.path.join(out, "cage_1.svg"))
    collectible_box().save(os.path.join(out, "collectible_box.svg"))
    column_row_icon().save(os.path.join(out, "column_row_breaker.svg"))
    mc.wrapped("neutral").save(os.path.join(out, "generic_bomb_breaker.svg"))
    x_icon().save(os.path.join(out, "generic_x_breaker.svg"))


if __name__ == "__main__":
    main()
