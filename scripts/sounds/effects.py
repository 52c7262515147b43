"""The game's sound effects, one recipe per clip. Each recipe takes a seeded random generator and
returns a signal; make_sounds.py trims the edges, sets the level and writes the file."""

import math

from synth import (
    RATE,
    adsr,
    apply,
    bandpass,
    bell,
    decay,
    highpass,
    hz,
    lowpass,
    mix,
    noise,
    osc,
    pluck,
    samples,
)

# --- building blocks -----------------------------------------------------------------------


def hump(seconds, peak_at=0.5):
    """Rises from silence to 1 at peak_at (fraction of the length) and falls back smoothly."""
    n = samples(seconds)
    top = max(1, int(n * peak_at))
    out = [0.0] * n
    for k in range(n):
        x = k / top if k < top else 1.0 - (k - top) / max(1, n - top)
        out[k] = math.sin(0.5 * math.pi * max(0.0, x)) ** 2
    return out


def whoosh(seconds, rng, cut_start, cut_end, peak_at=0.5, low_cut=150):
    air = bandpass(noise(seconds, rng), low_cut, cut_start, cut_end)
    return apply(air, hump(seconds, peak_at))


def blip(start_hz, end_hz, seconds, tau, shape="sine"):
    return apply(osc(seconds, start_hz, end_hz, shape), decay(seconds, tau))


def chime(midi, seconds=0.6, ring=0.3):
    return bell(hz(midi), seconds, decay=ring)


def soft_pluck(midi, seconds, rng, brightness=0.4):
    return apply(pluck(hz(midi), seconds, rng, brightness=brightness), decay(seconds, seconds / 3))


def sparkle(seconds, rng, count, low_midi=88, high_midi=100, ring=0.12):
    """Many tiny high chimes scattered over the first part of the sound."""
    parts = []
    for _ in range(count):
        at = rng.uniform(0.0, seconds * 0.6)
        length = min(0.3, seconds - at)
        chime_hz = hz(rng.randint(low_midi, high_midi))
        parts.append((at, bell(chime_hz, length, decay=ring), rng.uniform(0.2, 0.5)))
    return mix(seconds, parts)


def notes(sequence, step, length, voice, seconds):
    """Plays `voice(midi, length)` for each note, `step` seconds apart."""
    return mix(seconds, [(i * step, voice(m, length), 1.0) for i, m in enumerate(sequence)])


def crunch(seconds, rng, cut, tau):
    """A dry crumbly burst: noise in short grains under a falling envelope."""
    grains = noise(seconds, rng)
    gate = 1.0
    for k in range(len(grains)):
        if k % 90 == 0:
            gate = rng.uniform(0.3, 1.0)
        grains[k] *= gate
    return apply(lowpass(grains, cut, cut * 0.4), decay(seconds, tau, attack=0.001))


# --- board effects -------------------------------------------------------------------------


def swap(rng):
    return mix(0.26, [
        (0, whoosh(0.26, rng, 500, 2200, 0.6), 0.9),
        (0.05, blip(520, 780, 0.18, 0.06, "triangle"), 0.4),
    ])


def swap_back(rng):
    return mix(0.28, [
        (0, whoosh(0.28, rng, 2200, 500, 0.4), 0.9),
        (0.06, blip(700, 430, 0.2, 0.07, "triangle"), 0.4),
    ])


def cookie_crush(rng):
    return mix(
        0.32,
        [
            (0, crunch(0.25, rng, 3500, 0.05), 1.0),
            (0, blip(900, 300, 0.12, 0.03), 0.6),
            (0.02, soft_pluck(79, 0.25, rng, 0.6), 0.5),
        ],
    )


def bomb_breaker(rng):
    rising = notes([67, 71, 74, 79], 0.07, 0.45, lambda m, s: chime(m, s, 0.2), 0.7)
    return mix(0.7, [(0, rising, 1.0), (0.15, sparkle(0.55, rng, 8), 0.6)])


