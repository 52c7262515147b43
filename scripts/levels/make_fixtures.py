#!/usr/bin/env python3
"""Writes the broken level files of tests/fixtures/levels/ from one small good level."""
import copy, json, os, re, sys

TILES = ["none_tile", "pass_through_tile", "light_tile", "dark_tile", "waffle_1", "waffle_2", "waffle_3",
         "cage_1", "random_item", "red", "blue", "green"]
V = {n: i + 1 for i, n in enumerate(TILES)}
L, D, R = V["light_tile"], V["dark_tile"], V["random_item"]

def base():
    return {
        "width": 4, "height": 4,
        "tilesets": [{"firstgid": 1, "name": "fixture",
                      "tiles": {str(i): {"image": "../tileset/%s.png" % n} for i, n in enumerate(TILES)}}],
        "layers": [
            {"name": "tile_layer", "data": [L, D, L, D, D, L, D, L, L, D, L, D, D, L, D, L]},
            {"name": "waffle_layer", "data": [0] * 16},
            {"name": "item_layer", "data": [R] * 16},
            {"name": "cage_layer", "data": [0] * 16},
        ],
        "properties": {
            "cookies": "1,1,1,1,0,0", "cookies_weight": "10,10,10,10,0,0", "moves": "20",
            "target_1": "2,10,1", "target_2": "0,0", "target_3": "0,0", "target_4": "0,0",
            "score_1_star": "500", "score_2_star": "1000", "score_3_star": "1500",
            "cake": "1", "target_text": "Collect 10 blue cookies",
        },
    }

def layer(m, name):
    return next(l for l in m["layers"] if l["name"] == name)

CASES = {}
def case(name):
    def register(f):
        CASES[name] = f
        return f
    return register

@case("good")
def _(m): pass
@case("missing_width")
def _(m): del m["width"]
@case("width_not_a_number")
def _(m): m["width"] = "four"
@case("board_too_wide")
def _(m): m["width"] = 400
@case("no_tilesets")
def _(m): del m["tilesets"]
@case("tile_without_image")
def _(m): del m["tilesets"][0]["tiles"]["3"]["image"]
@case("layer_too_short")
def _(m): layer(m, "item_layer")["data"].pop()
@case("layer_value_not_a_number")
def _(m): layer(m, "tile_layer")["data"][5] = "five"
@case("layer_value_negative")
def _(m): layer(m, "item_layer")["data"][2] = -3
@case("unknown_tile_id")
def _(m): layer(m, "item_layer")["data"][6] = 200
@case("piece_in_tile_layer")
def _(m): layer(m, "tile_layer")["data"][6] = V["red"]
@case("missing_cage_layer")
def _(m): m["layers"] = [l for l in m["layers"] if l["name"] != "cage_layer"]
@case("layer_twice")
def _(m): m["layers"].append(copy.deepcopy(layer(m, "waffle_layer")))
@case("layer_without_data")
def _(m): del layer(m, "waffle_layer")["data"]
@case("no_properties")
def _(m): del m["properties"]
@case("missing_moves")
def _(m): del m["properties"]["moves"]
@case("moves_not_a_number")
def _(m): m["properties"]["moves"] = "many"
@case("no_moves")
def _(m): m["properties"]["moves"] = "0"
@case("no_colour_with_weight")
def _(m): m["properties"]["cookies_weight"] = "0,0,0,0,10,10"
@case("two_colours_with_weight")
def _(m): m["properties"]["cookies_weight"] = "10,0,10,0,0,0"
@case("too_few_weights")
def _(m): m["properties"]["cookies_weight"] = "10,10,10"
@case("seven_colours")
def _(m):
    m["properties"]["cookies"] = "1,1,1,1,0,0,1"
    m["properties"]["cookies_weight"] = "10,10,10,10,0,0,10"
@case("colour_flag_not_a_number")
def _(m): m["properties"]["cookies"] = "1,yes,1,1,0,0"
@case("target_amount_not_a_number")
def _(m): m["properties"]["target_1"] = "2,ten,1"
@case("unknown_target_type")
def _(m): m["properties"]["target_2"] = "14,3"
@case("cookie_target_without_colour")
def _(m): m["properties"]["target_1"] = "2,10"
@case("no_objective")
def _(m): m["properties"]["target_1"] = "0,0"
@case("star_scores_not_rising")
def _(m): m["properties"]["score_2_star"] = "500"
@case("gingerbread_without_weight")
def _(m): m["properties"]["gingerbread"] = "1,0,0,0,0,0"
@case("marker_outside_board")
def _(m): m["properties"]["collectible_collect_marker"] = "1,4"
@case("objective_needs_more_waffles")
def _(m):
    layer(m, "waffle_layer")["data"][0] = V["waffle_2"]
    m["properties"]["target_2"] = "4,5"
@case("waffle_on_missing_cell")
def _(m):
    layer(m, "tile_layer")["data"][3] = 0
    layer(m, "waffle_layer")["data"][3] = V["waffle_1"]
@case("collectibles_without_exit")
def _(m):
    m["properties"]["target_2"] = "5,3,2"
    m["properties"]["collectible_max_on_board"] = "2"
@case("fixed_opening_line")
def _(m):
    for k in (4, 8, 12):
        layer(m, "item_layer")["data"][k] = V["red"]

RAW = {"not_json": '{"width": 4, "height": 4, "layers": [', "not_an_object": "[1, 2, 3]\n", "empty": ""}

def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, mutate in CASES.items():
        m = base()
        mutate(m)
        with open(os.path.join(out, name + ".json"), "w") as f:
            text = json.dumps(m, indent=1)
            # Grid data on one line per layer keeps the files short enough to read.
            text = re.sub(r'\[\s*((?:-?\d+|"[^"]*"),\s*)*(?:-?\d+|"[^"]*")\s*\]',
                          lambda g: "[" + ", ".join(x.strip() for x in g.group(0)[1:-1].split(",")) + "]", text)
            text = re.sub(r'\{\s*"image": ("[^"]*")\s*\}', r'{"image": \1}', text)
            f.write(text + "\n")
    for name, text in RAW.items():
        with open(os.path.join(out, name + ".json"), "w") as f:
            f.write(text)

main()
