"""Gosli, the skater; also in a crested punk helmet and in a shark hoodie."""

import limbs
from face import Brows, Eyes, Face, Mouth, hair
from figure import Build, Figure, Pose, save_fighter
from kit import BLUE, GREEN, NIGHT, ORANGE, PINK, PURPLE, RED, SKIN, SNOW, STEEL, TEAL, WHITE
from kit import INK, YELLOW, ellipse, fill, line, placed, rect, shape, solid, star, union
from tailor import rod, trim

BUILD = Build(torso=74, shoulder=26, hip=15, leg=(38, 36))
COPPER = ("#B5542B", "#8C3A24")
DENIM = ("#4E6FB0", "#3A528E")
SHARK = ("#5AA9DE", "#3D80BE")
SWOOP = shape("M-50,-36 L-64,-30 L-58,-48 Q-64,-80 -44,-96 L40,-102 Q68,-108 82,-92 Q72,-90 68,-86"
              "Q76,-78 74,-64 Q60,-78 46,-79 L46,-72 Q30,-82 12,-81 L10,-75"
              "Q-8,-82 -26,-76 L-32,-44Z")


def skateboard(deck, wheels, emblem):
    plank = rect(-19, -118, 38, 156, 19)
    bolt = shape("M6,-80 L-10,-50 H-1 L-6,-26 L11,-58 H2Z")
    trucks = "".join(
        solid(rect(-29, y - 9, 58, 18, 6) - rect(-13, y - 10, 26, 20), wheels, 4.5, shade=(2, -3))
        + trim(rect(-13, y - 4, 26, 8), STEEL) for y in (-92, 16))
    return solid(plank, deck, over=fill(bolt, emblem)) + trucks


def outfit(top, jeans, sneakers, front=""):
    body = limbs.trunk(BUILD, belly=2, hem=36, drop=8)
    pouch = line("M-12,-2 L-6,-22 H22 L30,-2Z", 3)
    torso = solid(shape("M-10,-84 C-40,-100 -66,-80 -54,-58 Q-34,-46 -10,-62Z"), top)
    torso += solid(body, top, over=front or pouch) + trim(rect(-35, 3, 71, 11, 5), top)
    torso += line("M2,-68 V-44 M18,-68 V-48", 3.4, WHITE)
    toe = fill(ellipse(29, 8, 11, 12) & rect(0, -3, 33, 12), WHITE)
    toe += fill(star(0, -2, 6, 2.8), WHITE)
    return {
        "torso": torso,
        "upper_arm": limbs.upper_arm(BUILD, SKIN, top, 1, 12),
        "lower_arm": limbs.lower_arm(BUILD, SKIN, top, SNOW, width=12, hand=0.92),
        "upper_leg": limbs.upper_leg(BUILD, SKIN, jeans, 1, 13),
        "lower_leg": limbs.lower_leg(
            BUILD, SKIN, limbs.shoe(sneakers, SNOW, 13, over=toe), jeans, cuff=STEEL, width=13),
    }


def character():
    crown = shape("M-56,-76 C-64,-140 48,-148 54,-96 Q0,-98 -56,-76Z")
    peak = shape("M-46,-100 Q-84,-104 -98,-78 Q-100,-66 -86,-68 Q-70,-76 -54,-74Z")
    opening = shape("M14,-97 C14,-120 42,-120 44,-97Z")
    cap = solid(peak, YELLOW, 5.5) + solid(crown, PURPLE) + trim(opening, COPPER)
    cap += rod("M14,-98 H46", 1, YELLOW[0])
    phones = rod("M-46,-62 Q-44,-110 -14,-132", 6, SNOW[0])
    phones += solid(ellipse(-46, -46, 19, 23), TEAL, 5.5)
    phones += trim(ellipse(-48, -46, 9, 12), SNOW)
    face = Face(
        eyes=Eyes(size=(13, 14), iris="#3F7A2E", near=(1, -51), far=(39, -51), lid=0.34),
        brows=Brows(weight=5, tilt=3, lift=4),
        mouth=Mouth("smirk", (21, -24)),
        ear=None,
        marks=fill(
            union(ellipse(x, y, 1.7) for x, y in ((-14, -31), (-7, -28), (-14, -24))), COPPER[0]),
        fringe=SWOOP,
        hair=hair(SWOOP, COPPER, "M44,-92 Q56,-96 66,-94"),
        hat=cap + phones,
    )
    return Figure(
        BUILD, face, **outfit(ORANGE, DENIM, RED),
        prop=skateboard(TEAL, YELLOW, WHITE),
        pose=Pose(far_arm=(60, 88), prop=12),
    )


def punk():
    crest = shape("M-54,-100 L-82,-118 L-50,-122 L-60,-152 L-28,-136 L-20,-168 L0,-140 L22,-164"
                  "L26,-132 L52,-140 L40,-110Z")
    shell = shape("M-60,-50 C-76,-140 56,-156 60,-92 Q0,-98 -30,-80 L-36,-52Z")
    rivets = (-46, -84), (-22, -100), (6, -107), (34, -106)
    studs = "".join(trim(ellipse(x, y, 4.5), STEEL) for x, y in rivets)
    helmet = solid(crest, PINK) + line("M-40,-52 Q-32,-8 0,2", 5) + solid(shell, NIGHT) + studs
    skull = fill(ellipse(9, -27, 14, 12) | rect(2, -20, 14, 12, 3), WHITE)
    skull += fill(ellipse(4, -27, 3.6) | ellipse(15, -27, 3.6), NIGHT[1])
    return character().dyed({COPPER: PINK}).but(
        **outfit(NIGHT, RED, PURPLE, skull), hat=helmet, ear=(-50, -43),
        prop=skateboard(PINK, GREEN, INK))


def shark():
    cowl = shape("M-40,4 C-84,-30 -78,-128 0,-130 C44,-130 78,-112 86,-88 Q20,-96 -22,-80"
                 "Q-42,-40 -14,4Z")
    fin = shape("M-40,-112 Q-40,-146 -58,-162 Q-8,-160 10,-126Z")
    teeth = union(shape(f"M{x},{y - 6} l8,20 l9,-21Z")
                  for x, y in ((-20, -80), (-2, -85), (17, -88), (36, -89), (55, -88)))
    gills = line("M-56,-66 q-3,10 1,20 M-47,-68 q-3,10 1,20", 3)
    hood = solid(fin, SHARK) + trim(teeth, SNOW) + solid(cowl, SHARK, over=gills)
    hood += fill(ellipse(18, -110, 6), INK) + placed(fill(ellipse(0, 0, 2), WHITE), 20, -112)
    tail = shape("M-28,-24 Q-52,-12 -66,-22 Q-70,-40 -86,-44 Q-84,-20 -78,-12 Q-84,0 -84,14"
                 "Q-70,10 -66,-2 Q-46,10 -28,6Z")
    return character().but(
        **outfit(
            SHARK, NIGHT, YELLOW, fill(ellipse(12, -22, 19, 34) & rect(-30, -60, 70, 66), WHITE)),
        hair=hair(SWOOP & rect(-40, -100, 96, 70), COPPER),
        hat=hood,
        cape=solid(tail, SHARK),
        prop=skateboard(YELLOW, RED, BLUE[0]),
    )


def draw():
    save_fighter("gosli", character(), punk(), shark())
