"""Boran, the village boy; also as a schoolboy and as a masked hero."""

import limbs
from face import Face, Mouth, hair
from figure import Build, Figure, original_body, save_fighter
from kit import BLUE, CREAM, NIGHT, RED, SKIN, SNOW, TEAL, WHITE, YELLOW
from kit import ellipse, fill, line, placed, rect, shape, solid, star

BUILD = Build(torso=78, shoulder=26, hip=15, leg=(37, 32))
MOP = shape("M-44,-50 L-52,-46 C-60,-54 -62,-62 -61,-70 L-73,-76 L-60,-87 L-68,-102 L-48,-104"
            "C-42,-114 -32,-119 -22,-120 L-24,-134 C-12,-132 -4,-128 2,-121"
            "C12,-134 30,-138 44,-134 C38,-130 35,-125 34,-119 C48,-119 64,-116 77,-104"
            "C70,-103 66,-101 63,-98 C68,-92 69,-83 66,-74 C60,-82 52,-86 44,-88 L40,-80"
            "C32,-86 24,-89 14,-90 L8,-81 C0,-86 -10,-87 -20,-85"
            "C-24,-76 -29,-72 -33,-68 L-34,-48Z")


def character():
    plaster = solid(rect(-10, -4.5, 20, 9, 3), CREAM, 2.4, shade=(0, 0))
    plaster += fill(rect(-3, -3, 6, 6), CREAM[1])
    face = Face(
        mouth=Mouth(teeth="gap"),
        marks=placed(plaster, -19, -27, -22),
        fringe=MOP,
        hair=hair(MOP, shine="M-40,-96 Q-30,-107 -14,-109 M10,-110 Q28,-113 46,-107"),
    )
    return Figure(BUILD, face, **original_body("boran"))


def schoolboy():
    crown = shape("M-58,-84 C-62,-142 52,-148 58,-92 Q0,-102 -58,-84Z")
    front = fill(crown & ellipse(34, -96, 42, 50), WHITE)
    cap = solid(crown, RED, over=front) + solid(star(26, -113, 11, 6), YELLOW, 3, shade=(0, 0))
    cap += solid(shape("M2,-96 Q56,-108 88,-88 Q84,-78 60,-82 Q30,-90 2,-96Z"), RED, 5)
    body = limbs.trunk(BUILD)
    shirt = solid(body, SNOW, over=fill(body & rect(-50, -9, 100, 30), NIGHT[1]))
    shirt += solid(shape("M3,-74 H15 L20,-34 L10,-24 L0,-34Z"), RED, 3.5, shade=(3, 0))
    shirt += solid(shape("M-18,-80 L-6,-62 L9,-74 L20,-63 L26,-80Z"), SNOW, 3.5, shade=(0, 0))
    shirt += solid(rect(3, -9, 14, 12, 2), YELLOW, 3, shade=(0, 0))
    return character().but(
        hair=hair(MOP & rect(-90, -100, 160, 70)),
        hat=cap,
        torso=shirt,
        upper_arm=limbs.upper_arm(BUILD, SKIN, SNOW),
        upper_leg=limbs.upper_leg(BUILD, SKIN, RED),
        lower_leg=limbs.lower_leg(BUILD, SKIN, limbs.shoe(NIGHT, SNOW), cuff=SNOW),
    )


def hero():
    mask = shape("M-50,-68 Q-10,-84 20,-72 Q44,-82 60,-74 L62,-40 Q44,-26 22,-42 Q0,-24 -22,-36"
                 "Q-34,-48 -50,-50Z")
    ties = shape("M-52,-60 Q-76,-76 -98,-62 Q-82,-50 -62,-54 Q-84,-46 -88,-26 Q-62,-30 -50,-52Z")
    cloak = shape("M-18,-82 C-56,-70 -70,-20 -92,22 Q-66,18 -56,36 Q-34,24 -16,38 L22,-76Z")
    checks = line("M-32,-60 L-56,28 M-58,-26 L-10,-14 M-72,4 L-20,16", 4, CREAM[0], 0.7)
    body = limbs.trunk(BUILD)
    suit = solid(body, BLUE, over=fill(body & rect(-50, -11, 100, 30), YELLOW[0]))
    suit += solid(ellipse(8, -44, 19), RED, 3.5, shade=(3, -3))
    suit += fill(star(8, -43, 15, 7), YELLOW[0])
    return character().dyed({TEAL: RED, BLUE: RED, "#C98242": YELLOW[0]}).but(
        behind=solid(ties, RED, 5),
        marks=solid(mask, RED, 3.5, shade=(4, -3)),
        cape=solid(cloak, RED, over=checks),
        torso=suit,
        upper_arm=limbs.upper_arm(BUILD, SKIN, BLUE, reach=1),
        lower_arm=limbs.lower_arm(BUILD, SKIN, BLUE, cuff=YELLOW, glove=RED),
        lower_leg=limbs.lower_leg(BUILD, SKIN, limbs.shoe(RED, YELLOW, height=20)),
    )


def draw():
    save_fighter("boran", character(), schoolboy(), hero())
