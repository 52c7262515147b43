#!/usr/bin/env python3
"""Renders the level files' tile set pictures into resources/tileset/{tiles,obstacles,items}/, so
that a level opened in the map editor (or drawn by tmxrasterizer) shows the board as the game
draws it:

    python3 scripts/art/make_tileset.py

Every picture is one 96 x 96 PNG, the level files' tile size, rendered by rsvg-convert from the
game's own SVG art under resources/Pictures/: floor tiles, waffles and cages fill the cell, pieces
take the same share of it as on the board (0.9 of a 0.96 cell). Three tiles have no picture of
their own in the game and are drawn here: the empty cell and the pass-through cell (which the game
leaves blank) as faint outlines, so a designer sees where they lie, and the random cookie, which
the game replaces by a cookie of the level's colours when the board is built.

The tile names and their folders come from scripts/levels/make_levels.py, the generator of the
level files, so the pictures sit exactly at the paths the files name.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # importing the level generator leaves nothing behind
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "levels"))
from svgart import Svg, pictures_dir  # noqa: E402
import make_levels  # noqa: E402

TILE = 96                        # pixels of one cell in the level files
PIECE = round(TILE * 0.9 / 0.96)  # a piece's share of its cell on the board

OUTLINE = "#8A6FA8"


def tileset_dir():
    return os.path.normpath(os.path.join(HERE, "..", "..", "resources", "tileset"))


# ---------------------------------------------------------------------------------------------
# Where each tile's picture comes from


def source_of(name):
    """(SVG file under resources/Pictures, size in pixels) for a tile that the game draws."""
    tiles = {"light_tile": "TileLayer/LightTile", "dark_tile": "TileLayer/DarkTile"}
    if name in tiles:
        return tiles[name], TILE
    if name.startswith("waffle_") or name == "cage_1":
        return "Items/" + name, TILE
    colours = make_levels.COLORS
    if name in colours or name == "rainbow" or name.endswith("_breaker"):
        return "Cookies/" + name, PIECE
    for kind in ("gingerbread", "rock_candy"):
        if name == "generic_" + kind:
            return "Items/%s_generic" % kind, PIECE
        for number, word in enumerate(colours, start=1):
            if name == "%s_%s" % (word, kind):
                return "Items/%s_%d" % (kind, number), PIECE
    if name == "marshmallow" or name.startswith("chocolate_") or name.startswith("collectible_"):
        return "Items/" + name, PIECE
    return None


def framed_svg(source, size):
    """The picture `source` drawn centred at `size` pixels in one cell."""
    with open(os.path.join(pictures_dir(), source + ".svg"), encoding="utf-8") as f:
        text = f.read()
    at = (TILE - size) / 2
    root = re.match(r"<svg\b[^>]*>", text)
    if not root:
        raise SystemExit("%s.svg does not start with an <svg> element" % source)
    tag = re.sub(r'\s(?:x|y|width|height)="[^"]*"', "", root.group(0))
    tag = tag.replace("<svg", '<svg x="%g" y="%g" width="%d" height="%d"' % (at, at, size, size), 1)
    inner = tag + text[root.end():]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s'
            "</svg>\n" % (TILE, TILE, TILE, TILE, inner))


# ---------------------------------------------------------------------------------------------
# The three tiles drawn only for the editor (128 units a cell, as all of the game's art)


def dashed_square(svg):
    svg.rect(10, 10, 108, 108, rx=16, fill="#FFFFFF", opacity=0.16)
    svg.rect(10, 10, 108, 108, rx=16, fill="none", stroke=OUTLINE, stroke_width=3,
             stroke_dasharray="12 9", opacity=0.75)


def empty_cell():
    svg = Svg()
    dashed_square(svg)
    return svg.text()


def pass_through_cell():
    svg = Svg()
    dashed_square(svg)
    # pieces fall through this cell: an arrow pointing down
    svg.line([(64, 34), (64, 88)], stroke=OUTLINE, stroke_width=9, stroke_linecap="round", opacity=0.85)
    svg.line([(44, 70), (64, 92), (84, 70)], stroke=OUTLINE, stroke_width=9, stroke_linecap="round",
             stroke_linejoin="round", opacity=0.85)
    return svg.text()


def random_cookie():
    # a pale, quiet piece, so that the pieces a designer placed stand out around it
    svg = Svg()
    svg.circle(64, 64, 40, fill="#FFFFFF", opacity=0.6, stroke=OUTLINE, stroke_width=3)
    svg.path("M51 52C51 38 77 38 77 52C77 62 64 62 64 72", fill="none", stroke=OUTLINE, stroke_width=8,
             stroke_linecap="round", stroke_linejoin="round")
    svg.circle(64, 86, 5, fill=OUTLINE)
    return svg.text()


DRAWN_HERE = {"none_tile": empty_cell, "pass_through_tile": pass_through_cell, "random_item": random_cookie}


def svg_of(name):
    if name in DRAWN_HERE:
        return DRAWN_HERE[name]()  # 128 units a cell, scaled to the tile size when rendered
    found = source_of(name)
    if not found:
        raise SystemExit("no picture is known for the tile %r" % name)
    return framed_svg(*found)


# ---------------------------------------------------------------------------------------------


def render(svg_text, png_path, scratch):
    svg_path = os.path.join(scratch, "tile.svg")
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(svg_text)
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    subprocess.run(["rsvg-convert", "--width", str(TILE), "--height", str(TILE), "--format", "png",
                    "--output", png_path, svg_path], check=True)


def main():
    if not shutil.which("rsvg-convert"):
        raise SystemExit("rsvg-convert is missing (Debian package librsvg2-bin; scripts/setup installs it)")
    out = sys.argv[1] if len(sys.argv) > 1 else tileset_dir()
    with tempfile.TemporaryDirectory() as scratch:
        for name in make_levels.names:
            render(svg_of(name), os.path.join(out, make_levels.folder(name), name + ".png"), scratch)


if __name__ == "__main__":
    main()
