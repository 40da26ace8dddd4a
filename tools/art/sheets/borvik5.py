"""The thug in the shabby rabbit suit."""

import limbs
from face import Brows, Eyes, Face, Mouth
from figure import Build, Figure, Pose
from kit import (CREAM, INK, PURPLE, RED, SKIN, SNOW, TEAL, YELLOW, ellipse, fill, line, moved,
                 placed, rect, shape, solid)
from motifs import puffs
from sheets.villain_props import carrot

BUILD = Build(torso=86, shoulder=36, hip=21, leg=(28, 30))
PLUSH = ("#F5A9C6", "#D27FA8")
LINING = ("#C9507F", "#A83A6B")


def patch(x, y, angle, colours):
    cloth = solid(rect(-10, -9, 20, 18, 2), colours, 3, shade=(0, 0))
    return placed(cloth + line("M-4,-12 v6 M4,-12 v6 M-4,6 v6 M4,6 v6 M-13,0 h6 M7,0 h6", 2), x,
                  y, angle)


def face():
    opening = shape("M-28,-50 C-28,-92 58,-92 59,-54 C72,-14 50,2 18,2 C-14,2 -30,-16 -28,-50Z")
    hood = ellipse(2, -56, 64, 64)
    upright = shape("M8,-108 C-4,-150 12,-184 32,-192 C48,-180 50,-168 49,-160 L38,-155 L48,-146 "
                    "Q46,-124 38,-104Z")
    stump = shape("M-38,-98 Q-52,-130 -44,-158 Q-30,-168 -16,-156 Q-6,-132 -10,-110Z")
    flop = shape("M-22,-162 C-52,-178 -88,-150 -92,-114 C-66,-116 -40,-134 -22,-162Z")
    ears = "".join(solid(area, PLUSH, over=fill(area.buffer(-10), LINING[0]))
                   for area in (upright, stump))
    toy_face = (solid(ellipse(-6, -99, 9), RED, 3.5, shade=(2, -2))
                + line("M-8,-101 l4,4 m0,-4 l-4,4", 2)
                + line("M28,-106 l12,11 m0,-12 l-12,12", 4)
                + line("M-56,-74 L-36,-62 M-53,-65 l6,-9 M-45,-60 l6,-9", 2.6))
    jaw = opening & shape("M-40,-40 Q-10,-28 20,-38 Q44,-30 80,-42 V20 H-40Z")
    return Face(
        skin=SKIN, skull=opening, ear=None, blush=False, nose=None,
        eyes=Eyes("glare", (13, 13), RED[1], 0.45, (0, -52), (39, -52)),
        brows=Brows(weight=9, tilt=10, lift=1),
        mouth=Mouth("grin", (20, -23), 1.05, "buck"),
        behind=ears + solid(flop, PLUSH) + solid(hood, PLUSH, shade=(9, -6), over=toy_face),
        marks=fill(jaw.buffer(-2), "#4A3A66", 0.3) + line("M-14,-36 q12,4 22,-1", 2.6, SKIN[1]),
        whiskers=solid(ellipse(23, -37, 11, 8), RED, 3.5, shade=(2, -2))
        + line("M-4,-31 l-18,-3 M-5,-25 l-15,4 M48,-33 l24,-6 M50,-27 l25,3", 2.6),
        hat=patch(-44, -34, 14, PURPLE),
    )


def torso():
    body = limbs.trunk(BUILD, belly=11, hem=44, drop=6)
    bib = ellipse(14, -32, 31, 35)
    zip_ = (line("M14,-80 Q18,-40 14,2", 3)
            + line("".join(f"M12,{y} h8" for y in range(-58, 0, 9)), 2.2))
    return (solid(body, PLUSH, shade=(10, -6), over=solid(bib, CREAM, 3.5) + zip_)
            + fill(puffs((30, -20, 7, 5), (35, -28, 3)), "#B98A5A", 0.6)
            + solid(rect(11, -72, 9, 15, 3), YELLOW, 3, shade=(0, 0)) + patch(-26, -12, -12, TEAL))


def big_foot():
    foot = ellipse(0, 0, 15) | shape("M-15,0 H15 V18 C44,10 58,28 52,44 H-17Z")
    return solid(foot, PLUSH, shade=(6, -5)) + line("M30,43 q3,-6 0,-12 M41,43 q3,-6 0,-12", 3, INK)


def character():
    tail = moved(puffs((0, 0, 15), (-11, -8, 10), (-12, 8, 10), (0, 13, 10), (0, -14, 10)), -58, -6)
    return Figure(
        BUILD, face(), torso(),
        upper_arm=limbs.upper_arm(BUILD, SKIN, PLUSH, 1, 13),
        lower_arm=limbs.lower_arm(BUILD, SKIN, PLUSH, LINING, width=13, hand=1.15),
        upper_leg=limbs.upper_leg(BUILD, SKIN, PLUSH, 1, 15),
        lower_leg=big_foot(),
        prop=placed(carrot(), 0, -42, 90, (1.15, -1.15)),
        cape=solid(tail, SNOW, 5),
        pose=Pose(near_arm=(-8, 34), far_arm=(52, 100), near_leg=(-26, 0), far_leg=(22, 0),
                  prop=16),
    )


def draw():
    character().save("villains/borvik5")