def bomb_explode(rng):
    boom = blip(140, 38, 0.8, 0.22)
    rumble = apply(lowpass(noise(0.8, rng), 900, 120), decay(0.8, 0.16, attack=0.002))
    return mix(0.85, [(0, boom, 1.0), (0, rumble, 0.9), (0, crunch(0.2, rng, 4000, 0.04), 0.4)])


def col_row_breaker(rng):
    zip_up = apply(osc(0.35, 500, 1800, "soft_square"), hump(0.35, 0.2))
    return mix(0.55, [(0, lowpass(zip_up, 3000), 0.5), (0.2, chime(84, 0.35, 0.15), 0.7)])


def col_row_breaker_explode(rng):
    zap = apply(osc(0.5, 1800, 160, "soft_saw"), decay(0.5, 0.14, attack=0.002))
    return mix(0.6, [(0, lowpass(zap, 3500, 600), 0.8), (0, whoosh(0.45, rng, 5000, 600, 0.1), 0.8)])


def rainbow(rng):
    run = notes([72, 76, 79, 83, 84, 88], 0.06, 0.4, lambda m, s: chime(m, s, 0.18), 0.9)
    return mix(0.95, [(0, run, 1.0), (0.1, sparkle(0.8, rng, 14, 90, 103), 0.7)])


def rainbow_explode(rng):
    chord = mix(1.2, [(0, chime(m, 1.2, 0.45), 0.5) for m in (72, 76, 79, 83)])
    return mix(1.25, [
        (0, chord, 1.0),
        (0, sparkle(1.2, rng, 24, 86, 104, 0.15), 0.9),
        (0, whoosh(0.6, rng, 6000, 1200, 0.15), 0.4),
    ])


def drop(rng):
    tock = blip(420, 260, 0.14, 0.03, "triangle")
    return mix(0.15, [(0, tock, 1.0), (0, crunch(0.05, rng, 1500, 0.01), 0.2)])


def waffle_explode(rng):
    cracks = [(at, crunch(0.12, rng, 5000, 0.025), gain) for at, gain in ((0, 1.0), (0.05, 0.7), (0.11, 0.5))]
    return mix(0.3, cracks + [(0, blip(600, 350, 0.1, 0.03), 0.4)])


def collect_target(rng):
    return mix(0.3, [
        (0, blip(880, 1320, 0.12, 0.05, "triangle"), 0.6),
        (0.05, chime(88, 0.25, 0.1), 0.8),
    ])


def cage_explode(rng):
    metal = ((1.0, 1.0), (2.76, 0.6), (5.4, 0.35), (8.93, 0.2))
    clank = bell(hz(70), 0.5, decay=0.12, partials=metal)
    return mix(0.55, [
        (0, clank, 1.0),
        (0, crunch(0.1, rng, 6000, 0.02), 0.5),
        (0.06, bell(hz(77), 0.4, 0.1, metal), 0.5),
    ])


def gingerbread_explode(rng):
    return mix(0.4, [(0, crunch(0.3, rng, 2200, 0.07), 1.0), (0, blip(330, 140, 0.2, 0.05), 0.7)])


def gingerbread(rng):
    boing = apply(osc(0.45, 180, 360, "triangle", glide="exp"), decay(0.45, 0.14))
    wobble = [b * (1.0 + 0.25 * math.sin(2 * math.pi * 9 * k / RATE)) for k, b in enumerate(boing)]
    return mix(0.5, [(0, wobble, 1.0), (0.02, soft_pluck(60, 0.3, rng), 0.4)])


def marshmallow_explode(rng):
    puff = apply(lowpass(noise(0.3, rng), 1400, 300), decay(0.3, 0.07, attack=0.01))
    return mix(0.35, [(0, puff, 1.0), (0, blip(420, 190, 0.22, 0.06), 0.7)])


def collectible_explode(rng):
    arp = notes([79, 84, 88], 0.06, 0.4, lambda m, s: chime(m, s, 0.2), 0.6)
    return mix(0.7, [(0, arp, 1.0), (0.05, sparkle(0.6, rng, 10), 0.6)])


def chocolate_explode(rng):
    squelch = apply(lowpass(osc(0.3, 260, 90, "soft_saw"), 900, 250), decay(0.3, 0.08))
    return mix(0.4, [(0, squelch, 1.0), (0, crunch(0.2, rng, 1600, 0.05), 0.6)])


