"""Small synthesis kit for the game's sounds: oscillators, envelopes, filters, mixing, WAV output.

Sounds are plain lists of floats in [-1, 1] at RATE samples per second. Everything is
deterministic: noise comes from a random.Random that the caller seeds.
"""

import math
import struct
import wave

RATE = 22050
TWO_PI = 2.0 * math.pi


def samples(seconds):
    return int(round(seconds * RATE))


def hz(midi):
    """Frequency of a MIDI note number (69 = A4 = 440 Hz)."""
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def silence(seconds):
    return [0.0] * samples(seconds)


# --- oscillators ---------------------------------------------------------------------------


def _shape_value(shape, phase):
    if shape == "sine":
        return math.sin(phase)
    if shape == "triangle":
        x = (phase / TWO_PI) % 1.0
        return 4.0 * x - 1.0 if x < 0.5 else 3.0 - 4.0 * x
    if shape == "soft_square":  # odd harmonics, rolled off: hollow but not harsh
        return math.sin(phase) + math.sin(3 * phase) / 5.0 + math.sin(5 * phase) / 14.0
    if shape == "soft_saw":
        return math.sin(phase) + math.sin(2 * phase) / 3.0 + math.sin(3 * phase) / 7.0
    raise ValueError("unknown shape " + shape)


def osc(seconds, start_hz, end_hz=None, shape="sine", glide="exp", phase=0.0):
    """A tone whose pitch moves from start_hz to end_hz over its length."""
    n = samples(seconds)
    end_hz = start_hz if end_hz is None else end_hz
    out = [0.0] * n
    for k in range(n):
        t = k / max(n - 1, 1)
        if glide == "exp":
            f = start_hz * (end_hz / start_hz) ** t
        else:
            f = start_hz + (end_hz - start_hz) * t
        out[k] = _shape_value(shape, phase)
        phase += TWO_PI * f / RATE
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(seconds))]


def pluck(freq, seconds, rng, damping=0.996, brightness=0.5):
    """A plucked string (Karplus-Strong); lower brightness gives a rounder attack.

    The loop averages each sample with the one after it, which takes half a sample off the
    line's whole-sample length; a first-order all-pass adds the missing fraction back, so the
    string stays in tune with the other voices.
    """
    loop = RATE / freq + 0.5  # samples the line and the all-pass must delay together
    length = max(2, int(loop))
    fraction = loop - length
    if fraction < 0.1 and length > 2:  # keep the all-pass away from its unstable end
        length -= 1
        fraction += 1.0
    coefficient = (1.0 - fraction) / (1.0 + fraction)
    buffer = [rng.uniform(-1.0, 1.0) for _ in range(length)]
    # Smooth the excitation so the attack is soft rather than scratchy.
    for _ in range(int((1.0 - brightness) * 4) + 1):
        buffer = [(buffer[i] + buffer[i - 1]) * 0.5 for i in range(length)]
    out = [0.0] * samples(seconds)
    index = 0
    last_in = last_out = 0.0
    for k in range(len(out)):
        current = buffer[index]
        averaged = damping * 0.5 * (current + buffer[(index + 1) % length])
        last_out = coefficient * averaged + last_in - coefficient * last_out
        last_in = averaged
        buffer[index] = last_out
        out[k] = current
        index = (index + 1) % length
    return out


def bell(freq, seconds, decay=0.35, partials=((1.0, 1.0), (2.0, 0.45), (3.01, 0.22), (4.2, 0.12))):
    """A chime: a few sine partials, the higher ones dying sooner."""
    n = samples(seconds)
    out = [0.0] * n
    for ratio, level in partials:
        step = TWO_PI * freq * ratio / RATE
        tau = decay / ratio**0.6
        if freq * ratio >= RATE / 2.2:
            continue  # above what the rate can carry
        for k in range(n):
            out[k] += level * math.sin(step * k) * math.exp(-k / RATE / tau)
    return apply(out, attack_release(seconds, 0.002, 0.01))


