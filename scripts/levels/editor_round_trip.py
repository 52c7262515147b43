#!/usr/bin/env python3
"""Saves every shipped level again through the map editor and checks that the game reads the
same level from it, then draws each level with the editor's rasterizer:

    python3 scripts/levels/editor_round_trip.py --sim build/debug/crumblix-sim [--out DIR]

For each resources/Levels/<n>.json, `tiled --export-map json` writes DIR/Levels/<n>.json in the
editor's current form (properties as a list, tiles as a list, image paths relative to the new
file); `crumblix-sim level` reads both files and their opening boards for a seed, which must be
the same in every field; `tmxrasterizer` draws DIR/png/<n>.png from the shipped file. Exit 0 when
every level reads the same, 1 when one does not (each difference is named), 77 when the editor or
its rasterizer is not installed (scripts/setup installs them).
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "Levels"))
SKIPPED = 77
SEED = 7


def editor_environment():
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")  # no display is needed, nor used
    env.setdefault("XDG_RUNTIME_DIR", tempfile.gettempdir())
    return env


def shipped_levels():
    numbered = [name for name in os.listdir(LEVELS) if name.endswith(".json") and name[:-5].isdigit()]
    return sorted(numbered, key=lambda name: int(name[:-5]))


def run(command, env=None):
    done = subprocess.run(command, capture_output=True, text=True, env=env)
    if done.returncode != 0:
        raise SystemExit("%s failed (%d): %s" % (" ".join(command), done.returncode, done.stderr.strip()))
    return done.stdout


def missing_pictures(level_file):
    """The tile set pictures a level file names that do not exist (the editor draws a cross)."""
    with open(level_file, encoding="utf-8") as f:
        level = json.load(f)
    tiles = level["tilesets"][0]["tiles"]
    images = [t["image"] for t in (tiles.values() if isinstance(tiles, dict) else tiles)]
    folder = os.path.dirname(level_file)
    return [image for image in images if not os.path.isfile(os.path.join(folder, image))]


def read_levels(sim, files):
    """What the game reads from each file, in order (a refused file has an "error")."""
    command = [sim, "level", "--seed", str(SEED)]
    for path in files:
        command += ["--level-file", path]
    done = subprocess.run(command, capture_output=True, text=True)
    lines = [json.loads(line) for line in done.stdout.splitlines() if line.strip()]
    if len(lines) != len(files):
        raise SystemExit("crumblix-sim level answered %d lines for %d files: %s"
                         % (len(lines), len(files), done.stderr.strip()))
    return lines


def first_difference(a, b, where=""):
    """The path of the first value that differs between two JSON values, or None."""
    if type(a) is not type(b):
        return where or "/"
    if isinstance(a, dict):
        for key in sorted(set(a) | set(b)):
            if key not in a or key not in b:
                return "%s/%s" % (where, key)
            found = first_difference(a[key], b[key], "%s/%s" % (where, key))
            if found:
                return found
        return None
    if isinstance(a, list):
        if len(a) != len(b):
            return "%s (%d against %d entries)" % (where, len(a), len(b))
        for k, (x, y) in enumerate(zip(a, b)):
            found = first_difference(x, y, "%s/%d" % (where, k))
            if found:
                return found
        return None
    return None if a == b else where


def compare(original, saved):
    """A problem text, or None when both files read the same."""
    for line in (original, saved):
        if "error" in line:
            return "the game refuses %s: %s" % (line["file"], line["error"])
    for part in ("level", "opening"):
        found = first_difference(original[part], saved[part])
        if found:
            return "%s differs at %s%s" % (part, part, found)
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sim", required=True, help="the crumblix-sim binary")
    parser.add_argument("--out", help="folder for the saved levels and pictures (a temporary one by default)")
    args = parser.parse_args()
    missing = [tool for tool in ("tiled", "tmxrasterizer") if not shutil.which(tool)]
    if missing:
        print("skipped: %s not installed (Debian package tiled; scripts/setup installs it)" % " and ".join(missing))
        return SKIPPED

    out = args.out or tempfile.mkdtemp(prefix="crumblix-round-trip-")
    saved_dir, png_dir = os.path.join(out, "Levels"), os.path.join(out, "png")
    os.makedirs(saved_dir, exist_ok=True)
    os.makedirs(png_dir, exist_ok=True)
    env = editor_environment()
    names = shipped_levels()
    originals, saved = [], []
    for name in names:
        original = os.path.join(LEVELS, name)
        copy = os.path.join(saved_dir, name)
        absent = missing_pictures(original)
        if absent:
            raise SystemExit("%s names %d missing tile pictures, such as %s (python3 scripts/art/make_tileset.py "
                             "draws them)" % (name, len(absent), absent[0]))
        run(["tiled", "--export-map", "json", original, copy], env)
        picture = os.path.join(png_dir, name[:-5] + ".png")
        run(["tmxrasterizer", original, picture], env)
        if not os.path.getsize(picture):
            raise SystemExit("tmxrasterizer drew nothing for %s" % name)
        originals.append(original)
        saved.append(copy)

    problems = []
    for name, a, b in zip(names, read_levels(args.sim, originals), read_levels(args.sim, saved)):
        problem = compare(a, b)
        if problem:
            problems.append("%s: %s" % (name, problem))
    for problem in problems:
        print(problem)
    print("%d levels saved through the editor into %s: %s"
          % (len(names), saved_dir, "all read the same" if not problems else "%d differ" % len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
