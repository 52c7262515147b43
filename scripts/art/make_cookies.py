#!/usr/bin/env python3
"""Draws the six cookies and their breakers into resources/Pictures/Cookies/.

Every cookie has its own silhouette as well as its own colour, so that players tell them
apart at a glance: red heart, orange round, yellow star, green rounded square, blue drop,
purple hexagon. Breakers keep that silhouette and add stripes, a wrapper or a cross.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgart import (Svg, arc_pts, band, bounds, circle_pts, clip_convex, fit, inset, lighten, mix, offset,
                    pictures_dir, regular, rounded_poly, scale, star_vertices, translate)

COLOURS = ["blue", "green", "orange", "purple", "red", "yellow"]

# light, base, dark, rim
PALETTE = {
    "red": ("#FF9C9C", "#F0283C", "#A80E24", "#6E0716"),
    "orange": ("#FFD08A", "#FF8C1A", "#C9560A", "#7F3304"),
    "yellow": ("#FFF7B0", "#FFD21E", "#D69400", "#8A5A00"),
    "green": ("#C8F78A", "#53C83A", "#1E8C2C", "#0F5419"),
    "blue": ("#A8E0FF", "#2E92FF", "#1650C8", "#0B2E80"),
    "purple": ("#EBB8FF", "#A64DE6", "#6A1FAE", "#400D6E"),
    # not a cookie colour: the objective icons that stand for a breaker of any colour
    "neutral": ("#F6F4FB", "#BEB7D4", "#7C7398", "#433C5C"),
}


def tangent_point(c, r, p, side):
    """The point where a line from p touches the circle (c, r); side picks one of the two."""
    dx, dy = p[0] - c[0], p[1] - c[1]
    d = math.hypot(dx, dy)
    base = math.atan2(dy, dx)
    a = base + side * math.acos(r / d)
    return math.degrees(a)


def heart_shape():
    cl, cr, r = (41.0, 47.0), (87.0, 47.0), 27.0
    tip = (64.0, 116.0)
    cusp_y = 47.0 - math.sqrt(r * r - 23.0 * 23.0)
    a_cusp_r = math.degrees(math.atan2(cusp_y - cr[1], 64.0 - cr[0]))
    a_tan_r = tangent_point(cr, r, tip, -1)
    pts = [(64.0, cusp_y)]
    pts += arc_pts(cr[0], cr[1], r, a_cusp_r, a_tan_r if a_tan_r > a_cusp_r else a_tan_r + 360)[1:]
    tip_index = len(pts)
    pts.append(tip)
    mirror = [(128.0 - x, y) for x, y in reversed(pts[1:tip_index])]
    pts += mirror
    radii = [0.0] * len(pts)
    radii[tip_index] = 13.0
    pts = rounded_poly(pts, radii)
    return fit(pts, (9, 12, 119, 117))


def drop_shape():
    c, r = (64.0, 80.0), 41.0
    tip = (64.0, 4.0)
    a_right = tangent_point(c, r, tip, 1)
    a_left = tangent_point(c, r, tip, -1)
    if a_left < a_right:
        a_left += 360
    pts = [tip] + arc_pts(c[0], c[1], r, a_right, a_left, 60)
    radii = [11.0] + [0.0] * (len(pts) - 1)
    pts = rounded_poly(pts, radii)
    return fit(pts, (14, 7, 114, 121))


def star_shape():
    v = star_vertices(5, 64, 64, 62, 31)
    pts = rounded_poly(v, [11.0, 6.0] * 5)
    return fit(pts, (6, 8, 122, 118))


def square_shape():
    v = [(17, 17), (111, 17), (111, 111), (17, 111)]
    return rounded_poly(v, 24.0)


def hexagon_shape():
    v = regular(6, 64, 64, 60, start=-90)
    pts = rounded_poly(v, 13.0)
    return fit(pts, (12, 7, 116, 121))


def round_shape():
    return circle_pts(64, 64, 53, 120)


SPARKLE = {
    "red": (0.27, 0.25),
    "orange": (0.28, 0.22),
    "yellow": (0.42, 0.33),
    "green": (0.25, 0.22),
    "blue": (0.38, 0.45),
    "purple": (0.30, 0.28),
}

SHAPES = {
    "neutral": round_shape,
    "red": heart_shape,
    "orange": round_shape,
    "yellow": star_shape,
    "green": square_shape,
    "blue": drop_shape,
    "purple": hexagon_shape,
}


def centre_of(pts):
    x0, y0, x1, y1 = bounds(pts)
    return (x0 + x1) / 2, (y0 + y1) / 2


def draw_cookie(svg, shape, colour, body_scale=1.0, shadow=True, decor=None):
    light, base, dark, rim = PALETTE[colour]
    cx, cy = centre_of(shape)
    if body_scale != 1.0:
        shape = scale(shape, body_scale, cx=cx, cy=cy)
    x0, y0, x1, y1 = bounds(shape)
    w, h = x1 - x0, y1 - y0
    s = max(w, h) / 108.0
    if shadow:
        svg.poly(translate(offset(shape, 1.5), 0, 4 * s), fill="#2A1030", opacity=0.16)
        svg.poly(translate(shape, 0, 2.5 * s), fill="#2A1030", opacity=0.14)
    # rim
    svg.poly(shape, fill=svg.lin(0, y0, 0, y1, [(0, mix(dark, rim, 0.3)), (1, rim)]))
    body = offset(shape, -4.5 * s)
    svg.poly(body, fill=svg.rad(x0 + w * 0.38, y0 + h * 0.32, max(w, h) * 0.78,
                                [(0, light), (0.38, base), (0.85, mix(base, dark, 0.75)), (1, dark)]))
    if decor:
        decor(svg, shape, body, s)
    # reflected light along the bottom
    low = clip_convex(inset(shape, 8 * s), [(x0 - 5, cy + h * 0.12), (x1 + 5, cy + h * 0.12), (x1 + 5, y1 + 5), (x0 - 5, y1 + 5)])
    if low:
        svg.poly(low, fill=svg.lin(0, cy + h * 0.12, 0, y1, [(0, light, 0), (1, lighten(light, 0.3), 0.55)]))
    # glossy cap
    cap_ellipse = circle_pts(cx - w * 0.04, y0 + h * 0.06, w * 0.52, 64, ry=h * 0.40)
    cap = clip_convex(inset(shape, 9 * s), cap_ellipse)
    if cap:
        cb = bounds(cap)
        svg.poly(cap, fill=svg.lin(0, cb[1], 0, cb[3], [(0, "#FFFFFF", 0.85), (0.55, "#FFFFFF", 0.35), (1, "#FFFFFF", 0.04)]))
    # moulded inner edge
    inner = inset(shape, 15 * s)
    svg.poly(inner, fill="none", stroke=svg.lin(0, y0, 0, y1, [(0, "#FFFFFF", 0.0), (0.5, "#FFFFFF", 0.10), (1, "#FFFFFF", 0.45)]),
             stroke_width=2.2 * s)
    # sparkle
    fx, fy = SPARKLE.get(colour, (0.27, 0.24))
    sx, sy = x0 + w * fx, y0 + h * fy
    svg.ellipse(sx, sy, 7.5 * s, 5 * s, fill="#FFFFFF", opacity=0.9, transform="rotate(-35 %.2f %.2f)" % (sx, sy))
    svg.circle(sx + 12 * s, sy - 3 * s, 2.6 * s, fill="#FFFFFF", opacity=0.85)
    return shape


def base_cookie(colour):
    svg = Svg()
    draw_cookie(svg, SHAPES[colour](), colour)
    return svg


def stripe_decor(colour, angles, width=12.5, gap=27.0, count=3):
    """Candy stripes across the body, at each of the given angles (0 = vertical)."""
    light, base, dark, rim = PALETTE[colour]

    def decor(svg, shape, body, s):
        cx, cy = centre_of(shape)
        area_ = offset(body, -0.5)
        for ang in angles:
            pieces = []
            for i in range(count):
                k = (i - (count - 1) / 2.0) * gap * s
                a = math.radians(ang)
                # direction along the stripe, and across it
                ux, uy = math.sin(a), -math.cos(a)
                vx, vy = math.cos(a), math.sin(a)
                p0 = (cx + vx * k - ux * 90, cy + vy * k - uy * 90)
                p1 = (cx + vx * k + ux * 90, cy + vy * k + uy * 90)
                piece = clip_convex(area_, band(p0, p1, width * s))
                if piece:
                    pieces.append(piece)
            edge = svg.lin(0, 0, 0, 128, [(0, rim, 0.55), (1, rim, 0.75)])
            for p in pieces:
                svg.poly(offset(p, 1.3 * s), fill=edge)
            fill = svg.lin(0, 10, 0, 118, [(0, "#FFFFFF"), (0.6, "#FFFFFF"), (1, lighten(base, 0.55))])
            for p in pieces:
                svg.poly(p, fill=fill)
    return decor


def striped(colour, angles):
    svg = Svg()
    shape = SHAPES[colour]()
    draw_cookie(svg, shape, colour, decor=stripe_decor(colour, angles))
    return svg


def crossed(colour):
    svg = Svg()
    shape = SHAPES[colour]()
    draw_cookie(svg, shape, colour, decor=stripe_decor(colour, [45, -45], width=15, count=1))
    return svg


def sparkle_star(svg, x, y, r, colour="#FFFFFF", opacity=1.0):
    """A four-pointed twinkle."""
    pts = []
    for i in range(8):
        rr = r if i % 2 == 0 else r * 0.28
        a = math.radians(-90 + 45 * i)
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    svg.poly(pts, fill=colour, opacity=opacity)


def extent_at(shape, y):
    """Leftmost and rightmost x where the horizontal line at y crosses the outline."""
    xs = []
    n = len(shape)
    for i in range(n):
        (xa, ya), (xb, yb) = shape[i], shape[(i + 1) % n]
        if (ya - y) * (yb - y) <= 0 and ya != yb:
            xs.append(xa + (xb - xa) * (y - ya) / (yb - ya))
    return min(xs), max(xs)


KNOT_Y = {"red": 0.40, "yellow": 0.56, "blue": 0.62}


def wrapped(colour):
    light, base, dark, rim = PALETTE[colour]
    svg = Svg()
    glow = lighten(light, 0.45)
    svg.circle(64, 64, 63, fill=svg.rad(64, 64, 63, [(0, glow, 0.95), (0.45, glow, 0.75), (0.72, lighten(base, 0.35), 0.35), (1, base, 0)]))
    shape = SHAPES[colour]()
    small = scale(shape, 0.70, cx=64, cy=64)
    x0, y0, x1, y1 = bounds(small)
    ky = y0 + (y1 - y0) * KNOT_Y.get(colour, 0.5)
    left, right = extent_at(small, ky)
    for side in (-1, 1):
        kx = left + 4 if side < 0 else right - 4
        tip = 5 if side < 0 else 123
        spread = 29
        # pleated fan from the knot out to the edge
        edge = []
        steps = 6
        for i in range(steps + 1):
            t = i / steps
            yy = ky - spread + 2 * spread * t
            xx = tip + (0 if i % 2 == 0 else -side * 7)
            edge.append((xx, yy))
        fan = [(kx, ky - 6)] + (edge if side > 0 else list(reversed(edge))) + [(kx, ky + 6)]
        if side < 0:
            fan = [(kx, ky + 6)] + edge + [(kx, ky - 6)]
        svg.poly(offset(fan, 2.2), fill=rim, stroke=rim, stroke_width=1.5, stroke_linejoin="round")
        svg.poly(fan, fill=svg.lin(0, ky - spread, 0, ky + spread, [(0, lighten(light, 0.4)), (0.45, base), (1, dark)]))
        for i in range(1, steps, 2):
            svg.line([(kx, ky), edge[i]], stroke=dark, stroke_width=1.6, opacity=0.55, stroke_linecap="round")
        svg.line([(kx + side * 3, ky - 4), (tip - side * 3, ky - spread + 8)], stroke="#FFFFFF", stroke_width=2.2,
                 opacity=0.6, stroke_linecap="round")
        # the twisted knot
        kr = [(kx - 5, ky - 8), (kx + 5, ky - 8), (kx + 5, ky + 8), (kx - 5, ky + 8)]
        kr = rounded_poly(translate(kr, side * 4, 0), 3.5)
        svg.poly(offset(kr, 1.8), fill=rim)
        svg.poly(kr, fill=svg.lin(0, ky - 8, 0, ky + 8, [(0, light), (1, dark)]))
    draw_cookie(svg, small, colour, shadow=False)
    # cellophane sheen over the candy
    w, h = x1 - x0, y1 - y0
    svg.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (x0 + w * 0.18, y0 + h * 0.62, x0 + w * 0.22, y0 + h * 0.16, x0 + w * 0.66, y0 + h * 0.12),
             fill="none", stroke="#FFFFFF", stroke_width=3.2, stroke_linecap="round", opacity=0.75)
    sparkle_star(svg, 104, 22, 11)
    sparkle_star(svg, 22, 104, 8, opacity=0.9)
    sparkle_star(svg, 100, 108, 6, opacity=0.8)
    return svg


def rainbow():
    svg = Svg()
    cx, cy, R = 64.0, 64.0, 50.0
    svg.circle(cx, cy, 63, fill=svg.rad(cx, cy, 63, [(0, "#FFFFFF", 0.9), (0.6, "#FFF4FF", 0.55), (0.8, "#E8C8FF", 0.25), (1, "#C8A0FF", 0)]))
    svg.circle(cx, cy + 3, R + 4, fill="#2A1030", opacity=0.2)
    svg.circle(cx, cy, R + 4, fill=svg.lin(0, cy - R, 0, cy + R, [(0, "#5A2A7A"), (1, "#2A0F45")]))
    order = ["red", "orange", "yellow", "green", "blue", "purple"]
    twist = 2.4  # radians of turn from the centre to the edge
    for k, name in enumerate(order):
        a0 = 2 * math.pi * k / 6
        a1 = 2 * math.pi * (k + 1) / 6
        n = 30
        inward, outward = [], []
        for i in range(n + 1):
            t = i / n
            r = R * t
            outward.append((cx + r * math.cos(a0 + twist * t), cy + r * math.sin(a0 + twist * t)))
            inward.append((cx + r * math.cos(a1 + twist * t), cy + r * math.sin(a1 + twist * t)))
        rim_arc = arc_pts(cx, cy, R, math.degrees(a0 + twist), math.degrees(a1 + twist), 16)
        pts = outward + rim_arc[1:] + list(reversed(inward))[1:]
        light, base, dark, rim = PALETTE[name]
        svg.poly(pts, fill=svg.rad(cx, cy, R, [(0, light), (0.55, base), (1, mix(base, dark, 0.5))]))
    for k in range(6):
        a0 = 2 * math.pi * k / 6
        curve = [(cx + R * t / 30 * math.cos(a0 + twist * t / 30), cy + R * t / 30 * math.sin(a0 + twist * t / 30)) for t in range(31)]
        svg.line(curve, stroke="#FFFFFF", stroke_width=1.6, opacity=0.55, stroke_linecap="round")
    # sphere shading
    svg.circle(cx, cy, R, fill=svg.rad(cx - 12, cy - 16, R * 1.35, [(0, "#FFFFFF", 0.25), (0.45, "#FFFFFF", 0), (0.8, "#200A30", 0.15), (1, "#200A30", 0.55)]))
    # white heart of the swirl
    svg.circle(cx, cy, 6, fill=svg.rad(cx - 1, cy - 1, 7, [(0, "#FFFFFF"), (0.7, "#FFF6FF"), (1, "#F0D8FF")]))
    # gloss
    cap = clip_convex(circle_pts(cx, cy, R - 5, 90), circle_pts(cx - 3, cy - 30, 40, 64, ry=26))
    cb = bounds(cap)
    svg.poly(cap, fill=svg.lin(0, cb[1], 0, cb[3], [(0, "#FFFFFF", 0.8), (0.6, "#FFFFFF", 0.3), (1, "#FFFFFF", 0.02)]))
    svg.ellipse(cx - 22, cy - 26, 7, 4.5, fill="#FFFFFF", opacity=0.95, transform="rotate(-40 %.1f %.1f)" % (cx - 22, cy - 26))
    svg.circle(cx - 11, cy - 33, 2.6, fill="#FFFFFF", opacity=0.9)
    sparkle_star(svg, 106, 20, 12)
    sparkle_star(svg, 18, 100, 8, opacity=0.9)
    sparkle_star(svg, 110, 104, 6, opacity=0.85)
    sparkle_star(svg, 20, 24, 5, opacity=0.8)
    return svg


def main():
    out = os.path.join(pictures_dir(), "Cookies")
    for c in COLOURS:
        base_cookie(c).save(os.path.join(out, c + ".svg"))
        striped(c, [0]).save(os.path.join(out, c + "_column_breaker.svg"))
        striped(c, [90]).save(os.path.join(out, c + "_row_breaker.svg"))
        crossed(c).save(os.path.join(out, c + "_x_breaker.svg"))
        wrapped(c).save(os.path.join(out, c + "_bomb_breaker.svg"))
    rainbow().save(os.path.join(out, "rainbow.svg"))


if __name__ == "__main__":
    main()
