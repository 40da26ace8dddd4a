"""Gandri, the lanky footballer; also as a goalkeeper and as a golden-haired star."""

import math

import limbs
from face import DARK_HAIR, LONG, Brows, Eyes, Face, Mouth, hair
from figure import Build, Figure, Pose, save_fighter
from kit import BLUE, GREEN, INK, NIGHT, ORANGE, PINK, RED, SNOW, WHITE, YELLOW
from kit import ellipse, fill, line, mix, moved, placed, rect, shape, solid, star, tube, union
from tailor import earring, stripes, trim

BUILD = Build(torso=80, shoulder=21, hip=13, leg=(46, 44))
BROWN = ("#C27E4B", "#A15F37")
JERSEY = limbs.trunk(BUILD, hem=29, drop=4)


def curls(colours):
    turns = [math.tau * i / 13 for i in range(13)]
    cloud = union(ellipse(-6 + 58 * math.cos(a), -94 + 42 * math.sin(a), 21) for a in turns)
    cloud |= ellipse(-6, -94, 60, 44)
    face = shape("M-33,10 L-32,-66 Q-24,-86 14,-86 Q44,-86 53,-74 V10Z")
    ringlets = "".join(f"M{x},{y} a7,7 0 1 1 11,5 " for x, y in (
        (-62, -104), (-40, -130), (-8, -138), (24, -132), (46, -112), (-18, -114), (-70, -76)))
    gloss = line(ringlets, 3.6, mix(colours[0], "#FFE0E8", 0.3))
    return hair(cloud - face - rect(40, -62, 60, 60), colours, over=gloss)


def headband(colours):
    return trim(shape("M-42,-72 Q-10,-104 56,-90 L56,-77 Q0,-90 -35,-59Z"), colours)


def ball(colours, patches):
    skin = ellipse(0, 0, 29)
    panel = star(0, 0, 11, 8.9)
    panels = panel | union(moved(moved(panel, 0, -29, 180), angle=72 * i) for i in range(5))
    seams = union(moved(tube("M0,0 V-29", 2.2), angle=72 * i) for i in range(5))
    pattern = fill(moved(panels | seams, 3, -2, 14) & skin, patches)
    return placed(solid(skin, colours, over=pattern), 4, -42)


def strip(shirt, shorts, boots, pattern="", number=WHITE):
    ten = "M-4,-46 L1,-51 V-23 M17,-51 c-10,0 -10,28 0,28 c10,0 10,-28 0,-28"
    torso = solid(JERSEY, shirt, over=pattern) + line(ten, 9) + line(ten, 4.6, number)
    torso += trim(shape("M-14,-84 L6,-60 L22,-84Z"), shorts)
    laces = line("M10,-5 l-4,7 m11,-6 l-4,7", 2.6, WHITE)
    return {
        "torso": torso,
        "upper_arm": limbs.upper_arm(BUILD, BROWN, shirt, width=9, trim=shorts),
        "upper_leg": limbs.upper_leg(BUILD, BROWN, shorts, 0.62, 10, trim=shirt),
        "lower_leg": limbs.lower_leg(
            BUILD, BROWN, limbs.shoe(boots, NIGHT, 10, 9, laces), shirt, width=10,
            over=fill(rect(-10, 9, 20, 4) | rect(-10, 17, 20, 4), shorts[0])),
    }


def character():
    face = Face(
        skin=BROWN,
        skull=LONG,
        eyes=Eyes(size=(12, 14), near=(1, -51), far=(37, -51), pupil=0.62),
        brows=Brows(weight=5, tilt=-1, lift=5),
        mouth=Mouth(at=(18, -23), scale=1),
        nose="pointed",
        ear=(-45, -42),
        blush=False,
        hair=curls(DARK_HAIR),
        hat=headband(YELLOW),
    )
    return Figure(
        BUILD, face, **strip(RED, SNOW, GREEN),
        lower_arm=limbs.lower_arm(BUILD, BROWN, cuff=YELLOW, width=9, hand=0.92),
        prop=ball(SNOW, INK),
        pose=Pose(far_arm=(62, 96), near_arm=(-30, 10), near_leg=(-12, 0), far_leg=(13, 0)),
    )


def goalkeeper():
    zigzag = line("M-30,-16 l10,10 l10,-10 l10,10 l10,-10 l10,10 l10,-10", 6, YELLOW[0])
    cap = solid(shape("M-58,-84 C-66,-164 56,-168 56,-94 Q0,-104 -58,-84Z"), GREEN,
                over=line("M-2,-146 Q-20,-126 -18,-98", 3, GREEN[1]))
    cap += trim(ellipse(22, -120, 10), YELLOW)
    cap += solid(shape("M-4,-96 Q52,-114 88,-94 Q84,-82 58,-85 Q28,-92 -4,-96Z"), YELLOW, 5)
    puffs = union(ellipse(*curl, 20) for curl in ((-62, -80), (-68, -54), (-50, -66), (52, -80)))
    return character().but(
        **strip(GREEN, NIGHT, ORANGE, zigzag),
        lower_arm=limbs.lower_arm(BUILD, BROWN, cuff=ORANGE, glove=SNOW, width=9, hand=1.25),
        prop=ball(ORANGE, NIGHT[0]),
        behind=hair(puffs),
        hair=hair(shape("M-52,-90 H-20 Q-32,-78 -33,-52 H-50Z")),
        hat=cap,
    )


def superstar():
    paint = line("M-24,-32 h14 m-13,7 h12", 4, WHITE)
    return character().but(
        **strip(BLUE, NIGHT, PINK, stripes(JERSEY, WHITE, 18, 7), YELLOW[0]),
        prop=ball(YELLOW, ORANGE[1]),
        marks=paint,
        hair=curls(YELLOW),
        hat=headband(BLUE) + trim(star(10, -90, 14, 7), SNOW) + earring(-46, -27),
    )


def draw():
    save_fighter("gandri", character(), goalkeeper(), superstar())
