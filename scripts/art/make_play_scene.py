#!/usr/bin/env python3
"""Draws the play scene's floor tiles and small effects into resources/Pictures/PlayScene/."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgart import Svg, inset, pictures_dir, rounded_poly, star_vertices, offset, bounds, circle_pts, clip_convex

LIGHT_TILE = ("#FBF4FA", "#F3E8F4")   # top, bottom
DARK_TILE = ("#E9DCF1", "#DFCFEA")
TILE_OPACITY = 0.9


def tile(colours):
    svg = Svg()
    top, bottom = colours
    svg.rect(0, 0, 128, 128, fill=svg.lin(0, 0, 0, 128, [(0, top), (1, bottom)]), opacity=TILE_OPACITY)
    return svg


def none_tile():
    svg = Svg()
    svg.rect(0, 0, 128, 128, fill="#FFFFFF", opacity=0)
    return svg


def gold_star():
    svg = Svg()
    v = star_vertices(5, 64, 67, 64, 31)
    shape = rounded_poly(v, [9.0, 5.0] * 5)
    x0, y0, x1, y1 = bounds(shape)
    svg.poly([(x, y + 3) for x, y in shape], fill="#5A3000", opacity=0.22)
    svg.poly(shape, fill=svg.lin(0, y0, 0, y1, [(0, "#D88A00"), (1, "#9A5200")]))
    body = offset(shape, -5)
    svg.poly(body, fill=svg.rad(52, 44, 78, [(0, "#FFF6B8"), (0.35, "#FFD634"), (0.8, "#F5A800"), (1, "#D98A00")]))
    inner = inset(shape, 14)
    svg.poly(inner, fill="none", stroke="#FFF3A0", stroke_width=2, opacity=0.5)
    cap = clip_convex(inset(shape, 9), circle_pts(60, 20, 62, 64, ry=44))
    if cap:
        cb = bounds(cap)
        svg.poly(cap, fill=svg.lin(0, cb[1], 0, cb[3], [(0, "#FFFFFF", 0.8), (0.6, "#FFFFFF", 0.3), (1, "#FFFFFF", 0.02)]))
    svg.ellipse(55, 40, 6, 4, fill="#FFFFFF", opacity=0.9, transform="rotate(-55 55 40)")
    svg.circle(62, 31, 2.2, fill="#FFFFFF", opacity=0.85)
    return svg


def touch_ring():
    svg = Svg()
    svg.circle(64, 64, 58, fill="none", stroke="#FFFFFF", stroke_width=5, opacity=0.95)
    svg.circle(64, 64, 52.5, fill="none", stroke="#FFFFFF", stroke_width=2, opacity=0.35)
    return svg


def main():
    pictures = pictures_dir()
    tile(LIGHT_TILE).save(os.path.join(pictures, "TileLayer", "LightTile.svg"))
    tile(DARK_TILE).save(os.path.join(pictures, "TileLayer", "DarkTile.svg"))
    none_tile().save(os.path.join(pictures, "TileLayer", "NoneTile.svg"))
    gold_star().save(os.path.join(pictures, "PlayScene", "UI", "StarGold.svg"))
    touch_ring().save(os.path.join(pictures, "Effects", "Circle.svg"))


if __name__ == "__main__":
    main()