def rock_candy_explode(rng):
    glass = ((1.0, 1.0), (2.32, 0.7), (4.25, 0.5), (6.63, 0.3))
    shards = [
        (rng.uniform(0, 0.15), bell(hz(rng.randint(86, 96)), 0.35, 0.08, glass), 0.4) for _ in range(6)
    ]
    return mix(0.6, shards + [(0, highpass(crunch(0.2, rng, 9000, 0.05), 2000), 0.8)])


# --- praise, stars, interface --------------------------------------------------------------


def _warm(m, s):
    return mix(s, [
        (0, chime(m, s, 0.3), 0.7),
        (0, apply(osc(s, hz(m), shape="triangle"), decay(s, 0.15)), 0.4),
    ])


def amazing(rng):
    return mix(1.1, [
        (0, notes([72, 76, 79, 84, 88], 0.09, 0.6, _warm, 1.1), 1.0),
        (0.35, sparkle(0.7, rng, 10), 0.5),
    ])


def exellent(rng):
    return mix(1.0, [
        (0, notes([74, 78, 81, 86], 0.1, 0.6, _warm, 1.0), 1.0),
        (0.3, sparkle(0.7, rng, 8), 0.5),
    ])


def great(rng):
    return mix(0.9, [
        (0, notes([76, 79, 84], 0.11, 0.6, _warm, 0.9), 1.0),
        (0.25, sparkle(0.6, rng, 6), 0.5),
    ])


def star(midi):
    def recipe(rng):
        return mix(0.85, [
            (0, chime(midi, 0.8, 0.3), 1.0),
            (0, chime(midi + 12, 0.6, 0.15), 0.4),
            (0.04, sparkle(0.7, rng, 8), 0.5),
        ])

    return recipe


def button_click(rng):
    return mix(0.09, [
        (0, blip(1500, 900, 0.06, 0.01, "triangle"), 1.0),
        (0, crunch(0.02, rng, 6000, 0.004), 0.3),
    ])


def popup_target(rng):
    return notes([72, 79], 0.12, 0.5, _warm, 0.65)


def popup_completed(rng):
    run = notes([72, 76, 79, 84], 0.08, 0.55, _warm, 0.95)
    return mix(0.95, [(0, run, 1.0), (0.3, sparkle(0.6, rng, 8), 0.5)])


def popup_win(rng):
    """A little fanfare: a pickup, a held chord with a high top, sparkles."""

    def brass(m, s):
        tone = mix(s, [
            (0, osc(s, hz(m), shape="soft_saw"), 0.6),
            (0, osc(s, hz(m) * 1.003, shape="triangle"), 0.4),
        ])
        return apply(lowpass(tone, 2600), adsr(s, 0.015, 0.1, 0.7, 0.12))

    phrase = mix(
        1.5,
        [(0.0, brass(67, 0.14), 0.6), (0.15, brass(67, 0.14), 0.6), (0.3, brass(72, 0.9), 0.7)]
        + [(0.3, brass(m, 0.9), 0.35) for m in (64, 67, 76)]
        + [(0.3, chime(84, 1.1, 0.4), 0.5)],
    )
    return mix(1.5, [(0, phrase, 1.0), (0.35, sparkle(1.0, rng, 14), 0.5)])


def popup_lose(rng):
    """A gentle descending phrase, soft and unhurried."""
    def voice(m, s):
        return apply(osc(s, hz(m), shape="triangle"), decay(s, 0.22, 0.01))

    fall = notes([76, 74, 72, 67], 0.26, 0.6, voice, 1.45)
    bass = apply(osc(0.95, hz(48), shape="sine"), adsr(0.95, 0.05, 0.3, 0.6, 0.4))
    return mix(1.45, [(0, fall, 0.9), (0.5, bass, 0.35)])


def popup_no_matches(rng):
    def voice(m, s):  # each note sags a little, like a shrug
        return apply(osc(s, hz(m), hz(m) * 0.985, "triangle"), decay(s, 0.15, 0.01))

    return notes([69, 64], 0.18, 0.4, voice, 0.7)


