"""The two music loops: a calm one for the map and a bouncier one for play. Each is a melody, a
bass line, chords and light percussion over a fixed number of bars. Notes are mixed into a
circular buffer, so whatever rings past the last bar sounds over the first one and the loop
has no seam."""

from synth import (
    RATE,
    adsr,
    apply,
    bandpass,
    decay,
    highpass,
    hz,
    lowpass,
    mix,
    mix_into_loop,
    noise,
    osc,
    pluck,
)

NOTE_NAMES = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10,
              "B": 11}


def midi(name):
    """"F#5" -> 78."""
    return NOTE_NAMES[name[:-1]] + 12 * (int(name[-1]) + 1)


def triad(name):
    """"Em" -> the MIDI notes of E minor around middle C."""
    minor = name.endswith("m")
    root = midi((name[:-1] if minor else name) + "4")
    return [root, root + (3 if minor else 4), root + 7]


def melody(text):
    """"0 E5 1, 1 G5 1" -> [(start beat, midi, length in beats), ...] for one bar."""
    out = []
    for item in text.split(","):
        start, note, length = item.split()
        out.append((float(start), midi(note), float(length)))
    return out


# --- instruments ---------------------------------------------------------------------------


def lead(note, seconds, rng):
    body = mix(seconds, [
        (0, pluck(hz(note), seconds, rng, 0.997, 0.35), 0.6),
        (0, osc(seconds, hz(note), shape="triangle"), 0.4),
    ])
    return apply(body, adsr(seconds, 0.008, 0.12, 0.55, 0.12))


def bass(note, seconds):
    body = mix(seconds, [
        (0, osc(seconds, hz(note)), 0.8),
        (0, osc(seconds, hz(note), shape="soft_square"), 0.3),
    ])
    return apply(lowpass(body, 700), adsr(seconds, 0.01, 0.1, 0.7, 0.06))


def pad(notes, seconds):
    voices = [(0, osc(seconds, hz(n), hz(n) * 1.002, "triangle"), 1.0) for n in notes]
    return apply(lowpass(mix(seconds, voices), 1500), adsr(seconds, 0.25, 0.3, 0.8, 0.4))


def stab(notes, seconds, rng):
    voices = [(0, pluck(hz(n + 12), seconds, rng, 0.99, 0.5), 1.0) for n in notes]
    return apply(mix(seconds, voices), decay(seconds, 0.07))


def kick(rng):
    return apply(osc(0.22, 130, 45), decay(0.22, 0.07, attack=0.002))


def snare(rng):
    rattle = bandpass(noise(0.16, rng), 900, 6000)
    return mix(0.16, [
        (0, apply(rattle, decay(0.16, 0.045, 0.001)), 0.7),
        (0, apply(osc(0.16, 210, 170), decay(0.16, 0.03)), 0.4),
    ])


def hat(rng, length=0.05):
    return apply(highpass(noise(length, rng), 6000), decay(length, length / 4, attack=0.001))


# --- songs ---------------------------------------------------------------------------------


class Song:
    def __init__(self, bpm, chords, tune, bass_pattern, drums, chord_style):
        self.beat = 60.0 / bpm
        self.chords = chords  # one per bar
        self.tune = [melody(bar) for bar in tune]
        self.bass_pattern = bass_pattern  # (beat, interval above the root, length in beats)
        self.drums = drums  # (beat, instrument name, gain) per bar
        self.chord_style = chord_style  # "pad" or "stabs"

    def render(self, rng):
        bars = len(self.chords)
        beat_samples = int(round(self.beat * RATE))
        out = [0.0] * (bars * 4 * beat_samples)

        def place(bar, beat, signal, gain):
            mix_into_loop(out, signal, int(round((bar * 4 + beat) * beat_samples)), gain)

        kit = {"kick": kick, "snare": snare, "hat": hat}
        for bar, chord in enumerate(self.chords):
            notes = triad(chord)
            for start, note, length in self.tune[bar]:
                place(bar, start, lead(note, length * self.beat + 0.15, rng), 0.5)
            for start, interval, length in self.bass_pattern:
                place(bar, start, bass(notes[0] - 24 + interval, length * self.beat), 0.55)
            if self.chord_style == "pad":
                place(bar, 0, pad(notes, 4 * self.beat + 0.3), 0.16)
            else:
                for offbeat in (0.5, 1.5, 2.5, 3.5):
                    place(bar, offbeat, stab(notes, 0.25, rng), 0.13)
            for beat, name, gain in self.drums:
                place(bar, beat, kit[name](rng), gain)
        return start_near_silence(out)


