"""Builds, poses and the skeleton that joins them.

Points are complex numbers, x + y*1j, with y downwards; the figure faces right and stands on the origin.
Angles are in degrees from straight down: 90 points forwards, 180 up, -90 backwards.
"""
import cmath
import math
from collections import namedtuple

import pen

# Heights along the spine (0 hip, 1 nape) at which a build gives its depth in front and behind.
STATIONS = (0, 0.3, 0.5, 0.68, 0.87, 1)
Build = namedtuple("Build", "face head torso leg arm girth front back stoop shoe", defaults=(0, "shoe"))
BUILDS = {
    "toddler": Build("child", .86, 98, 122, 92, .66, (27, 29, 28, 25, 19, 12), (27, 24, 25, 26, 22, 13)),
    "child": Build("child", .88, 124, 180, 118, .68, (27, 28, 28, 27, 21, 12), (29, 24, 26, 29, 25, 14)),
    "youth": Build("young", .9, 172, 272, 164, .82, (28, 27, 30, 32, 24, 13), (35, 25, 29, 35, 30, 16)),
    "girl": Build("young", .88, 162, 262, 154, .74, (27, 21, 26, 34, 21, 12), (36, 21, 25, 30, 26, 14)),
    "woman": Build("young", .91, 186, 306, 176, .8, (30, 23, 29, 41, 24, 13), (42, 23, 28, 35, 30, 15), 0, "heel"),
    "man": Build("man", .92, 200, 300, 188, 1, (35, 35, 40, 44, 33, 17), (41, 32, 39, 47, 40, 21)),
    "thin": Build("man", .88, 208, 320, 200, .8, (26, 23, 26, 29, 24, 14), (31, 24, 31, 38, 33, 18), 9),
    "stout": Build("round", .96, 205, 245, 172, 1.18, (58, 80, 74, 58, 40, 23), (54, 46, 50, 56, 47, 27), -4),
    "matron": Build("round", .9, 184, 240, 160, 1.04, (48, 50, 52, 58, 33, 18), (60, 42, 44, 48, 40, 22)),
    "pregnant": Build("young", .91, 186, 296, 176, .82, (54, 68, 56, 44, 24, 13), (42, 22, 27, 35, 30, 15), -7),
    "old": Build("old", .9, 188, 268, 176, .88, (33, 37, 36, 34, 28, 16), (38, 35, 43, 49, 40, 20), 24),
    "granny": Build("old", .87, 162, 218, 146, .84, (37, 40, 40, 37, 28, 16), (46, 43, 50, 54, 43, 21), 46),
    "strong": Build("man", .9, 218, 296, 200, 1.34, (37, 36, 55, 68, 52, 23), (44, 34, 54, 72, 64, 31), 4),
    "giant": Build("man", .96, 280, 320, 256, 1.7, (64, 76, 80, 78, 58, 27), (66, 60, 78, 94, 80, 40), 24),
}