def popup_level_skipped(rng):
    return mix(0.85, [
        (0, whoosh(0.35, rng, 1200, 6000, 0.7), 0.6),
        (0.25, notes([79, 84], 0.12, 0.45, _warm, 0.6), 1.0),
    ])


def coin(midi, seconds=0.35):
    metal = ((1.0, 1.0), (2.0, 0.3), (2.76, 0.25), (5.4, 0.1))
    return bell(hz(midi), seconds, decay=0.12, partials=metal)


def coin_pay(rng):
    return mix(0.5, [(0, coin(88), 0.9), (0.08, coin(83), 0.8), (0, crunch(0.04, rng, 8000, 0.01), 0.2)])


def coin_add(rng):
    jingle = [(i * 0.07 + rng.uniform(0, 0.015), coin(m), 0.7) for i, m in enumerate((83, 88, 91, 88, 95))]
    return mix(0.8, jingle + [(0.2, sparkle(0.5, rng, 6, 95, 103), 0.4)])


# --- boosters ------------------------------------------------------------------------------


def single_booster(rng):
    tap = blip(260, 90, 0.25, 0.05)
    return mix(0.4, [
        (0, tap, 1.0),
        (0, crunch(0.15, rng, 3000, 0.03), 0.8),
        (0.06, chime(81, 0.3, 0.1), 0.4),
    ])


def line_booster(up):
    def recipe(rng):
        start, end = (300, 2400) if up else (2400, 300)
        beam = apply(lowpass(osc(0.55, start, end, "soft_square"), 3200), hump(0.55, 0.3))
        return mix(0.6, [(0, beam, 0.6), (0, whoosh(0.55, rng, 1500, 6000, 0.4), 0.5)])

    return recipe


def rainbow_booster(rng):
    sweep = notes([72, 74, 76, 79, 81, 84, 86, 88], 0.05, 0.35, lambda m, s: chime(m, s, 0.15), 1.0)
    return mix(1.05, [
        (0, sweep, 1.0),
        (0, sparkle(1.0, rng, 20, 88, 104), 0.7),
        (0, whoosh(0.9, rng, 1500, 7000, 0.5), 0.3),
    ])


def oven_booster(rng):
    warm_air = whoosh(0.4, rng, 700, 2400, 0.5, low_cut=100)
    return mix(0.65, [(0, warm_air, 0.8), (0.3, chime(84, 0.35, 0.2), 0.8)])


# File name (under resources/Sounds) -> recipe, in the audio manager's clip order.
EFFECTS = {
    "swap": swap,
    "swapBack": swap_back,
    "cookieCrush": cookie_crush,
    "bomb": bomb_breaker,
    "bombExplode": bomb_explode,
    "colRowBreaker": col_row_breaker,
    "colRowBreakerExplode": col_row_breaker_explode,
    "rainbow": rainbow,
    "rainbowExplode": rainbow_explode,
    "drop": drop,
    "coinPay": coin_pay,
    "coinAdd": coin_add,
    "UIPopupLevelSkipped": popup_level_skipped,
    "waffleExplode": waffle_explode,
    "collectTarget": collect_target,
    "cageExplode": cage_explode,
    "gingerbreadExplode": gingerbread_explode,
    "gingerbread": gingerbread,
    "marshmallowExplode": marshmallow_explode,
    "collectibleExplode": collectible_explode,
    "chocolateExplode": chocolate_explode,
    "rockCandyExplode": rock_candy_explode,
    "amazing": amazing,
    "exellent": exellent,
    "great": great,
    "star1": star(84),
    "star2": star(88),
    "star3": star(91),
    "buttonClick": button_click,
    "UIPopupTarget": popup_target,
    "UIPopupCompleted": popup_completed,
    "UIPopupWin": popup_win,
    "UIPopupLose": popup_lose,
    "UIPopupNoMatches": popup_no_matches,
    "singleBooster": single_booster,
    "rowBooster": line_booster(up=False),
    "columnBooster": line_booster(up=True),
    "rainbowBooster": rainbow_booster,
    "ovenBooster": oven_booster,
}
