"""Haji Jambol, the old kicker; also as a village champion and out for morning exercise."""

import limbs
from face import Brows, Eyes, Face, Mouth, hair
from figure import Build, Figure, Pose, original_body, save_fighter
from kit import BLUE, CREAM, GREEN, NIGHT, RED, SKIN2, SNOW, STEEL, WHITE, WOOD, YELLOW
from kit import ellipse, fill, line, placed, rect, shape, solid, star
from tailor import belt, peci, plaid, trim

BUILD = Build(torso=88, shoulder=22, hip=15, leg=(44, 42))
SKULL = shape("M-48,-60 C-48,-94 -26,-108 4,-108 C36,-108 55,-92 55,-62 C58,-30 44,3 10,3"
              "C-26,3 -48,-22 -48,-60Z")
BEARD = shape("M-36,-42 C-26,-28 -8,-26 2,-28 L44,-30 L56,-38 C62,-12 54,8 46,16"
              "C46,26 50,30 56,33 C36,40 22,30 16,24 C-16,20 -38,-8 -36,-42Z")
MOUSTACHE = shape("M24,-32 C10,-38 0,-28 -8,-20 C4,-13 18,-16 24,-23 C32,-15 44,-15 55,-23"
                  "C46,-32 38,-38 24,-32Z")
LENSES = ellipse(0, -54, 16) | ellipse(41, -54, 14)
SHIRT = limbs.trunk(BUILD, hem=33, drop=8)


def character():
    cap = shape("M-50,-84 L-46,-118 C-30,-134 36,-134 50,-118 L56,-84 C30,-93 -22,-93 -50,-84Z")
    zigzag = line(
        "M-44,-98 l9,-9 l9,6 l10,-9 l10,7 l10,-8 l10,8 l10,-7 l9,9 l9,-6 l8,9", 3.5, YELLOW[1])
    frames = line(LENSES, 4) + line("M16,-56 Q21,-60 27,-56 M-16,-56 L-42,-58")
    face = Face(
        skin=SKIN2,
        skull=SKULL,
        eyes=Eyes("smile", (11, 12), near=(0, -54), far=(41, -54)),
        brows=Brows(weight=10, colour=WHITE, tilt=-3, lift=10, on_top=True),
        mouth=Mouth("laugh", (23, -19), 0.88),
        nose="bulb",
        ear=(-47, -43),
        blush=False,
        marks=solid(BEARD, SNOW, 5.5) + fill(LENSES, "#FBE3C4"),
        whiskers=solid(MOUSTACHE, SNOW, 4, shade=(0, 0)) + frames,
        hair=solid(
            shape("M-46,-86 C-60,-78 -60,-62 -52,-52 H-34 L-32,-84Z"), SNOW, 5, shade=(3, 0)),
        hat=solid(cap, SNOW, over=zigzag),
    )
    pose = Pose(far_arm=(44, 62), prop=0, near_leg=(-10, 0), far_leg=(10, 0))
    body = original_body("haji-jambol")
    body["prop"] = placed(body["prop"], scale=(-1, 1))  # the crook points away from his beard
    return Figure(BUILD, face, **body, pose=pose)


def village_champion():
    sarong = shape("M-30,-90 Q-18,-60 -20,-30 L-2,-28 Q0,-64 -8,-92Z M18,-90 L16,-32"
                   "L33,-34 L32,-86Z")
    torso = solid(SHIRT, NIGHT) + belt(SHIRT, -6, GREEN, 18, YELLOW)
    torso += trim(sarong, RED, plaid(sarong, CREAM[0], 12, 3))
    return character().dyed({"#2F6B55": NIGHT[0], "#345A52": NIGHT[1], WOOD: YELLOW}).but(
        hat=peci(RED) + trim(star(32, -104, 9, 4.5), YELLOW),
        torso=torso,
        upper_arm=limbs.upper_arm(BUILD, SKIN2, NIGHT, 1),
        lower_arm=limbs.lower_arm(BUILD, SKIN2, NIGHT, RED, width=10, hand=0.95),
    )


def jogger():
    sweatband = shape("M-52,-78 Q0,-94 56,-82 L52,-97 Q0,-110 -46,-94Z")
    tuft = hair(
        shape("M-6,-106 Q-22,-124 -8,-130 Q2,-124 4,-118 Q12,-136 24,-126 Q14,-118 14,-106Z"), SNOW)
    jacket = solid(SHIRT, BLUE, over=fill(SHIRT & rect(-50, -46, 100, 16), YELLOW[0]))
    jacket += line("M9,-70 V12", 3) + belt(SHIRT, 6, SNOW, 10)
    piping = line("M2,2 V26", 4, WHITE)
    return character().dyed({WOOD: STEEL}).but(
        behind=tuft,
        hat=trim(sweatband, RED, line("M-46,-86 Q0,-102 52,-90", 3.5, WHITE)),
        torso=jacket,
        upper_arm=limbs.upper_arm(BUILD, SKIN2, BLUE, 1, over=piping),
        lower_arm=limbs.lower_arm(BUILD, SKIN2, BLUE, SNOW, width=10, hand=0.95),
        upper_leg=limbs.upper_leg(BUILD, SKIN2, BLUE, 1, over=line("M2,2 V42", 4, WHITE)),
        lower_leg=limbs.lower_leg(BUILD, SKIN2, limbs.shoe(SNOW, RED), BLUE, over=piping),
    )


def draw():
    save_fighter("haji-jambol", character(), village_champion(), jogger())