# An arm is (upper arm, forearm, hand angle, hand), or reaches for a place: ("head", x, y, hand angle, hand)
# in the face's own coordinates, ("chest", height on the spine, gap in front, ...) or ("back", ...).
# A hand written "-open" is turned over. A leg is (thigh, shin, toes down).
Pose = namedtuple("Pose", "lean curl nod near far legs eye wind", defaults=("open", 0))
EASY = ((-4, -10, 0), (11, 2, 0))
APART = ((-7, -12, 0), (15, 4, 0))
TOGETHER = ((3, -2, 0), (-1, -7, 0))
STRIDE = ((24, 14, -14), (-9, -35, 32))
SEATED = ((86, -6, 0), (82, 12, 0))
HANG, TRAIL = (-9, 12, 14, "rest"), (-3, 9, 12, "rest")
CARRY = (22, 62, 76, "grip")
ON_HIP = ("back", .24, -8, 52, "grip")
POSES = {
    "stand": Pose(-1, 2, 0, HANG, (6, 24, 26, "rest"), EASY),
    "clasp": Pose(1, 4, 6, ("chest", .2, -4, 52, "rest"), ("chest", .24, 0, 40, "rest"), TOGETHER, "calm"),
    "offer": Pose(4, 4, 7, (16, 88, 92, "open"), (28, 94, 96, "open"), EASY),
    "hold": Pose(-2, 3, 4, (-4, 84, 92, "grip"), TRAIL, EASY),
    "explain": Pose(-2, 2, -2, (6, 104, 112, "open"), TRAIL, EASY),
    "point": Pose(4, 0, -3, (74, 94, 96, "point"), ON_HIP, APART),
    "think": Pose(-3, 8, 9, ("head", 62, 140, 196, "grip"), ("chest", .4, 6, 96, "rest"), EASY, "calm"),
    "bow": Pose(36, 10, 6, (-4, -14, -12, "flat"), (4, -6, -6, "flat"), ((1, 2, 0), (-2, -2, 0)), "shut"),
    "weep": Pose(3, 22, 16, ("head", 58, 116, 176, "flat"), ("head", 72, 112, 178, "flat"), TOGETHER, "tear"),
    "cheer": Pose(-5, -5, -14, (108, 156, 164, "grip"), (-98, -146, -156, "-grip"), ((-5, -9, 0), (34, -34, 40)), "smile", 12),
    "wave": Pose(-2, 0, -6, (84, 164, 168, "spread"), TRAIL, EASY, "smile"),
    "laugh": Pose(-6, -8, -16, ("chest", .4, -34, 70, "flat"), ON_HIP, APART, "smile"),
    "startled": Pose(-11, -3, -2, (22, 138, 160, "spread"), (58, 136, 156, "spread"), ((-6, -20, 0), (22, 15, -22)), "wide", -8),
    "folded": Pose(-4, 2, -3, ("chest", .56, 0, 140, "grip"), ("chest", .5, 6, 250, "grip"), APART, "calm"),
    "proud": Pose(-3, -7, -9, ON_HIP, ("chest", .26, 0, -50, "-grip"), ((-12, -14, 0), (16, 9, 0)), "open", 14),
    "shy": Pose(3, 10, 10, ("chest", .6, 8, 140, "pinch"), ("chest", .62, 24, 156, "rest"), ((8, -4, 0), (6, -26, 34)), "calm"),
    "slump": Pose(5, 30, 14, (3, 7, 4, "rest"), (12, 14, 8, "rest"), ((9, -7, 0), (3, -13, 0)), "sad"),
    "peer": Pose(24, 10, -16, (20, 118, 128, "pinch"), ("back", .1, -6, -10, "rest"), ((14, -2, 0), (-2, -14, 0))),
    "look-up": Pose(-3, -6, -26, HANG, TRAIL, EASY, "open", 6),
    "walk": Pose(4, 2, -2, (-24, -4, 0, "rest"), (18, 52, 58, "rest"), STRIDE, "open", 12),
    "run": Pose(17, 0, -12, (-58, 24, 30, "grip"), (42, 134, 140, "grip"), ((48, 8, -4), (-24, -58, 62)), "open", 40),
    "cane": Pose(6, 4, -4, (14, 78, 88, "grip"), ("back", .2, -4, 10, "rest"), ((11, -7, 0), (3, -13, 0)), "calm"),
    "sit": Pose(-2, 10, 0, (4, 66, 80, "-rest"), (14, 70, 84, "-rest"), SEATED),
    "kneel": Pose(3, 5, 5, (6, 48, 70, "-flat"), (14, 52, 72, "-flat"), ((74, -92, 165), (72, -92, 165)), "calm"),
    "crouch": Pose(18, 8, -14, (30, 100, 104, "open"), (18, 62, 50, "rest"), ((92, -4, 0), (16, -100, 78))),
    "lunge": Pose(10, 0, -8, (34, 146, 156, "point"), (-52, -20, -20, "grip"), ((64, -4, 0), (-30, -46, 14)), "sharp", 30),
}


def towards(angle):
    return complex(math.sin(math.radians(angle)), math.cos(math.radians(angle)))


def turned(point, angle):
    return point * cmath.rect(1, math.radians(angle))


def unit(point):
    return point / (abs(point) or 1)


def mix(a, b, share):
    return a + (b - a) * share


class Corner(complex):
    """A point at which an outline turns sharply."""


def outline(points):
    return pen.outline(" ".join(f"{p.real},{p.imag}" + "!" * isinstance(p, Corner) for p in points))


def cuts(curves, width=3):
    """Knife cuts, each (start, control, end)."""
    return pen.cuts(" ".join(",".join(f"{p.real},{p.imag}" for p in curve) for curve in curves), width)


