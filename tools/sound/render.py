"""Renders the effects and the scores into assets/sound/, and measures what came out."""

import array
import itertools
import math
import random
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from fractions import Fraction
from pathlib import Path

from effects import RECIPES
from synth import RATE, samples

HERE = Path(__file__).resolve().parent
OUT = HERE.parent.parent / "assets" / "sound"
SCORES = {path.stem: path for path in sorted((HERE / "scores").glob("*.abc"))}
SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
RAW = ["-t", "f32", "-r", str(RATE)]

EFFECT_DB = -20  # the loudest tenth of a second
MUSIC_DB = -26  # the whole piece
PEAK_DB = -4
# The registry plays some sounds louder or softer than recorded, and some belong in the background.
TRIM_DB = {"SE_TICK": -10, "SE_TAP": -3, "SE_WRITE": -4, "SE_NUNO": -5, "SE_NEKO": 3, "SE_MOVE": 2,
           "SE_KAMI_MEKURU": -3, "SE_RESULT_PAPER": -2, "BGM_SCENARIO": -1,
           "BGM_SOTO_1": -2.5, "BGM_SOTO_2": 2, "BGM_SOTO_3": 1, "BGM_SOTO_4": 4}
KEEPS_ITS_LENGTH = {"SE_TICK"}


def run(*command, stdin=None):
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if done.returncode != 0:
        sys.exit(f"{command[0]} failed: {done.stderr.decode()}")
    return done.stdout


def decibels(level):
    return 20 * math.log10(max(level, 1e-9))


def rms(signal):
    return math.sqrt(sum(s * s for s in signal) / len(signal))


def loudest_moment(signal):
    window = samples(0.1)
    energy = [0, *itertools.accumulate(s * s for s in [*signal, *[0] * window])]
    return math.sqrt(max(after - before for before, after in zip(energy, energy[window:])) / window)


def levelled(signal, loudness, target_db):
    gain_db = min(target_db - decibels(loudness), PEAK_DB - decibels(max(map(abs, signal))))
    gain = 10 ** (gain_db / 20)
    return [s * gain for s in signal]


def effect(name):
    random.seed(name)
    signal = RECIPES[name]()
    signal = levelled(signal, loudest_moment(signal), EFFECT_DB + TRIM_DB.get(name, 0))
    if name not in KEEPS_ITS_LENGTH:
        signal = signal[:max(i for i, s in enumerate(signal) if abs(s) > 0.0004)]
    fade = samples(0.02)
    # The silence in front gives the encoder's pre-echo room, so the file starts at zero.
    lead = [] if name in KEEPS_ITS_LENGTH else [0.0] * samples(0.005)
    return lead + [s * min(1, (len(signal) - i) / fade) for i, s in enumerate(signal)]


def score_seconds(path):
    """The length of a score, which has one metre, one tempo, no repeat signs and voices of equal length."""
    head, *voices = re.split(r"^V:.*$", re.sub(r"%.*", "", path.read_text(encoding="utf-8")), flags=re.M)
    bars = {voice.count("|") for voice in voices}
    if len(bars) != 1:
        sys.exit(f"{path.name}: the voices differ in length: {sorted(bars)} bars")
    metre = Fraction(re.search(r"^M:(.*)", head, re.M)[1])
    tempo = int(re.search(r"^Q:1/4=(\d+)", head, re.M)[1])
    return float(bars.pop() * metre * 4 * 60 / tempo)


def music(name, scratch):
    midi, raw = scratch / "score.mid", scratch / "score.raw"
    complaints = re.findall(r"(?:Error|Warning).*", run("abc2midi", SCORES[name], "-o", midi).decode())
    if complaints:
        sys.exit(f"{name}: " + "\n".join(complaints))
    reverb = {"room-size": 0.75, "damp": 0.4, "width": 0.9, "level": 0.8}
    run("fluidsynth", "-niq", "-C0", "-g", 0.5, "-r", RATE, "-T", "raw", "-O", "float", "-F", raw,
        *(f"-osynth.reverb.{key}={value}" for key, value in reverb.items()), SOUNDFONT, midi)
    played = array.array("f", run("sox", *RAW, "-c", 2, raw, *RAW, "-", "highpass", 40, "pad", 0, 4))
    # What rings on past the last bar is laid under the first, so that the end runs into the start.
    length = 2 * samples(score_seconds(SCORES[name]))
    loop = played[:length]
    for i, s in enumerate(played[length:]):
        loop[i] += s
    return levelled(loop, rms(loop), MUSIC_DB + TRIM_DB.get(name, 0))


def measure(name, path):
    """One line about the encoded file. The seam is the step from its last sample to its first."""
    signal = array.array("f", run("sox", path, *RAW, "-", "remix", 1))
    loudness = rms(signal) if name in SCORES else loudest_moment(signal)
    return (f"{name:18} {len(signal) / RATE:6.2f} s  peak {decibels(max(map(abs, signal))):5.1f} dB  "
            f"loudness {decibels(loudness):5.1f} dB  seam {abs(signal[0] - signal[-1]):.4f}  "
            f"{path.stat().st_size // 1024:4} KB")


def render(name):
    path = OUT / f"{name}.ogg"
    with tempfile.TemporaryDirectory() as scratch:
        signal, channels = (music(name, Path(scratch)), 2) if name in SCORES else (effect(name), 1)
    pcm = array.array("h", (round(s * 32767) for s in signal))
    # A fixed serial number keeps an unchanged sound's file unchanged.
    run("oggenc", "--raw", "--raw-chan", channels, "--raw-rate", RATE, "--serial", 1, "--quality", 4,
        "--output", path, "-", stdin=pcm.tobytes())
    return measure(name, path)


def main(names):
    known = [*SCORES, *RECIPES]
    if unknown := [name for name in names if name not in known]:
        sys.exit(f"No such sound: {' '.join(unknown)}\nThe sounds are: {' '.join(known)}")
    with ProcessPoolExecutor() as pool:
        for line in pool.map(render, names or known):
            print(line)


if __name__ == "__main__":
    main(sys.argv[1:])
