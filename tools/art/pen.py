"""Turns hand-placed points into SVG path data.

    skirt = outline("-23,252! 25,252! 36,295 50,380 64,470 78,540! 34,547 -46,556 -110,528! -85,450 -44,295")
    cane = stroke("140,380,9 144,440,8 152,540,7 160,650,6")
    folds = cuts("12,275,30,420,34,547,13 -4,275,-8,420,-18,551,15")
"""
import math


def _text(*values):
    return " ".join(f"{round(v, 1):g}" for v in values)


def _numbers(text):
    return [tuple(map(float, word.rstrip("!").split(","))) for word in text.split()]


def _unit(x, y):
    length = math.hypot(x, y) or 1
    return x / length, y / length


def outline(text, closed=True):
    """A smooth curve through points "x,y"; a point written "x,y!" is a sharp corner."""
    points, corners = _numbers(text), [word.endswith("!") for word in text.split()]
    count = len(points)

    def tangent(i):
        if corners[i] or (not closed and i in (0, count - 1)):
            return 0, 0
        before, here, after = points[i - 1], points[i], points[(i + 1) % count]
        near, far = (math.dist(before, here) or 1) ** 0.8, (math.dist(here, after) or 1) ** 0.8
        return _unit(*((here[k] - before[k]) / near + (after[k] - here[k]) / far for k in (0, 1)))

    path = "M" + _text(*points[0])
    for i in range(count if closed else count - 1):
        j = (i + 1) % count
        (ax, ay), (bx, by), (ux, uy), (vx, vy) = points[i], points[j], tangent(i), tangent(j)
        reach = 0.35 * math.dist(points[i], points[j])
        path += "C" + _text(ax + ux * reach, ay + uy * reach, bx - vx * reach, by - vy * reach, bx, by)
    return path + "z" * closed


def stroke(text):
    """A limb, tail or branch around a centre line of points "x,y,width"."""
    points, left, right = _numbers(text), [], []
    for i, (x, y, width) in enumerate(points):
        before, after = points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)]
        tx, ty = _unit(after[0] - before[0], after[1] - before[1])
        corner = "!" if i in (0, len(points) - 1) else ""
        left.append(f"{x - ty * width / 2},{y + tx * width / 2}{corner}")
        right.append(f"{x + ty * width / 2},{y - tx * width / 2}{corner}")
    return outline(" ".join(left + right[::-1]))


def cuts(text, width=3):
    """Tapered knife cuts for folds and hair, each "x0,y0,cx,cy,x1,y1" with an optional ",width"."""
    path = ""
    for x0, y0, cx, cy, x1, y1, *own in _numbers(text):
        nx, ny = (v * (own[0] if own else width) / 2 for v in _unit(y0 - y1, x1 - x0))
        path += f"M{_text(x0, y0)}Q{_text(cx + nx, cy + ny, x1, y1)}Q{_text(cx - nx, cy - ny, x0, y0)}"
    return path
