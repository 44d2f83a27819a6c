"""Cuts clothes to fit a skeleton. A garment is a `Piece`: outlines, folds, and trim in colours of its own."""
from collections import namedtuple

import pen
from body import STATIONS, Corner, limb, mix, outline, towards, unit

PALE, BRASS, DARK = "#f0dfc0", "#dcae58", "#130f1f"
Piece = namedtuple("Piece", "shapes folds trim", defaults=((), ""))

# A drape hangs from a height on the spine to a share of the leg's length, flaring by so many units.
Drape = namedtuple("Drape", "top length flare ease sleeve details", defaults=(None, ""))
DRAPES = {
    "shirt": Drape(1, .04, 0, 2, "fitted", "neckline"),
    "t-shirt": Drape(1, .07, 2, 3, "short", "neckline"),
    "blouse": Drape(1, 0, 0, 1, "bishop", "collar"),
    "vest": Drape(.93, .03, 0, 3, None, "buttons"),
    "suit": Drape(1, .15, 4, 4, "cuffed", "collar lapel pocket"),
    "jacket": Drape(1, .06, 0, 8, "loose", "turned-up zip"),
    "hoodie": Drape(1, .1, 0, 9, "loose", "hood pocket"),
    "puffy": Drape(1, .13, 0, 17, "puffy", "turned-up quilted"),
    "uniform": Drape(1, .17, 5, 4, "cuffed", "turned-up buttons belt"),
    "armour": Drape(1, .3, 22, 9, "puffy", "quilted belt"),
    "smock": Drape(1, .4, 22, 6, "bishop", "collar"),
    "coat": Drape(1, .6, 28, 6, "loose", "lapel buttons pocket"),
    "trench": Drape(1, .64, 20, 5, "loose", "turned-up lapel belt"),
    "raincoat": Drape(1, .56, 44, 9, "bell", "buttons"),
    "tailcoat": Drape(1, 0, 0, 3, "cuffed", "collar lapel tails"),
    "happi": Drape(1, .22, 6, 7, "bell", "band"),
    "haori": Drape(1, .42, 10, 10, "wide", "band"),
    "kimono": Drape(1, 1.02, 9, 5, "wide", "crossed obi"),
    "kimono-top": Drape(1, 0, 0, 4, "wide", "crossed"),
    "robe": Drape(1, 1.03, 24, 6, "bell", "neckline"),
    "dress": Drape(1, .66, 42, 1, "short", "neckline waist"),
    "skirt": Drape(.3, .44, 30, 2),
    "pencil": Drape(.3, .56, -5, 2),
    "long-skirt": Drape(.32, .74, 50, 2, None, "stitched"),
    "gown": Drape(.32, 1.06, 104, 3, None, "stitched"),
    "hakama": Drape(.42, .98, 34, 6, None, "waist"),
}
SLEEVES = {
    "bare": (19, 16, 12, 13, 8), "fitted": (22, 19, 15, 15, 10.5), "cuffed": (24, 21, 17, 17, 13),
    "loose": (25, 23, 20, 20, 14), "bishop": (22, 18, 17, 22, 11), "puffy": (30, 30, 25, 25, 15),
    "bell": (24, 23, 22, 24, 28), "wide": (24, 24, 23, 22, 19),
}
LEGS = {"bare": (36, 30, 18, 21, 10.5), "trousers": (38, 33, 24, 23, 18), "baggy": (40, 45, 44, 42, 13)}


def line(points, colour, width, more=""):
    text = " ".join(f"{p.real},{p.imag}" for p in points)
    return f'<path fill="none" stroke="{colour}" stroke-width="{width:.3g}"{more} d="{pen.outline(text, False)}"/>'


def patch(points, colour, more=""):
    return f'<path fill="{colour}"{more} d="{outline(points)}"/>'


def ribbon(points, widths):
    return pen.stroke(" ".join(f"{p.real},{p.imag},{w}" for p, w in zip(points, widths)))


def band(s, low, high, gap):
    return [Corner(p) for p in (s.back(low, gap), s.back(high, gap), s.front(high, gap), s.front(low, gap))]


def torso(s):
    front, back = [s.front(h) for h in STATIONS], [s.back(h) for h in STATIONS]
    return outline([*front, s.on_head(7, 104), s.on_head(-26, 88), *back[::-1], s.at(-.15, -18 * s.build.girth),
                    s.at(-.16, 14)])


