"""Vesku, the child inventor; also as a spaceman and in a cardboard robot suit."""

import limbs
from face import Brows, Eyes, Face, Mouth, hair
from figure import Build, Figure, Pose, save_fighter
from kit import BLUE, NIGHT, ORANGE, PURPLE, RED, SKIN, SNOW, STEEL, TEAL, WOOD, YELLOW
from kit import ellipse, fill, line, placed, polygon, rect, shape, solid, tube
from motifs import shine
from tailor import across, trim
from things import held

BUILD = Build(torso=68, shoulder=22, hip=13, leg=(29, 28), arm=(32, 29))
GINGER = ("#FF7F32", "#D9531E")
LENS = ("#9BE8FF", "#54B9EA")
CARDBOARD = ("#D9A566", "#B67F48")
FRINGE = "L60,-74 Q40,-90 10,-88 Q-20,-86 -32,-70 L-36,-48Z"
SHOCK = shape("M-50,-40 L-82,-44 L-68,-62 L-100,-80 L-72,-92 L-94,-128 L-56,-122 L-58,-160"
              "L-26,-136 L-8,-174 L12,-138 L44,-166 L46,-130 L84,-134 L66,-106 L88,-92" + FRINGE)
CROP = shape("M-52,-44 C-70,-80 -46,-118 -10,-116 L4,-128 L14,-116 C46,-118 66,-96 62,-80" + FRINGE)


def _goggles():
    drawing = solid(tube("M-60,-80 Q-20,-104 56,-100", 13), NIGHT, 4)
    for x, r in ((42, 17), (4, 20)):
        drawing += solid(ellipse(x, -104, r), YELLOW, 4.5, shade=(3, -3))
        drawing += trim(ellipse(x + 1, -104, r - 7), LENS, shine(f"M{x - 2},-102 l6,-7", 3.5, 1))
    return drawing


def _coat():
    coat = limbs.trunk(BUILD, hem=38, drop=20)
    shirt = coat & polygon((-2, -80), (20, -80), (26, 40), (0, 40))
    bow = polygon((-4, -60), (10, -54), (24, -60), (24, -42), (10, -48), (-4, -42))
    return solid(coat, SNOW, over=(
        trim(shirt, TEAL, fill(across(shirt, -4, 50), PURPLE[0]))
        + line("M-12,-68 L-14,-50 L-1,-36", 3) + trim(rect(-26, -6, 17, 15, 3), SNOW)
    )) + trim(bow, RED)


def _battery():
    coil = line("M-52,-68 L-74,-92", 5) + trim(ellipse(-78, -96, 9), YELLOW)
    bolt = fill(polygon((-54, -56), (-64, -38), (-57, -38), (-60, -24), (-48, -44), (-55, -44)),
                YELLOW[0])
    return coil + solid(rect(-72, -66, 50, 54, 10), PURPLE, over=bolt)


def character():
    freckles = fill(ellipse(-22, -32, 2) | ellipse(-14, -27, 2) | ellipse(-12, -34, 2), WOOD[0])
    face = Face(
        eyes=Eyes(size=(15, 17), iris=TEAL[1], pupil=0.55), brows=Brows(5, tilt=5, lift=4),
        mouth=Mouth(teeth="buck"), marks=freckles, fringe=SHOCK,
        hair=hair(SHOCK, GINGER, "M-66,-108 L-50,-102 M-40,-134 L-32,-120 M-6,-148 L-4,-134"),
        hat=_goggles(),
    )
    return Figure(
        BUILD, face, _coat(),
        limbs.upper_arm(BUILD, SKIN, SNOW, reach=1, width=10),
        limbs.lower_arm(BUILD, SKIN, SNOW, cuff=YELLOW, glove=YELLOW, width=10, hand=0.9),
        limbs.upper_leg(BUILD, SKIN, PURPLE, width=10),
        limbs.lower_leg(BUILD, SKIN, limbs.shoe(RED, SNOW, 10), width=10),
        prop=placed(held.blaster(), 4, -8), cape=_battery(),
        pose=Pose(far_arm=(66, 100), prop=42),
    )


def _console(x, y):
    lamps = "".join(fill(ellipse(x + 8 + 10 * i, y + 8, 3.6), colours[0])
                    for i, colours in enumerate((RED, YELLOW, TEAL)))
    return trim(rect(x, y, 36, 25, 4), NIGHT, lamps + line(f"M{x + 8},{y + 18} h20", 3, LENS[0]))


def spaceman():
    dome = ellipse(4, -62, 80, 76)
    glass = shine("M34,-122 Q60,-110 70,-84", 7) + line(dome, 5)
    aerial = line("M-36,-128 L-50,-156", 5) + trim(ellipse(-52, -160, 8), RED)
    suit = limbs.trunk(BUILD, belly=2)
    return character().dyed({SNOW: ORANGE, YELLOW: SNOW, PURPLE: STEEL}).but(
        behind=solid(dome, LENS, 0), hair=hair(CROP, GINGER), fringe=CROP,
        hat=glass + aerial + solid(rect(-40, 0, 88, 16, 8), SNOW, 5),
        torso=solid(suit, ORANGE, over=_console(-8, -44) + trim(across(suit, -10, 10), SNOW)),
        upper_leg=limbs.upper_leg(BUILD, SKIN, ORANGE, reach=1),
        lower_leg=limbs.lower_leg(BUILD, SKIN, limbs.shoe(SNOW, BLUE, height=16), ORANGE),
        prop=placed(held.blaster(BLUE), 4, -8),
    )


def robot():
    box = rect(-66, -128, 138, 124, 8) - rect(-32, -86, 94, 100, 12)
    tape = fill(rect(-6, -128, 22, 20), "#F3DDAE") + line("M-36,-126 V-90", 3, CARDBOARD[1])
    aerials = line("M-20,-128 L-34,-158 M28,-128 L42,-158", 5)
    aerials += trim(ellipse(-35, -160, 8), RED) + trim(ellipse(43, -160, 8), TEAL)
    hat = aerials + solid(box, CARDBOARD, over=tape) + solid(ellipse(-54, -54, 16), STEEL, 4.5)
    hat += line("M-62,-54 h16", 3.5) + trim(rect(24, -112, 34, 14, 4), YELLOW)
    return character().dyed({SNOW: STEEL, YELLOW: RED, PURPLE: BLUE}).but(
        hair=hair(CROP & rect(-50, -100, 110, 60), GINGER), hat=hat, ear=None,
        torso=solid(rect(-35, -72, 72, 78, 5), CARDBOARD, over=_console(-8, -50) + line(
            "M-6,-14 h32 M-6,-6 h32", 3)),
    )


def draw():
    save_fighter("vesku", character(), spaceman(), robot())
