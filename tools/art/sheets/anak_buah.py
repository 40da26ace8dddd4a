"""Borvik's henchman, who comes in hordes."""

import limbs
from face import ROUND, Brows, Eyes, Face, Mouth
from figure import Build, Figure, Pose
from kit import (NIGHT, PURPLE, SKIN, SNOW, STEEL, TEAL, WOOD, YELLOW, ellipse, fill, line, rect,
                 shape, solid, tube, union)
from motifs import puffs

BUILD = Build(torso=70, shoulder=27, hip=15, leg=(29, 30), arm=(33, 30))


def face():
    wool = ROUND | shape("M-44,-84 Q-40,-122 -10,-126 Q30,-126 48,-90Z")
    holes = puffs((0, -52, 21, 19), (39, -52, 18, 18)) | ellipse(20, -17, 26, 15)
    ribs = wool & tube("M-24,-126 Q-46,-60 -30,0 M0,-126 Q-12,-100 -12,-76 M18,-124 "
                       "Q24,-100 22,-76", 3)
    band = wool.buffer(2) & shape("M-70,-66 Q0,-86 70,-76 V-94 Q0,-104 -70,-84Z")
    ties = shape("M-52,-76 Q-70,-98 -92,-88 Q-80,-72 -60,-72 Q-82,-64 -82,-44 Q-58,-50 -50,-70Z")
    bobble = puffs((-12, -134, 12), (-22, -131, 8), (-2, -133, 8), (-17, -142, 8), (-7, -142, 8))
    return Face(
        skull=None, ear=None, nose=None,
        eyes=Eyes("glare", (13, 13), pupil=0.5),
        brows=Brows(weight=8, tilt=14, lift=-2),
        mouth=Mouth("teeth", (19, -22), 0.78, "gap"),
        behind=solid(ties, TEAL, 5) + solid(bobble, TEAL, 5, shade=(3, -3)),
        marks=solid(wool, PURPLE, shade=(8, -6), over=fill(ribs, PURPLE[1]))
        + solid(holes, SKIN, 3.5, shade=(0, 4)),
        hat=solid(band, TEAL, 4.5, shade=(6, -3)),
    )


def torso():
    body = limbs.trunk(BUILD, belly=4)
    stripes = union(rect(-60, y, 120, 10) for y in (-62, -43, -24)) & body
    belt = solid(body & rect(-60, -8, 120, 30), NIGHT, 3.5)
    return (solid(body, SNOW, over=fill(stripes, PURPLE[0]) + belt)
            + solid(rect(2, -10, 16, 15, 3), YELLOW, 3.5, shade=(2, -2)))


def club():
    wood = shape("M-6,26 L-8,-24 C-12,-46 -22,-62 -19,-82 C-14,-106 16,-106 20,-82 "
                 "C22,-62 12,-46 8,-24 "
                 "L6,26 Q0,32 -6,26Z")
    studs = shape("M-16,-88 L-34,-84 L-17,-73Z M17,-90 L35,-88 L19,-76Z M14,-62 L30,-54 L10,-49Z")
    return (solid(studs, STEEL, 4, shade=(0, -2))
            + solid(wood, WOOD, 5.5, over=line("M4,-88 q4,10 1,18 M-4,-62 l3,16", 2.8, WOOD[1])))


def character():
    return Figure(
        BUILD, face(), torso(),
        upper_arm=limbs.upper_arm(BUILD, SKIN, PURPLE),
        lower_arm=limbs.lower_arm(BUILD, SKIN, cuff=TEAL),
        upper_leg=limbs.upper_leg(BUILD, SKIN, NIGHT, 1),
        lower_leg=limbs.lower_leg(BUILD, SKIN, limbs.shoe(TEAL, SNOW), NIGHT),
        prop=club(),
        pose=Pose(far_arm=(60, 102), prop=20),
    )


def draw():
    character().save("villains/anak-buah")