def _hem(s, drape):
    """The rear edge, the hem and the front edge below the hips, each running towards the front or up."""
    girth, ease = s.build.girth, drape.ease
    if s.seated and drape.length > .2:
        hip, knee, ankle = s.legs[0]
        thick = 25 * girth + ease
        end = mix(knee, ankle, max(.12, drape.length * 2 - 1.05))
        seat = [s.back(0, ease) + 8 + thick * 1j]
        lap = [knee + thick * (.8 - .8j), mix(hip, knee, .55) - (thick + 14) * 1j]
        if knee.imag > -50 * girth:
            return [s.back(0, ease) + 20j], [Corner(s.back(0, 10).real), Corner(knee.real + thick * .7)], lap
        flare = max(drape.flare, 0) * .3
        seat.append(Corner(knee - thick - 10 + (thick + 6) * 1j))
        return seat, [Corner(end - thick - 6 - flare), Corner(end + thick + 28 + flare)], [lap[0] + 8, lap[1]]
    rear, fore = s.back(0, ease), s.front(0, ease)
    drop = max(drape.length * s.build.leg, 10)
    if drape.length <= .2:
        down = towards(-s.tilt(0) * .6) * drop
        return [], [Corner(rear + down - drape.flare), mix(rear, fore, .5) + down + 4j, Corner(fore + down + drape.flare)], []
    y, flare, room = min(s.hip.imag + drop, -5), drape.flare * s.size, 24 * girth + ease
    low, high = s.leg_span(y)
    low = max(low, s.hip.real - s.build.leg * .42)  # A leg flung back shows behind the hem.
    left = complex(min(rear.real - flare, low - room * .8) - s.pose.wind * drape.length, y - abs(s.pose.wind) * .4)
    right = complex(max(fore.real + flare * .8, high + room * .8 + 3), y)
    low, high = s.leg_span(mix(s.hip.imag, y, .55))
    bell = max(flare - 50, 0) * .4
    behind, before = mix(rear, left, .5) + 3 - bell, mix(fore, right, .5) + bell
    count = 7 if flare > 18 else 2
    hem = [mix(left, right, i / count) + (2 + 5 * (i % 2) + (count > 2) * i * (count - i) * .4) * 1j for i in range(1, count)]
    hem = [complex(p.real, min(p.imag, 0)) for p in hem]
    before = [complex(max(before.real, high + room), before.imag)]
    hip, knee, _ = max(s.legs, key=lambda leg: leg[1].real)
    if knee.real - hip.real > s.build.leg * .25 and y > knee.imag:  # A raised knee lifts the cloth.
        over = unit(knee - hip) * -1j * (room + 8)
        before = [knee + room + 4, knee + over, mix(hip, knee, .5) + over * 1.1]
    return [complex(min(behind.real, low - room), behind.imag)], [Corner(left - 3j), *hem, Corner(right - 2j)], before


def draped(s, drape):
    heights = [h for h in STATIONS if h < drape.top - .1]
    if drape.flare > 10 and drape.top < .5 and not s.seated:
        heights = [.06]

    def ease(height):  # Loose clothes hang past the waist instead of following it.
        slack = drape.ease > 3 and drape.top == 1 and "belt" not in drape.details
        return drape.ease + (6 if slack and .2 < height < .6 else 0)

    behind, hem, before = _hem(s, drape)
    gap = min(drape.ease, 4)
    front = [s.front(h, ease(h)) for h in heights]
    if s.seated and before:
        front[0] = Corner(s.front(.17, drape.ease))
    shape = outline([Corner(s.back(drape.top + .02, gap)), *[s.back(h, ease(h)) for h in heights[::-1]], *behind,
                     *hem, *before, *front, Corner(s.front(drape.top - .02, gap))])
    folds = []
    if s.seated and before:
        folds = [(s.at(.1, d), before[1] + (14 - d) * 1j, mix(hem[0], hem[-1], .6 + d / 70)) for d in (-20, 0)]
    elif before:
        for share in (.16, .4, .62, .84) if drape.flare > 18 else (.3, .78):
            start, end = mix(s.back(.2), s.front(.2), .1 + share * .8), mix(hem[0], hem[-1], share) + 3j
            start = mix(start, end, .04 + share * 7 % 1 * .2)
            folds.append((start, mix(start, end, .45) + (share - .5) * 16, end))
    if drape.top > .9:
        folds += [(s.back(.72, -9), s.back(.5, -7), s.at(.3, -12)), (s.front(.5, -5), s.at(.36, 16), s.at(.3, -2))]
    piece = Piece([shape], folds)
    for name in drape.details.split():
        more = _detail(s, name, drape.ease, hem)
        piece = Piece(piece.shapes + list(more.shapes), piece.folds + list(more.folds), piece.trim + more.trim)
    return piece


