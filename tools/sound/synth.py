"""A small synthesiser. A signal is a list of samples; times are in seconds, pitches in hertz."""

import cmath
import math
import random

RATE = 44100

# How a struck body rings: (frequency ratio, strength, share of the ring time) for each mode.
WOOD = [(1, 1, 1), (1.58, 0.7, 0.75), (2.41, 0.55, 0.55), (3.63, 0.35, 0.4), (5.2, 0.2, 0.25)]
BAR = [(1, 1, 1), (3.98, 0.25, 0.3), (9.2, 0.06, 0.12)]
STEEL = [(1, 1, 1), (1.47, 0.8, 0.9), (2.09, 0.7, 0.7), (2.76, 0.6, 0.55), (3.9, 0.4, 0.4), (5.4, 0.25, 0.3)]
TIN = [(1, 0.7, 1), (1.13, 0.6, 0.8), (1.72, 1, 0.9), (2.3, 0.8, 0.7), (2.95, 0.7, 0.7), (4.1, 0.6, 0.5),
       (5.6, 0.4, 0.4), (7.3, 0.3, 0.3)]
# A small bell is never quite round, so its modes come in pairs that beat.
BELL = [(1, 1, 1), (1.004, 0.6, 0.9), (2.32, 0.45, 0.6), (2.335, 0.3, 0.5), (3.9, 0.2, 0.35), (5.7, 0.08, 0.2)]
CHIME = [(1, 1, 1), (2, 0.2, 0.6), (2.76, 0.16, 0.35), (5.4, 0.05, 0.15)]


def samples(seconds):
    return round(seconds * RATE)


def note(name):
    """The pitch of a natural note such as "A4"."""
    semitone = "C D EF G A B".index(name[0]) + 12 * int(name[1:])
    return 440 * 2 ** ((semitone - 57) / 12)


def curve(count, points):
    """`count` values along evenly spaced points; a plain number gives a constant."""
    if not isinstance(points, (list, tuple)):
        return [points] * count
    places = (i * (len(points) - 1) / count for i in range(count))
    return [points[int(p)] + (points[int(p) + 1] - points[int(p)]) * (p % 1) for p in places]


def unit(signal):
    peak = max(map(abs, signal)) or 1
    return [s / peak for s in signal]


def mix(*parts):
    """Adds up parts given as (start time, gain, signal)."""
    out = [0.0] * max(samples(start) + len(signal) for start, _, signal in parts)
    for start, gain, signal in parts:
        for i, s in enumerate(signal, samples(start)):
            out[i] += gain * s
    return out


def shape(signal, *levels):
    return [s * level for s, level in zip(signal, curve(len(signal), levels))]


def decay(signal, attack=0.002):
    """Rises over `attack`, then dies away by 60 dB at the signal's end."""
    rise = samples(attack)
    return [s * min(1, i / rise) * 0.001 ** (i / len(signal)) for i, s in enumerate(signal)]


def band(signal, centre, q):
    """A band-pass filter whose centre may be a curve."""
    out, state1, state2 = [], 0.0, 0.0
    for s, hertz in zip(signal, curve(len(signal), centre)):
        g = math.tan(math.pi * hertz / RATE)
        passed = (state1 + g * (s - state2)) / (1 + g * (g + 1 / q))
        state1, state2 = 2 * passed - state1, state2 + 2 * g * passed
        out.append(passed)
    return unit(out)


def noise(seconds, centre, q=1.0):
    white = [random.uniform(-1, 1) for _ in range(samples(seconds))]
    return band(band(white, centre, q), centre, q)


def tone(seconds, pitch, harmonics=(1,)):
    out, phase = [], 0.0
    for hertz in curve(samples(seconds), pitch):
        phase += math.tau * hertz / RATE
        out.append(sum(level * math.sin(phase * n) for n, level in enumerate(harmonics, 1)))
    return unit(out)


def resonate(signal, body, pitch, ring):
    """Sets a body ringing with a signal; `ring` is the time its lowest mode takes to lose 60 dB."""
    padded = signal + [0.0] * samples(ring)
    out = [0.0] * len(padded)
    for ratio, strength, share in body:
        if pitch * ratio > 16000:
            continue
        pole = cmath.exp(complex(math.log(0.001) / (ring * share), math.tau * pitch * ratio) / RATE)
        state = 0j
        for i, s in enumerate(padded):
            state = state * pole + s
            out[i] += strength * state.imag
    return unit(out)


def strike(body, pitch, ring, contact=0.25):
    """One blow on a body; `contact` is how much of the hammer's own noise is heard."""
    hammer = decay(noise(0.014, min(pitch * 4, 7000), 0.6), 0.0003)
    return mix((0, 1, resonate([0.25, 0.5, 0.25], body, pitch, ring)), (0, contact, unit(hammer)))


def pulses(seconds, rate, jitter):
    """Uneven catches, `rate` a second: a hinge sticking and slipping, the teeth of a zip."""
    rates = curve(samples(seconds), rate)
    out, at = [0.0] * len(rates), 0
    while at < len(out):
        out[at] = random.uniform(0.5, 1)
        at += max(1, round(RATE / rates[at] * random.uniform(1 - jitter, 1 + jitter)))
    return out


def crackle(seconds, rate, centre):
    """Scattered snaps, a few loud and many faint: paper, embers."""
    snaps = [random.uniform(-1, 1) ** 3 if random.random() < rate / RATE else 0 for _ in range(samples(seconds))]
    return band(band(snaps, centre, 0.9), centre, 0.6)


def rough(signal, rate, depth=0.7):
    """Makes a signal's level flutter about `rate` times a second, as friction does."""
    points = max(2, round(len(signal) / RATE * rate))
    return shape(signal, *(1 - depth * random.random() for _ in range(points)))


def room(signal, wet=0.12, ring=0.3):
    """A reverberation of parallel echoes smeared by two all-pass filters."""
    dry = signal + [0.0] * samples(ring)
    tail = [0.0] * len(dry)
    for delay in (1049, 1213, 1381, 1571, 1747, 1907):
        feedback, line, damped = 0.001 ** (delay / RATE / ring), [0.0] * delay, 0.0
        for i, s in enumerate(dry):
            echo = line[i % delay]
            damped += 0.6 * (echo - damped)
            line[i % delay] = s + damped * feedback
            tail[i] += damped / 3
    for delay in (347, 113):
        line = [0.0] * delay
        for i, s in enumerate(tail):
            tail[i] = line[i % delay] - 0.6 * s
            line[i % delay] = s + 0.6 * tail[i]
    return mix((0, 1, dry), (0, wet, tail))
