#!/usr/bin/env python3
"""Writes every sound of the game into resources/Sounds: one WAV per effect clip and the two
music loops in Music/. Mono, 16-bit, 22,050 Hz. The same run always writes the same bytes.

    scripts/sounds/make_sounds.py [--out DIR]

Each sound is checked before it is written: no clipping, effects short and silent at both ends,
loops of 16 to 30 s whose last sample runs smoothly into the first.
"""

import argparse
import math
import pathlib
import random
import sys
import zlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from effects import EFFECTS  # noqa: E402
from music import MUSIC  # noqa: E402
from synth import RATE, fade_edges, normalize, peak, write_wav  # noqa: E402

EFFECT_LEVEL = 0.8
# Heard over and over in a cascade, so a little softer than the rest.
QUIET_EFFECTS = {
    "drop": 0.55,
    "buttonClick": 0.6,
    "swap": 0.7,
    "swapBack": 0.7,
    "cookieCrush": 0.7,
    "rowBooster": 0.7,
    "columnBooster": 0.7,
}
MUSIC_LEVEL = 0.45
MAX_EFFECT_SECONDS = 1.5
LOOP_SECONDS = (16.0, 30.0)
EDGE_LIMIT = 0.01


def seeded(name):
    """A generator of its own per sound, so changing one recipe leaves the others' bytes alone."""
    return random.Random(zlib.crc32(name.encode("utf-8")))


def effect_problems(name, signal):
    problems = []
    seconds = len(signal) / RATE
    if seconds > MAX_EFFECT_SECONDS:
        problems.append("%.2f s long" % seconds)
    if abs(signal[0]) > EDGE_LIMIT or abs(signal[-1]) > EDGE_LIMIT:
        problems.append("does not start and end in silence")
    return problems


def loop_problems(name, signal):
    problems = []
    seconds = len(signal) / RATE
    if not LOOP_SECONDS[0] <= seconds <= LOOP_SECONDS[1]:
        problems.append("%.2f s long" % seconds)
    steepest = max(abs(signal[k] - signal[k - 1]) for k in range(1, len(signal)))
    if abs(signal[0] - signal[-1]) > steepest:
        problems.append("jumps where the loop wraps")
    return problems


def common_problems(signal):
    if any(math.isnan(s) or math.isinf(s) for s in signal):
        return ["has samples that are not numbers"]
    return ["clips"] if peak(signal) >= 0.99 else []


def build_all():
    """Yields (file name, signal, problems) for every sound."""
    for name, recipe in EFFECTS.items():
        signal = fade_edges(normalize(recipe(seeded(name)), QUIET_EFFECTS.get(name, EFFECT_LEVEL)))
        yield name, signal, common_problems(signal) + effect_problems(name, signal)
    for name, song in MUSIC.items():
        signal = normalize(song.render(seeded(name)), MUSIC_LEVEL)
        yield name, signal, common_problems(signal) + loop_problems(name, signal)


def main():
    default_out = pathlib.Path(__file__).resolve().parents[2] / "resources" / "Sounds"
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=default_out, help="folder to write into")
    args = parser.parse_args()

    failed = False
    total = 0
    for name, signal, problems in build_all():
        if problems:
            print("%s: %s" % (name, "; ".join(problems)), file=sys.stderr)
            failed = True
            continue
        path = args.out / (name + ".wav")
        path.parent.mkdir(parents=True, exist_ok=True)
        write_wav(path, signal)
        total += path.stat().st_size
        print("%-24s %6.2f s" % (name, len(signal) / RATE))
    print("%.1f MB in %s" % (total / 1e6, args.out))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