def _detail(s, name, ease, hem):
    k = s.size
    if name == "collar":
        return Piece([], (), patch([Corner(s.back(1.05, 1)), Corner(s.front(1, 3)), Corner(s.front(.8, ease)),
                                    s.front(.92, -7), Corner(s.back(1, 3))], PALE))
    if name == "crossed":
        return Piece([], [(s.front(.72), s.at(.56, 14), s.at(.46, -6))],
                     line([s.back(1.02, 3), s.at(.93, 8), s.front(.74, 2)], PALE, 6 * k))
    if name == "band":
        return Piece([], (), line([s.back(1.01, 2), s.front(.86, -8), s.front(.62, 0), s.front(.3, 5), hem[-1] - 8], DARK, 12 * k, ' opacity=".6"'))
    if name == "turned-up":
        return Piece([outline([Corner(s.back(.94, 4)), Corner(s.back(1.13, 10)), Corner(s.front(1.05, 9)), Corner(s.front(.92, 2))])],
                     [(s.back(.97), s.at(.93), s.front(.93))])
    if name == "hood":
        return Piece([outline([Corner(s.front(.95, 5)), s.back(1.08, 2), s.back(1.05, 32), s.back(.82, 30), s.back(.76, 4)])],
                     [(s.front(.94), s.at(.86, -14), s.back(.84, 22))], line([s.front(.92), s.front(.8, 2), s.front(.64, 5)], PALE, 2.5))
    if name == "tails":
        tip = s.back(0, 22 + s.pose.wind) + s.build.leg * .56j
        return Piece([outline([Corner(s.back(.3, 3)), s.back(0, 10), Corner(tip), s.at(-.2, -8), Corner(s.front(.25))])])
    if name == "buttons":
        dots = "".join(f"M{p.real:.0f} {p.imag:.0f}h.1" for p in (s.front(h, ease - 8) for h in (.76, .58, .4, .2)))
        return Piece([], (), f'<path stroke="{BRASS}" stroke-width="{7 * k:.0f}" stroke-linecap="round" d="{dots}"/>')
    if name == "belt":
        return Piece([], (), patch(band(s, .24, .32, ease + 1), "#2c1a1c") + line([s.front(.23, ease - 8), s.front(.33, ease - 8)], BRASS, 9))
    if name == "obi":
        return Piece([], (), patch(band(s, .26, .52, ease + 7), DARK) + patch(_knot(s), DARK)
                     + line([s.back(.4, ease + 7), s.at(.38), s.front(.39, ease + 7)], BRASS, 3))
    if name == "stitched" and not s.seated:
        return Piece([], (), line([mix(p, s.hip, .07) for p in hem], "#ffe0a0", 2.5, ' stroke-dasharray="2 7" opacity=".7"'))
    return Piece([], {
        "neckline": [(s.back(.98), s.at(.9), s.front(.94))],
        "lapel": [(s.back(.97), s.at(.8, 14), s.front(.46, ease)), (s.front(.46, ease - 2), s.front(.2, -2), hem[-1] - 10)],
        "zip": [(s.front(.92, -2), s.front(.6, ease + 2), s.front(0, ease - 8))],
        "pocket": [(s.at(.12, 0), s.at(.09, 14), s.front(.12, -4))],
        "waist": [(s.back(.3, ease), s.at(.26), s.front(.3, ease))],
        "quilted": [(s.back(h, ease), s.at(h - .07), s.front(h, ease)) for h in (.1, .3, .5, .7)],
    }.get(name, []))


def _knot(s):
    return [Corner(s.back(.56)), s.back(.57, 28), s.back(.4, 38), s.back(.16, 32), Corner(s.back(.15))]


