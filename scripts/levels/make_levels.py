#!/usr/bin/env python3
"""Writes resources/Levels/<n>.json from the compact level sketches below."""
import json, sys, os

import level_plan

COLORS = ["blue", "green", "orange", "purple", "red", "yellow"]
LETTER = {"b": 1, "g": 2, "o": 3, "u": 4, "r": 5, "y": 6}

# Tile set: id -> name. Ids 14 and 46 (grid values 15 and 47) are collectibles 1 and 2, the
# pieces that keep their cell when a level is turned.
names = ["none_tile", "pass_through_tile", "light_tile", "dark_tile",
         "waffle_1", "waffle_2", "waffle_3", "cage_1",
         "random_item", "rainbow", "marshmallow", "generic_gingerbread", "generic_rock_candy",
         "chocolate_1", "collectible_1"]
names += COLORS
for w in COLORS:
    names += [w + "_column_breaker", w + "_row_breaker", w + "_bomb_breaker", w + "_x_breaker"]
names += ["chocolate_2", "collectible_2", "chocolate_3", "chocolate_4", "chocolate_5", "chocolate_6"]
names += [w + "_gingerbread" for w in COLORS]
names += [w + "_rock_candy" for w in COLORS]
names += ["collectible_%d" % n for n in range(3, 21)]
assert len(names) == 81 and len(set(names)) == 81
assert names[14] == "collectible_1" and names[46] == "collectible_2"
GID = {n: i + 1 for i, n in enumerate(names)}

def folder(name):
    if name.endswith("_tile"): return "tiles"
    if name.startswith("waffle") or name.startswith("cage"): return "obstacles"
    return "items"

def grid(text):
    rows = [r.split() for r in text.strip().splitlines()]
    assert len(set(len(r) for r in rows)) == 1, rows
    return rows

def tile_value(tok, i, j):
    if tok == ".": return 0
    if tok == "p": return GID["pass_through_tile"]
    if tok == "#": return GID["light_tile" if (i + j) % 2 == 0 else "dark_tile"]
    raise ValueError(tok)

def item_value(tok, playable):
    if not playable: return 0
    if tok == ".": return GID["random_item"]
    if tok == "_": return 0
    if tok in LETTER: return GID[COLORS[LETTER[tok] - 1]]
    if tok == "M": return GID["marshmallow"]
    if tok == "R": return GID["rainbow"]
    if tok == "K": return GID["generic_rock_candy"]
    if tok == "G": return GID["generic_gingerbread"]
    if tok.startswith("C"): return GID["chocolate_" + tok[1:]]
    raise ValueError(tok)

def rows_text(values, width, indent):
    lines = []
    for k in range(0, len(values), width):
        lines.append(indent + ", ".join("%2d" % v for v in values[k:k + width]))
    return ",\n".join(lines)

def write_level(path, lv):
    tiles = grid(lv["tiles"])
    h, w = len(tiles), len(tiles[0])
    items = grid(lv["items"]); waffles = grid(lv.get("waffles", "\n".join(" ".join("0" * w) for _ in range(h))))
    cages = grid(lv.get("cages", "\n".join(" ".join("0" * w) for _ in range(h))))
    for g in (items, waffles, cages):
        assert len(g) == h and len(g[0]) == w
    tile_data, item_data, waffle_data, cage_data = [], [], [], []
    for i in range(h):
        for j in range(w):
            t = tile_value(tiles[i][j], i, j)
            playable = tiles[i][j] == "#"
            tile_data.append(t)
            item_data.append(item_value(items[i][j], playable))
            wv = int(waffles[i][j]); waffle_data.append(GID["waffle_%d" % wv] if wv else 0)
            cv = int(cages[i][j]); cage_data.append(GID["cage_1"] if cv else 0)
    props = dict(lv["properties"])
    layers = [("tile_layer", tile_data), ("waffle_layer", waffle_data), ("item_layer", item_data), ("cage_layer", cage_data)]
    out = []
    out.append('{\n "height": %d,\n "width": %d,\n' % (h, w))
    out.append(' "infinite": false,\n "orientation": "orthogonal",\n "renderorder": "right-down",\n')
    out.append(' "tiledversion": "1.1.5",\n "tileheight": 96,\n "tilewidth": 96,\n "type": "map",\n "version": 1,\n "nextobjectid": 1,\n')
    out.append(' "layers": [\n')
    layer_texts = []
    for name, data in layers:
        layer_texts.append('  {\n   "name": "%s",\n   "type": "tilelayer",\n   "width": %d,\n   "height": %d,\n   "x": 0,\n   "y": 0,\n   "opacity": 1,\n   "visible": true,\n   "data": [\n%s\n   ]\n  }' % (name, w, h, rows_text(data, w, "    ")))
    out.append(",\n".join(layer_texts))
    out.append('\n ],\n "properties": ')
    out.append(json.dumps(props, indent=2).replace("\n", "\n "))
    out.append(',\n "propertytypes": ')
    out.append(json.dumps({k: "string" for k in props}, indent=2).replace("\n", "\n "))
    out.append(',\n "tilesets": [\n  {\n   "firstgid": 1,\n   "name": "crumblix",\n   "columns": 0,\n   "margin": 0,\n   "spacing": 0,\n   "tilecount": %d,\n   "tileheight": 96,\n   "tilewidth": 96,\n   "tiles": {\n' % len(names))
    out.append(",\n".join('    "%d": {"image": "../tileset/%s/%s.png"}' % (k, folder(n), n) for k, n in enumerate(names)))
    out.append('\n   }\n  }\n ]\n}\n')
    text = "".join(out)
    json.loads(text)
    with open(path, "w") as f:
        f.write(text)

