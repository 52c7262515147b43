"""The plan of levels 9 and up: which element each level teaches or reuses, its board shape, its
obstacles and its objectives. Everything is drawn from a random generator seeded by the level
number, so the same plan always writes the same files. Moves and star scores come from
tuning.json when the level-design bot has tuned them; otherwise from a rough estimate."""
import json, os, random

# Where each element first appears. A level teaches at most one new thing; the levels between
# reuse what the player has seen. Levels 1 to 8 are drawn by hand in make_levels.py and bring in
# cookies, line breakers, bombs and rainbows (1-3), waffles (4), cages (5), chocolate (6) and the
# single-breaker booster (7).
INTRODUCED = {
    "waffle": 4, "cage": 5, "chocolate": 6,
    "marshmallow": 9,
    "score": 11,
    "gingerbread": 13,
    "breaker_target": 14,
    "collectible": 16,
    "bomb_target": 19,
    "rainbow_target": 22,
    "x_target": 27,
    "rock_candy": 31,
    "waffle_3": 41,
    "thick_chocolate": 61,
    "six_colors": 56,
    "chocolate_cells": 51,
    "collectible_cells": 76,
}

# Elements a level's objectives can be built around, with what each needs.
OBJECTIVE_ELEMENTS = ["cookie", "waffle", "cage", "chocolate", "marshmallow", "score", "gingerbread",
                      "breaker_target", "collectible", "bomb_target", "rainbow_target", "x_target",
                      "rock_candy"]


def unlocked(element, n):
    return element == "cookie" or INTRODUCED.get(element, 10 ** 6) <= n


def featured(n):
    """The element level n introduces, or None."""
    for element, first in INTRODUCED.items():
        if first == n:
            return element
    return None


# The designed difficulty: the greedy bot's win rate aimed at for level n. It falls slowly, with
# a saw-tooth in every ten levels: a hard fifth level, an easy sixth, the hardest tenth and an
# easy level after it. Levels that introduce something are kept easy.
SAW_TOOTH = [0.06, 0.03, 0.0, -0.03, -0.10, 0.06, 0.02, -0.02, -0.05, -0.16]


def target_win_rate(n):
    if n <= 8:
        return 0.97
    base = 0.95 - 0.38 * (n - 9) / 91.0
    rate = base + SAW_TOOTH[(n - 1) % 10]
    if featured(n):
        rate = max(rate, 0.90)
    return round(min(0.98, max(0.30, rate)), 2)


# Board shapes: '#' a cell for a piece, '.' no cell, 'p' a pass-through cell. All are 9 rows.
def _rows(text):
    return [r.split() for r in text.strip().splitlines()]


SHAPES = {
    "full9": _rows("\n".join(["# # # # # # # # #"] * 9)),
    "full8": _rows("\n".join(["# # # # # # # #"] * 9)),
    "full7": _rows("\n".join(["# # # # # # #"] * 9)),
    "cut_corners": _rows("""
. # # # # # # # .
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
. # # # # # # # ."""),
    "diamond": _rows("""
. . # # # # # . .
. # # # # # # # .
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
. # # # # # # # .
. . # # # # # . ."""),
    "hourglass": _rows("""
# # # # # # # # #
# # # # # # # # #
. # # # # # # # .
. . # # # # # . .
. . # # # # # . .
. . # # # # # . .
. # # # # # # # .
# # # # # # # # #
# # # # # # # # #"""),
    "four_holes": _rows("""
# # # # # # # # #
# # # # # # # # #
# # . # # # . # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # . # # # . # #
# # # # # # # # #
# # # # # # # # #"""),
    "pillars": _rows("""
# # p # # # p # #
# # p # # # p # #
# # p # # # p # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #"""),
    "frame": _rows("""
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # . . . # # #
# # # . . . # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #"""),
    "arch": _rows("""
. . . # # # . . .
. # # # # # # # .
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #"""),
    "split": _rows("""
# # # # p # # # #
# # # # p # # # #
# # # # p # # # #
# # # # p # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #"""),
    "cross": _rows("""
. . # # # # # . .
. . # # # # # . .
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
. . # # # # # . .
. . # # # # # . ."""),
    "steps": _rows("""
# # # # # . . . .
# # # # # # . . .
# # # # # # # . .
# # # # # # # # .
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #
# # # # # # # # #"""),
}
# Shapes in the order they become available: simple boards first.
SHAPE_ORDER = [("full9", 9), ("full8", 9), ("cut_corners", 10), ("full7", 12), ("four_holes", 17),
               ("pillars", 21), ("arch", 24), ("diamond", 28), ("split", 33), ("hourglass", 38),
               ("frame", 44), ("cross", 50), ("steps", 57)]