# --- envelopes -----------------------------------------------------------------------------


def attack_release(seconds, attack, release):
    """1 in the middle, linear ramps at both ends."""
    n = samples(seconds)
    a, r = max(1, samples(attack)), max(1, samples(release))
    env = [1.0] * n
    for k in range(n):
        if k < a:
            env[k] = k / a
        if k >= n - r:
            env[k] = min(env[k], (n - 1 - k) / r)
    return env


def decay(seconds, tau, attack=0.004):
    """A quick linear rise, then an exponential fall with time constant tau."""
    n = samples(seconds)
    a = max(1, samples(attack))
    return [(k / a if k < a else 1.0) * math.exp(-max(0, k - a) / RATE / tau) for k in range(n)]


def adsr(seconds, attack, decay_time, sustain, release):
    n = samples(seconds)
    a, d, r = max(1, samples(attack)), max(1, samples(decay_time)), max(1, samples(release))
    env = [0.0] * n
    for k in range(n):
        if k < a:
            level = k / a
        elif k < a + d:
            level = 1.0 - (1.0 - sustain) * (k - a) / d
        else:
            level = sustain
        if k >= n - r:
            level *= (n - 1 - k) / r
        env[k] = level
    return env


def apply(signal, envelope):
    return [s * e for s, e in zip(signal, envelope)]


# --- filters -------------------------------------------------------------------------------


def lowpass(signal, cutoff_start, cutoff_end=None):
    """One-pole low-pass whose cutoff may sweep (exponentially) over the signal."""
    cutoff_end = cutoff_start if cutoff_end is None else cutoff_end
    n = len(signal)
    out = [0.0] * n
    y = 0.0
    for k in range(n):
        cutoff = cutoff_start * (cutoff_end / cutoff_start) ** (k / max(n - 1, 1))
        alpha = 1.0 - math.exp(-TWO_PI * cutoff / RATE)
        y += alpha * (signal[k] - y)
        out[k] = y
    return out


def highpass(signal, cutoff):
    low = lowpass(signal, cutoff)
    return [s - l for s, l in zip(signal, low)]


def bandpass(signal, low_cut, high_cut_start, high_cut_end=None):
    return highpass(lowpass(signal, high_cut_start, high_cut_end), low_cut)


# --- mixing --------------------------------------------------------------------------------


def mix(length_seconds, parts):
    """Sums (offset seconds, signal, gain) parts into one signal of the given length."""
    out = [0.0] * samples(length_seconds)
    for offset, signal, gain in parts:
        mix_into(out, signal, samples(offset), gain)
    return out


def mix_into(out, signal, start, gain=1.0):
    end = min(len(out), start + len(signal))
    for k in range(max(0, start), end):
        out[k] += gain * signal[k - start]


def mix_into_loop(out, signal, start, gain=1.0):
    """Like mix_into, but what runs past the end wraps to the start, so a loop has no seam."""
    n = len(out)
    for k, value in enumerate(signal):
        out[(start + k) % n] += gain * value


def peak(signal):
    return max((abs(s) for s in signal), default=0.0)


def normalize(signal, target):
    top = peak(signal)
    return list(signal) if top == 0 else [s * target / top for s in signal]


def fade_edges(signal, fade_in=0.003, fade_out=0.02):
    """Ramps both ends to silence so the clip never starts or stops with a click."""
    n = len(signal)
    a, r = min(n, samples(fade_in)), min(n, samples(fade_out))
    out = list(signal)
    for k in range(a):
        out[k] *= k / a
    for k in range(r):
        out[n - 1 - k] *= k / r
    return out


# --- output --------------------------------------------------------------------------------


def to_pcm16(signal):
    clipped = [max(-1.0, min(1.0, s)) for s in signal]
    return struct.pack("<%dh" % len(clipped), *(int(round(s * 32767)) for s in clipped))


def write_wav(path, signal):
    """Mono, 16-bit, RATE Hz."""
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(to_pcm16(signal))