def sleeve(s, joints, kind):
    shoulder, elbow, wrist = joints
    girth, along = s.build.girth, unit(wrist - elbow)
    if kind == "short":
        end = mix(shoulder, elbow, .6)
        return Piece([limb((shoulder, mix(shoulder, end, .5), end), [w * girth for w in (22, 23, 22, 22, 22)])])
    widths = [w * girth for w in SLEEVES[kind]]
    shapes, across, trim = [limb(joints, widths)], along * 1j * widths[4], ""
    upper = unit(elbow - shoulder)
    folds = [(mix(shoulder, elbow, .25) + upper * 6j, elbow + upper * (9j - 8) * girth, mix(elbow, wrist, .3) + along * 6j * girth)]
    if kind == "wide":
        drop = 105 * s.size * (.4 + .6 * abs(along.real))
        low = max(elbow.imag, wrist.imag)
        left, right = sorted((elbow - 14 * girth, wrist + 4), key=lambda p: p.real)
        floor = min(mix(low, elbow.imag, .3) + drop, -4)
        shapes.append(outline([Corner(mix(shoulder, elbow, .4) - 18 * girth), Corner(elbow), Corner(right), complex(right.real, floor - 30),
                               complex(right.real - 24, floor), Corner(left.real - 10, floor - 8), left - 9]))
        folds += [(p + 14j, p + drop * .5j + 3, complex(p.real - 7, floor - 12)) for p in (mix(left, right, .35), mix(left, right, .8))]
    elif kind == "cuffed":
        trim = line([wrist + across * .85 + along * 2, wrist - across * .85 + along * 2], PALE, 5)
    elif kind != "bare":
        folds.append((wrist - along * 11 + across, wrist - along * 7, wrist - along * 11 - across))
    return Piece(shapes, folds if kind != "bare" else [], trim)


def legwear(s, kind):
    shapes, folds = [], []
    for hip, knee, ankle in s.legs[::-1]:
        if kind == "shorts":
            end = mix(hip, knee, .68)
            shapes.append(limb((hip, mix(hip, end, .5), end), [w * s.build.girth for w in (39, 38, 36, 35, 34)]))
            continue
        end = mix(knee, ankle, {"baggy": .7, "trousers": .95, "bare": 1.03}[kind])
        shapes.append(limb((hip, knee, end), [w * s.build.girth for w in LEGS[kind]]))
        if kind != "bare":
            folds += [(mix(hip, knee, .35) + 8, knee + 12, mix(knee, end, .85) + 4), (knee - 14 - 12j, knee - 6 + 2j, knee + 4 + 4j)]
    return Piece(shapes, folds)


def cape(s, length):
    wind, top = s.pose.wind * 1.6 + 12, s.back(.8, 12)
    y = min(s.hip.imag + length * s.build.leg, -6)
    tip, near = complex(min(top.real, s.back(0).real) - 44 * s.size - wind * 1.4, y - wind * .8), complex(s.hip.real + 6, y)
    hem = [mix(tip, near, i / 5) + (12j if i % 2 else 2j) for i in range(1, 5)]
    shape = outline([Corner(s.front(.96, 4)), Corner(s.back(1.04, 5)), top, mix(top, tip, .55) + 7, Corner(tip), *hem, Corner(near), s.at(.5, -4)])
    return Piece([shape], [(s.back(.8, -i * 3), mix(top, p, .5) + 10, p) for i, p in enumerate(hem[:3])])


def apron(s):
    _, hem, before = _hem(s, Drape(.3, .58, 6, 6))
    corner = mix(hem[0], hem[-1], .22)
    rear = [mix(s.legs[0][0], s.legs[0][1], .6) + 14j] if s.seated else []
    shape = outline([Corner(s.front(.76, -20)), Corner(s.front(.77, 4)), s.front(.64, 5), s.front(.32, 6), s.front(.1 + s.seated * .08, 7),
                     *before, hem[-1], Corner(corner + 3j), *rear, s.back(0, -14), Corner(s.back(.3, -2)), s.at(.4, 8)])
    knot = s.back(.3)
    ties = [ribbon([s.front(.76, -12), s.at(.92, 2), s.back(1, 0)], (6, 6, 6)),
            ribbon([knot + 4, knot - 16 - 12j, knot - 24 + 2j, knot, knot - 16 + 26j, knot - 14 + 58j], (5, 6, 6, 5, 7, 4))]
    folds = [(s.at(.2, d), s.at(-.2, d + 4), mix(corner, hem[-1], .45 + d / 60)) for d in (-12, 4, 20)]
    return Piece([shape, *ties], folds)


