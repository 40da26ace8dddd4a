"""Sevra, who sells ices; also in a penguin hood and a strawberry one."""

import limbs
from face import Brows, Eyes, Face, Mouth, hair
from figure import Build, Figure, Pose, save_fighter
from kit import BLUE, GREEN, INK, NIGHT, ORANGE, PINK, RED, SKIN, SNOW, WHITE, YELLOW
from kit import ellipse, fill, line, moved, shape, solid, star, tube, union
from tailor import fluff, printed, trim
from things import held

BUILD = Build(torso=70, shoulder=22, hip=13, leg=(31, 31), arm=(33, 30))
FROST = ("#9ADCF8", "#62B0E6")
LOCKS = ("#6A63C8", "#4C459E")
HOOD = ellipse(-2, -62, 75, 68)
BANGS = shape("M-44,-36 C-56,-90 -24,-108 6,-108 C40,-108 64,-90 60,-62 L46,-80 L38,-74 L22,-84"
              "L10,-74 L-6,-82 Q-24,-72 -28,-40Z")


def _fur():
    ruff = fluff("M-22,2 C-68,-20 -62,-108 6,-110 C46,-110 66,-90 67,-62", 16, 12)
    return solid(ruff, SNOW, 4.5, shade=(3, -4))


def _bear_ears():
    return "".join(solid(ellipse(x, y, 24), FROST, over=fill(fluff(
        f"M{x - 4},{y - 3} h8", 2, 10), WHITE)) for x, y in ((-50, -122), (42, -128)))


def _parka():
    coat = limbs.trunk(BUILD, hem=38, drop=12)
    flake = union(moved(tube("M0,-9 V9", 3.2), 12, -24, a) for a in (0, 60, 120))
    return (
        solid(coat, FROST, over=fill(flake, WHITE) + line("M0,-68 L-2,-50 M20,-68 L23,-52", 3))
        + solid(fluff("M-35,13 Q0,22 35,13", 7, 9), SNOW, 4.5, shade=(2, -3))
        + trim(ellipse(-2, -47, 6.5) | ellipse(23, -49, 6.5), PINK)
    )


def character():
    plait = fluff("M-42,-10 Q-62,2 -72,22", 3, 12) | shape("M-72,24 Q-96,28 -94,50 Q-70,48 -68,28Z")
    face = Face(
        eyes=Eyes(size=(14, 16), iris=BLUE[0], lashes=True), brows=Brows(4, tilt=-1, lift=4),
        mouth=Mouth("laugh", scale=0.85), ear=None, fringe=BANGS,
        behind=solid(plait, LOCKS, 5) + trim(ellipse(-73, 28, 6), PINK) + _bear_ears()
        + solid(HOOD, FROST),
        hair=hair(BANGS, LOCKS), hat=_fur(),
    )
    return Figure(
        BUILD, face, _parka(),
        limbs.upper_arm(BUILD, SKIN, FROST, reach=1, width=10),
        limbs.lower_arm(BUILD, SKIN, FROST, cuff=SNOW, glove=PINK, width=10, hand=0.9),
        limbs.upper_leg(BUILD, SKIN, NIGHT, reach=1, width=10),
        limbs.lower_leg(BUILD, NIGHT, limbs.shoe(BLUE, SNOW, 10, 16), cuff=SNOW, width=10),
        prop=held.lolly(), pose=Pose(far_arm=(66, 104), prop=20),
    )


def penguin():
    hood = HOOD | ellipse(0, -92, 62, 56) | shape("M-14,-144 l-10,-20 l18,8 l6,-16 l10,28Z")
    eyes = "".join(trim(ellipse(x, -124, 11), SNOW, fill(ellipse(x + 3, -124, 5), INK))
                   for x in (-4, 36))
    beak = solid(shape("M-4,-104 Q20,-130 70,-104 Q30,-86 -4,-104Z"), ORANGE, 4.5)
    coat = limbs.trunk(BUILD, belly=4, hem=32, drop=14)
    return character().dyed({FROST: NIGHT, BLUE: ORANGE, NIGHT: ORANGE, PINK: YELLOW}).but(
        behind=solid(hood, NIGHT), hat=_fur() + eyes + beak, prop=held.lolly(FROST),
        torso=solid(coat, NIGHT, over=solid(coat & ellipse(14, -18, 26, 42), SNOW, 0)),
    )


def strawberry():
    hood = HOOD | ellipse(-2, -84, 70, 58)
    calyx = moved(star(0, 0, 52, 22, 6), -4, -138, -6, (1, 0.45))
    stalk = solid(tube("M-4,-140 Q-4,-160 10,-166", 11), GREEN, 4.5)
    return character().dyed({FROST: PINK, PINK: GREEN, BLUE: RED}).but(
        behind=solid(hood, RED, over=printed(hood, ellipse(0, 0, 2.5, 4), YELLOW[0], 20))
        + solid(calyx, GREEN, 5) + stalk,
        prop=held.lolly(RED),
    )


def draw():
    save_fighter("sevra", character(), penguin(), strawberry())
