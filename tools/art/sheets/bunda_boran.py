"""Bunda Boran in her house dress; also dressed for a wedding and fresh from the bath."""

import limbs
from face import CHUBBY, Brows, Eyes, Face, Mouth, hair
from figure import Build, Figure, Pose, save_fighter
from kit import CREAM, GREEN, NIGHT, PINK, PURPLE, RED, SKIN, SNOW, STEEL, TEAL, WHITE, WOOD, YELLOW
from kit import ellipse, fill, line, moved, placed, rect, shape, solid, star, union
from tailor import batik, belt, blossom, earring, flower, printed, rod, stripes, trim

BUILD = Build(torso=76, shoulder=31, hip=17, leg=(33, 32))
DRESS = limbs.trunk(BUILD, belly=3, hem=52, drop=34)
SWEPT = shape("M-50,-36 C-76,-58 -70,-118 0,-119 C48,-120 70,-96 60,-66 Q46,-74 30,-92"
              "Q6,-76 -28,-76 Q-34,-60 -33,-44Z")
SKY = ("#7FD0F2", "#54A9DC")


def curler(x, y, angle, colours):
    ribs = line("M-9,-8 V5 M0,-8 V5 M9,-8 V5", 3, WHITE, 0.75)
    roll = solid(rect(-19, -13, 38, 26, 8), colours, 5, shade=(0, -5), over=ribs)
    return placed(roll, x, y, angle)


def pan(metal, inside):
    egg = shape("M-15,-84 C-14,-100 6,-100 12,-92 C24,-86 18,-68 6,-68 C-4,-62 -20,-70 -15,-84Z")
    drawing = rod("M0,-20 V-52", 5, STEEL[0]) + rod("M0,22 V-28", 9, RED[0])
    drawing += solid(ellipse(0, -82, 33, 35), metal) + trim(ellipse(1, -82, 25, 27), inside)
    return drawing + fill(egg, WHITE) + solid(ellipse(1, -82, 7), YELLOW, 0, shade=(2, -2))


def frill(y, colours):
    return trim(union(ellipse(x, y + 5 - x * x / 420, 8, 7) for x in range(-48, 49, 12)), colours)


def character():
    plaster = placed(solid(rect(-6, -6, 12, 12, 2), CREAM, 2.4, shade=(0, 0)), -24, -62, 12)
    curlers = [(-64, -90, -68, PINK), (-36, -121, -30, TEAL),
               (7, -129, 4, PINK), (48, -113, 38, TEAL)]
    face = Face(
        skull=CHUBBY,
        eyes=Eyes(size=(12, 14), near=(3, -51), far=(40, -51), lid=0.24, lashes=True),
        brows=Brows(weight=4, tilt=6, lift=5),
        mouth=Mouth("grin", (22, -22), 0.88, lips=RED[1]),
        ear=(-52, -41),
        behind=hair(ellipse(-68, -52, 22)),
        marks=fill(ellipse(49, -17, 2.4), WOOD[1]),
        fringe=SWEPT,
        hair=hair(SWEPT, shine="M-30,-92 Q-8,-92 14,-102") + plaster,
        hat=earring(-53, -25) + "".join(curler(*each) for each in curlers),
    )
    flowers = printed(DRESS, blossom(9.5), YELLOW[0], 30)
    flowers += printed(DRESS, ellipse(0, 0, 3), RED[0], 30)
    yoke = union(ellipse(x, -68 - (x - 4) ** 2 / 70, 9) for x in range(-20, 29, 12))
    return Figure(
        BUILD, face,
        torso=frill(36, PINK) + solid(DRESS, PURPLE, over=flowers) + trim(yoke, PINK),
        upper_arm=limbs.upper_arm(BUILD, SKIN, PURPLE, 0.55, 12, PINK),
        lower_arm=limbs.lower_arm(BUILD, SKIN, width=11) + limbs.band(20, 14, YELLOW, 6),
        upper_leg=limbs.upper_leg(BUILD, SKIN),
        lower_leg=limbs.lower_leg(BUILD, SKIN, limbs.sandal(GREEN)),
        prop=pan(STEEL, NIGHT),
        pose=Pose(near_arm=(-48, 26), far_arm=(58, 104), prop=14),
    )