def start_near_silence(loop, search_seconds=0.005):
    """Turns the loop so that it begins at its quietest sample of the first few milliseconds: the
    first start of the music then has no click, and the loop stays seamless."""
    window = range(int(search_seconds * RATE))
    start = min(window, key=lambda k: abs(loop[k]))
    return loop[start:] + loop[:start]


MAP_SONG = Song(
    bpm=105,
    chords=["C", "Am", "F", "G", "C", "Em", "F", "G"],
    tune=[
        "0 E5 1, 1 G5 1, 2 E5 1, 3 C5 1",
        "0 A4 1, 1 C5 1, 2 E5 2",
        "0 F5 1, 1 E5 0.5, 1.5 D5 0.5, 2 C5 1, 3 A4 1",
        "0 B4 1, 1 D5 1, 2 G5 2",
        "0 E5 0.5, 0.5 F5 0.5, 1 G5 1, 2 C6 1, 3 G5 1",
        "0 B5 1, 1 G5 1, 2 E5 2",
        "0 A5 1, 1 G5 1, 2 F5 1, 3 D5 1",
        "0 D5 1, 1 B4 1, 2 G4 2",
    ],
    bass_pattern=[(0, 0, 1.8), (2, 7, 1.8)],
    drums=[
        (0, "kick", 0.5),
        (2, "snare", 0.2),
        (2.5, "kick", 0.3),
    ] + [(b, "hat", 0.12) for b in (0, 1, 2, 3)],
    chord_style="pad",
)

PLAY_SONG = Song(
    bpm=126,
    chords=["G", "D", "Em", "C", "G", "D", "C", "D", "Em", "C", "G", "D"],
    tune=[
        "0 B4 0.5, 0.5 D5 0.5, 1 G5 1, 2 F#5 0.5, 2.5 G5 0.5, 3 A5 1",
        "0 F#5 1, 1 D5 0.5, 1.5 E5 0.5, 2 F#5 1, 3 A5 1",
        "0 G5 0.5, 0.5 F#5 0.5, 1 E5 1, 2 B4 1, 3 E5 1",
        "0 E5 1.5, 1.5 D5 0.5, 2 C5 1, 3 D5 1",
        "0 B4 0.5, 0.5 D5 0.5, 1 G5 1, 2 F#5 0.5, 2.5 G5 0.5, 3 A5 1",
        "0 A5 1, 1 F#5 0.5, 1.5 A5 0.5, 2 B5 1, 3 A5 1",
        "0 G5 0.5, 0.5 E5 0.5, 1 C5 1, 2 E5 0.5, 2.5 G5 0.5, 3 E5 1",
        "0 D5 2, 2 F#5 1, 3 A5 1",
        "0 B5 1, 1 G5 1, 2 E5 0.5, 2.5 G5 0.5, 3 B5 1",
        "0 C6 1, 1 G5 1, 2 E5 1, 3 G5 1",
        "0 D6 0.5, 0.5 B5 0.5, 1 G5 1, 2 A5 0.5, 2.5 B5 0.5, 3 D6 1",
        "0 C6 1, 1 A5 1, 2 F#5 1, 3 D5 1",
    ],
    bass_pattern=[(0, 0, 0.9), (1.5, 12, 0.4), (2, 7, 0.9), (3.5, 12, 0.4)],
    drums=[(0, "kick", 0.55), (2, "kick", 0.55), (1, "snare", 0.3), (3, "snare", 0.3)]
    + [(b / 2, "hat", 0.1 if b % 2 else 0.14) for b in range(8)],
    chord_style="stabs",
)

# File name (under resources/Sounds) -> song.
MUSIC = {"Music/map": MAP_SONG, "Music/play": PLAY_SONG}
