"""Firla, the nimble girl; also as a badminton champion and as a honey bee."""

import limbs
from face import Brows, Eyes, Face, Mouth, hair
from figure import Build, Figure, Pose, original_body, save_fighter
from kit import BLUE, NIGHT, PINK, PURPLE, RED, SKIN, SNOW, WHITE, YELLOW
from kit import ellipse, fill, line, moved, rect, shape, solid, star, tube
from tailor import belt, earring, flower, rod, stripes, trim

BUILD = Build(torso=72, shoulder=20, hip=12, leg=(33, 33))
CHESTNUT = ("#6A3A2C", "#522A28")
FRINGE = shape("M-46,-30 C-70,-56 -66,-116 0,-117 C46,-118 70,-92 63,-58 C56,-72 46,-80 34,-91"
               "C22,-76 -6,-72 -28,-72 C-30,-58 -32,-46 -30,-34 C-36,-38 -40,-42 -42,-48Z")
PONYTAIL = shape("M-26,-112 C-30,-156 -88,-156 -94,-110 C-96,-86 -82,-66 -94,-36"
                 "C-68,-40 -58,-66 -58,-92Z")
DRESS = limbs.trunk(BUILD, hem=44, drop=22)


def character():
    face = Face(
        eyes=Eyes("wink", (13, 16), near=(1, -50), far=(40, -50), lashes=True),
        brows=Brows(weight=4, lift=4, tilt=0),
        mouth=Mouth("laugh", (22, -23), 0.85),
        behind=hair(PONYTAIL, CHESTNUT, "M-52,-128 Q-80,-132 -84,-104"),
        fringe=FRINGE,
        hair=hair(FRINGE, CHESTNUT, "M-8,-103 Q10,-108 26,-103"),
        hat=earring() + flower(-38, -104, 21),
    )
    return Figure(BUILD, face, **original_body("firla"), pose=Pose(far_arm=(66, 108), prop=16))


def champion():
    band = tube("M-62,-72 Q-16,-108 62,-92", 14) & FRINGE.buffer(2)
    bow = shape("M-42,-112 Q-74,-136 -70,-102Z M-42,-112 Q-40,-150 -16,-130Z")
    hat = trim(band, SNOW, line("M-58,-75 Q-16,-107 58,-93", 4, RED[0]))
    hat += solid(bow, RED, 4.5) + trim(ellipse(-42, -112, 8), RED)
    pleats = line("M-16,-10 L-24,26 M2,-10 V28 M18,-10 L26,26", 3, SNOW[1])
    kit = solid(DRESS, SNOW, over=pleats) + solid(DRESS & rect(-60, -90, 120, 76), RED, 4.5)
    kit += line("M-8,-72 L7,-44 L20,-72", 5, WHITE) + trim(ellipse(7, -38, 11), YELLOW)
    kit += fill(star(7, -38, 7, 3), WHITE)
    return character().dyed({BLUE: YELLOW}).but(
        hat=hat,
        torso=kit,
        upper_arm=limbs.upper_arm(BUILD, SKIN, RED, width=9, trim=SNOW),
        lower_arm=limbs.lower_arm(BUILD, SKIN, cuff=SNOW, width=9, hand=0.88),
        upper_leg=limbs.upper_leg(BUILD, SKIN, width=10),
        lower_leg=limbs.lower_leg(BUILD, SKIN, limbs.shoe(RED, SNOW, 10), cuff=SNOW, width=10),
    )


def bee():
    feelers = rod("M-8,-112 Q-12,-136 2,-146 M26,-110 Q32,-132 48,-136", 2, NIGHT[0])
    feelers += trim(ellipse(5, -148, 9) | ellipse(52, -137, 9), YELLOW)
    band = tube("M-50,-62 Q-44,-122 52,-104", 15) & FRINGE.buffer(3)
    glass = ("#DDF4FF", "#A9DDF5")
    wings = "".join(
        solid(moved(ellipse(-long, 0, long, 17), -18, -46, angle), glass, 5)
        for long, angle in ((30, -32), (38, 8)))
    sting = trim(shape("M-34,0 L-62,20 L-34,18Z"), NIGHT)
    suit = solid(DRESS, YELLOW, over=stripes(DRESS, NIGHT[0], 26, 12, 90))
    return character().dyed({PINK: YELLOW, PURPLE: NIGHT, BLUE: YELLOW}).but(
        hat=feelers + trim(band, YELLOW, stripes(band, NIGHT[0], 20, 9, -30)) + earring(),
        cape=wings + sting,
        torso=suit + belt(DRESS, -68, SNOW, 16),
    )


def draw():
    save_fighter("firla", character(), champion(), bee())
