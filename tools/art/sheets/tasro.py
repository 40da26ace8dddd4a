"""Tasro, the demon tamer; also in a buffalo skull and as a spirit of the moon."""

import limbs
from face import Brows, Eyes, Face, Mouth
from figure import Build, Figure, Pose, save_fighter
from kit import BLUE, CREAM, GREEN, INK, NIGHT, PURPLE, RED, SKIN, SNOW, TEAL, WOOD, YELLOW
from kit import ellipse, fill, line, moved, placed, rect, shape, solid
from tailor import across, beads, trim
from things import held
from things.held import BONE

BUILD = Build(torso=76, shoulder=24, hip=14, leg=(36, 35))
HOOD = shape("M-20,8 C-66,2 -76,-40 -70,-78 Q-92,-74 -108,-56 C-108,-110 -60,-132 0,-130"
             "C52,-130 76,-96 72,-56 C72,-20 56,4 30,8Z")
OPENING = shape("M20,-98 C44,-94 62,-80 62,-50 V20 H-20 C-46,-14 -52,-84 20,-98Z")
BANGS = shape("M-40,-40 C-50,-100 50,-120 62,-66 L44,-82 L34,-76 L22,-86 L14,-68 L2,-84 L-22,-72Z")


def _charm(x, y, angle):
    script = line("M-3,7 h6 M0,7 v7 q-5,4 0,6 t0,6", 2.4, RED[1])
    return placed(trim(rect(-7.5, 0, 15, 32, 1), YELLOW, script), x, y, angle)


def _cowl():
    cowl = HOOD - OPENING
    return solid(cowl, RED, 5.5, over=fill(cowl & OPENING.buffer(9), YELLOW[0]))


def _horns():
    horn = shape("M-13,4 C-18,-16 -10,-34 6,-44 C2,-28 12,-16 13,2 Q0,10 -13,4Z")
    ridges = line("M-13,-10 Q-2,-6 9,-12", 2.8, BONE[1])
    return "".join(placed(solid(horn, BONE, 5, shade=(4, 0), over=ridges), x, y, angle, (flip, 1))
                   for x, y, angle, flip in ((-22, -116, -20, 1), (44, -116, 24, -1)))


def _tunic():
    tunic = limbs.trunk(BUILD, drop=10)
    mantle = shape("M-26,-82 H28 L36,-54 L20,-60 L8,-48 L-6,-60 L-34,-52Z")
    return (
        solid(tunic, NIGHT) + trim(across(tunic, -18, 11), WOOD) + solid(mantle, RED, 4.5)
        + beads("M-8,-58 Q8,-26 26,-58", 5, 5, BONE, TEAL)
        + _charm(2, -10, 6) + _charm(22, -11, -12)
    )


def character():
    face = Face(
        eyes=Eyes("glare", iris="#F29D1B", pupil=0.62), brows=Brows(5, tilt=9, lift=0),
        mouth=Mouth(teeth="fangs", scale=0.9), ear=None, blush=False, fringe=BANGS,
        behind=solid(HOOD, (RED[1], RED[1])),
        marks=fill(shape("M-20,-34 l8,16 l5,-15Z M46,-34 l5,12 l5,-13Z"), RED[0]),
        hair=solid(BANGS, SNOW, 4.5), hat=_cowl() + _horns() + _charm(-102, -60, 10),
    )
    cloak = shape("M-18,-82 C-54,-66 -62,-20 -80,26 L-60,16 L-52,38 L-36,20 L-20,38 L20,-76Z")
    return Figure(
        BUILD, face, _tunic(),
        limbs.upper_arm(BUILD, SKIN, RED, width=10),
        limbs.lower_arm(BUILD, SKIN, CREAM, width=10, hand=0.95,
                        over=line("M-9,2 l18,5 M-9,12 l18,5", 2.6)),
        limbs.upper_leg(BUILD, SKIN, PURPLE, reach=1),
        limbs.lower_leg(BUILD, SKIN, limbs.shoe(RED, NIGHT, 11, 8), PURPLE, cuff=CREAM, width=11),
        prop=held.bone_rattle(), cape=solid(cloak, RED), pose=Pose(far_arm=(68, 106), prop=20),
    )


def buffalo():
    horn = shape("M30,-122 C70,-118 86,-134 80,-170 C116,-130 88,-94 36,-100Z")
    skull = shape("M-34,-122 Q10,-150 50,-122 L48,-98 L32,-90 L28,-76 H8 L2,-90 L-30,-96Z")
    sockets = fill(ellipse(-4, -112, 9, 8) | ellipse(33, -112, 8, 8), INK)
    horns = solid(horn | moved(horn, 8, scale=(-1, 1)), WOOD, 5)
    tamer = character().but(hat=_cowl()).dyed({RED: GREEN, PURPLE: WOOD})
    return tamer.plus(hat=horns + solid(skull, BONE, 5, over=sockets + line("M14,-88 v4 m8,0 v-4")))


def moon_spirit():
    crescent = ellipse(12, -140, 34) - ellipse(12, -156, 28)
    tamer = character().but(hat=_cowl()).dyed({RED: SNOW, NIGHT: BLUE, SNOW: NIGHT, PURPLE: NIGHT})
    return tamer.plus(hat=solid(crescent, YELLOW, 5) + trim(ellipse(14, -110, 8), BLUE)
                      + _charm(-102, -60, 10))


def draw():
    save_fighter("tasro", character(), buffalo(), moon_spirit())
