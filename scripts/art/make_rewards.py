#!/usr/bin/env python3
"""Draws the lucky wheel's pictures into resources/Pictures/Rewards/ (Python 3 standard library
only): the Wheel of twelve sectors (the first centred at the top, the others clockwise, so that a
wheel at rest shows Sector1 under the pointer), its Pointer and Hub, and the Glow behind the day
that can be claimed.
"""

import math
import os

OUTLINE = "#5B2A0E"
SECTOR_COLOURS = ["#FF5C8A", "#FFD93D", "#5FD068", "#6FC3FF", "#C59BF0", "#FF9F1C"]
SIZE = 400
C = SIZE / 2


def point(radius, clockwise_deg):
    a = math.radians(clockwise_deg)
    return C + radius * math.sin(a), C - radius * math.cos(a)


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def sector_path(r, centre_deg, half=15.0, steps=12):
    pts = [(C, C)]
    for k in range(steps + 1):
        pts.append(point(r, centre_deg - half + 2 * half * k / steps))
    return "M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + "Z"


def wheel():
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
             f'viewBox="0 0 {SIZE} {SIZE}">']
    parts.append(f'<circle cx="{C}" cy="{C + 6}" r="196" fill="#2A1030" opacity="0.3"/>')
    parts.append(f'<circle cx="{C}" cy="{C}" r="196" fill="#7A2F4F" stroke="{OUTLINE}" stroke-width="6"/>')
    for i in range(12):
        colour = SECTOR_COLOURS[i % len(SECTOR_COLOURS)]
        parts.append(f'<path d="{sector_path(168, 30 * i)}" fill="{colour}"/>')
        # a lighter inner band gives each sector some depth
        parts.append(f'<path d="{sector_path(168, 30 * i, 13.5)}" fill="#FFFFFF" opacity="0.16"/>')
    for i in range(12):
        x, y = point(168, 30 * i + 15)
        parts.append(f'<line x1="{C}" y1="{C}" x2="{fmt(x)}" y2="{fmt(y)}" stroke="#FFF5E2" stroke-width="4"/>')
    parts.append(f'<circle cx="{C}" cy="{C}" r="168" fill="none" stroke="{OUTLINE}" stroke-width="5"/>')
    for i in range(24):
        x, y = point(183, 15 * i)
        fill = "#FFF2B3" if i % 2 == 0 else "#FFD166"
        parts.append(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="6" fill="{fill}" stroke="{OUTLINE}" stroke-width="1.5"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def pointer():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="80" height="100" viewBox="0 0 80 100">\n'
            '<path d="M40 96L10 30A30 30 0 1 1 70 30Z" fill="#2A1030" opacity="0.3" transform="translate(0 4)"/>\n'
            f'<path d="M40 96L10 30A30 30 0 1 1 70 30Z" fill="#E23B4E" stroke="#7A1020" stroke-width="5" '
            'stroke-linejoin="round"/>\n'
            '<circle cx="40" cy="30" r="11" fill="#FFF5E2" stroke="#7A1020" stroke-width="3"/>\n'
            '</svg>\n')


def hub():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">\n'
            f'<circle cx="50" cy="52" r="44" fill="#2A1030" opacity="0.3"/>\n'
            f'<circle cx="50" cy="50" r="44" fill="#FFD166" stroke="{OUTLINE}" stroke-width="5"/>\n'
            '<circle cx="50" cy="50" r="30" fill="#FFE9A8"/>\n'
            '<ellipse cx="50" cy="36" rx="22" ry="10" fill="#FFFFFF" opacity="0.45"/>\n'
            '</svg>\n')


def glow():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">\n'
            '<defs><radialGradient id="g" cx="100" cy="100" r="100" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#FFF6B0" stop-opacity="0.95"/>'
            '<stop offset="0.55" stop-color="#FFE066" stop-opacity="0.55"/>'
            '<stop offset="1" stop-color="#FFE066" stop-opacity="0"/></radialGradient></defs>\n'
            '<circle cx="100" cy="100" r="100" fill="url(#g)"/>\n'
            '</svg>\n')


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Pictures",
                          "Rewards")
    os.makedirs(folder, exist_ok=True)
    for name, text in (("Wheel", wheel()), ("Pointer", pointer()), ("Hub", hub()), ("Glow", glow())):
        with open(os.path.join(folder, name + ".svg"), "w") as out:
            out.write(text)


if __name__ == "__main__":
    main()
