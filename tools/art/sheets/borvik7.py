"""The boxing king: crown, ermine and enormous gloves."""

import limbs
from face import JAWED, Brows, Eyes, Face, Mouth, hair
from figure import Build, Figure, Pose
from kit import (BLUE, CREAM, INK, PURPLE, RED, SKIN2, SNOW, YELLOW, ellipse, fill, line, mix,
                 moved, placed, rect, shape, solid, star, tube, union)
from motifs import DROP, crown, puffs
from sheets.villain_props import boxing_glove

BUILD = Build(torso=98, shoulder=48, hip=18, leg=(38, 38), arm=(40, 36))
GINGER = ("#E5702A", "#B84C1E")


def ermine(area, *spots):
    tips = union(moved(DROP, x, y, scale=0.36) for x, y in spots)
    return solid(area, SNOW, 5, shade=(4, -5), over=fill(tips, INK))


def face():
    beard = shape("M-46,-70 L-32,-72 Q-30,-40 -10,-34 Q22,-46 56,-42 Q80,-36 76,-8 L80,4 L64,6 "
                  "L60,20 L44,15 L32,28 L18,17 L2,23 L-8,12 L-28,12 L-32,0 Q-54,-16 -46,-70Z")
    plaster = solid(rect(-11, -4.5, 22, 9, 3), CREAM, 2.4, shade=(0, 0))
    return Face(
        skin=SKIN2, skull=JAWED, blush=False, nose="bulb", ear=(-49, -52),
        eyes=Eyes("glare", (13, 13), BLUE[1], 0.5, (0, -58), (38, -58)),
        brows=Brows(weight=9, colour=GINGER[0], tilt=11, lift=2),
        mouth=Mouth("teeth", (23, -21), 1.15, "gold"),
        marks=fill(ellipse(-1, -55, 18, 16), PURPLE[0], 0.5)
        + hair(beard, GINGER, "M-30,-22 q2,12 12,20"),
        hat=placed(plaster, 23, -47, -10) + crown(-2, -94, 1.55, -8, 5.5),
    )


def torso():
    body = shape("M-42,-100 Q0,-112 42,-100 C70,-90 50,-40 34,6 Q0,16 -34,6 "
                 "C-50,-40 -70,-90 -42,-100Z")
    muscles = line("M-24,-58 Q-4,-46 10,-60 Q26,-46 44,-60 M10,-70 V-28 M-4,-38 H24", 3.5,
                   mix(SKIN2[1], INK, 0.4))
    stole = puffs((-46, -98, 19), (-24, -94, 17), (0, -92, 14), (26, -94, 16), (46, -98, 17))
    return (solid(body, SKIN2, shade=(10, -5), over=muscles) + ermine(stole, (-30, -87), (48, -94))
            + solid(rect(-41, -20, 82, 25, 6), RED, 5)
            + solid(puffs((-26, -8, 7, 8)), YELLOW, 3, shade=(2, -2))
            + solid(ellipse(10, -8, 25, 21), YELLOW, 4.5, shade=(4, -4))
            + solid(star(10, -7, 14, 6.5), RED, 2.6, shade=(0, 0)))


def cape():
    cloth = shape("M-44,-104 C-84,-80 -96,0 -116,62 Q-40,80 52,60 L44,-100Z")
    hem = tube("M-112,60 Q-40,78 50,58", 19)
    return (solid(cloth, PURPLE, shade=(-30, 0))
            + ermine(hem, (-100, 63), (-74, 68), (-48, 70), (-4, 68), (40, 61)))


def character():
    glove = placed(boxing_glove(), 0, 52, 90, 0.88)
    laces = line("M2,-19 h9 M2,-12 h9", 2.6, SNOW[0])
    return Figure(
        BUILD, face(), torso(),
        upper_arm=limbs.upper_arm(BUILD, SKIN2, width=17),
        lower_arm=solid(tube("M0,0 V20", 32), SKIN2) + glove,
        upper_leg=limbs.upper_leg(BUILD, SKIN2, YELLOW, 0.75, 14, RED),
        lower_leg=limbs.lower_leg(BUILD, SKIN2, limbs.shoe(RED, SNOW, 13, 26, laces), width=13),
        cape=cape(),
        pose=Pose(near_arm=(-30, 24), far_arm=(46, 128), near_leg=(-20, 0), far_leg=(22, 0)),
    )


def draw():
    character().save("villains/borvik7")
