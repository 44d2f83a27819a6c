"""Cuts a paper figure from a description and returns it as an SVG group; docs/art.md lists the choices.

    guest = Person("woman", wear="blouse long-skirt*", head="hair-long hat-beret", accent="#c2485c")
    print(guest.draw("offer", "guest-offering", near_prop="box"))

A name followed by * takes the accent colour, and one followed by :#rrggbb that colour; the rest is ink.
"""
import re
from dataclasses import dataclass, replace
from functools import cache
from pathlib import Path

import wardrobe
from body import BUILDS, CARRY, ON_HIP, POSES, TRAIL, Pose, Skeleton, cuts, towards, turned
from wardrobe import CAPES, DRAPES, EXTRAS, WRAPS, Piece

INK, RIM, CUT = "#130f1f", "#ffe0a0", "#d99a58"
KIT = Path(__file__).resolve().parents[2] / "assets" / "kit"
LEGWEAR = ("trousers", "baggy", "shorts")
FEET = ("shoe", "heel", "boot", "zori", "geta", "barefoot")
# Sticks reach from the hand to the ground: (length above the hand, thickness, lean of the foot).
STICKS = {"cane": (6, 8, 16), "staff": (130, 10, 8), "pole": (330, 10, -6)}


@cache
def _kit_ids():
    return {name for file in KIT.glob("*.svg") for name in re.findall(r' id="([^"]+)"', file.read_text("utf-8"))}


def _place(point, angle=0, scale=1, flip=False):
    rotate = f" rotate({angle:.0f})" if round(angle) else ""
    return f"translate({point.real:.1f} {point.imag:.1f}){rotate} scale({scale:.2f}{f' {-scale:.2f}' * flip})"


def _use(name, transform, more=""):
    if name not in _kit_ids():
        raise ValueError(f"the kit has no #{name}")
    return f'<use href="#{name}" transform="{transform}"{more}/>'


@dataclass
class Person:
    build: object = "man"  # a name in BUILDS, or BUILDS["man"]._replace(leg=250)
    wear: str = "shirt"  # garments, innermost first, and one of FEET
    head: str = "hair-short"  # kit ids: hair-, hat-, beard-, glasses-, mask-
    accent: str = "#c2485c"
    back: str = ""  # back-* in the kit, without the prefix; likewise prop-* and seat-*
    near_prop: str = ""  # "umbrella*", or "umbrella*@-30" to tilt it
    far_prop: str = ""
    seat: str = ""
    eye: str = ""  # eye-* instead of the pose's own, or "none"
    facing: str = "left"
    # SVG of your own, drawn facing right; what has no fill becomes ink with a rim.
    on_head: str = ""  # crown at 0,0, chin at y 100, nose at 48,66
    on_back: str = ""  # origin between the shoulder blades
    on_chest: str = ""  # origin in the middle of the chest
    in_near: str = ""  # origin in the palm, upright
    in_far: str = ""

    def draw(self, pose, name, **changes):
        """The group `name` in a pose. `changes` replace fields of the person or the pose for this drawing."""
        pose = POSES[pose] if isinstance(pose, str) else pose
        own = {key: changes.pop(key) for key in list(changes) if key in Pose._fields and key != "eye"}
        person = replace(self, **changes)
        if (person.far_prop or person.in_far) and pose.far in (TRAIL, ON_HIP):  # or the body would hide it
            pose = pose._replace(far=CARRY)
        return _Cutting(person, pose._replace(**own), name).finish()


