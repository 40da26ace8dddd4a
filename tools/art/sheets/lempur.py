"""Lempur, the market porter; also as a masked wrestler and as a Madurese bull racer."""

import limbs
from face import CHUBBY, DARK_HAIR, Brows, Eyes, Face, Mouth, hair, moustache
from figure import Build, Figure, Pose, save_fighter
from kit import BLUE, GREEN, INK, NIGHT, RED, SKIN2, SNOW, WHITE, WOOD, YELLOW
from kit import ellipse, fill, line, mix, placed, rect, shape, solid, star
from tailor import stripes, trim
from things import held

BUILD = Build(torso=100, shoulder=48, hip=25, leg=(33, 32), arm=(38, 33))
TRUNK = shape("M-34,-104 Q0,-112 36,-104 C58,-98 60,-78 60,-68 C84,-44 78,-4 48,8 Q0,20 -48,6"
              "C-68,-20 -68,-96 -34,-104Z")
CREASE = mix(SKIN2[1], INK, 0.5)


def _body(belt, over=""):
    folds = line("M-18,-68 Q2,-54 20,-68 M28,-68 Q44,-56 58,-68 M32,-28 q6,3 0,7", 3.5, CREASE)
    shine = fill(ellipse(52, -44, 6, 9), WHITE, 0.3)
    sash = shape("M-57,-16 Q0,2 66,-10 L56,8 Q0,24 -52,8Z")
    return solid(TRUNK, SKIN2, shade=(11, -6), over=folds + shine + over) + solid(sash, belt, 5)


def _towel():
    wrap = shape("M-55,-72 L-52,-96 Q0,-116 55,-98 L59,-78 Q0,-94 -55,-72Z")
    ends = shape("M-52,-86 Q-70,-122 -92,-112 Q-88,-88 -60,-82 Q-90,-72 -92,-44 L-70,-40"
                 "Q-66,-62 -52,-76Z")
    return "".join(solid(cloth, SNOW, 5, over=stripes(cloth, BLUE[0], 22, 6, -10))
                   for cloth in (ends, wrap)) + trim(ellipse(-56, -83, 10), SNOW)


def character():
    crop = shape("M-50,-52 C-60,-100 -30,-120 -4,-118 L4,-132 L12,-119 L24,-128 L27,-116"
                 "Q50,-110 54,-90 L-32,-80 L-34,-50Z")
    stubble = fill(CHUBBY & ellipse(20, -4, 48, 30), DARK_HAIR[0], 0.2)
    face = Face(
        SKIN2, CHUBBY, Eyes(size=(11, 12), near=(2, -55), far=(38, -55)), Brows(9, tilt=1),
        Mouth(scale=1.15, teeth="gap", at=(22, -24)), "bulb", marks=stubble,
        hair=hair(crop), hat=_towel(),
    )
    knot = trim(shape("M14,4 l-10,30 l14,-4 l6,-14 l10,14 l10,-8 l-18,-18Z"), RED)
    return Figure(
        BUILD, face, _body(RED) + knot + trim(ellipse(22, 5, 9), RED),
        limbs.upper_arm(BUILD, SKIN2, width=17),
        limbs.lower_arm(BUILD, SKIN2, cuff=SNOW, width=16, hand=1.25),
        limbs.upper_leg(BUILD, SKIN2, NIGHT, reach=0.95, width=17),
        limbs.lower_leg(BUILD, SKIN2, width=16),
        prop=placed(held.rice_sack(), 0, -6),
        pose=Pose(near_arm=(-30, 0), far_arm=(62, 116), prop=8),
    )


def wrestler():
    holes = ellipse(2, -56, 19, 20) | ellipse(39, -56, 17, 20) | ellipse(24, -16, 34, 28)
    mask = (CHUBBY | ellipse(3, -78, 53, 34)) - holes
    flames = fill(holes.buffer(7) & mask, YELLOW[0]) + fill(star(18, -95, 13, 6), WHITE)
    fin = solid(shape("M-40,-96 L-44,-128 L-22,-118 L-14,-142 L4,-124 L22,-140 L30,-104Z"), YELLOW)
    plate = solid(ellipse(24, 0, 24, 19), YELLOW, 4.5, over=fill(star(25, 0, 13, 6), RED[0]))
    return character().dyed({NIGHT: BLUE, SNOW: YELLOW}).but(
        behind=fin, marks=solid(mask, BLUE, 0, over=flames) + line(mask | holes & CHUBBY, 6),
        hair="", hat="", ear=None, torso=_body(NIGHT) + plate,
        lower_leg=limbs.lower_leg(BUILD, SKIN2, limbs.shoe(RED, SNOW, 16, 20), width=16),
    )


def bull_racer():
    jacket = TRUNK - shape("M-8,-120 Q-16,-50 -6,30 H90 V-60 L44,-74 L34,-120Z")
    shirt = fill(TRUNK, WHITE) + stripes(TRUNK, RED[0], 24, 12, 90) + trim(jacket, NIGHT)
    cloth = shape("M-55,-72 L-62,-140 L-22,-112 Q20,-120 55,-98 L59,-78 Q0,-94 -55,-72Z")
    pockets = trim(rect(14, -5, 22, 17, 3), YELLOW) + trim(rect(-22, -5, 22, 17, 3), WOOD)
    return character().but(
        hat=solid(cloth, RED, over=stripes(cloth, YELLOW[0], 16, 3.5, -50)),
        whiskers=moustache(scale=1.15), torso=_body(GREEN, shirt) + pockets,
        upper_arm=limbs.upper_arm(BUILD, SKIN2, NIGHT, reach=0.8, width=16),
    )


def draw():
    save_fighter("lempur", character(), wrestler(), bull_racer())
