"""The pyromaniac flyer: aviator cap, singed whiskers and a jet pack."""

import limbs
from face import Brows, Eyes, Face, Mouth
from figure import Build, Figure, Pose
from kit import (CREAM, INK, NIGHT, ORANGE, RED, SKIN, SNOW, STEEL, WOOD, YELLOW, ellipse, fill,
                 line, placed, rect, shape, solid, tube)
from motifs import WATER, fire, puffs, shine
from sheets.villain_props import fire_bottle

BUILD = Build(torso=76, shoulder=24, hip=13, leg=(36, 36), arm=(37, 32))
LEATHER = ("#87502E", "#633622")


def face():
    cap = shape("M-57,-50 C-66,-140 66,-140 60,-78 Q20,-92 -20,-80 Q-28,-60 -24,-22 "
                "C-24,4 -56,4 -57,-22Z")
    fleece = tube("M58,-80 Q20,-93 -20,-81 Q-28,-60 -24,-22", 10)
    goggles = (line("M-56,-84 Q-40,-102 -10,-106", 15)
               + line("M-56,-84 Q-40,-102 -10,-106", 8, RED[0]))
    for x, radius in ((42, 17), (5, 20)):
        goggles += solid(ellipse(x, -108, radius), YELLOW, 5, shade=(3, -3))
        goggles += solid(ellipse(x + 1, -108, radius - 7), WATER, 3, shade=(3, -3))
        goggles += shine(f"M{x - 2},-106 l6,-7", 3, 0.9)
    nose = "M20,-50 Q46,-46 76,-33 Q48,-28 22,-33"
    return Face(
        ear=None, blush=False, nose=None, fringe=cap,
        eyes=Eyes(size=(17, 18), iris=ORANGE[1], pupil=0.33, near=(0, -56), far=(40, -58)),
        brows=Brows(weight=6, colour=ORANGE[0], tilt=13, lift=-2, on_top=True),
        mouth=Mouth("teeth", (17, -23), 1.12, "gap"),
        behind=fire(-22, -108, 0.5, -26, 5),
        marks=fill(puffs((-12, -30, 11, 7), (-4, -10, 7, 4)), INK, 0.22),
        whiskers=solid(shape(nose), SKIN, 0, shade=(0, -5)) + line(nose, 4),
        hair=solid(cap, LEATHER) + solid(fleece, CREAM, 3.5, shade=(2, -2))
        + solid(ellipse(-43, -38, 8), STEEL, 3.5, shade=(2, -2)),
        hat=goggles,
    )


def torso():
    body = limbs.trunk(BUILD, hem=27)
    harness = tube("M-14,-78 L8,-42 L26,-78 M8,-42 L-28,-12 M8,-42 L32,-14", 8) & body
    return (solid(body, ORANGE, over=fill(harness, LEATHER[1])
                  + fill(body & rect(-50, -9, 100, 11), NIGHT[1]))
            + solid(ellipse(8, -40, 13), YELLOW, 3.5, shade=(2, -2)) + fire(8, -32, 0.17, outline=0)
            + solid(tube("M-20,-74 Q4,-62 24,-74", 14), SNOW, 4.5, shade=(0, -4)))


def jet_pack():
    wing = shape("M-60,-74 L-126,-104 Q-132,-76 -112,-58 L-70,-26Z")
    tank = shape("M-80,-8 V-66 Q-78,-92 -58,-108 Q-38,-92 -36,-66 V-8Z")
    paint = fill(tank & rect(-90, -120, 70, 44), RED[0]) + line("M-79,-76 h42 M-79,-22 h42", 3.5)
    return (solid(wing, RED, over=fill(wing & tube("M-104,-104 L-96,-40", 10), YELLOW[0]))
            + fire(-58, -2, 0.62, 186) + solid(shape("M-71,-10 H-45 L-39,10 H-77Z"), NIGHT, 5)
            + solid(rect(-44, -66, 30, 48, 4), NIGHT, 5) + solid(tank, STEEL, over=paint)
            + solid(ellipse(-60, -49, 9), CREAM, 3.5, shade=(0, 0))
            + line("M-60,-49 l4,-5", 2.6, RED[0]))


def character():
    return Figure(
        BUILD, face(), torso(),
        upper_arm=limbs.upper_arm(BUILD, SKIN, ORANGE, 1, 10),
        lower_arm=limbs.lower_arm(BUILD, SKIN, ORANGE, CREAM, WOOD, 10),
        upper_leg=limbs.upper_leg(BUILD, SKIN, ORANGE, 1, 11),
        lower_leg=limbs.lower_leg(BUILD, SKIN, limbs.shoe(LEATHER, NIGHT, 11, 18)
                                  + limbs.band(-19, 15, CREAM), ORANGE, width=11),
        prop=placed(fire_bottle(), 0, -24, scale=0.85),
        cape=jet_pack(),
        pose=Pose(near_arm=(-16, 40), far_arm=(66, 96), near_leg=(-18, 0), far_leg=(26, 0),
                  prop=18),
    )


def draw():
    character().save("villains/borvik3")