def wedding_guest():
    pins = "".join(
        placed(rod("M0,0 V-44", 1.5, YELLOW[0]) + flower(0, -48, 12, YELLOW, RED), -22, -96, angle)
        for angle in (-42, -8, 26))
    jasmine = trim(union(ellipse(-64 - 2 * i, -54 + 11 * i, 7) for i in range(5)), SNOW)
    tiara = trim(shape("M-4,-106 L2,-126 L14,-115 L28,-130 L35,-113 L50,-118 L48,-98"
                       "Q24,-112 -4,-106Z"), YELLOW)
    kebaya = DRESS & shape("M-70,-90 H70 V-4 L16,18 L8,-8 L-2,18 L-70,-4Z")
    torso = solid(DRESS, WOOD, over=batik(DRESS, CREAM[0]))
    torso += solid(kebaya, RED, 5, over=printed(kebaya, blossom(4), PINK[0], 16))
    torso += trim(shape("M-12,-80 L8,-48 L26,-80Z"), SKIN) + trim(star(8, -42, 11, 6, 6), YELLOW)
    return character().dyed({GREEN: YELLOW}).but(
        behind=pins + hair(ellipse(-58, -84, 36, 38), shine="M-82,-84 Q-82,-106 -62,-112"),
        hair=hair(SWEPT, shine="M-30,-92 Q-8,-92 14,-100"),
        hat=jasmine + tiara + earring(-52, -25),
        torso=torso,
        upper_arm=limbs.upper_arm(BUILD, SKIN, RED, 1, 12),
        lower_arm=limbs.lower_arm(BUILD, SKIN, RED, YELLOW),
        prop=pan(YELLOW, WOOD),
    )


def bathrobe():
    towel = shape("M-56,-48 C-82,-84 -62,-128 -24,-140 C-10,-164 34,-160 36,-136"
                  "C62,-124 68,-94 59,-70"
                  "Q40,-80 22,-90 Q-10,-80 -30,-70 L-36,-48Z")
    folds = line(
        "M22,-90 Q-18,-104 -24,-140 M22,-90 Q42,-112 36,-136 M-12,-114 Q10,-132 35,-130", 3.5)
    mask = ellipse(16, -42, 45, 42) & CHUBBY.buffer(-5)
    mask -= ellipse(3, -51, 17, 18) | ellipse(40, -51, 14, 17) | ellipse(22, -15, 22, 13)
    robe = solid(DRESS, SKY, over=line("M-14,-78 L18,-20 L14,40", 3.5))
    robe += trim(shape("M-26,-78 L8,-26 L32,-76 L20,-80 L8,-52 L-10,-82Z"), SNOW)
    robe += belt(DRESS, -16, PINK)
    robe += trim(moved(shape("M0,0 L-12,30 L0,27 L4,10 L12,30 L21,24Z"), 14, -16), PINK)
    return character().but(
        behind="",
        marks=fill(mask, "#A6DE78"),
        blush=False,
        fringe=None,
        hair=solid(towel, PINK, over=stripes(towel, WHITE, 24, 6, 55, 0.7) + folds),
        hat="",
        torso=robe,
        upper_arm=limbs.upper_arm(BUILD, SKIN, SKY, 1, 12),
        lower_arm=limbs.lower_arm(BUILD, SKIN, SKY, SNOW),
        lower_leg=limbs.lower_leg(
            BUILD, SKIN, limbs.shoe(PINK, SNOW, height=6) + trim(ellipse(22, -7, 8), SNOW)),
    )


def draw():
    save_fighter("bunda-boran", character(), wedding_guest(), bathrobe())
