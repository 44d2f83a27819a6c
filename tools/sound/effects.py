"""The recipe of every effect: the function `ki_tap` makes SE_KI_TAP. Loudness is evened out afterwards."""

from random import uniform

from synth import (BAR, BELL, CHIME, STEEL, TIN, WOOD, band, crackle, decay, mix, noise, note, pulses,
                   resonate, room, rough, samples, shape, strike, tone, unit)

RECIPES = {}


def effect(recipe):
    RECIPES["SE_" + recipe.__name__.upper()] = recipe
    return recipe


def thud(pitch, seconds=0.16):
    return decay(tone(seconds, (pitch * 1.3, pitch, pitch * 0.9), (1, 0.4, 0.15)))


def latch(pitch):
    """A sprung catch: it slips, then snaps home."""
    return mix((0, 0.45, strike(STEEL, pitch * 1.25, 0.03, 0.6)), (0.035, 1, strike(STEEL, pitch, 0.07, 0.6)),
               (0.035, 0.6, strike(WOOD, pitch / 3, 0.07)))


def slide(seconds, pitch):
    """Wood drawn over wood."""
    grain = resonate(rough(noise(seconds, pitch * 2.5, 0.5), 90), WOOD, pitch, 0.03)
    return shape(grain, 0, 0.8, 1, 0.9, 0.7, 0)


def paper(seconds, centre, *levels):
    sheet = mix((0, 1, rough(noise(seconds, centre, 0.6), 60)), (0, 0.7, crackle(seconds, 500, 4200)))
    return shape(sheet, *levels)


def chimes(names, step, ring, body=CHIME):
    return mix(*((i * step, 1, strike(body, note(name), ring, 0.03)) for i, name in enumerate(names.split())))


# The shop and its screens


@effect
def neko():
    """Nyaa-o: a reedy voice through a mouth that opens and rounds again."""
    voice = tone(0.72, (520, 690, 790, 810, 795, 760, 700, 620, 520), [1 / n for n in range(1, 13)])
    voice = mix((0, 1, rough(voice, 70, 0.15)), (0, 0.05, noise(0.72, 3000)))
    mouth = mix((0, 1, band(voice, (600, 900, 1500, 1650, 1500, 1100, 750), 3)),
                (0, 0.55, band(voice, (3600, 3400, 2900, 2600, 2200, 1700, 1400), 5)))
    return room(shape(mouth, 0, 0.35, 0.8, 1, 1, 0.9, 0.75, 0.5, 0.2, 0))


@effect
def tick():
    """The wall clock: two seconds exactly, because it repeats."""
    def beat(pitch):
        return room(mix((0, 0.3, strike(STEEL, pitch * 2.6, 0.025)), (0.012, 1, strike(WOOD, pitch, 0.07))), 0.2)
    return mix((0, 0, [0] * samples(2)), (0.2, 1, beat(960)), (1.2, 0.85, beat(740)))


@effect
def tap():
    return room(mix((0, 1, strike(BAR, note("C6"), 0.11, 0.08)), (0, 0.5, strike(BAR, note("C5"), 0.09, 0))), 0.08)


@effect
def sagyo():
    """The box drawn across the bench, and the tools beside it stirring."""
    return room(mix((0, 0.4, slide(0.16, 330)), (0.13, 1, strike(WOOD, 240, 0.16)),
                    (0.16, 0.22, strike(STEEL, 2100, 0.18)), (0.23, 0.15, strike(STEEL, 2650, 0.22))))


@effect
def item_get():
    return room(mix((0, 0.8, chimes("C6 F6 A6", 0.07, 0.5)), (0.23, 0.8, chimes("F6 C7", 0.004, 1.1))), 0.3, 0.8)


@effect
def select_start():
    """A key turns, and the shop's tune begins."""
    return room(mix((0, 0.8, latch(1500)), (0.14, 0.7, chimes("A5 C6 D6", 0.1, 0.7)),
                    (0.46, 0.55, chimes("F5 C6 F6", 0.012, 1.4))), 0.3, 0.9)


@effect
def log_open():
    return room(mix((0, 0.3, strike(WOOD, 620, 0.05)), (0.02, 0.8, slide(0.3, 400)),
                    (0.3, 0.5, strike(WOOD, 520, 0.08))))


@effect
def log_close():
    return room(mix((0, 0.55, slide(0.24, 340)), (0.23, 1, strike(WOOD, 270, 0.14)), (0.23, 0.4, thud(130))))


@effect
def suzu_door():
    """The brass bells over the door, swinging to rest."""
    swings = [(0, 1), (0.09, 0.8), (0.21, 0.9), (0.31, 0.55), (0.46, 0.5), (0.6, 0.3), (0.8, 0.18)]
    bells = [(0.05 + at, force, strike(BELL, (1760, 2349)[i % 2], 1.3, 0.1)) for i, (at, force) in enumerate(swings)]
    return room(mix((0, 0.6, strike(WOOD, 260, 0.1)), *bells), 0.25, 0.6)


