"""What fighters call up: Vakta's tuyul and Tasro's iblis."""

import limbs
from face import JAWED, Brows, Eyes, Face, Mouth
from figure import Build, Figure, Pose
from kit import INK, ORANGE, RED, SNOW, STEEL, YELLOW
from kit import ellipse, fill, line, moved, original, placed, polygon, rect, shape, solid, tube
from motifs import shine
from tailor import beads, plaid, trim
from things.held import BONE

PALLOR = ("#BFE3A8", "#8DBE86")
MEMBRANE = ("#8E2450", "#681A44")


def _pointed_ears(skin, reach):
    near = shape(f"M-40,-66 Q-64,-70 {-50 - reach},-88 Q-84,-34 -42,-30Z")
    far = moved(near, 14, scale=(-0.85, 1))
    inner = fill(near.buffer(-9), skin[1])
    return solid(far, skin, 5.5), solid(near, skin, 5.5, over=inner)


def tuyul():
    build = Build(torso=62, shoulder=23, hip=15, leg=(27, 26), arm=(31, 28))
    skull = shape("M-56,-70 C-58,-150 66,-150 64,-70 C68,-24 44,3 8,3 C-30,3 -54,-24 -56,-70Z")
    far_ear, near_ear = _pointed_ears(PALLOR, 46)
    face = Face(
        PALLOR, skull, Eyes(size=(17, 20), iris=RED[0], near=(-2, -58), far=(40, -58)),
        Brows(4, tilt=9, lift=3), Mouth(teeth="fangs", scale=1.1), ear=None, behind=far_ear,
        hair=near_ear + shine("M20,-116 Q38,-112 46,-100", 7, 0.7)
        + line("M0,-130 c-8,-22 20,-26 16,-10", 5),
    )
    trunk = limbs.trunk(build, belly=4, hem=30)
    nappy = shape("M-34,-14 Q0,-4 37,-14 Q36,18 4,22 Q-32,18 -34,-14Z")
    return Figure(
        build, face,
        solid(trunk, PALLOR, over=line("M16,-24 q5,2 0,6", 3)) + solid(nappy, SNOW, 5)
        + trim(ellipse(18, -4, 5), YELLOW),
        limbs.upper_arm(build, PALLOR, width=9), limbs.lower_arm(build, PALLOR, width=9, hand=0.9),
        limbs.upper_leg(build, PALLOR, width=11), limbs.lower_leg(build, PALLOR, width=11),
        prop=placed(original("icons", "coin"), 0, -34, scale=1.1),
        pose=Pose(far_arm=(66, 96), prop=40),
    )


def _wing_and_tail():
    wing = shape("M-24,-76 Q-60,-96 -74,-150 Q-128,-120 -142,-58 Q-122,-74 -110,-50"
                 "Q-92,-68 -80,-40 Q-56,-58 -26,-40Z")
    ribs = line("M-75,-144 Q-102,-100 -110,-54 M-75,-144 Q-78,-90 -80,-44", 3.5)
    tail = tube("M-20,-4 C-60,30 -92,26 -96,0", 10) | polygon((-112, 4), (-100, -28), (-80, 0))
    return solid(tail, RED, 5, shade=(2, -3)) + solid(wing, MEMBRANE, over=ribs)


def iblis():
    build = Build(torso=92, shoulder=42, hip=19, leg=(34, 33), arm=(38, 33))
    far_ear, near_ear = _pointed_ears(RED, 34)
    horn = shape("M-44,-84 C-84,-102 -78,-146 -48,-166 C-56,-134 -40,-116 -18,-104"
                 "Q-24,-84 -44,-84Z")
    flame = shape("M-22,-98 Q-28,-122 -12,-134 L-6,-122 Q-4,-144 14,-154 Q12,-134 24,-124 L30,-134"
                  "Q42,-114 32,-100 L10,-86Z")
    tusks = polygon((-4, -6), (-8, -30), (7, -8)) | polygon((42, -8), (55, -30), (53, -6))
    face = Face(
        RED, JAWED, Eyes("glare", (14, 14), YELLOW[0], 0.7, (0, -56), (37, -56)),
        Brows(10, tilt=12, lift=0), Mouth("teeth", (23, -22), teeth="fangs"), "bulb", None, False,
        behind=far_ear + solid(moved(horn, 8, scale=(-1, 1)), BONE),
        whiskers=trim(tusks, BONE),
        hair=near_ear + solid(flame, ORANGE, 5, over=fill(flame.buffer(-8), YELLOW[0]))
        + solid(horn, BONE, over=line("M-66,-112 l22,-8 M-68,-132 l16,-3", 3, BONE[1])),
    )
    trunk = shape("M-34,-96 Q0,-104 36,-96 C66,-86 50,-36 34,4 Q0,13 -34,4"
                  "C-50,-36 -62,-86 -34,-96Z")
    muscles = line("M-20,-60 Q-2,-48 12,-60 Q28,-48 44,-62 M12,-60 V-22 M-2,-38 H26", 3.5, RED[1])
    cloth = shape("M-38,-12 H38 L42,20 L24,14 L10,34 L-8,16 L-24,26 L-42,16Z")
    return Figure(
        build, face,
        solid(trunk, RED, over=muscles) + solid(cloth, SNOW, 5, over=plaid(cloth, INK, 22, 11))
        + trim(rect(-39, -16, 78, 12, 5), YELLOW) + beads("M-24,-88 Q8,-58 36,-88", 7, 6, STEEL),
        limbs.upper_arm(build, RED, width=15),
        limbs.lower_arm(build, RED, cuff=YELLOW, width=15, hand=1.3),
        limbs.upper_leg(build, RED, width=15), limbs.lower_leg(build, RED, cuff=YELLOW, width=14),
        cape=_wing_and_tail(), pose=Pose(near_arm=(-28, 12)),
    )


def draw():
    tuyul().save("summons/tuyul")
    iblis().save("summons/iblis")
