"""Ulpo, the wiry climber; also as a firefighter and as a scout."""

import limbs
from face import Brows, Eyes, Face, Mouth, hair
from figure import Build, Figure, Pose, save_fighter
from kit import BLUE, CREAM, GREEN, NIGHT, ORANGE, RED, SKIN2, SNOW, STEEL, TEAL, WHITE, WOOD
from kit import YELLOW, ellipse, fill, line, moved, polygon, rect, shape, solid, star, tube
from motifs import shine
from tailor import across, stripes, trim
from things import held
from things.gear import ROPE

BUILD = Build(torso=72, shoulder=19, hip=12, leg=(42, 41), arm=(37, 33))
KHAKI = ("#D9B077", "#B78A54")
TRUNK = limbs.trunk(BUILD, hem=25)
TUFTS = shape("M-46,-46 L-74,-40 L-64,-56 L-80,-64 L-56,-88 L56,-92 L62,-70 L46,-82 L30,-78"
              "L18,-84 L4,-76 L-10,-82 L-30,-70 L-34,-50Z")
DOME = shape("M-60,-78 C-68,-154 62,-158 62,-88 Q0,-98 -60,-78Z")


def _helmet():
    vents = line("M-30,-118 l10,-8 M-10,-124 l10,-5", 5) + shine("M14,-130 Q26,-130 34,-124")
    strap = fill(DOME & tube("M-64,-94 Q0,-112 64,-104", 12), NIGHT[0])
    lamp = solid(rect(38, -126, 28, 32, 7), STEEL, 4.5) + solid(
        ellipse(66, -110, 12, 19), YELLOW, 4.5, over=fill(ellipse(68, -112, 5, 10), WHITE))
    return (
        line("M-38,-80 Q-36,-22 -10,-2", 5, NIGHT[1]) + solid(DOME, ORANGE, over=strap + vents)
        + solid(tube("M-62,-78 Q0,-98 70,-87", 10), ORANGE, 4.5, shade=(0, -4)) + lamp
    )


def _coil():
    rings = (moved(ellipse(0, 0, 30, 40) - ellipse(0, 0, 20, 30), x, y, 18)
             for x, y in ((-56, -32), (-47, -36), (-38, -38)))
    return "".join(solid(ring, ROPE, 4.5, shade=(2, -2), over=stripes(ring, ROPE[1], 11, 3, -60))
                   for ring in rings)


def _harness(colours, over=""):
    strap = TRUNK & tube("M24,-76 L-24,-16", 12)
    clips = "".join(solid(rect(x, -4, 14, 22, 7) - rect(x + 4.5, 1, 5, 12, 2), metal, 3)
                    for x, metal in ((0, STEEL), (16, YELLOW)))
    return (
        solid(TRUNK, colours, over=over + trim(strap, ROPE, stripes(strap, ROPE[1], 9, 3, -70)))
        + trim(rect(-28, -12, 56, 12, 4), NIGHT) + clips
    )


def character():
    face = Face(
        SKIN2, eyes=Eyes("wink"), brows=Brows(5, tilt=4, lift=3), mouth=Mouth("teeth", scale=0.85),
        fringe=TUFTS, hair=hair(TUFTS), hat=_helmet(),
        marks=line("M-24,-33 h13 M-22,-26 h11", 3.5, WHITE, 0.9),
    )
    return Figure(
        BUILD, face, _harness(GREEN, fill(across(TRUNK, -52, 10), CREAM[0])),
        limbs.upper_arm(BUILD, SKIN2, width=8.5),
        limbs.lower_arm(BUILD, SKIN2, cuff=ORANGE, width=8.5, hand=0.95),
        limbs.upper_leg(BUILD, SKIN2, BLUE, reach=0.65, width=9),
        limbs.lower_leg(BUILD, SKIN2, limbs.shoe(WOOD, YELLOW, 10, 14), cuff=RED, width=9),
        prop=held.grapnel(), cape=_coil(),
        pose=Pose(far_arm=(70, 112), near_leg=(-22, 0), far_leg=(22, 0), prop=22),
    )


def firefighter():
    brim = shape("M-92,-56 Q-70,-92 0,-100 Q50,-102 80,-86 Q70,-78 50,-83 Q-20,-88 -60,-62Z")
    badge = solid(shape("M14,-138 Q32,-152 50,-136 L48,-106 L32,-98 L16,-106Z"), YELLOW, 4.5,
                  over=fill(star(32, -122, 11, 5), RED[0]))
    return character().dyed({ROPE: SNOW}).but(
        hat=solid(DOME, RED) + solid(brim, RED, 5) + badge,
        torso=_harness(ORANGE, fill(across(TRUNK, -36, 12), YELLOW[0])),
        upper_arm=limbs.upper_arm(BUILD, SKIN2, ORANGE, reach=1, width=9),
        lower_arm=limbs.lower_arm(BUILD, SKIN2, ORANGE, YELLOW, NIGHT, width=9),
        upper_leg=limbs.upper_leg(BUILD, SKIN2, ORANGE, reach=1, width=10),
        lower_leg=limbs.lower_leg(BUILD, SKIN2, limbs.shoe(NIGHT, STEEL, 10), ORANGE, cuff=YELLOW,
                                  width=10),
    )


def scout():
    beret = shape("M-52,-88 C-100,-94 -70,-142 4,-140 C50,-140 72,-116 56,-94Z")
    hat = solid(beret, WOOD) + solid(tube("M-52,-84 Q0,-100 56,-92", 11), NIGHT, 4)
    scarf = polygon((-18, -78), (26, -78), (12, -54), (20, -26), (8, -32), (-2, -26), (4, -54))
    return character().dyed({BLUE: WOOD, WOOD: NIGHT, RED: SNOW, ORANGE: TEAL}).but(
        hat=hat + trim(star(30, -116, 13, 7), YELLOW),
        torso=solid(TRUNK, KHAKI) + trim(scarf, RED, fill(scarf & rect(8, -80, 30, 60), WHITE))
        + trim(rect(-28, -12, 56, 12, 4), NIGHT) + trim(ellipse(8, -54, 6), YELLOW),
        upper_arm=limbs.upper_arm(BUILD, SKIN2, KHAKI, width=8.5),
    )


def draw():
    save_fighter("ulpo", character(), firefighter(), scout())