def shawl(s, low):
    shape = outline([Corner(s.front(.96, 5)), Corner(s.back(1.04, 5)), s.back(.86, 11), s.back(.66, 13), Corner(s.back(low, 20)),
                     s.at(low + .02, -8), Corner(s.front(low + .14, 14)), s.front(.7, 9)])
    return Piece([shape], [(s.at(.93, d * .2), s.at(.72, d * .8), s.at(low + .07, d)) for d in (-40, -14, 16)])


def neckwear(s, kind):
    k, knot = s.size, s.front(.94, 3)
    wrap = outline([s.back(1.09, 5), s.at(1.05), s.front(1.04, 10), s.front(.92, 8), s.at(.9), s.back(.95, 8)])
    folds = [(s.back(1.02, 2), s.at(.94), s.front(.98, 6))]
    down = [knot, s.front(.7, 5), s.front(.48, 7), s.front(.26, 9)]
    if kind == "tie":
        return Piece([ribbon(down + [s.front(.18, 11)], (9, 12, 17, 19, 1))])
    if kind == "bow-tie":
        return Piece([outline([Corner(knot + p * k) for p in (-12 - 9j, 14 + 9j, 14 - 9j, -12 + 9j)])])
    if kind == "neckerchief":
        return Piece([wrap, ribbon([knot, knot + (17 + 14j) * k, knot + (20 + 44j) * k], (8, 18, 1)),
                      ribbon([knot, knot + (22 - 2j) * k, knot + (42 + 12j) * k], (8, 14, 1))], folds)
    if kind == "muffler":
        return Piece([wrap, ribbon([p - 6 for p in down], (20, 24, 25, 27))], folds + [(down[0] - 6, down[1] - 3, down[3] - 6)])
    if kind == "scarf":
        nape = s.back(1)
        tails = [[nape + p * k for p in points] for points in ((0, -50 - 8j, -100 - 36j, -165 - 30j), (0, -44 + 20j, -94 + 36j, -146 + 16j))]
        return Piece([wrap] + [ribbon(t, (14, 24 * k, 28 * k, 1)) for t in tails], folds + [t[:3] for t in tails])
    if kind == "stole":
        return Piece([ribbon([s.back(1.02, 2), s.front(.88, -6), s.front(.62, 0), s.front(.2, 4), s.front(0, 6) + 130j * k], (10, 16, 18, 20, 26))])
    if kind == "lanyard":
        card = s.front(.26, 12)
        return Piece([ribbon([s.back(1.02), s.front(.88, 0), s.front(.62, 6), card], (6, 6, 6, 6)),
                      outline([Corner(card + p) for p in (-13, 13, 13 + 34j, -13 + 34j)])])
    return Piece([ribbon([s.back(.92, 2), s.at(.62, 4), s.front(.26, 5)], (22, 26, 20)), outline(band(s, .2, .32, 5))])


def ghost(s):
    """Stands in for legs: the body trails away to a wisp."""
    hip, k = s.hip, s.build.leg / 300
    wisp = [hip + p * k for p in (44 + 110j, 14 + 210j, -60 + 262j)]
    return Piece([outline([Corner(s.front(.4, 7)), s.front(0, 10), *wisp, Corner(hip + (-150 + 244j) * k), hip + (-72 + 208j) * k,
                           hip + (-54 + 110j) * k, s.back(0, 8), Corner(s.back(.4, 7))])],
                 [(s.at(.3, d), hip + (d * 1.6 + 10 + 190j) * k, hip + (d - 60 + 236j) * k) for d in (-16, 2, 20)])


# Laid over the clothes, in the order worn.
EXTRAS = {
    "apron": apron, "ghost": ghost,
    "obi": lambda s: Piece([outline(band(s, .26, .52, 12)), outline(_knot(s))], [(s.back(.4, 10), s.at(.36), s.front(.4, 10))]),
    "belt": lambda s: Piece([outline(band(s, .22, .33, 7))]),
    "blanket": lambda s: draped(s, Drape(.24, .86, 14, 9)),
    **{kind: lambda s, kind=kind: neckwear(s, kind)
       for kind in ("tie", "bow-tie", "neckerchief", "muffler", "scarf", "stole", "lanyard", "sash")},
}
# Laid over the near arm's shoulder as well.
WRAPS = {"shawl": lambda s: shawl(s, .32), "capelet": lambda s: shawl(s, .16)}
# Hung behind the body.
CAPES = {"cape": lambda s: cape(s, .34), "cloak": lambda s: cape(s, 1.02)}