class _Cutting:
    """One drawing. Sheets are gathered back to front, and each batch is laid over its own rim."""

    def __init__(self, person, pose, name):
        self.person, self.name = person, name
        self.s = Skeleton(BUILDS[person.build] if isinstance(person.build, str) else person.build, pose)
        self.wear = dict(self._coloured(person.wear))
        unknown = set(self.wear) - {*DRAPES, *EXTRAS, *WRAPS, *CAPES, *LEGWEAR, *FEET, "gloves", "bare-arms"}
        if unknown:
            raise ValueError(f"no such garment: {', '.join(sorted(unknown))}")
        self.lines, self.rims, self.layers, self.count = [], [], [], 0

    def _coloured(self, text):
        for word in text.split():
            name, _, colour = word.replace("*", ":" + self.person.accent).partition(":")
            yield name, colour or INK

    def _sheet(self, shapes, colour=INK, over="", raised=False):
        self.count += 1
        link = f"{self.name}-{self.count}"
        self.rims.append(f'<g id="{link}">{shapes}</g>')
        shade = f'<use href="#{link}" fill="url(#cloth)"/>' if colour != INK else ""
        if shade and raised:  # A sleeve parts from a coat of the same colour by its shadow.
            self.layers.append(f'<use href="#{link}" x="-2" y="4" fill="{INK}" opacity=".3"/>')
            shade = shade.replace("/>", ' opacity=".55"/>')
        self.layers.append(f'<use href="#{link}" fill="{colour}"/>{shade}{over}')

    def _piece(self, piece, colour=INK, raised=False):
        folds = ""
        if piece.folds:
            paint, width = (f'fill="{CUT}" opacity=".6"', 3) if colour == INK else (f'fill="{INK}" opacity=".36"', 7)
            folds = f'<path {paint} d="{cuts(piece.folds, width)}"/>'
        self._sheet("".join(f'<path d="{shape}"/>' for shape in piece.shapes), colour, folds + piece.trim, raised)

    def _part(self, name, transform, colour):
        """A fixed shape from the kit; whatever in its trim has no fill takes the accent."""
        trim = f"{name}-trim"
        over = _use(trim, transform, f' fill="{self.person.accent}"') if trim in _kit_ids() else ""
        self._sheet(_use(name, transform), colour, over)

    def _own(self, svg, transform):
        if svg:
            self._sheet(f'<g transform="{transform}">{svg}</g>')

    def _lay(self, nudge="translate(2.4 -1.5)"):
        if self.rims:
            self.lines += [f'<g fill="{RIM}" transform="{nudge}">', *("\t" + rim for rim in self.rims), "</g>", *self.layers]
        self.rims, self.layers = [], []

    def _worn(self, table):
        for name, colour in self.wear.items():
            if name in table:
                self._piece(table[name](self.s), colour)

    def _hand(self, side):
        """The hand's shape, its transform and the middle of its palm."""
        angle, shape = (self.s.pose.near, self.s.pose.far)[side][-2:]
        prop = (self.person.near_prop, self.person.far_prop)[side]
        if prop and shape.lstrip("-") in ("rest", "spread", "point"):
            shape = "grip"
        scale, wrist = min(1.3, .22 + .66 * self.s.build.girth), self.s.arms[side][2]
        palm = wrist + (turned(36 - 11j, 90 - angle) if shape == "open" else towards(angle) * 27) * scale
        return "hand-" + shape.lstrip("-"), _place(wrist, 90 - angle, scale, shape.startswith("-")), palm

    def _prop(self, side):
        palm = self._hand(side)[2]
        text, _, tilt = (self.person.near_prop, self.person.far_prop)[side].partition("@")
        for name, colour in self._coloured(text):
            if name in STICKS:
                above, width, lean = STICKS[name]
                foot = complex(palm.real + lean, 0)
                top = palm + (palm - foot) / abs(palm - foot) * above
                self._piece(Piece([wardrobe.ribbon([top, palm, foot], (width + 2, width, width - 2))]), colour)
            else:
                self._part("prop-" + name, _place(palm, float(tilt or 0), min(1, .35 + .7 * self.s.size)), colour)
        self._own((self.person.in_near, self.person.in_far)[side], _place(palm))

    def _arm(self, side):
        kind, colour = "fitted", INK
        for name, own in self.wear.items():
            if name in DRAPES and DRAPES[name].sleeve:
                kind, colour = DRAPES[name].sleeve, own
        if "bare-arms" in self.wear:
            kind, colour = "bare", INK
        joints = self.s.arms[side]
        if kind == "short":
            self._piece(wardrobe.sleeve(self.s, joints, "bare"))
        self._sheet(_use(*self._hand(side)[:2]), self.wear.get("gloves", INK))
        self._piece(wardrobe.sleeve(self.s, joints, kind), colour, raised=side == 0)

    def _legs(self):
        if "ghost" in self.wear:
            return
        s = self.s
        skirted = any(DRAPES[n].top < .5 or n in ("dress", "kimono", "robe", "smock", "raincoat") for n in self.wear if n in DRAPES)
        kind = next((n for n in self.wear if n in LEGWEAR), "bare" if skirted else "trousers")
        shoe = next((n for n in self.wear if n in FEET), "zori" if {"kimono", "hakama"} & set(self.wear) else s.build.shoe)
        if kind in ("shorts", "baggy"):
            self._piece(wardrobe.legwear(s, "bare"))
        feet = "".join(_use(shoe, _place(leg[2] + turned(30j * s.foot, angles[2]), angles[2], s.foot))
                       for leg, angles in zip(s.legs, s.pose.legs))
        self._piece(wardrobe.legwear(s, kind), self.wear.get(kind, INK))
        self._sheet(feet, self.wear.get(shoe, INK))

    def _head(self, transform):
        parts = list(self._coloured(self.person.head))
        eye = self.person.eye or self.s.pose.eye
        for name, colour in parts:
            if name == "hair-floor":  # So much hair hangs straight, however the head is held.
                self._part(name, f"{transform} rotate({-self.s.head_angle:.0f} -4 42)", colour)
            elif not name.startswith("glasses"):
                self._part(name, transform, colour)
        self._own(self.person.on_head, transform)
        shift = " translate(1 4)" if self.s.build.face == "child" else ""
        if eye != "none":
            self.layers.append(_use("eye-" + eye, transform + shift))
        self.layers += [_use(name, transform + shift) for name, _ in parts if name.startswith("glasses")]

    def finish(self):
        s, person = self.s, self.person
        head, back = _place(s.on_head(0, 0), s.head_angle, s.build.head), _place(s.back(.7), s.tilt(.5), .3 + .7 * s.size)
        for name, colour in self._coloured(person.seat):
            self._part("seat-" + name, _place(complex(s.hip.real, 0), 0, (-s.hip.imag - 30 * s.build.girth) / 160), colour)
        behind = person.near_prop.startswith(("umbrella", "plank"))  # These pass behind the head.
        if behind:
            self._prop(0)
        self._prop(1)
        self._arm(1)
        self._worn(CAPES)
        for name, colour in self._coloured(person.back):
            self._part("back-" + name, back, colour)
        self._own(person.on_back, back)
        self._legs()
        self._sheet(f'<path d="{wardrobe.torso(s)}"/>' + _use("face-" + s.build.face, head))
        for name, colour in self.wear.items():
            if name in EXTRAS:
                self._piece(EXTRAS[name](s), colour)
            elif name == "kimono" and {"haori", "coat", "hakama"} & set(self.wear):  # The obi is covered.
                self._piece(wardrobe.draped(s, DRAPES[name]._replace(details="crossed")), colour)
            elif name in DRAPES:
                self._piece(wardrobe.draped(s, DRAPES[name]), colour)
        self._own(person.on_chest, _place(s.at(.6), s.tilt(.6), s.size))
        self._head(head)
        self._lay()
        if not behind:
            self._prop(0)
        self._lay("translate(1.5 -1)")
        self._arm(0)
        # Turning the rim about the shoulder lets it die away there, so that the arm grows out of the body.
        shoulder, _, wrist = s.arms[0]
        turn = .5 if wrist.imag < shoulder.imag - 60 else -.6
        self._lay(f"translate(.7 0) rotate({turn} {shoulder.real:.0f} {shoulder.imag:.0f})")
        self._worn(WRAPS)
        self._lay("translate(1.5 -1)")
        mirror = ' transform="scale(-1 1)"' if person.facing == "left" else ""
        return "\n".join([f'<g id="{self.name}"><g{mirror}>', *("\t" + line for line in self.lines), "</g></g>"])