@effect
def result_paper():
    return room(mix((0, 0.8, paper(0.42, (1500, 2600, 3200), 0, 0.4, 0.6, 1, 0.3, 0)),
                    (0.36, 0.9, unit(decay(noise(0.12, 900, 0.5)))), (0.36, 0.25, thud(170, 0.1))))


@effect
def kami_mekuru():
    return room(mix((0, 0.5, paper(0.12, 3600, 0, 1, 0.3, 0)),
                    (0.08, 1, paper(0.3, (1400, 3000, 1800), 0, 0.3, 1, 0.5, 0.1, 0)),
                    (0.33, 0.5, unit(decay(noise(0.08, 800, 0.5))))))


@effect
def stage_kaiho():
    """A lock gives, and a picture comes up in a run of chimes."""
    return room(mix((0, 0.9, latch(1300)), (0.15, 0.45, chimes("F5 G5 A5 C6 D6 F6 G6", 0.065, 0.7)),
                    (0.64, 0.45, chimes("F5 C6 A6 C7", 0.015, 1.6))), 0.35, 1.0)


@effect
def write():
    """A pen writing a few words, stroke by stroke."""
    strokes, at = [], 0
    while at < 4.5:
        for _ in range(round(uniform(3, 6))):
            length = uniform(0.06, 0.19)
            nib = rough(noise(length, (uniform(2200, 4200), uniform(2200, 4200)), 1.3), 300)
            strokes += [(at, 0.2, strike(WOOD, uniform(500, 700), 0.025)),
                        (at, uniform(0.6, 1), shape(nib, 0, 1, 0.8, 0.6, 0))]
            at += length + uniform(0.02, 0.06)
        at += uniform(0.08, 0.16)
    return room(mix(*strokes))


@effect
def doron():
    """A ninja's exit: the drum says do-ron, and the smoke goes up."""
    def drum(pitch, seconds):
        return mix((0, 1, thud(pitch, seconds)), (0, 0.7, strike(WOOD, pitch * 2.2, seconds / 2)))
    smoke = decay(noise(1.1, (2600, 900, 500, 350), 0.6), 0.03)
    return room(mix((0, 0.7, drum(140, 0.3)), (0.14, 1, drum(105, 0.9)), (0.14, 1.3, smoke)), 0.3, 0.6)


# Boxes opening


@effect
def ki_open():
    hinge = resonate(shape(pulses(0.42, (45, 90, 170, 210, 120), 0.08), 0.3, 1, 0.8, 1, 0), WOOD, 560, 0.035)
    return room(mix((0, 0.9, strike(WOOD, 430, 0.1)), (0.05, 0.5, strike(WOOD, 640, 0.06)), (0.14, 0.5, hinge),
                    (0.6, 1, strike(WOOD, 250, 0.18)), (0.68, 0.3, strike(WOOD, 265, 0.12))))


@effect
def kan_open():
    """A biscuit tin: the lid scrapes, pops, and wobbles."""
    scrape = shape(resonate(rough(noise(0.16, 3000, 0.6), 120), TIN, 700, 0.05), 0, 0.6, 1, 0)
    return room(mix((0, 0.3, scrape), (0.17, 0.7, decay(tone(0.12, (230, 420)))), (0.17, 1, strike(TIN, 520, 0.5)),
                    (0.33, 0.35, strike(TIN, 690, 0.3)), (0.41, 0.2, strike(TIN, 690, 0.35))))


@effect
def kinzoku_open():
    """A heavy bolt is thrown and a steel door swings."""
    hinge = resonate(shape(pulses(0.4, (260, 420, 470, 380), 0.02), 0, 1, 0.8, 0), STEEL, 840, 0.06)
    return room(mix((0, 0.7, latch(1250)), (0.16, 1, strike(STEEL, 410, 0.4, 0.5)), (0.16, 0.5, thud(120)),
                    (0.3, 0.22, hinge), (0.72, 0.6, strike(STEEL, 305, 0.8))), 0.2, 0.5)


@effect
def nuno():
    """Cloth unfolded in two pulls."""
    def pull(seconds, centre):
        weave = mix((0, 1, noise(seconds, centre, 0.5)), (0, 0.5, noise(seconds, 450, 0.6)))
        return shape(rough(weave, 45, 0.55), 0, 0.3, 1, 0.6, 0.2, 0)
    return mix((0, 0.7, pull(0.3, (1100, 2000))), (0.24, 1, pull(0.46, (1300, 2600, 1200))))


@effect
def maho():
    stardust = [(0.35 + i * 0.06, 0.3 * 0.85 ** i, strike(CHIME, uniform(3000, 6000), 0.35, 0)) for i in range(13)]
    return room(mix((0, 0.25, shape(noise(0.9, (900, 3500, 7000), 3), 0, 1, 0.5, 0)),
                    (0, 0.5, chimes("F5 A5 B5 C6 E6 G6 B6 C7 E7", 0.048, 0.9)), *stardust), 0.5, 1.2)