def props(colors, moves, targets, stars, cake, text, **extra):
    flags = ",".join("1" if c in colors else "0" for c in range(1, 7))
    weights = ",".join(str(colors.get(c, 0)) if c in colors else "0" for c in range(1, 7))
    p = {"cookies": flags, "cookies_weight": weights, "moves": str(moves)}
    for k in range(4):
        p["target_%d" % (k + 1)] = targets[k] if k < len(targets) else "0,0"
    p["score_1_star"], p["score_2_star"], p["score_3_star"] = (str(s) for s in stars)
    p["cake"] = str(cake)
    p["target_text"] = text
    p.update({k: str(v) for k, v in extra.items()})
    return p

FULL9 = "\n".join(["# # # # # # # # #"] * 9)
FIVE = {1: 10, 2: 10, 3: 10, 5: 10, 6: 10}

LEVELS = {}

# 1: the first match. Tutorial swap: cell 5 down with cell 14 makes a red row.
LEVELS[1] = dict(tiles=FULL9, items="""
. . . . . r . . .
. . . r r b . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .""", properties=props(FIVE, 15, ["2,12,5"], (800, 1600, 2400), 1, "Collect 12 red cookies"))

# 2: a narrow board of seven columns; the second swap makes a line of four (a line breaker).
LEVELS[2] = dict(tiles="\n".join(["# # # # # # #"] * 9), items="""
. . . . . . .
. . . g . . .
. g g y . b .
. . . b b o b
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .""", properties=props(FIVE, 18, ["2,15,1", "2,15,2"], (900, 1800, 2700), 2,
                                   "Collect 15 blue and 15 green cookies"))

# 3: eight columns; four guided swaps, the second of them a line of four.
LEVELS[3] = dict(tiles="\n".join(["# # # # # # # #"] * 9), items="""
. . . . . . . .
. . . . . . o .
g g b . o o r .
. o g o . . . .
b b r . . . u .
. . . . u u r u
. . . . . . . .
. . . . . . . .
. . . . . . . .""", properties=props({1: 10, 2: 10, 3: 10, 4: 10, 5: 10}, 20, ["2,20,4", "2,20,3"],
                                        (1000, 2000, 3000), 3, "Collect 20 purple and 20 orange cookies"))

# 4: waffles in the middle; the bottom corners are cut.
LEVELS[4] = dict(tiles="""
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
. # # # # # # # .""", items="""
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
g o . . . . . . .
. g . . . . . r b
. g . . . . . . r
. . . . . . . . r
_ . . . . . . . _""", waffles="""
0 0 0 0 0 0 0 0 0
0 0 0 0 0 0 0 0 0
0 0 1 1 1 1 1 0 0
0 0 1 1 1 1 1 0 0
0 0 1 1 1 1 1 0 0
0 0 0 0 0 0 0 0 0
0 0 0 0 0 0 0 0 0
0 0 0 0 0 0 0 0 0
0 0 0 0 0 0 0 0 0""", properties=props(FIVE, 20, ["4,15"], (1000, 2000, 3000), 4, "Break 15 waffles"))

