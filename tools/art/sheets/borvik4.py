"""The strongman in the iron helmet, with his ball and chain."""

import limbs
from face import JAWED, Eyes, Face, Mouth
from figure import Build, Figure, Pose
from kit import (CREAM, INK, RED, STEEL, WOOD, YELLOW, ellipse, fill, line, mix, moved, placed,
                 polygon, rect, shape, solid)
from motifs import puffs, shine
from sheets.villain_props import IRON, chain, iron_ball, skull

BUILD = Build(torso=108, shoulder=58, hip=22, leg=(28, 30), arm=(44, 38))
TAN = ("#E5A070", "#C27A55")


def face():
    helmet = shape("M-54,-10 L-53,-78 C-52,-132 60,-132 61,-78 L63,-38 L32,-38 L22,-30 L12,-38 "
                   "H-14 L-20,-6Z")
    slit = shape("M-22,-82 L21,-72 L58,-82 V-52 Q40,-46 22,-54 Q0,-46 -22,-52Z")
    horns = shape("M-46,-74 C-86,-78 -94,-112 -78,-140 C-74,-114 -60,-106 -40,-104Z "
                  "M54,-78 C88,-84 94,-114 80,-138 C76,-116 64,-108 46,-106Z")
    rivets = puffs(*((x, y, 3.2) for x, y in ((-42, -20), (-31, -18), (-42, -44), (-40, -68))))
    plates = (line("M-52,-88 Q4,-102 60,-88", 3.5) + fill(rivets, IRON[1])
              + shine("M30,-109 Q42,-105 48,-99", 5) + line("M-22,-108 l8,6 l-3,6", 3))
    stubble = fill(JAWED & rect(-60, -40, 140, 60), "#6D5A8C", 0.3)
    return Face(
        skin=TAN, skull=JAWED, ear=None, blush=False, nose=None, brows=None,
        eyes=Eyes("glare", (13, 11), RED[0], 0.45, (0, -63), (40, -63)),
        mouth=Mouth("tense", (24, -21), 1.15, "gap"),
        behind=solid(horns, CREAM, shade=(4, -5)),
        marks=stubble + fill(slit, TAN[1]),
        hair=solid(helmet - slit, STEEL, 5.5, over=plates)
        + solid(polygon((-4, -114), (6, -142), (16, -114)), IRON, 5, shade=(5, 0)),
    )


def torso():
    body = shape("M-48,-112 Q0,-130 48,-112 C84,-100 66,-44 42,6 Q0,18 -42,6 "
                 "C-66,-44 -84,-100 -48,-112Z")
    muscles = line("M-32,-66 Q-6,-52 12,-70 Q32,-52 56,-68 M12,-92 V-26 M-6,-42 H30", 3.5,
                   mix(TAN[1], INK, 0.4))
    return (solid(body, TAN, shade=(11, -5), over=muscles)
            + placed(chain(5), 52, -108, 136, 0.72)
            + solid(rect(-50, -20, 100, 26, 7), WOOD, 5,
                    over=fill(puffs((-36, -7, 3.5), (-22, -7, 3.5)), YELLOW[0]))
            + solid(ellipse(12, -7, 21, 19), IRON, 4.5, shade=(3, -3)) + skull(12, -8, 1.1))


def upper_arm():
    spikes = (moved(polygon((-8, -22), (0, -44), (8, -22)), angle=-38)
              | polygon((-4, -22), (6, -44), (12, -22)))
    plate = shape("M-28,12 C-32,-36 32,-36 28,12 Q0,20 -28,12Z")
    return (limbs.upper_arm(BUILD, TAN, width=20) + solid(spikes, STEEL, 4.5, shade=(3, 0))
            + solid(plate, IRON, over=fill(puffs((-15, 5, 3), (0, 7, 3), (15, 5, 3)), STEEL[0])))


def flail():
    return (placed(chain(3), 0, -36, -62, 0.6)
            + solid(rect(-7, -44, 14, 80, 6), WOOD, 5, shade=(4, 0))
            + limbs.band(-40, 10, STEEL) + placed(iron_ball(), 32, -104, scale=0.78))


def character():
    return Figure(
        BUILD, face(), torso(), upper_arm(),
        lower_arm=limbs.lower_arm(BUILD, TAN, cuff=IRON, width=19, hand=1.5),
        upper_leg=limbs.upper_leg(BUILD, TAN, RED, 1, 15),
        lower_leg=limbs.lower_leg(BUILD, TAN, limbs.shoe(STEEL, IRON, 15, 16), RED, width=15),
        prop=flail(),
        pose=Pose(near_arm=(-26, 6), far_arm=(28, 88), prop=10),
    )


def draw():
    character().save("villains/borvik4")
