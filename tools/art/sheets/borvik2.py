"""The disco-dangdut king: pompadour, sequins and flares."""

import limbs
from face import LONG, Brows, Eyes, Face, Mouth, hair
from figure import Build, Figure, Pose
from kit import (INK, NIGHT, PURPLE, SKIN2, SNOW, STEEL, WHITE, YELLOW, ellipse, fill, line,
                 rect, shape, solid, star, tube)
from motifs import cord, puffs, shine, twinkle

BUILD = Build(torso=84, shoulder=30, hip=14, leg=(42, 44), arm=(38, 32))
SATIN = ("#F0429A", "#BE2A80")
POMADE = ("#34346E", "#232250")


def sequins(*spots):
    return "".join(twinkle(x, y, 0.45, "#FFE9A8") for x, y in spots)


def face():
    quiff = shape("M-36,-52 L-52,-40 C-68,-70 -62,-112 -34,-130 C-6,-152 50,-170 84,-152 "
                  "C112,-136 102,-96 70,-92 C50,-88 20,-98 -6,-92 Q-22,-88 -24,-68 "
                  "L-20,-30 Q-28,-22 -38,-26Z")
    combed = "M-40,-100 Q-10,-134 44,-146 M-8,-108 Q30,-130 66,-132 Q86,-128 78,-112"
    mole = fill(ellipse(-8, -33, 2.8), INK)
    shadow = fill(puffs((-1, -59, 16, 13), (41, -59, 12, 12)), PURPLE[0], 0.55)
    earring = solid(star(-48, -24, 12, 6), YELLOW, 3, shade=(0, 0))
    return Face(
        skin=SKIN2, skull=LONG, ear=(-46, -46), blush=False, nose="pointed", fringe=quiff,
        eyes=Eyes("glare", (14, 14), pupil=0.55, near=(0, -54), far=(40, -54)),
        brows=Brows(weight=8, tilt=11, lift=5),
        mouth=Mouth("teeth", (19, -19), 0.95, "gold"),
        whiskers=line("M22,-27 Q8,-29 -3,-24 M26,-27 Q38,-30 46,-26", 4),
        hair=hair(quiff, POMADE, combed),
        marks=mole + shadow,
        hat=earring + twinkle(84, -146, 1.1),
    )


def torso():
    body = limbs.trunk(BUILD, belly=-3, hem=27)
    chest = shape("M-12,-88 H26 Q24,-54 9,-30 Q-8,-54 -12,-88Z")
    lapels = shape("M-14,-88 L-32,-70 L-18,-66 L-22,-56 L9,-26 Q-8,-56 -14,-88Z "
                   "M26,-88 L42,-72 L32,-66 L35,-57 L9,-26 Q24,-56 26,-88Z")
    return (solid(body, SATIN, over=sequins((-18, -40), (-6, -22), (24, -28), (-22, -20)))
            + solid(chest, SKIN2, 3) + solid(lapels, SNOW, 3.5, shade=(3, -2))
            + line("M-4,-80 L8,-60 L19,-80", 3, YELLOW[0])
            + solid(ellipse(8, -56, 8.5), YELLOW, 3, shade=(2, -2))
            + solid(rect(-30, -11, 60, 14, 4), SNOW, 4.5)
            + solid(star(9, -4, 16, 9), YELLOW, 3.5, shade=(2, -2)))


def flared_leg():
    flare = ellipse(0, 0, 11) | shape("M-11,0 H11 Q12,22 27,42 Q0,48 -25,42 Q-12,22 -11,0Z")
    gusset = fill(flare & shape("M0,10 L12,50 H-10Z"), YELLOW[0])
    platform = solid(shape("M-15,36 H18 Q36,38 36,52 H-15Z"), SNOW, 5, shade=(3, -2))
    platform += solid(shape("M-16,51 H37 V61 H8 L4,57 H-2 V61 H-16Z"), PURPLE, 4.5, shade=(0, -2))
    return platform + solid(flare, SATIN, shade=(6, 0), over=gusset)


def microphone():
    ball = ellipse(0, -56, 19)
    mesh = fill(ball & tube("M-20,-62 H20 M-20,-52 H20 M-6,-80 V-30 M6,-80 V-30", 2), STEEL[1])
    return (cord("M0,26 C0,48 24,38 18,58 Q14,70 26,74", 1, INK, 2)
            + solid(shape("M-10,-40 H10 L6,28 H-6Z"), NIGHT, 5, shade=(4, 0))
            + solid(ball, STEEL, 5, shade=(4, -4), over=mesh) + shine("M5,-68 q6,2 8,8")
            + solid(rect(-14, -42, 28, 9, 3), YELLOW, 4, shade=(3, 0)))


def character():
    collar = shape("M-20,-76 Q-56,-90 -76,-128 Q-40,-124 0,-104 Q40,-122 68,-122 Q56,-88 26,-74Z")
    return Figure(
        BUILD, face(), torso(),
        upper_arm=limbs.upper_arm(BUILD, SKIN2, SATIN, 1, over=sequins((1, 4), (-1, 22)))
        + solid(puffs((0, -2, 16, 13)), YELLOW, 4.5, shade=(3, -4),
                over=twinkle(2, -3, 0.7, WHITE)),
        lower_arm=limbs.lower_arm(BUILD, SKIN2, SATIN, cuff=SNOW, over=sequins((1, 6))),
        upper_leg=limbs.upper_leg(BUILD, SKIN2, SATIN, 1, 11, over=sequins((2, 16), (-1, 32))),
        lower_leg=flared_leg(),
        prop=microphone(),
        cape=solid(collar, YELLOW, 5),
        pose=Pose(near_arm=(-42, 36), far_arm=(58, 108), near_leg=(-20, 0), far_leg=(24, 0)),
    )


def draw():
    character().save("villains/borvik2")