# 5: cages, with a column of pass-through cells splitting the board.
LEVELS[5] = dict(tiles="""
# # # # p # # # #
# # # # p # # # #
# # # # p # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #""", items="""
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . b y .
. . . . . . . b .
. . . . . . . b .
. . . . . . . . .
. . . . . . . . .""", cages="""
0 0 0 0 0 0 0 0 0
0 0 0 0 0 0 0 0 0
0 0 0 0 0 0 0 0 0
0 1 0 0 0 0 0 0 0
0 1 0 0 0 0 0 0 0
0 0 0 1 0 1 0 1 0
0 0 0 1 0 1 0 1 0
0 0 0 0 0 0 0 0 0
1 0 0 0 0 0 0 0 1""", properties=props(FIVE, 22, ["9,10", "2,12,6"], (1100, 2200, 3300), 1,
                                         "Free 10 cookies from their cages and collect 12 yellow cookies"))

# 6: chocolate; the guided swap clears a line right under a chocolate.
LEVELS[6] = dict(tiles=FULL9, items="""
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. C1 . C1 C2 C1 . C1 .
o g C1 . . . . . .
. o . . . . . . .
. o . . . . . . .
. . . . . . . . .""", properties=props(FIVE, 20, ["12,7"], (1000, 2000, 3000), 2, "Clear 7 chocolates"))

# 7: a chocolate wall closes the middle column; the hammer booster is introduced here.
LEVELS[7] = dict(tiles="""
p # # # # # # # p
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #""", items="""
_ . . . . . . . _
. . . . . . . . .
. . . . C2 . . . .
. . . . C2 . . . .
. . . . C2 . . . .
. . . . C1 . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .""", properties=props(FIVE, 22, ["12,7", "2,15,3"], (1100, 2200, 3300), 3,
                                        "Clear 7 chocolates and collect 15 orange cookies"))

# 8: an irregular board: pass-through shoulders, a notch at the bottom, waffles and cages.
LEVELS[8] = dict(tiles="""
p p # # # # # p p
p # # # # # # # p
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # . # # # #
# # # . . . # # #""", items="""
_ _ . . . . . _ _
_ . . . . . . . _
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . _ . . . .
. . . _ _ _ . . .""", waffles="""
0 0 0 0 0 0 0 0 0
0 0 0 0 0 0 0 0 0
0 0 0 0 0 0 0 0 0
0 0 0 0 0 0 0 0 0
2 2 0 0 0 0 0 2 2
2 2 0 0 0 0 0 2 2
1 1 0 0 0 0 0 1 1
1 1 1 0 0 0 1 1 1
1 1 1 0 0 0 1 1 1""", cages="""
0 0 0 0 0 0 0 0 0
0 0 0 0 0 0 0 0 0
0 0 0 0 0 0 0 0 0
0 0 0 1 1 1 0 0 0
0 0 0 1 0 1 0 0 0
0 0 0 1 1 1 0 0 0
0 0 0 0 0 0 0 0 0
0 0 0 0 0 0 0 0 0
0 0 0 0 0 0 0 0 0""", properties=props({1: 10, 2: 10, 3: 10, 4: 10, 5: 10}, 28, ["4,32", "9,8"],
                                         (1400, 2800, 4200), 4, "Break 32 waffles and free 8 caged cookies"))

LAST_LEVEL = 100


def planned_levels():
    """Levels 9 and up, drawn from the plan; also the plan itself for the tuner and the report."""
    tuning = level_plan.load_tuning()
    plans = {}
    for n in range(max(LEVELS) + 1, LAST_LEVEL + 1):
        lv = level_plan.build(n, tuning)
        LEVELS[n] = dict(tiles=lv["tiles"], items=lv["items"], waffles=lv["waffles"], cages=lv["cages"],
                         properties=props(lv["colors"], lv["moves"], lv["targets"], lv["stars"], lv["cake"],
                                          lv["text"], **lv["extra"]))
        plans[n] = lv["plan"]
    for n in range(1, LAST_LEVEL + 1):
        if n in plans:
            continue
        plans[n] = {"shape": "drawn by hand", "elements": [], "new": None, "aim": level_plan.target_win_rate(n)}
        tuned = tuning.get(str(n))
        if tuned:
            p = LEVELS[n]["properties"]
            p["moves"] = str(tuned["moves"])
            p["score_1_star"], p["score_2_star"], p["score_3_star"] = (str(v) for v in tuned["stars"])
    return plans


def main():
    out_dir = sys.argv[1]
    plans = planned_levels()
    for n, lv in LEVELS.items():
        write_level(os.path.join(out_dir, "%d.json" % n), lv)
    plan_path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "plan.json")
    with open(plan_path, "w") as f:
        json.dump({str(n): plans[n] for n in sorted(plans)}, f, indent=1, sort_keys=True)
        f.write("\n")

if __name__ == "__main__":
    main()
