"""A character's sheet: builds, poses, the portrait and skins.

Each character has a script sheets/<word>.py (hyphens become underscores) whose `character()`
returns its `Figure`. Heads come from face.py and limbs from limbs.py; sheets/boran.py is a
short example.
"""

import importlib
import re
from dataclasses import dataclass, replace

from face import MOODS, Face
from kit import Sheet, bounds, original, placed, recoloured

BODY = ("torso", "upper_arm", "lower_arm", "upper_leg", "lower_leg", "prop", "cape")


@dataclass(frozen=True)
class Build:
    torso: int = 78
    shoulder: int = 26
    hip: int = 15
    leg: tuple = (37, 32)
    arm: tuple = (35, 31)

    def joints(self):
        """The torso's joints, from the hip."""
        return {
            "neck": (2, 2 - self.torso),
            "near-arm": (-self.shoulder, 17 - self.torso),
            "far-arm": (self.shoulder, 17 - self.torso),
            "near-leg": (-self.hip, 0),
            "far-leg": (self.hip, 0),
        }


@dataclass(frozen=True)
class Pose:
    """Degrees forward of straight down, for the upper and the lower half of each limb."""

    near_arm: tuple = (-20, 8)
    far_arm: tuple = (56, 112)
    near_leg: tuple = (-16, 0)
    far_leg: tuple = (16, 0)
    prop: float = 10  # degrees forward of upright
    head: float = 0
    mood: str = "rest"


def dyed(drawing, dyes):
    """`drawing` recoloured by `dyes`, which maps colours to colours or pairs to pairs.

    Close colours match too, since hand-drawn shades stray a little from the palette.
    """
    swaps = {}
    for old, new in dyes.items():
        swaps.update(zip(old, new) if isinstance(old, tuple) else [(old, new)])

    def close(a, b):
        return all(abs(int(a[i : i + 2], 16) - int(b[i : i + 2], 16)) <= 3 for i in (1, 3, 5))

    used = set(re.findall(r"#[0-9A-F]{6}", drawing))
    return recoloured(
        drawing, {c: new for c in used for old, new in swaps.items() if close(c, old)})


def original_body(sheet):
    """The hand-drawn torso, limbs and prop, as arguments for `Figure`."""
    return {name: original(sheet, name.replace("_", "-")) for name in BODY if name != "cape"}


def _limb(upper, lower, length, angles, at, held=""):
    joint = placed(held + lower, 0, length, angles[0] - angles[1])
    return placed(joint + upper, *at, -angles[0])


@dataclass(frozen=True)
class Figure:
    build: Build
    face: Face
    torso: str
    upper_arm: str
    lower_arm: str
    upper_leg: str
    lower_leg: str
    prop: str = ""
    cape: str = ""
    pose: Pose = Pose()

    def dyed(self, dyes):
        """The same figure in other colours. Its eyes, teeth and complexion keep theirs."""
        layers = {name: dyed(getattr(self.face, name), dyes) for name in Face.LAYERS}
        return self.but(**layers, **{name: dyed(getattr(self, name), dyes) for name in BODY})

    def but(self, **changes):
        """The same figure with some of its own fields, or of its face's, replaced."""
        own = {name: changes.pop(name) for name in list(changes) if hasattr(self, name)}
        return replace(self, face=replace(own.pop("face", self.face), **changes), **own)

    def plus(self, **extras):
        """The same figure with drawings laid over its pieces or its face's layers."""
        return self.but(**{
            name: getattr(self if name in BODY else self.face, name) + extra
            for name, extra in extras.items()
        })

    def head(self, mood="rest"):
        return self.face.drawn(mood)

    def posed(self, pose=None):
        """The whole figure, with the origin on the ground between its feet."""
        pose, build, at = pose or self.pose, self.build, self.build.joints()
        held = placed(self.prop, 0, build.arm[1] + 7, pose.far_arm[1] + pose.prop)
        arm = (self.upper_arm, self.lower_arm, build.arm[0])
        leg = (self.upper_leg, self.lower_leg, build.leg[0])
        legs = _limb(*leg, pose.far_leg, at["far-leg"]) + _limb(*leg, pose.near_leg, at["near-leg"])
        whole = self.cape + _limb(*arm, pose.far_arm, at["far-arm"], held) + legs + self.torso
        whole += placed(self.head(pose.mood), *at["neck"], pose.head)
        whole += _limb(*arm, pose.near_arm, at["near-arm"])
        return placed(whole, 0, -_bottom(legs))

    def portrait(self):
        """Head and shoulders for a 150 x 150 box around the origin; tall hats shrink them."""
        at, head = self.build.joints(), self.head()
        bust = self.cape + placed(self.upper_arm, *at["far-arm"], -16) + self.torso
        bust += placed(head, *at["neck"]) + placed(self.upper_arm, *at["near-arm"], 16)
        scale = round(max(0.72, min(0.9, 120 / -bounds(head)[1])), 2)
        return placed(placed(bust, 0, self.build.torso), -4, 48, scale=scale)

    def save(self, name):
        sheet, build = Sheet(name), self.build
        for mood in MOODS:
            sheet.add("head" if mood == "rest" else f"head-{mood}", self.head(mood))
        joints = {
            "torso": build.joints(),
            "upper_arm": {"elbow": (0, build.arm[0])},
            "lower_arm": {"grip": (0, build.arm[1] + 7)},
            "upper_leg": {"knee": (0, build.leg[0])},
            "lower_leg": {"sole": (0, _bottom(self.lower_leg))},
        }
        for piece in BODY:
            if getattr(self, piece):
                sheet.add(piece.replace("_", "-"), getattr(self, piece), joints.get(piece))
        sheet.add("figure", self.posed())
        sheet.add("portrait", self.portrait(), box=(-75, -75, 150, 150))
        sheet.save()


def _bottom(drawing):
    _, top, _, height = bounds(drawing)
    return top + height - 1


def save_fighter(word, figure, *skins):
    figure.save(f"fighters/{word}")
    for number, skin in enumerate(skins, 1):
        skin.save(f"fighters/{word}-{number}")


def character(word):
    """A character's `Figure`, for other scripts: `character("boran").head("attack")`."""
    return importlib.import_module("sheets." + word.replace("-", "_")).character()