@effect
def hato():
    """A cuckoo clock: the door flips and two little pipes call twice."""
    def pipe(name, seconds):
        pitch = note(name)
        sound = mix((0, 1, tone(seconds, (pitch * 0.97, pitch, pitch, pitch, pitch * 0.98), (1, 0.06, 0.12))),
                    (0, 0.12, noise(seconds, pitch * 2, 2)))
        return shape(sound, 0, 1, 1, 0.9, 0.8, 0.7, 0.4, 0)
    call = mix((0, 1, pipe("E5", 0.17)), (0.24, 0.9, pipe("C5", 0.3)))
    return room(mix((0, 0.9, strike(WOOD, 800, 0.06)), (0.12, 1, call), (0.9, 1, call)), 0.2, 0.4)


@effect
def fudebako_zip():
    teeth = shape(pulses(0.5, (70, 190, 330, 380, 260), 0.1), 0.5, 1, 1, 1, 0.6)
    return room(mix((0, 0.7, resonate(teeth, TIN, 950, 0.008)), (0, 0.2, shape(noise(0.5, 4000), 0, 1, 1, 0)),
                    (0.51, 0.5, strike(STEEL, 2400, 0.06))))


@effect
def sutoro():
    """A straw pops through a lid, and someone takes a sip."""
    def bubble(pitch):
        return decay(tone(0.05, (pitch, pitch * 1.7)))
    bubbles = [(0.3 + i * 0.03 + uniform(0, 0.02), uniform(0.2, 0.5), bubble(uniform(600, 1500))) for i in range(16)]
    sip = shape(rough(noise(0.55, (1300, 2000, 2800), 4), 70), 0, 1, 0.8, 1, 0)
    return room(mix((0, 1, decay(tone(0.09, (330, 700)))), (0, 0.6, strike(WOOD, 1400, 0.025)), (0.27, 0.5, sip),
                    *bubbles))


# Mechanisms


@effect
def ki_tap():
    return room(strike(WOOD, 560, 0.11))


@effect
def wood_hit():
    return room(mix((0, 1, strike(WOOD, 360, 0.13, 0.4)), (0, 0.5, strike(BAR, 1180, 0.05)), (0, 0.3, thud(170, 0.08))))


@effect
def kati():
    return room(latch(1900))


@effect
def move():
    return room(mix((0, 1, slide(0.44, 290)), (0, 0.25, shape(noise(0.44, 170), 0, 1, 1, 0)),
                    (0.42, 0.6, strike(WOOD, 340, 0.09))))


@effect
def hand_move():
    """A crank turning over its ratchet."""
    teeth = [(i * 0.062, uniform(0.65, 1), mix((0, 0.7, strike(STEEL, uniform(1450, 1600), 0.04)),
                                               (0, 1, strike(WOOD, 520 + 60 * (i % 2), 0.05)))) for i in range(8)]
    return room(mix((0, 0.15, slide(0.48, 260)), *teeth))


@effect
def push_sugu():
    """A button that springs straight back."""
    return room(mix((0, 1, strike(WOOD, 820, 0.05, 0.5)), (0, 0.5, thud(260, 0.06)),
                    (0.075, 0.55, strike(WOOD, 1250, 0.035, 0.5))))


@effect
def fudebako_pen():
    """A pencil turned over among its neighbours."""
    clatter = [(0, 1, 1250), (0.05, 0.6, 1620), (0.115, 0.8, 1100), (0.15, 0.35, 1480), (0.175, 0.2, 1300)]
    return room(mix(*((at, force, strike(WOOD, pitch, 0.055)) for at, force, pitch in clatter)))


@effect
def light_up():
    glow = mix((0, 1, decay(tone(0.5, note("A5"), (1, 0.2)), 0.015)), (0.03, 0.5, decay(tone(0.5, note("E6")), 0.02)))
    return room(mix((0, 0.4, strike(STEEL, 2600, 0.02)), (0.005, 1, glow)), 0.25, 0.45)


@effect
def sumaho_baibu():
    """A phone buzzing on a table; the overtones carry it on a speaker too small for the motor's note."""
    motor = tone(0.36, (120, 168, 174, 175, 174, 172, 130), (1, 0.7, 0.8, 0.45, 0.4, 0.2, 0.15, 0.1, 0.06))
    return shape(rough(motor, 60, 0.15), 0, 1, 1, 1, 1, 1, 1, 0.7, 0)


@effect
def sumaho_chancel():
    """A phone saying no: two falling beeps."""
    def beep(name, seconds):
        return shape(tone(seconds, note(name), (1, 0.1, 0.35, 0, 0.15)), 0, *[1] * 10, 0.5, 0)
    return room(mix((0, 1, beep("B4", 0.09)), (0.12, 1, beep("F4", 0.17))), 0.06)


@effect
def fire():
    """A match is struck and the flame takes."""
    match = shape(rough(noise(0.14, (2500, 4500), 0.8), 250, 0.9), 0, 0.6, 1, 0)
    flame = shape(rough(noise(1.3, (300, 900, 520, 380, 300), 0.5), 30, 0.5), 0, 1, 0.7, 0.45, 0.3, 0.15, 0)
    return room(mix((0, 0.6, match), (0.1, 1, flame), (0.12, 0.3, decay(noise(0.7, 4500, 0.6), 0.03)),
                    (0.2, 0.55, shape(crackle(1.2, 60, 2800), 1, 1, 0))))