def limb(joints, widths):
    """An arm or leg in one piece: round outside the bend, creased inside it.

    `widths` are half widths at the root, above the joint, at it, below it and at the end.
    """
    root, joint, end = joints
    upper, lower = unit(joint - root), unit(end - joint)
    bend = math.degrees(cmath.phase(lower / upper))

    def side(sign):
        above, below = upper * 1j * sign, lower * 1j * sign
        across, width = unit(above + below), widths[2]
        thick, calf = mix(root, joint, .45) + above * widths[1], mix(joint, end, .36) + below * widths[3]
        if abs(bend) < 32:
            middle = [thick, joint + across * width, calf]
        elif bend * sign > 0:
            depth = min(width / math.cos(math.radians(bend / 2)), abs(joint - root) * .62)
            crease = Corner(joint + across * depth)
            middle = [thick, crease, calf + lower * 8] if abs(bend) < 105 else [crease]
        else:
            middle = [thick, joint + (above - upper * .5) * width, joint + across * width * 1.06, calf]
        return [root + above * widths[0], *middle, Corner(end + below * widths[4])]

    return outline([root - upper * widths[0] * 1.05, *side(1), *side(-1)[::-1]])


class Skeleton:
    """A build in a pose. `arms` and `legs` list their three joints, the near limb first."""

    def __init__(self, build, pose):
        self.build, self.pose = build, pose
        self.size = build.torso / 200
        self.foot = min(1.25, .2 + .72 * build.girth)
        self.seated = min(leg[0] for leg in pose.legs) > 55
        self._stand()
        self.head_angle = (self.tilt(1) - build.stoop * 1.25) * .6 + pose.nod
        self.neck = self.at(1) + turned(-15j * build.head, self.tilt(1))
        self.arms = [self._arm(pose.near, -7), self._arm(pose.far, 5)]

    def _stand(self):
        half, legs, drops = self.build.leg / 2, [], []
        for (thigh, shin, toes), x in zip(self.pose.legs, (-2, 0)):
            knee = x + towards(thigh + self.build.stoop * .2) * half
            ankle = knee + towards(shin - self.build.stoop * .1) * half
            legs.append([x + 0j, knee, ankle])
            sole = max(turned(p * self.foot, toes).imag for p in (-16 + 30j, 48 + 30j, -10j))
            drops.append(max(ankle.imag + sole, knee.imag + 22 * self.build.girth))
        for leg, drop in zip(legs, drops):
            if max(drops) - drop < 26:  # A foot that nearly touches the ground is planted.
                leg[2] += (max(drops) - drop) * 1j
        centre = 0 if self.seated else (legs[0][2].real + legs[1][2].real) / 2 + 10
        self.hip = complex(-centre, -max(drops))
        self.legs = [[p + self.hip for p in leg] for leg in legs]

    def tilt(self, height):
        height = max(height, 0)
        return self.pose.lean * min(1, .55 + height * 1.5) + (self.pose.curl + self.build.stoop) * height ** 1.5

    def at(self, height, forward=0):
        """The point at a height on the spine, moved forwards."""
        rise = sum(turned(-1j, self.tilt(height * (i + .5) / 8)) for i in range(8)) * height / 8
        return self.hip + rise * self.build.torso + turned(forward, self.tilt(height))

    def front(self, height, gap=0):
        return self.at(height, _depth(self.build.front, height) + gap)

    def back(self, height, gap=0):
        return self.at(height, -_depth(self.build.back, height) - gap)

    def on_head(self, x, y):
        return self.neck + turned(complex(x + 9, y - 102) * self.build.head, self.head_angle)

    def _arm(self, arm, forward):
        shoulder = self.at(.82, forward * self.build.girth)
        upper, fore = self.build.arm * .53, self.build.arm * .47
        if not isinstance(arm[0], str):
            elbow = shoulder + towards(arm[0]) * upper
            return shoulder, elbow, elbow + towards(arm[1]) * fore
        reach = {"head": self.on_head, "chest": self.front, "back": self.back}[arm[0]](*arm[1:3]) - shoulder
        span = min(max(abs(reach), upper * .3), upper + fore - 1)
        spread = math.degrees(math.acos((upper ** 2 + span ** 2 - fore ** 2) / (2 * upper * span)))
        outwards = -1 if arm[-1].startswith("-") and arm[0] == "chest" else 1
        return shoulder, shoulder + turned(unit(reach) * upper, spread * outwards), shoulder + unit(reach) * span

    def leg_span(self, y):
        """The rearmost and foremost x that the legs reach between the hips and y."""
        xs = [self.hip.real]
        for root, knee, ankle in self.legs:
            line = [mix(a, b, i / 8) for a, b in ((root, knee), (knee, ankle)) for i in range(9)]
            xs += [p.real for p in line if p.imag <= y + 8]
        return min(xs), max(xs)


def _depth(depths, height):
    for i in range(1, len(STATIONS)):
        if height <= STATIONS[i]:
            return mix(depths[i - 1], depths[i], max(0, height - STATIONS[i - 1]) / (STATIONS[i] - STATIONS[i - 1]))
    return depths[-1]
