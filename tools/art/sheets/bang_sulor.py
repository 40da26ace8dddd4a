"""Bang Sulor, the market tough; also as a jungle commando and as a pirate."""

import limbs
from face import DARK_HAIR, JAWED, Brows, Eyes, Face, Mouth, hair
from figure import Build, Figure, Pose, save_fighter
from kit import BLUE, CREAM, GREEN, INK, NIGHT, RED, SKIN2, SNOW, STEEL, WHITE, WOOD, YELLOW
from kit import ellipse, fill, line, placed, rect, shape, solid, tube
from tailor import printed, stripes, trim
from things import food, gear, held

BUILD = Build(torso=90, shoulder=40, hip=18, leg=(37, 36), arm=(37, 32))
OLIVE = ("#7C9440", "#587034")
TRUNK = shape("M-32,-94 Q0,-102 34,-94 C62,-84 50,-36 34,4 Q0,13 -34,4 C-48,-36 -60,-84 -32,-94Z")
BLOTCH = ellipse(0, 0, 7, 4) | ellipse(5, 4, 5, 4)


def _bandana():
    band = shape("M-50,-72 L-48,-94 Q0,-106 54,-96 L56,-76 Q0,-88 -50,-72Z")
    ties = shape("M-48,-84 Q-72,-108 -98,-94 Q-80,-78 -58,-80 Q-86,-70 -90,-44 Q-60,-52 -48,-76Z")
    dots = printed(band, ellipse(0, 0, 2.2), WHITE, 16)
    return solid(ties, RED, 5) + solid(band, RED, 5, over=dots)


def _vest(shirt=""):
    vest = TRUNK - shape("M-6,-110 Q2,-50 -2,20 H26 Q30,-50 28,-110Z")
    belt = TRUNK & tube("M-30,-84 L40,-22", 13)
    rounds = "".join(placed(trim(rect(-4, -11, 8, 22, 4), YELLOW), -10 + 10 * i, -66 + 9 * i, 40)
                     for i in range(5))
    return (
        solid(TRUNK, SNOW, over=shirt + trim(vest, OLIVE, printed(vest, BLOTCH, OLIVE[1]))
              + trim(belt, WOOD)) + rounds
        + trim(rect(-36, -9, 72, 14, 4), NIGHT) + trim(rect(4, -11, 18, 18, 3), STEEL)
    )


def _backpack():
    return (
        placed(gear.tnt(), -74, -92, -14, 0.5)
        + solid(rect(-98, -84, 66, 76, 14), WOOD, over=trim(rect(-98, -84, 66, 26, 12), OLIVE))
        + solid(rect(-106, -50, 24, 32, 6), OLIVE, 4.5)
    )


def character():
    flat_top = shape("M-48,-46 L-54,-100 L-46,-128 L-30,-120 L-18,-134 L-4,-123 L12,-136 L22,-123"
                     "L40,-133 L44,-120 L60,-124 L53,-90 L-28,-80 L-26,-36 L-36,-36Z")
    stubble = fill(JAWED & ellipse(22, 0, 62, 36), DARK_HAIR[0], 0.25)
    scar = line("M-20,-44 l-3,20 M-26,-37 l10,2 M-27,-30 l10,2", 2.6, RED[1])
    handlebar = tube("M-4,-8 Q-6,-32 24,-31 Q54,-32 52,-8", 9)
    face = Face(
        SKIN2, JAWED, Eyes("glare", (12, 13), far=(37, -54), near=(0, -54)),
        Brows(9, tilt=9, lift=0, on_top=True), Mouth("teeth", (23, -20), 0.82, "gold"), "bulb",
        (-47, -44), False, marks=stubble + scar,
        whiskers=solid(handlebar, DARK_HAIR, 3), hair=hair(flat_top), hat=_bandana(),
    )
    anchor = line("M0,2 v18 M-5,7 h10 M-7,15 q7,10 14,0", 2.6, BLUE[1])
    return Figure(
        BUILD, face, _vest(),
        limbs.upper_arm(BUILD, SKIN2, width=16, over=anchor),
        limbs.lower_arm(BUILD, SKIN2, cuff=NIGHT, width=14, hand=1.15),
        limbs.upper_leg(BUILD, SKIN2, NIGHT, reach=1, width=14),
        limbs.lower_leg(BUILD, SKIN2, limbs.shoe(WOOD, NIGHT, 14, 18), NIGHT, width=14),
        prop=placed(held.bamboo_gun(), 6, -10), cape=_backpack(),
        pose=Pose(near_arm=(-26, 6), far_arm=(52, 106), prop=20),
    )


def commando():
    pot = shape("M-62,-66 C-68,-150 60,-154 62,-86 L72,-78 Q10,-90 -30,-78 L-40,-64Z")
    twigs = "".join(placed(food.leaf(), x, y, angle) for x, y, angle in (
        (-56, -130, -140), (-24, -152, -105), (14, -152, -65)))
    helmet = solid(pot, OLIVE, over=printed(pot, BLOTCH, OLIVE[1], 26)
                   + fill(pot & tube("M-64,-92 Q0,-108 64,-100", 9), WOOD[1]))
    return character().dyed({NIGHT: OLIVE, SNOW: NIGHT}).but(hat=twigs + helmet, hair="").plus(
        marks=line("M-16,-36 l-14,8 M-12,-28 l-14,9", 4.5, GREEN[1]))


def pirate():
    hat = shape("M-84,-80 Q-70,-112 -46,-116 C-34,-160 44,-162 54,-118 Q78,-114 90,-86"
                "Q0,-104 -84,-80Z")
    skull = fill(ellipse(10, -128, 12, 10) | rect(4, -122, 13, 10, 2), CREAM[0]) + fill(
        ellipse(5, -128, 3) | ellipse(15, -128, 3), INK)
    braid = fill(hat & tube("M-84,-80 Q0,-104 90,-86", 16), YELLOW[0])
    ring = trim(ellipse(-50, -24, 10) - ellipse(-50, -24, 4.5), YELLOW)
    return character().but(torso=_vest(stripes(TRUNK, BLUE[0], angle=90))).dyed({OLIVE: RED}).but(
        hat=_bandana() + solid(hat, NIGHT, over=braid + skull) + ring)


def draw():
    save_fighter("bang-sulor", character(), commando(), pirate())
