"""Koh Lintuk, the old herbalist; also in new-year red and as a mountain hermit."""

import limbs
from face import LONG, Brows, Eyes, Face, Mouth
from figure import Build, Figure, Pose, save_fighter
from kit import CREAM, INK, NIGHT, ORANGE, RED, SKIN, SNOW, WHITE, WOOD, YELLOW
from kit import ellipse, fill, line, placed, rect, shape, solid, star
from tailor import across, fluff, printed, trim
from things import food, held

BUILD = Build(torso=78, shoulder=23, hip=14, leg=(33, 32))
JADE = ("#2FA872", "#1D7C5E")
GOURD = ("#F0B04A", "#CE8330")
ROBE = limbs.trunk(BUILD, belly=1, hem=39, drop=28)


def _glasses():
    """Worn low on the nose, so that he peers over them."""
    lenses = ellipse(0, -45, 15, 13) | ellipse(42, -45, 13, 13)
    return (
        line("M-46,-54 L-14,-47 M14,-48 Q22,-54 30,-48", 4)
        + solid(lenses, NIGHT, 4.5, shade=(3, -3))
        + line("M-4,-42 l7,-8 M39,-42 l6,-8", 3, WHITE, 0.8)
    )


def _skullcap():
    cap = shape("M-49,-84 C-48,-134 52,-138 55,-88 Q2,-100 -49,-84Z")
    seams = line("M4,-122 Q-20,-112 -22,-94 M4,-122 Q28,-114 30,-96", 3, YELLOW[1])
    rim = shape("M-51,-78 Q2,-96 57,-82 L55,-95 Q2,-108 -50,-91Z")
    return trim(ellipse(3, -129, 9), RED) + solid(cap, NIGHT, over=seams) + solid(rim, RED, 4.5)


def _gourd():
    gourd = (ellipse(0, 8, 31) | ellipse(0, -34, 20)).buffer(4).buffer(-4)
    label = trim(star(-4, 10, 15, 10.6, 4), RED)
    return placed(
        placed(food.herb_leaves(), 0, -72, scale=0.7) + solid(gourd, GOURD, over=label)
        + trim(rect(-18, -23, 36, 9, 4), RED), -62, -22, -24)


def _robe(colours, pattern=""):
    hem = fill(ROBE - ellipse(0, -62, 130, 84), YELLOW[0])
    placket = line("M-8,-76 Q-4,-56 -16,-50 M-10,-20 V32", 3.5)
    return (
        solid(ROBE, colours, over=pattern + hem + placket)
        + trim(across(ROBE, -26, 13), RED)
        + trim(shape("M-8,-18 l-8,30 l10,-3 l7,5 l2,-32Z"), RED)
    )


def character():
    beard = shape("M4,-4 Q20,-10 34,-4 C40,18 22,34 36,62 C8,50 4,24 4,-4Z")
    whiskers = shape("M22,-33 C0,-36 -12,-20 -10,14 C-2,-10 4,-22 22,-24 C40,-22 48,-10 54,14"
                     "C60,-20 44,-36 22,-33Z")
    tuft = shape("M-40,-84 Q-66,-84 -76,-66 L-64,-64 Q-74,-52 -70,-38 L-44,-46 L-34,-58Z")
    face = Face(
        skull=LONG, eyes=Eyes(size=(12, 12), near=(0, -61), far=(38, -61), lid=0.25),
        brows=Brows(8, WHITE, tilt=-5, lift=5, on_top=True), nose="bulb", ear=(-45, -44),
        mouth=Mouth("laugh", (21, -21), 0.7, "buck"), blush=False,
        marks=solid(beard, SNOW, 4.5, shade=(5, 0)) + line("M-24,-30 q4,8 10,10", 3, SKIN[1]),
        whiskers=solid(whiskers, SNOW, 3.5, shade=(0, -2)), hair=solid(tuft, SNOW, 5),
        hat=_skullcap() + _glasses(),
    )
    return Figure(
        BUILD, face, _robe(JADE),
        limbs.upper_arm(BUILD, SKIN, JADE, reach=1),
        limbs.lower_arm(BUILD, SKIN, JADE, cuff=CREAM, width=13, hand=0.9),
        limbs.upper_leg(BUILD, SKIN, NIGHT, reach=1, width=11),
        limbs.lower_leg(BUILD, CREAM, limbs.shoe(NIGHT, SNOW, 11, 6), width=11),
        prop=placed(held.fan(), 0, -12), cape=_gourd(),
        pose=Pose(far_arm=(68, 104), prop=26, head=3),
    )


def new_year():
    coins = printed(ROBE, ellipse(0, 0, 6) - rect(-2, -2, 4, 4), YELLOW[0])
    flaps = ellipse(-76, -112, 26, 12) | ellipse(80, -114, 24, 12)
    hat = shape("M-51,-80 L-46,-116 Q-34,-118 -32,-138 Q4,-156 38,-138 Q40,-118 52,-116 L57,-84"
                "Q2,-98 -51,-80Z")
    hat = (solid(flaps, YELLOW, 5) + solid(hat, RED, over=line("M-46,-112 Q4,-124 52,-112", 6,
                                                               YELLOW[0]))
           + trim(ellipse(16, -118, 10), JADE))
    return character().dyed({JADE: RED, GOURD: YELLOW}).but(
        torso=_robe(RED, coins), hat=hat + _glasses())


def hermit():
    knot = solid(ellipse(-4, -126, 19, 20), SNOW, 5) + line("M-42,-136 L34,-118", 6, INK)
    knot += trim(rect(-17, -114, 28, 10, 4), ORANGE) + trim(ellipse(-42, -136, 6), JADE)
    mane = fluff("M-52,-80 Q-76,-40 -52,4", 5, 17)
    return character().dyed({JADE: CREAM, CREAM: ORANGE, RED: ORANGE, NIGHT: WOOD}).but(
        hat=knot + _glasses(), behind=solid(mane, SNOW, 5))


def draw():
    save_fighter("koh-lintuk", character(), new_year(), hermit())