def shape_for(n, rng):
    if featured(n) in ("gingerbread", "collectible", "collectible_cells"):
        return "full9"  # the new piece travels the whole board
    choices = [name for name, first in SHAPE_ORDER if first <= n]
    recent = [name for name, first in SHAPE_ORDER if n - 6 <= first <= n]
    return recent[0] if recent and rng.random() < 0.5 else rng.choice(choices)


def playable(shape):
    return [(i, j) for i, row in enumerate(shape) for j, t in enumerate(row) if t == "#"]


def mirror(i, j, width):
    return (i, width - 1 - j)


class LevelDraft:
    def __init__(self, n, shape_name):
        self.n = n
        self.shape_name = shape_name
        self.tiles = [row[:] for row in SHAPES[shape_name]]
        self.h, self.w = len(self.tiles), len(self.tiles[0])
        self.items = [["." if t == "#" else "_" for t in row] for row in self.tiles]
        self.waffles = [[0] * self.w for _ in range(self.h)]
        self.cages = [[0] * self.w for _ in range(self.h)]
        self.targets = []  # (type, amount, colour or None)
        self.extra = {}
        self.elements = set()

    def cell_ok(self, i, j):
        return 0 <= i < self.h and 0 <= j < self.w and self.tiles[i][j] == "#" and self.items[i][j] == "."

    def symmetric_cells(self, rng, count, rows):
        """About `count` free cells in the given rows, mirrored left to right."""
        picked = []
        candidates = [(i, j) for i in rows for j in range((self.w + 1) // 2) if self.cell_ok(i, j)]
        rng.shuffle(candidates)
        for (i, j) in candidates:
            if len(picked) >= count:
                break
            for cell in {(i, j), mirror(i, j, self.w)}:
                if self.cell_ok(*cell) and cell not in picked:
                    picked.append(cell)
        return picked


COOKIE_WORDS = {1: "blue", 2: "green", 3: "orange", 4: "purple", 5: "red", 6: "yellow"}
TARGET_NUMBER = {"score": 1, "cookie": 2, "marshmallow": 3, "waffle": 4, "collectible": 5,
                 "breaker_target": 6, "bomb_target": 7, "x_target": 8, "cage": 9, "rainbow_target": 10,
                 "gingerbread": 11, "chocolate": 12, "rock_candy": 13}


def colors_for(n, rng):
    count = 6 if unlocked("six_colors", n) and SAW_TOOTH[(n - 1) % 10] < -0.04 else 5
    if n in (13, 16):
        count = 5
    colors = [1, 2, 3, 4, 5, 6]
    rng.shuffle(colors)
    return sorted(colors[:count])


def place_waffles(d, rng, strength):
    layers = 3 if unlocked("waffle_3", d.n) and rng.random() < 0.5 else (2 if d.n > 20 and rng.random() < 0.5 else 1)
    pattern = rng.choice(["block", "rows", "ring", "sides"])
    cells = []
    if pattern == "block":
        top = rng.randint(2, 4)
        cells = [(i, j) for i in range(top, top + 3) for j in range(2, d.w - 2)]
    elif pattern == "rows":
        cells = [(i, j) for i in (d.h - 1, d.h - 2) for j in range(d.w)]
    elif pattern == "ring":
        cells = [(i, j) for i in range(1, d.h - 1) for j in range(1, d.w - 1)
                 if i in (1, d.h - 2) or j in (1, d.w - 2)]
    else:
        cells = [(i, j) for i in range(3, d.h) for j in (0, 1, d.w - 2, d.w - 1)]
    cells = [c for c in cells if d.tiles[c[0]][c[1]] == "#"]
    keep = max(8, int(len(cells) * min(1.0, 0.5 + strength * 0.5)))
    for (i, j) in cells[:keep]:
        d.waffles[i][j] = layers
    total = sum(sum(r) for r in d.waffles)
    d.elements.add("waffle" if layers == 1 else "waffle x%d" % layers)
    return ("waffle", total, None)


def place_cages(d, rng, strength):
    cells = d.symmetric_cells(rng, int(8 + 8 * strength), range(1, d.h - 1))
    for (i, j) in cells:
        d.cages[i][j] = 1
    d.elements.add("cage")
    return ("cage", len(cells), None)


def place_chocolate(d, rng, strength):
    thick = unlocked("thick_chocolate", d.n)
    rows = range(2, d.h - 2) if unlocked("chocolate_cells", d.n) else range(d.h - 4, d.h)
    cells = d.symmetric_cells(rng, int(6 + 8 * strength), rows)
    total = 0
    for (i, j) in cells:
        layers = rng.choice([1, 2, 3, 4]) if thick else rng.choice([1, 1, 2])
        d.items[i][j] = "C%d" % layers
        total += layers
    d.elements.add("chocolate" if not thick else "thick chocolate")
    return ("chocolate", total, None)


def place_marshmallows(d, rng, strength):
    cells = d.symmetric_cells(rng, int(6 + 6 * strength), range(2, d.h))
    for (i, j) in cells:
        d.items[i][j] = "M"
    d.extra["marshmallow_more_than_target"] = 2
    d.elements.add("marshmallow")
    return ("marshmallow", len(cells) + int(4 + 6 * strength), None)


def place_rock_candy(d, rng, strength):
    cells = d.symmetric_cells(rng, int(6 + 6 * strength), range(1, d.h))
    for (i, j) in cells:
        d.items[i][j] = "K"
    d.elements.add("rock candy")
    return ("rock_candy", len(cells), None)


def place_gingerbread(d, rng, strength, colors):
    markers = sorted({1, d.w // 2, d.w - 2})
    d.extra["gingerbread_generate_marker"] = ",".join(str(c) for c in markers)
    d.extra["gingerbread_max_on_board"] = 2 if strength < 0.5 else 3
    d.extra["gingerbread"] = ",".join("1" if c in colors else "0" for c in range(1, 7))
    d.extra["gingerbread_weight"] = ",".join("10" if c in colors else "0" for c in range(1, 7))
    for j in markers[:1]:
        if d.cell_ok(d.h - 1, j):
            d.items[d.h - 1][j] = "G"
    d.elements.add("gingerbread")
    return ("gingerbread", int(3 + 4 * strength), None)


def place_collectibles(d, rng, strength):
    color = (d.n * 7) % 20 + 1
    # Collectibles enter only in the top row and leave only at the exits, and nothing can move
    # them sideways: they enter and leave through the same whole columns.
    whole = [j for j in range(d.w) if all(d.tiles[i][j] == "#" for i in range(d.h))]
    exits = sorted({j for j in (0, d.w // 2, d.w - 1) if j in whole} or set(whole[::max(1, len(whole) // 3)]))
    d.extra["collectible_generate_marker"] = ",".join(str(j) for j in exits)
    if unlocked("collectible_cells", d.n) and rng.random() < 0.5:
        # Exits inside the board: the bottom cells of the middle columns stay, the marker names
        # cells of the row above.
        # The cell under each such exit is cut away, so a collectible stops on the exit.
        for j in exits:
            d.tiles[d.h - 1][j] = "."
            d.items[d.h - 1][j] = "_"
            d.waffles[d.h - 1][j] = d.cages[d.h - 1][j] = 0
        cells = [(d.h - 2) * d.w + j for j in exits]
        d.extra["collectible_collect_node_marker"] = ",".join(str(c) for c in cells)
    else:
        d.extra["collectible_collect_marker"] = ",".join(str(j) for j in exits)
    d.extra["collectible_max_on_board"] = 2 if strength < 0.5 else 3
    d.elements.add("collectible")
    return ("collectible", int(2 + 3 * strength), color)


def objective_for(element, d, rng, strength, colors):
    if element == "waffle":
        return place_waffles(d, rng, strength)
    if element == "cage":
        return place_cages(d, rng, strength)
    if element == "chocolate":
        return place_chocolate(d, rng, strength)
    if element == "marshmallow":
        return place_marshmallows(d, rng, strength)
    if element == "rock_candy":
        return place_rock_candy(d, rng, strength)
    if element == "gingerbread":
        return place_gingerbread(d, rng, strength, colors)
    if element == "collectible":
        return place_collectibles(d, rng, strength)
    if element == "score":
        d.elements.add("score")
        return ("score", int(3000 + 5000 * strength), None)
    if element == "breaker_target":
        d.elements.add("line breakers")
        return ("breaker_target", int(2 + 2 * strength), None)
    if element == "bomb_target":
        d.elements.add("bombs")
        return ("bomb_target", int(1 + 1.5 * strength), None)
    if element == "rainbow_target":
        d.elements.add("rainbows")
        return ("rainbow_target", 1, None)
    if element == "x_target":
        d.elements.add("X breakers")
        return ("x_target", 1, None)
    color = rng.choice(colors)
    return ("cookie", int(15 + 20 * strength), color)


def choose_elements(n, rng):
    """One or two objective elements: the new one, or recent and older ones mixed."""
    new = featured(n)
    pool = [e for e in OBJECTIVE_ELEMENTS if unlocked(e, n)]
    if new in OBJECTIVE_ELEMENTS:
        return [new]
    if new == "waffle_3":
        return ["waffle"]
    if new in ("thick_chocolate", "chocolate_cells"):
        return ["chocolate"]
    if new == "collectible_cells":
        return ["collectible"]
    # A bomb needs an L or a T, which few moves make: bombs are asked for only where they are new.
    pool = [e for e in pool if e != "bomb_target"]
    first = rng.choice(pool[1:] if len(pool) > 1 else pool)
    elements = [first]
    # Gingerbread and collectibles each fill a level; others may pair with a second objective.
    if first not in ("gingerbread", "collectible") and n > 10 and rng.random() < 0.55:
        breakers = ("breaker_target", "bomb_target", "rainbow_target", "x_target")
        avoid = (first, "gingerbread", "collectible", "score") + (breakers if first in breakers else ())
        second = rng.choice([e for e in pool if e not in avoid])
        elements.append(second)
    return elements


NOUNS = {"waffle": ("waffle", "waffles"), "cage": ("cage", "cages"),
         "chocolate": ("chocolate layer", "chocolate layers"), "marshmallow": ("marshmallow", "marshmallows"),
         "rock_candy": ("rock candy", "rock candies"), "gingerbread": ("gingerbread man", "gingerbread men"),
         "collectible": ("treat", "treats"), "breaker_target": ("line breaker", "line breakers"),
         "bomb_target": ("bomb", "bombs"), "rainbow_target": ("rainbow", "rainbows"),
         "x_target": ("X breaker", "X breakers")}


def target_text(targets):
    words = []
    for (kind, amount, color) in targets:
        if kind == "cookie":
            words.append("collect %d %s %s" % (amount, COOKIE_WORDS[color], "cookie" if amount == 1 else "cookies"))
        elif kind == "score":
            words.append("score %d points" % amount)
        else:
            noun = NOUNS[kind][0 if amount == 1 else 1]
            verb = {"waffle": "break", "cage": "open", "chocolate": "clear", "collectible": "bring down",
                    "gingerbread": "catch"}.get(kind, "make" if kind.endswith("_target") else "clear")
            words.append("%s %d %s" % (verb, amount, noun))
    text = " and ".join(words)
    return text[0].upper() + text[1:]


def estimate_moves(targets):
    """A first guess before tuning: more work needs more moves."""
    work = 0
    for (kind, amount, _) in targets:
        work += {"cookie": 0.6, "waffle": 0.45, "cage": 0.9, "chocolate": 0.8, "marshmallow": 0.8,
                 "rock_candy": 1.2, "gingerbread": 4.0, "collectible": 5.0, "score": 0.004,
                 "breaker_target": 3.0, "bomb_target": 4.5, "rainbow_target": 7.0, "x_target": 6.0}[kind] * amount
    return max(15, min(45, int(10 + work)))


def load_tuning():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tuning.json")
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        return json.load(f)


# Levels far off the designed curve after tuning: those the bot still won nearly every time at
# the fewest moves a level may have ask for more, those it lost too often at the most moves ask
# for less. Only kinds that the board keeps making can grow; any kind can shrink.
AMOUNT_SCALE = {16: 0.5, 18: 1.8, 34: 1.5, 45: 0.67, 60: 0.7, 76: 0.5, 79: 0.5, 95: 0.7, 98: 1.6}
GROWABLE = ("cookie", "score", "marshmallow", "breaker_target", "gingerbread")


def scaled(n, targets):
    scale = AMOUNT_SCALE.get(n, 1.0)
    return [(kind, max(1, int(round(amount * scale))) if scale < 1 or kind in GROWABLE else amount, color)
            for (kind, amount, color) in targets]


# X breakers need five pieces in a plus, which few boards offer; where that left a level far
# below its curve even with the most moves, it asks for a bomb instead.
OBJECTIVE_INSTEAD = {79: {"x_target": "bomb_target"}, 95: {"x_target": "bomb_target"}}


def build(n, tuning):
    rng = random.Random(1000 + n)
    # How much of each obstacle and objective: grows with the level and on the hard saw-teeth,
    # capped where the bot showed two full objectives no longer fit in 60 moves.
    strength = min(0.75, (n - 8) / 80.0 + max(0.0, -SAW_TOOTH[(n - 1) % 10]) * 2)
    d = LevelDraft(n, shape_for(n, rng))
    colors = colors_for(n, rng)
    for element in [OBJECTIVE_INSTEAD.get(n, {}).get(e, e) for e in choose_elements(n, rng)]:
        d.targets.append(objective_for(element, d, rng, strength, colors))
    d.targets = scaled(n, d.targets)
    tuned = tuning.get(str(n), {})
    moves = tuned.get("moves", estimate_moves(d.targets))
    stars = tuned.get("stars", [600 * moves // 10, 1200 * moves // 10, 1800 * moves // 10])
    targets = []
    for (kind, amount, color) in d.targets:
        code = "%d,%d" % (TARGET_NUMBER[kind], amount)
        targets.append(code if color is None else code + ",%d" % color)
    return {
        "tiles": "\n".join(" ".join(r) for r in d.tiles),
        "items": "\n".join(" ".join(r) for r in d.items),
        "waffles": "\n".join(" ".join(str(v) for v in r) for r in d.waffles),
        "cages": "\n".join(" ".join(str(v) for v in r) for r in d.cages),
        "colors": {c: 10 for c in colors},
        "moves": moves,
        "targets": targets,
        "stars": stars,
        "cake": (n % 4) + 1,
        "text": target_text(d.targets),
        "extra": d.extra,
        "plan": {"shape": d.shape_name, "elements": sorted(d.elements), "new": featured(n),
                 "aim": target_win_rate(n)},
    }
