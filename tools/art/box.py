"""A shaded box body, seen from the front and a little above, closed and open; docs/art.md has an example.

It is only a start: the outline, ornament and wear that tell one box from another are drawn by hand.
"""
from dataclasses import dataclass

INK, LIGHT = "#130f1f", "#ffe6c4"
TAPER = .82  # the far edge's share of the near edge's width


def _paint(material):
    return material if material.startswith("#") else f"url(#{material})"


def _fill(path, *materials, opacity=1):
    more = f' opacity="{opacity}"' if opacity < 1 else ""
    return "\n".join(f'<path fill="{_paint(material)}"{more} d="{path}"/>' for material in materials)


def _line(path, colour, width, opacity=1):
    return f'<path fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" d="{path}"/>'


def _at(x, y, svg):
    return f'<g transform="translate({x:g} {y:g})">{svg}</g>' if svg else ""


@dataclass
class Box:
    width: int = 460
    height: int = 200  # of the front, below the lid
    depth: int = 150  # of the top, as it appears
    lid: int = 46  # the lid's thickness
    shape: str = "square"  # or "round", or "chest" for a barrel lid
    body: str = "keyaki"  # a material's id, or #rrggbb
    cover: str = ""  # the lid's material; the body's if empty
    panel: str = ""  # a material let into the top
    grain: str = ""  # grain-plank, grain-straight, grain-brushed, grain-weave or grain-speckle
    lining: str = "velvet"
    trim: str = "#ecc062"  # the colour of the fine lines
    bottom: int = 230  # y of the front's lower edge

    @property
    def mouth(self):
        """The y at which lid and body meet, at the sides."""
        return self.bottom - self.height - self._sag(self.width / 2)

    def closed(self, name, top="", front=""):
        """`top` and `front` are your own SVG, with the origin in the middle of that face."""
        half, y, cover = self.width / 2 + 10, self.mouth - self.lid, self.cover or self.body
        face, edge = self._top(half, y, self.depth, self.shape == "chest"), self._wall(half, y, self.lid)
        middle = y - (0 if self.shape == "round" else self.depth / 2)
        parts = [self._body(front), _fill(self._wall(half - 10, self.mouth, 24), "fade", opacity=.55),
                 _fill(edge, cover, "ends"), _line(self._edge(half, y + self.lid - 9), self.trim, 1.4, .8),
                 _fill(face, cover), _fill(face, "lit-top")]
        if self.shape == "chest":
            parts += [_fill(face, "barrel", "ends")]
            parts += [_line(f"M{x:g} {y + self.lid:g}V{y:g}q0 {-self.depth * .8:g} {-x * .12:g} {-self.depth:g}", self.trim, 24)
                      for x in (-half * .62, half * .62)]
        elif self.panel:
            inset = self._top(half - 30, y - (self.shape != "round") * 16, self.depth - 30)
            parts += [_fill(inset, self.panel), _line(inset, self.trim, 2)]
        parts += [_at(0, middle, top), _fill(face, "sheen"), _line(face, LIGHT, 1.2, .45), _line(self._edge(half, y), LIGHT, 2.4, .85)]
        return self._group(name, parts)

    def open(self, name, inside="", front="", under_lid=""):
        """`inside` stands on the middle of the front rim, hidden below it; `under_lid` is centred in the lid."""
        half, y, rise = self.width / 2, self.mouth, self.depth * 1.2
        if self.shape == "round":
            centre = y - self.depth / 2 - rise / 2 + 10
            lid, inner = (self._top(half * .9 - gap, centre, rise - gap * 2) for gap in (0, 16))
        else:
            hinge, far = y - self.depth, half * TAPER
            centre = hinge - rise / 2
            lid, inner = (f"M{gap - far:g} {hinge - gap:g}H{far - gap:g}L{half * .95 - gap:g} {hinge - rise + gap:g}H{gap - half * .95:g}z"
                          for gap in (0, 16))
        rim, well = self._top(half, y, self.depth), self._top(half - 20, y - (self.shape != "round") * 11, self.depth - 22)
        parts = [_fill(lid, self.cover or self.body, "ends"), _line(lid, LIGHT, 1.6, .6), _fill(inner, self.lining, "ends"),
                 _line(inner, self.trim, 1.6), _at(0, centre, under_lid), _fill(rim, self.body, "lit-top"),
                 _fill(well, self.lining, "ends", "fade"), _line(well, INK, 2, .5),
                 f'<ellipse cy="{y - self.depth / 3:g}" rx="{half:g}" ry="{self.depth:g}" fill="url(#glow)" opacity=".55"/>',
                 _at(0, y + self._sag(half), inside), self._body(front, False), _line(self._edge(half, y), LIGHT, 2.4, .85)]
        return self._group(name, [self._shadow(), *parts])

    def _sag(self, half):
        return self.depth / 2 * half / (self.width / 2 + 10) if self.shape == "round" else 0

    def _edge(self, half, y):
        return f"M{-half:g} {y:g}" + (f"A{half:g} {self._sag(half):.1f} 0 0 0 {half:g} {y:g}" if self.shape == "round" else f"H{half:g}")

    def _wall(self, half, y, height):
        if self.shape == "round":
            return self._edge(half, y) + f"v{height}A{half:g} {self._sag(half):.1f} 0 0 1 {-half:g} {y + height:g}z"
        return self._edge(half, y) + f"v{height - 6}q0 6-6 6H{6 - half:g}q-6 0-6-6z"

    def _top(self, half, y, depth, domed=False):
        if self.shape == "round":
            return f"M{-half:g} {y:g}a{half:g} {depth / 2:g} 0 1 0 {2 * half:g} 0a{half:g} {depth / 2:g} 0 1 0 {-2 * half:g} 0z"
        far = round(half * TAPER)
        if domed:
            return f"M{-half:g} {y:g}H{half:g}Q{half:g} {y - depth:g} {far} {y - depth:g}H{-far}Q{-half:g} {y - depth:g} {-half:g} {y:g}z"
        return f"M{-half:g} {y:g}H{half:g}L{far} {y - depth:g}H{-far}z"

    def _shadow(self):
        sag = self._sag(self.width / 2)
        return f'<ellipse cy="{self.bottom - sag * .6:.0f}" rx="{self.width * .64:.0f}" ry="{38 + sag * .8:.0f}" fill="url(#shadow)"/>'

    def _body(self, front, with_shadow=True):
        half, y, sag = self.width / 2, self.mouth, self._sag(self.width / 2)
        wall, size = self._wall(half, y, self.height), f"{self.width / 600:.3f} {(self.height - sag) / 300:.3f}"
        grain = f'<use href="#{self.grain}" transform="translate({-half:g} {y + sag:g}) scale({size})"/>' if self.grain else ""
        parts = [self._shadow() * with_shadow, _fill(wall, self.body), grain, _fill(wall, "cylinder" if sag else "ends"),
                 _line(self._edge(half, y + self.height - 12), self.trim, 1.4, .7), _line(wall, INK, 1.5, .45),
                 _at(0, self.bottom - self.height / 2, front)]
        return "\n".join(filter(None, parts))

    @staticmethod
    def _group(name, parts):
        return f'<g id="{name}">\n\t' + "\n".join(filter(None, parts)).replace("\n", "\n\t") + "\n</g>"
