"""Pirsa, the court dancer; also as a peacock dancer and under a horned Minang headdress."""

import limbs
from face import Brows, Eyes, Face, Mouth, hair
from figure import Build, Figure, Pose, save_fighter
from kit import BLUE, CREAM, GREEN, NIGHT, PINK, PURPLE, RED, SKIN, TEAL, WOOD, YELLOW
from kit import ellipse, fill, line, placed, polygon, rect, shape, solid, star
from tailor import beads, printed, stripes, trim
from things import held

BUILD = Build(torso=76, shoulder=20, hip=12, leg=(37, 36))
BLACK = ("#33283F", "#231B2E")
HAIR = shape("M-46,-40 C-72,-70 -50,-116 4,-116 C50,-116 68,-90 60,-62 Q48,-82 26,-90"
             "Q0,-76 -28,-72 Q-34,-52 -28,-38 Q-40,-42 -40,-52Z")
EARRING = trim(polygon((-51, -32), (-43, -18), (-51, -4), (-59, -18)), YELLOW)


def _diadem():
    band = shape("M-54,-82 Q0,-112 60,-88 L58,-102 Q0,-126 -54,-98Z")
    return solid(band, YELLOW, 4.5) + trim(ellipse(24, -105, 7, 9), RED)


def _crown():
    points = shape("M-52,-92 L-70,-140 L-38,-124 L-32,-160 L-8,-134 L16,-180 L34,-134 L54,-156"
                   "L56,-122 L76,-132 L58,-94Z")
    gems = trim(star(15, -140, 14, 7, 4), TEAL) + fill(
        ellipse(-26, -128, 4.5) | ellipse(46, -124, 4), RED[0])
    wing = shape("M-44,-58 Q-76,-56 -88,-98 Q-62,-92 -44,-78Z")
    return solid(points, YELLOW, over=gems) + _diadem() + solid(wing, YELLOW, 4.5)


def _dress():
    bodice = shape("M-18,-78 Q0,-84 18,-78 C30,-66 28,-46 20,-30 H-20 C-28,-46 -30,-66 -18,-78Z")
    skirt = shape("M-21,-34 H21 C34,-14 38,8 40,30 Q0,42 -42,30 C-38,8 -34,-14 -21,-34Z")
    collar = shape("M-20,-79 H22 Q24,-58 5,-50 Q-18,-58 -20,-79Z")
    sash = shape("M2,-28 H14 L22,38 L12,32 L2,42Z")
    return (
        solid(skirt, CREAM, over=stripes(skirt, WOOD[0], 15, 6, 40))
        + solid(bodice, RED, over=trim(collar, YELLOW)) + trim(sash, PINK)
        + trim(rect(-25, -38, 50, 13, 5), YELLOW) + trim(ellipse(8, -31, 7), TEAL)
    )


def character():
    bun = hair(ellipse(-64, -52, 27, 29), BLACK) + beads("M-62,-28 Q-80,-6 -66,18", 5, 6, CREAM)
    face = Face(
        eyes=Eyes(lashes=True, lid=0.18), brows=Brows(4, tilt=3, lift=4),
        mouth=Mouth("smile", scale=0.8, lips=RED[1]), fringe=HAIR, behind=bun,
        hair=hair(HAIR, BLACK), hat=_crown() + EARRING,
    )
    train = shape("M-14,-34 C-50,-44 -62,-8 -100,-18 L-106,14 C-60,28 -50,-8 -14,-20Z")
    return Figure(
        BUILD, face, _dress(),
        limbs.upper_arm(BUILD, SKIN, width=9) + limbs.band(12, 11, YELLOW),
        limbs.lower_arm(BUILD, SKIN, cuff=YELLOW, width=9, hand=0.85),
        limbs.upper_leg(BUILD, SKIN, RED, reach=1, width=10),
        limbs.lower_leg(BUILD, SKIN, trousers=RED, reach=0.5, cuff=YELLOW, width=10),
        prop=placed(held.scarf_end(), 0, -6),
        cape=solid(train, PINK, 5, over=fill(train & rect(-110, -40, 22, 80), YELLOW[0])),
        pose=Pose(near_arm=(-42, 30), far_arm=(62, 118), prop=4, head=-4),
    )


def _feather(length):
    eye = fill(ellipse(0, 22 - length, 10, 12), YELLOW[0]) + fill(
        ellipse(0, 24 - length, 6, 7), BLUE[1])
    return solid((ellipse(0, 20 - length, 19, 22) | ellipse(0, 0, 4)).convex_hull, GREEN, 4.5,
                 over=eye)


def peacock():
    crest = "".join(placed(_feather(76), 6, -98, angle) for angle in (-52, 44, -20, 12))
    tail = "".join(placed(_feather(112), -8, -14, angle) for angle in (-124, -100, -76, -52))
    return character().dyed({RED: BLUE, PINK: TEAL, WOOD: GREEN}).but(
        hat=crest + _diadem() + EARRING, cape=tail)


def minang():
    horns = shape("M-54,-78 Q-96,-104 -98,-164 Q-52,-122 4,-132 Q56,-122 100,-164 Q98,-108 60,-84"
                  "Q4,-108 -54,-78Z")
    weave = printed(horns, star(0, 0, 6, 3, 4), YELLOW[0], 20)
    tassels = "".join(line(f"M{x},-160 v22", 3) + trim(star(x, -128, 11, 6, 4), YELLOW)
                      for x in (-102, 104))
    hat = solid(horns, RED, over=weave) + _diadem() + tassels + EARRING
    return character().dyed({RED: NIGHT, PINK: RED, CREAM: PURPLE, WOOD: YELLOW}).but(
        hat=hat, upper_arm=limbs.upper_arm(BUILD, SKIN, NIGHT, reach=0.8, width=9, trim=YELLOW))


def draw():
    save_fighter("pirsa", character(), peacock(), minang())
