#!/usr/bin/env python3
"""Draws the twenty collectible treats into resources/Pictures/Items/collectible_N.svg.

1 cherries, 2 acorn, 3 cupcake, 4 strawberry, 5 candy cane, 6 donut, 7 swirl lollipop,
8 ice cream cone, 9 cake slice, 10 macaron, 11 chocolate chip cookie, 12 apple, 13 pear,
14 orange slice, 15 gift box, 16 gumdrop, 17 ice pop, 18 pumpkin,
19 honey pot, 20 grapes.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgart import Svg, arc_pts, bounds, circle_pts, clip_convex, cubic, offset, pictures_dir, rounded_poly, translate

OUT = "#3E1E12"


def pal(light, base, dark, rim):
    return (light, base, dark, rim)


RED = pal("#FF9A9A", "#E8233A", "#A00C22", "#5C0612")
GREEN = pal("#B8F07A", "#4DB83A", "#237A22", "#123F12")
BROWN = pal("#D9A06A", "#A8682E", "#6E3C14", "#3A1E0A")


def shade_fill(svg, pts, p, fx=0.36, fy=0.3, reach=0.85):
    x0, y0, x1, y1 = bounds(pts)
    w, h = x1 - x0, y1 - y0
    return svg.rad(x0 + w * fx, y0 + h * fy, max(w, h) * reach, [(0, p[0]), (0.45, p[1]), (1, p[2])])


def blob(svg, pts, p, rim=2.6, shine=True, fx=0.36, fy=0.3):
    svg.poly(offset(pts, rim), fill=p[3])
    svg.poly(pts, fill=shade_fill(svg, pts, p, fx, fy))
    if shine:
        x0, y0, x1, y1 = bounds(pts)
        w, h = x1 - x0, y1 - y0
        gloss(svg, x0 + w * 0.3, y0 + h * 0.26, w * 0.12, h * 0.07, -35)


def gloss(svg, cx, cy, rx, ry, angle=-35, opacity=0.85):
    svg.ellipse(cx, cy, rx, ry, fill="#FFFFFF", opacity=opacity, transform="rotate(%.1f %.1f %.1f)" % (angle, cx, cy))


def ground(svg, cx=64, cy=117, rx=40, ry=6):
    svg.ellipse(cx, cy, rx, ry, fill="#2A1030", opacity=0.18)


def leaf(svg, base, tip, width, p=GREEN):
    (bx, by), (tx, ty) = base, tip
    dx, dy = tx - bx, ty - by
    ln = math.hypot(dx, dy)
    nx, ny = -dy / ln * width, dx / ln * width
    mx, my = bx + dx * 0.45, by + dy * 0.45
    side1 = cubic(base, (mx + nx, my + ny), (tx - dx * 0.1 + nx * 0.4, ty - dy * 0.1 + ny * 0.4), tip, 14)
    side2 = cubic(tip, (tx - dx * 0.1 - nx * 0.4, ty - dy * 0.1 - ny * 0.4), (mx - nx, my - ny), base, 14)
    pts = side1 + side2[1:-1]
    svg.poly(offset(pts, 2.2), fill=p[3])
    svg.poly(pts, fill=svg.lin(bx, by, tx, ty, [(0, p[2]), (0.5, p[1]), (1, p[0])]))
    svg.line([base, (bx + dx * 0.85, by + dy * 0.85)], stroke=p[2], stroke_width=1.4, stroke_linecap="round", opacity=0.8)


def stroke_twice(svg, pts, colour, width, rim, rim_w=2.6, cap="round"):
    svg.line(pts, stroke=rim, stroke_width=width + 2 * rim_w, stroke_linecap=cap, stroke_linejoin="round")
    svg.line(pts, stroke=colour, stroke_width=width, stroke_linecap=cap, stroke_linejoin="round")


# ---------------------------------------------------------------------------------------------


def cherries():
    svg = Svg()
    ground(svg, 64, 116, 44, 6)
    stem_col = "#6FA83A"
    s1 = cubic((42, 80), (44, 56), (56, 34), (74, 20), 20)
    s2 = cubic((88, 86), (86, 60), (80, 38), (74, 20), 20)
    for s in (s1, s2):
        stroke_twice(svg, s, stem_col, 4.2, "#2F4A14", 2.0)
    leaf(svg, (74, 20), (106, 22), 10)
    for cx, cy in ((42, 88), (88, 93)):
        c = circle_pts(cx, cy, 22, 72)
        blob(svg, c, RED)
        svg.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx - 6, cy - 21, cx, cy - 17, cx + 6, cy - 21), fill="none",
                 stroke="#6E0818", stroke_width=2.2, stroke_linecap="round", opacity=0.7)
    return svg


def acorn():
    svg = Svg()
    ground(svg, 64, 118, 32, 5)
    nut = []
    for i in range(100):
        a = 2 * math.pi * i / 100
        x = math.cos(a)
        y = math.sin(a)
        rx = 31 * (1 - 0.18 * max(0, y) ** 2)
        ry = 36 if y > 0 else 20
        nut.append((64 + rx * x, 74 + ry * y + (6 * max(0, y) ** 6)))
    blob(svg, nut, pal("#F1C07A", "#C98A3E", "#8A5220", "#4A2A0C"), fx=0.35, fy=0.45)
    # tip
    svg.line([(64, 114), (64, 120)], stroke="#4A2A0C", stroke_width=3.2, stroke_linecap="round")
    cap = arc_pts(64, 62, 42, 180, 360, 40, ry=30) + [(104, 62), (106, 66)] + arc_pts(64, 66, 42, 0, 180, 30, ry=8)
    cap = [(x, y) for x, y in cap]
    svg.poly(offset(cap, 2.6), fill="#3A1E0A")
    svg.poly(cap, fill=svg.lin(0, 32, 0, 74, [(0, "#A87A4A"), (1, "#6A4424")]))
    # scale pattern on the cap
    for row, y in enumerate((44, 53, 62)):
        half = 28 + row * 6
        for k in range(-4, 5):
            x = 64 + k * 9 + (4.5 if row % 2 else 0)
            if abs(x - 64) > half:
                continue
            svg.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (x - 4.5, y, x, y + 6, x + 4.5, y), fill="none",
                     stroke="#4A2C12", stroke_width=1.5, opacity=0.75, stroke_linecap="round")
    stroke_twice(svg, [(64, 34), (66, 26), (72, 20)], "#7A5230", 5, "#3A1E0A", 2.2)
    gloss(svg, 46, 44, 8, 4, -20, 0.45)
    gloss(svg, 50, 80, 6, 9, 10, 0.55)
    return svg


def cupcake():
    svg = Svg()
    ground(svg, 64, 118, 34, 5)
    wrapper = [(30, 72), (98, 72), (88, 116), (40, 116)]
    svg.poly(offset(wrapper, 2.6), fill="#6A1E46")
    svg.poly(wrapper, fill="#F77FB4")
    for i in range(7):
        t0 = i / 7
        t1 = (i + 0.5) / 7
        top0, top1 = 30 + 68 * t0, 30 + 68 * t1
        bot0, bot1 = 40 + 48 * t0, 40 + 48 * t1
        svg.poly([(top0, 72), (top1, 72), (bot1, 116), (bot0, 116)], fill="#FFB3D4")
    svg.poly(wrapper, fill=svg.lin(30, 0, 98, 0, [(0, "#FFFFFF", 0.25), (0.4, "#FFFFFF", 0), (1, "#5A0A30", 0.25)]))
    icing = pal("#FFFFFF", "#FFF1E0", "#E7CBB0", "#7A4A2E")
    tiers = [(64, 70, 40, 13), (64, 56, 33, 12), (64, 43, 24, 11), (64, 32, 13, 8)]
    for cx, cy, rx, ry in tiers:
        svg.ellipse(cx, cy, rx + 2.6, ry + 2.6, fill=icing[3])
    for cx, cy, rx, ry in tiers:
        svg.ellipse(cx, cy, rx, ry, fill=svg.rad(cx - rx * 0.3, cy - ry * 0.5, rx * 1.2, [(0, icing[0]), (0.6, icing[1]), (1, icing[2])]))
    blob(svg, circle_pts(66, 18, 10, 40), RED)
    svg.line(cubic((66, 9), (66, 4), (70, 2), (76, 2), 8), stroke="#3E6A1A", stroke_width=2.4, stroke_linecap="round")
    rnd = random.Random(3)
    cols = ["#3FA9F5", "#FFD21E", "#4DB83A", "#A64DE6", "#FF6B6B"]
    for cx, cy, rx, ry in tiers[:3]:
        for k in range(4):
            a = rnd.uniform(0.15, 0.85) * math.pi
            x = cx - rx * 0.8 * math.cos(a)
            y = cy - ry * 0.5 * math.sin(a) + rnd.uniform(-2, 2)
            ang = rnd.uniform(0, 180)
            svg.line([(x - 2.5 * math.cos(math.radians(ang)), y - 2.5 * math.sin(math.radians(ang))),
                      (x + 2.5 * math.cos(math.radians(ang)), y + 2.5 * math.sin(math.radians(ang)))],
                     stroke=cols[(k + int(cy)) % len(cols)], stroke_width=2.4, stroke_linecap="round")
    return svg


def strawberry():
    svg = Svg()
    ground(svg, 64, 118, 30, 5)
    pts = []
    for i in range(120):
        t = 2 * math.pi * i / 120
        x = math.sin(t)
        y = -math.cos(t)
        # wide shoulders, rounded point at the bottom
        w = 42 * (1 - 0.45 * ((y + 1) / 2) ** 1.6)
        pts.append((64 + w * x, 66 + 48 * y * (0.8 if y < 0 else 1.0)))
    blob(svg, pts, pal("#FF8F8F", "#F0283C", "#A80E24", "#5C0612"), fx=0.35, fy=0.35)
    rnd = random.Random(7)
    for row in range(6):
        y = 40 + row * 12
        n = 5 - row // 2
        for k in range(n):
            x = 64 + (k - (n - 1) / 2) * (14 - row) + (3 if row % 2 else 0)
            svg.ellipse(x, y, 1.6, 2.6, fill="#FFE27A", transform="rotate(%d %.1f %.1f)" % ((x - 64) * 0.8, x, y))
            svg.ellipse(x + 0.6, y + 1.6, 1.6, 1.0, fill="#8A0A1A", opacity=0.35)
    for ang in (-70, -35, 0, 35, 70):
        a = math.radians(ang - 90)
        leaf(svg, (64, 30), (64 + 28 * math.cos(a), 30 + 14 * math.sin(a) + 10), 6)
    stroke_twice(svg, [(64, 28), (66, 16), (72, 10)], "#5A9A2A", 4, "#1E3A0C", 2)
    gloss(svg, 46, 44, 6, 9, 20, 0.6)
    return svg


def candy_cane():
    svg = Svg()
    # centreline of the cane
    path = [(78, 120)] + [(78, 120 - i * 3) for i in range(1, 26)]
    path += arc_pts(58, 45, 20, 0, -180, 36)[1:]
    path += [(38, 45 + i * 3) for i in range(1, 7)]
    # resample evenly
    def resample(pts, step):
        out = [pts[0]]
        acc = 0.0
        for i in range(1, len(pts)):
            (x0, y0), (x1, y1) = pts[i - 1], pts[i]
            seg = math.hypot(x1 - x0, y1 - y0)
            pos = step - acc
            while pos <= seg:
                t = pos / seg
                out.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t))
                pos += step
            acc = seg - (pos - step)
        return out
    line = resample(path, 1.0)
    svg.line(translate(line, 2, 3), stroke="#2A1030", stroke_width=22, stroke_linecap="round", opacity=0.18)
    svg.line(line, stroke="#7A0A18", stroke_width=23, stroke_linecap="round", stroke_linejoin="round")
    svg.line(line, stroke="#FFF8F4", stroke_width=18, stroke_linecap="round", stroke_linejoin="round")
    # diagonal red stripes that follow the curve
    n = len(line)
    normals = []
    for i in range(n):
        (xa, ya) = line[max(0, i - 1)]
        (xb, yb) = line[min(n - 1, i + 1)]
        dx, dy = xb - xa, yb - ya
        ln = math.hypot(dx, dy) or 1
        normals.append((-dy / ln, dx / ln))
    half = 9.0
    period, width, skew = 16, 7, 7
    for start in range(2, n - width - skew - 1, period):
        side_a = [(line[i][0] + normals[i][0] * half, line[i][1] + normals[i][1] * half) for i in range(start, start + width + 1)]
        side_b = [(line[i][0] - normals[i][0] * half, line[i][1] - normals[i][1] * half)
                  for i in range(start + skew, start + skew + width + 1)]
        svg.poly(side_a + list(reversed(side_b)), fill="#E8233A")
    # shading: dark along one side, bright along the other
    shade = [(x - nx * 6, y - ny * 6) for (x, y), (nx, ny) in zip(line, normals)]
    bright = [(x + nx * 4.5, y + ny * 4.5) for (x, y), (nx, ny) in zip(line, normals)]
    svg.line(shade, stroke="#5A0A20", stroke_width=5, opacity=0.22, stroke_linecap="round")
    svg.line(bright[4:-4], stroke="#FFFFFF", stroke_width=3, opacity=0.7, stroke_linecap="round")
    return svg


def donut():
    svg = Svg()
    ground(svg, 64, 114, 46, 7)
    outer = circle_pts(64, 66, 50, 120, ry=44)
    hole = list(reversed(circle_pts(64, 62, 15, 48, ry=11)))
    svg.path("".join(["M%.2f %.2f" % outer[0]] + ["L%.2f %.2f" % p for p in outer[1:]] + ["Z"] +
                     ["M%.2f %.2f" % hole[0]] + ["L%.2f %.2f" % p for p in hole[1:]] + ["Z"]),
             fill="#6A3A14", fill_rule="evenodd")
    dough_o = offset(outer, -2.6)
    dough_h = list(reversed(offset(list(reversed(hole)), 2.6)))
    svg.path("".join(["M%.2f %.2f" % dough_o[0]] + ["L%.2f %.2f" % p for p in dough_o[1:]] + ["Z"] +
                     ["M%.2f %.2f" % dough_h[0]] + ["L%.2f %.2f" % p for p in dough_h[1:]] + ["Z"]),
             fill=svg.lin(0, 22, 0, 112, [(0, "#F2C27E"), (1, "#C98A44")]), fill_rule="evenodd")
    # wavy pink icing
    icing = []
    for i in range(160):
        a = 2 * math.pi * i / 160
        wob = 3.5 * math.sin(7 * a) + 2 * math.sin(3 * a + 1)
        icing.append((64 + (42 + wob) * math.cos(a), 62 + (36 + wob * 0.8) * math.sin(a)))
    ih = list(reversed(circle_pts(64, 61, 20, 48, ry=15)))
    d = ("".join(["M%.2f %.2f" % icing[0]] + ["L%.2f %.2f" % p for p in icing[1:]] + ["Z"]) +
         "".join(["M%.2f %.2f" % ih[0]] + ["L%.2f %.2f" % p for p in ih[1:]] + ["Z"]))
    svg.path(d, fill=svg.rad(48, 42, 70, [(0, "#FFC4DE"), (0.5, "#FF7FB6"), (1, "#E0508E")]), fill_rule="evenodd",
             stroke="#B02A66", stroke_width=1.8)
    rnd = random.Random(11)
    cols = ["#FFFFFF", "#FFD21E", "#3FA9F5", "#4DB83A", "#A64DE6"]
    for k in range(22):
        a = rnd.uniform(0, 2 * math.pi)
        r = rnd.uniform(0.55, 0.92)
        x = 64 + 40 * r * math.cos(a)
        y = 61 + 33 * r * math.sin(a)
        ang = rnd.uniform(0, math.pi)
        svg.line([(x - 3 * math.cos(ang), y - 3 * math.sin(ang)), (x + 3 * math.cos(ang), y + 3 * math.sin(ang))],
                 stroke=cols[k % len(cols)], stroke_width=2.6, stroke_linecap="round")
    gloss(svg, 40, 40, 9, 4.5, -30, 0.7)
    return svg


def lollipop():
    svg = Svg()
    ground(svg, 64, 120, 14, 3)
    stroke_twice(svg, [(64, 80), (64, 120)], "#FFFFFF", 7, "#8A7A9A", 1.8, cap="round")
    svg.line([(62.5, 84), (62.5, 118)], stroke="#D8D0E4", stroke_width=2)
    c = circle_pts(64, 50, 42, 120)
    svg.poly(offset(c, 2.8), fill="#5A0A40")
    svg.poly(c, fill="#FFF4FA")
    # two-colour spiral
    for shift, col in ((0, "#FF4F9A"), (math.pi, "#A64DE6")):
        arm = []
        for i in range(80):
            t = i / 79
            a = shift + t * 2.5 * 2 * math.pi
            r = 2 + t * 40
            arm.append((64 + r * math.cos(a), 50 + r * math.sin(a)))
        svg.line(arm, stroke=col, stroke_width=8, stroke_linecap="round", stroke_linejoin="round")
    svg.poly(c, fill=svg.rad(52, 36, 60, [(0, "#FFFFFF", 0.35), (0.5, "#FFFFFF", 0), (1, "#3A0A30", 0.35)]))
    cap = clip_convex(offset(c, -5), circle_pts(60, 20, 40, 48, ry=26))
    if cap:
        cb = bounds(cap)
        svg.poly(cap, fill=svg.lin(0, cb[1], 0, cb[3], [(0, "#FFFFFF", 0.75), (1, "#FFFFFF", 0.05)]))
    gloss(svg, 42, 28, 7, 4, -35)
    return svg


def ice_cream():
    svg = Svg()
    cone = [(36, 62), (92, 62), (64, 122)]
    cone = rounded_poly(cone, [3, 3, 5])
    svg.poly(offset(cone, 2.6), fill="#6A3A10")
    svg.poly(cone, fill=svg.lin(36, 0, 92, 0, [(0, "#F7C77A"), (1, "#C98A3A")]))
    for k in range(-3, 5):
        a = [(36 + k * 12, 62), (36 + k * 12 + 30, 122)]
        b = [(92 - k * 12, 62), (92 - k * 12 - 30, 122)]
        for seg in (a, b):
            clipped = clip_convex(offset(cone, -1), [(seg[0][0] - 1.2, seg[0][1]), (seg[0][0] + 1.2, seg[0][1]),
                                                     (seg[1][0] + 1.2, seg[1][1]), (seg[1][0] - 1.2, seg[1][1])])
            if clipped:
                svg.poly(clipped, fill="#A86A28", opacity=0.8)
    scoops = [((48, 50), 22, pal("#DDFBEA", "#8FE3B8", "#43B07A", "#1E5A3A")),
              ((80, 50), 22, pal("#FFE0EC", "#FF9CC4", "#E0588E", "#6A1A3E")),
              ((64, 30), 21, pal("#F5D6B8", "#B47A4A", "#6E4020", "#3A1E0A"))]
    for (cx, cy), r, p in scoops:
        pts = []
        for i in range(96):
            a = 2 * math.pi * i / 96
            rr = r + (2.2 * math.sin(9 * a) if math.sin(a) > 0.2 else 0)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        blob(svg, pts, p)
    blob(svg, circle_pts(70, 10, 7, 32), RED, rim=2)
    return svg


def cake_slice():
    svg = Svg()
    ground(svg, 64, 116, 50, 6)
    front = [(14, 64), (82, 64), (82, 110), (14, 110)]
    side = [(82, 64), (116, 40), (116, 84), (82, 110)]
    topf = [(14, 64), (50, 40), (116, 40), (82, 64)]
    for part in (front, side, topf):
        svg.poly(offset(part, 2.6), fill="#5A2E14", stroke="#5A2E14", stroke_width=2, stroke_linejoin="round")
    # layers on the cut face: sponge, jam, sponge, cream
    layers = [(64, 72, "#FFF6EA"), (72, 86, "#F7CF7A"), (86, 92, "#E8334A"), (92, 110, "#F2C066")]
    for y0, y1, col in layers:
        svg.poly([(14, y0), (82, y0), (82, y1), (14, y1)], fill=col)
    for x in range(20, 82, 9):
        for y in (78, 100):
            svg.circle(x + (y % 5), y, 1.1, fill="#D9A040", opacity=0.8)
    svg.poly(side, fill=svg.lin(82, 0, 116, 0, [(0, "#FFF1E2"), (1, "#E9CFB4")]))
    svg.poly(topf, fill=svg.lin(0, 40, 0, 64, [(0, "#FFFFFF"), (1, "#FBEBDC")]))
    # cream dollops and a strawberry on top
    for x, y in ((30, 60), (52, 50), (74, 44), (96, 44)):
        svg.ellipse(x, y, 7, 4, fill="#FFFFFF", stroke="#E2C9B2", stroke_width=1.2)
    sb = [(60 + 13 * math.sin(t), 36 - 16 * math.cos(t) * (0.7 if math.cos(t) > 0 else 1.0))
          for t in [2 * math.pi * i / 60 for i in range(60)]]
    sb = [(x, y + (0 if y < 36 else (y - 36) * 0.2)) for x, y in sb]
    blob(svg, sb, pal("#FF8F8F", "#F0283C", "#A80E24", "#5C0612"), rim=2.2)
    leaf(svg, (60, 24), (50, 16), 4)
    leaf(svg, (60, 24), (70, 16), 4)
    svg.line([(16, 66.5), (80, 66.5)], stroke="#FFFFFF", stroke_width=1.4, opacity=0.8)
    return svg


def macaron():
    svg = Svg()
    ground(svg, 64, 106, 46, 6)
    shell = pal("#E4FFE9", "#9EE6B2", "#4FAE72", "#1F5A36")
    bottom = arc_pts(64, 80, 46, 0, 180, 40, ry=18) + arc_pts(64, 80, 46, 180, 360, 30, ry=5)
    svg.poly(offset(bottom, 2.6), fill=shell[3])
    svg.poly(bottom, fill=svg.lin(0, 72, 0, 96, [(0, shell[1]), (1, shell[2])]))
    svg.ellipse(64, 72, 45, 10, fill="#5A3020")
    svg.ellipse(64, 71.5, 43, 8.5, fill=svg.lin(0, 62, 0, 80, [(0, "#FFFFFF"), (1, "#F2D2E2")]))
    top = arc_pts(64, 60, 47, 180, 360, 48, ry=32) + arc_pts(64, 60, 47, 0, 180, 30, ry=6)
    svg.poly(offset(top, 2.6), fill=shell[3])
    svg.poly(top, fill=svg.rad(50, 40, 60, [(0, shell[0]), (0.5, shell[1]), (1, shell[2])]))
    # the ruffled feet
    for y, base in ((62, top), (81, None)):
        pts = []
        for i in range(31):
            x = 20 + i * 88 / 30
            pts.append((x, y + (1.6 if i % 2 else -0.6)))
        svg.line(pts, stroke=shell[0] if y == 64 else shell[2], stroke_width=2.4, stroke_linejoin="round",
                 stroke_linecap="round", opacity=0.8)
    gloss(svg, 44, 42, 10, 4.5, -18, 0.8)
    return svg


def chip_cookie():
    svg = Svg()
    ground(svg, 64, 114, 46, 6)
    rnd = random.Random(5)
    pts = []
    for i in range(90):
        a = 2 * math.pi * i / 90
        r = 50 + rnd.uniform(-1.8, 1.8) + 1.5 * math.sin(5 * a)
        pts.append((64 + r * math.cos(a), 62 + r * 0.96 * math.sin(a)))
    svg.poly(offset(pts, 2.6), fill="#5A3010")
    svg.poly(pts, fill=svg.rad(52, 50, 66, [(0, "#FBD89A"), (0.6, "#E6AE5C"), (1, "#B87A32")]))
    for k in range(10):
        a = rnd.uniform(0, 2 * math.pi)
        r = rnd.uniform(10, 40)
        x, y = 64 + r * math.cos(a), 62 + r * math.sin(a)
        svg.circle(x + rnd.uniform(-2, 2), y + rnd.uniform(-2, 2), rnd.uniform(1.5, 3), fill="#C98A40", opacity=0.6)
    chips = [(44, 44), (74, 38), (90, 60), (60, 66), (40, 78), (78, 86), (58, 94), (28, 58), (96, 80)]
    for x, y in chips:
        chip = rounded_poly([(x - 6, y + 4), (x, y - 6), (x + 6, y + 4)], 2.6)
        svg.poly(offset(chip, 1), fill="#2A1408")
        svg.poly(chip, fill=svg.lin(0, y - 6, 0, y + 4, [(0, "#7A4A2A"), (1, "#3E200E")]))
        svg.circle(x - 1.5, y - 1, 1.2, fill="#FFFFFF", opacity=0.5)
    gloss(svg, 42, 32, 10, 4, -25, 0.35)
    return svg


def apple():
    svg = Svg()
    ground(svg, 64, 118, 40, 6)
    pts = []
    for i in range(140):
        t = 2 * math.pi * i / 140
        x = math.sin(t)
        y = -math.cos(t)
        r = 1 - 0.16 * math.exp(-((t - 0) ** 2) / 0.08) - 0.16 * math.exp(-((t - 2 * math.pi) ** 2) / 0.08)
        r -= 0.07 * math.exp(-((t - math.pi) ** 2) / 0.05)
        pts.append((64 + 46 * r * x * (1 - 0.08 * y), 70 + 44 * r * y))
    blob(svg, pts, pal("#FF9F9F", "#E8283A", "#9E0F22", "#5C0612"))
    stroke_twice(svg, [(64, 34), (62, 22), (58, 14)], "#7A4A22", 4.6, "#3A1E0A", 2)
    leaf(svg, (63, 26), (92, 14), 9)
    gloss(svg, 44, 50, 6, 12, 20, 0.55)
    return svg


def pear():
    svg = Svg()
    ground(svg, 64, 118, 36, 6)
    p = pal("#F7FF9E", "#C8DC3A", "#7E9A1A", "#3A4A0A")
    pts = []
    for i in range(140):
        t = 2 * math.pi * i / 140
        y = -math.cos(t)
        x = math.sin(t)
        # narrow neck on top, round belly at the bottom
        w = 22 + 18 * ((y + 1) / 2) ** 0.9 + 6 * math.exp(-((y - 0.6) ** 2) / 0.1)
        pts.append((64 + w * x, 70 + 46 * y))
    blob(svg, pts, p, fx=0.38, fy=0.5)
    stroke_twice(svg, [(64, 26), (64, 16), (68, 10)], "#7A4A22", 4.6, "#3A1E0A", 2)
    leaf(svg, (65, 18), (90, 12), 7)
    for x, y in ((50, 80), (76, 92), (60, 104), (82, 74)):
        svg.circle(x, y, 1.3, fill="#7E9A1A", opacity=0.6)
    gloss(svg, 52, 70, 5, 10, 15, 0.6)
    return svg


def orange_slice():
    svg = Svg()
    ground(svg, 64, 116, 44, 6)
    svg.circle(64, 62, 52, fill="#8A3A04")
    svg.circle(64, 62, 49.5, fill=svg.lin(0, 12, 0, 112, [(0, "#FFB347"), (1, "#F07A0A")]))
    svg.circle(64, 62, 44, fill="#FFF1D6")
    for k in range(10):
        a0 = 360 * k / 10 + 3.5
        a1 = 360 * (k + 1) / 10 - 3.5
        seg = [(64 + 4 * math.cos(math.radians((a0 + a1) / 2)), 62 + 4 * math.sin(math.radians((a0 + a1) / 2)))]
        seg += arc_pts(64, 62, 39, a0, a1, 10)
        seg = rounded_poly(seg, 2.5)
        svg.poly(seg, fill=svg.rad(64, 62, 40, [(0, "#FFD890"), (0.6, "#FFA42E"), (1, "#FF8A1A")]))
        mid = math.radians((a0 + a1) / 2)
        svg.line([(64 + 14 * math.cos(mid), 62 + 14 * math.sin(mid)), (64 + 30 * math.cos(mid), 62 + 30 * math.sin(mid))],
                 stroke="#FFE6B0", stroke_width=1.6, stroke_linecap="round", opacity=0.8)
    svg.circle(64, 62, 5, fill="#FFF1D6")
    cap = clip_convex(circle_pts(64, 62, 46, 72), circle_pts(58, 30, 44, 48, ry=26))
    if cap:
        cb = bounds(cap)
        svg.poly(cap, fill=svg.lin(0, cb[1], 0, cb[3], [(0, "#FFFFFF", 0.5), (1, "#FFFFFF", 0.02)]))
    return svg


def gift_box():
    svg = Svg()
    ground(svg, 64, 117, 44, 6)
    box = pal("#9ED8FF", "#2E92FF", "#1650C8", "#0B2E80")
    ribbon = pal("#FFD0E6", "#FF5FA2", "#C8246A", "#6A0A36")
    body = rounded_poly([(26, 58), (102, 58), (102, 114), (26, 114)], 6)
    svg.poly(offset(body, 2.6), fill=box[3])
    svg.poly(body, fill=svg.lin(26, 0, 102, 0, [(0, box[1]), (0.6, box[1]), (1, box[2])]))
    svg.poly(clip_convex(body, [(26, 58), (102, 58), (102, 70), (26, 70)]), fill=box[2], opacity=0.45)
    lid = rounded_poly([(18, 42), (110, 42), (110, 62), (18, 62)], 6)
    svg.poly(offset(lid, 2.6), fill=box[3])
    svg.poly(lid, fill=svg.lin(0, 42, 0, 62, [(0, box[0]), (0.5, box[1]), (1, box[2])]))
    # the ribbon down the front and over the lid
    for x0, x1, y0, y1 in ((56, 72, 60, 114), (55, 73, 42, 62)):
        band = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
        svg.poly(band, fill=svg.lin(x0, 0, x1, 0, [(0, ribbon[1]), (0.5, ribbon[0]), (1, ribbon[1])]))
        svg.line([(x0, y0), (x0, y1)], stroke=ribbon[3], stroke_width=1.4, opacity=0.7)
        svg.line([(x1, y0), (x1, y1)], stroke=ribbon[3], stroke_width=1.4, opacity=0.7)
    # the bow: two loops and two tails
    for side in (-1, 1):
        loop = cubic((64, 42), (64 + side * 10, 14), (64 + side * 40, 14), (64 + side * 28, 40), 14)
        loop += cubic((64 + side * 28, 40), (64 + side * 20, 46), (64 + side * 8, 44), (64, 42), 8)[1:]
        blob(svg, loop, ribbon, rim=2.4, shine=False)
        svg.line(cubic((64, 40), (64 + side * 10, 26), (64 + side * 22, 24), (64 + side * 24, 34), 10),
                 stroke=ribbon[2], stroke_width=2, opacity=0.6, stroke_linecap="round")
    svg.circle(64, 42, 8.6, fill=ribbon[3])
    svg.circle(64, 42, 6.8, fill=svg.rad(62, 40, 8, [(0, ribbon[0]), (1, ribbon[1])]))
    gloss(svg, 36, 48, 8, 3, -8, 0.7)
    svg.line([(34, 72), (34, 104)], stroke="#FFFFFF", stroke_width=4, opacity=0.35, stroke_linecap="round")
    for x, y in ((86, 80), (42, 96), (90, 104)):
        svg.circle(x, y, 3.2, fill=box[0], opacity=0.7)
    return svg


def gumdrop():
    svg = Svg()
    ground(svg, 64, 112, 46, 6)
    p = pal("#FFC8F0", "#F052B8", "#A8137A", "#5A0640")
    dome = arc_pts(64, 104, 44, 180, 360, 60, ry=78)
    dome = [(x, y) for x, y in dome] + arc_pts(64, 104, 44, 0, 180, 24, ry=6)
    dome = rounded_poly(dome[::2], 3)
    blob(svg, dome, p, shine=False, fx=0.38, fy=0.3)
    rnd = random.Random(9)
    for k in range(70):
        x = rnd.uniform(24, 104)
        y = rnd.uniform(30, 106)
        # keep the sugar inside the dome
        if ((x - 64) / 40) ** 2 + ((y - 104) / 72) ** 2 > 1 or y > 106:
            continue
        svg.rect(x, y, 2.4, 2.4, fill="#FFFFFF", opacity=rnd.uniform(0.5, 0.9),
                 transform="rotate(%d %.1f %.1f)" % (rnd.randint(0, 90), x, y))
    gloss(svg, 48, 46, 7, 12, 25, 0.7)
    return svg


def ice_pop():
    svg = Svg()
    ground(svg, 64, 122, 16, 3)
    stick = rounded_poly([(56, 86), (72, 86), (72, 122), (56, 122)], 7)
    svg.poly(offset(stick, 2), fill="#7A4A1A")
    svg.poly(stick, fill=svg.lin(56, 0, 72, 0, [(0, "#F7D6A0"), (1, "#D9A85C")]))
    body = rounded_poly([(34, 8), (94, 8), (94, 96), (34, 96)], [28, 28, 8, 8])
    svg.poly(offset(body, 2.6), fill="#5A1840")
    top = clip_convex(body, [(0, 0), (128, 0), (128, 46), (0, 60)])
    bottom = clip_convex(body, [(0, 60), (128, 46), (128, 128), (0, 128)])
    svg.poly(top, fill=svg.lin(34, 0, 94, 0, [(0, "#FFB0D2"), (0.5, "#FF6FAE"), (1, "#D93A80")]))
    svg.poly(bottom, fill=svg.lin(34, 0, 94, 0, [(0, "#FFE69A"), (0.5, "#FFC93A"), (1, "#E09A10")]))
    # a drip where the colours meet
    svg.path("M34 60 L94 46 L94 52 Q86 54 84 60 Q82 66 78 60 Q74 54 60 58 Q52 60 50 66 Q48 72 44 64 Q40 58 34 64 Z",
             fill="#FF6FAE")
    svg.line([(44, 20), (44, 84)], stroke="#FFFFFF", stroke_width=5, opacity=0.55, stroke_linecap="round")
    svg.line([(80, 24), (80, 40)], stroke="#FFFFFF", stroke_width=3, opacity=0.35, stroke_linecap="round")
    return svg


def pumpkin():
    svg = Svg()
    ground(svg, 64, 116, 48, 6)
    p = pal("#FFC27A", "#FF8A1E", "#C0500A", "#6A2800")
    lobes = [(30, 74, 24, 36), (98, 74, 24, 36), (46, 72, 24, 40), (82, 72, 24, 40), (64, 72, 22, 42)]
    for cx, cy, rx, ry in lobes:
        svg.ellipse(cx, cy, rx + 2.6, ry + 2.6, fill=p[3])
    for cx, cy, rx, ry in lobes:
        svg.ellipse(cx, cy, rx, ry, fill=svg.rad(cx - rx * 0.3, cy - ry * 0.35, max(rx, ry) * 1.2, [(0, p[0]), (0.5, p[1]), (1, p[2])]),
                    stroke=p[2], stroke_width=1.4)
    stroke_twice(svg, [(64, 34), (66, 22), (74, 14)], "#6A8A2A", 8, "#2A3A0A", 2.2)
    leaf(svg, (66, 30), (96, 26), 8)
    svg.path("M66 30 Q56 18 46 24 Q40 30 48 34", fill="none", stroke="#4A7A1A", stroke_width=2.2, stroke_linecap="round")
    gloss(svg, 56, 50, 4, 9, 10, 0.55)
    return svg


def honey_pot():
    svg = Svg()
    ground(svg, 64, 118, 44, 6)
    jar = []
    for i in range(120):
        t = 2 * math.pi * i / 120
        x = math.cos(t)
        y = math.sin(t)
        jar.append((64 + 46 * x * (1 - 0.1 * y * y), 76 + 38 * y))
    blob(svg, jar, pal("#FFE08A", "#F5A623", "#B8680A", "#5A3000"), shine=False)
    rim = rounded_poly([(28, 32), (100, 32), (100, 46), (28, 46)], 7)
    svg.poly(offset(rim, 2.6), fill="#5A3000")
    svg.poly(rim, fill=svg.lin(0, 32, 0, 46, [(0, "#FFD36A"), (1, "#D98A14")]))
    drip = "M30 42 L98 42 L98 50 Q92 50 90 58 Q88 66 84 58 Q80 50 72 52 Q66 54 64 66 Q62 74 58 64 Q54 52 44 54 Q38 56 36 62 Q34 66 32 58 Q30 50 30 48 Z"
    svg.path(drip, fill="#FFC940", stroke="#C07A10", stroke_width=1.2)
    # a dipper resting in the pot
    stroke_twice(svg, [(76, 36), (98, 8)], "#C98A4A", 5, "#5A3010", 2)
    for k in range(3):
        y = 34 + k * 5
        svg.ellipse(74 - k * 2.2, y, 7, 2.6, fill="#C98A4A", stroke="#5A3010", stroke_width=1.4, transform="rotate(-50 %.1f %.1f)" % (74 - k * 2.2, y))
    gloss(svg, 40, 76, 5, 12, 10, 0.6)
    svg.line([(50, 94), (78, 94)], stroke="#FFFFFF", stroke_width=2, opacity=0.3, stroke_linecap="round")
    return svg


def grapes():
    svg = Svg()
    ground(svg, 64, 118, 30, 5)
    p = pal("#E2B0FF", "#9A3AD8", "#5E1496", "#2E0650")
    spots = [(44, 42), (64, 40), (84, 42), (54, 59), (74, 59), (94, 57), (34, 57), (44, 76), (64, 76), (84, 74), (54, 93), (74, 91), (64, 108)]
    for x, y in spots:
        svg.circle(x, y, 13.6, fill=p[3])
    for x, y in spots:
        svg.circle(x, y, 11.2, fill=svg.rad(x - 4, y - 4, 14, [(0, p[0]), (0.5, p[1]), (1, p[2])]))
        svg.circle(x - 4, y - 4.5, 2.6, fill="#FFFFFF", opacity=0.8)
    stroke_twice(svg, [(64, 32), (62, 20), (58, 10)], "#7A4A22", 4.6, "#3A1E0A", 2)
    leaf(svg, (62, 24), (96, 16), 10)
    return svg


TREATS = [cherries, acorn, cupcake, strawberry, candy_cane, donut, lollipop, ice_cream, cake_slice, macaron,
          chip_cookie, apple, pear, orange_slice, gift_box, gumdrop, ice_pop, pumpkin, honey_pot, grapes]


def main():
    out = os.path.join(pictures_dir(), "Items")
    for i, fn in enumerate(TREATS, start=1):
        fn().save(os.path.join(out, "collectible_%d.svg" % i))


if __name__ == "__main__":
    main()
