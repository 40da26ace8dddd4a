"""Kuswet, the shadow fighter; also as a white tiger and as a red wanderer with a keris."""

from face import Brows, Eyes, Face
from figure import Build, Figure, Pose, original_body, save_fighter
from kit import INK, NIGHT, PINK, RED, SKIN2, SNOW, TEAL, WOOD, YELLOW
from kit import ellipse, fill, line, rect, shape, solid
from tailor import plaid, rod, trim

BUILD = Build(torso=80, shoulder=26, hip=15, leg=(40, 38))
INDIGO = ("#4A4388", "#4A3A7B")
WEAVE = "#8F86E0"
PEAKED = shape("M-52,-54 C-56,-84 -48,-104 -40,-116 L-52,-140 C-10,-136 54,-118 60,-66"
               "C66,-22 42,5 8,5 C-28,5 -50,-18 -52,-54Z")
CLOSE = shape("M-52,-54 C-56,-96 -28,-114 4,-114 C36,-114 57,-98 60,-66 C66,-22 42,5 8,5"
              "C-28,5 -50,-18 -52,-54Z")
SLIT = shape("M-24,-66 Q16,-82 59,-76 Q63,-56 61,-40 Q40,-34 24,-40 Q0,-30 -20,-38"
             "Q-30,-50 -24,-66Z")
FOLDS = "M-14,-22 Q14,-8 46,-22 M-4,-8 Q14,-2 30,-6"


def hood(area, colours, band, pattern):
    ribbon = area & shape("M-60,-74 Q0,-96 64,-90 V-70 Q0,-80 -60,-55Z")
    cloth = solid(area, colours, over=pattern + trim(ribbon, band))
    return cloth + solid(SLIT, SKIN2, 4.5, shade=(0, 5))


def character():
    tails = ("M-44,-66 C-64,-96 -84,-80 -102,-100 C-102,-68 -72,-58 -44,-56Z",
             "M-44,-60 C-64,-58 -76,-42 -96,-48 C-82,-22 -56,-36 -42,-50Z")
    weave = plaid(PEAKED, "#655CAC", 28, 5) + line(FOLDS, 3, NIGHT[1])
    face = Face(
        skin=SKIN2, skull=None, mouth=None, nose=None, ear=None,
        eyes=Eyes(size=(14, 12), iris=TEAL[0], pupil=0.58, near=(1, -53), far=(42, -54), lid=0.2),
        brows=Brows(weight=5.5, tilt=9, lift=0),
        behind="".join(solid(shape(tail), TEAL, shade=(0, -5)) for tail in tails),
        marks=hood(PEAKED, (INDIGO[0], "#3B3270"), TEAL, weave),
    )
    return Figure(BUILD, face, **original_body("kuswet"), pose=Pose(far_arm=(52, 98), prop=8))


def white_tiger():
    ears = "".join(solid(ellipse(x, y, 17), SNOW) + fill(ellipse(x, y - 1, 8), PINK[0])
                   for x, y in ((-34, -110), (40, -112)))
    marks = shape("M-4,-116 L6,-94 L12,-116Z M-26,-112 L-12,-92 L-12,-114Z M24,-114"
                  "L24,-94 L38,-110Z"
                  "M-56,-48 L-30,-36 L-52,-34Z M-50,-26 L-24,-22 L-40,-12Z")
    muzzle = fill(shape("M17,-34 H35 L26,-24Z"), PINK[1])
    muzzle += line("M26,-25 Q20,-10 6,-20 M26,-25 Q34,-10 46,-21", 3.2)
    tail = "M-22,-4 C-60,14 -84,-6 -74,-44"
    flank = shape("M31,-58 L10,-50 L31,-44Z M30,-38 L12,-31 L30,-26Z M-31,-50 L-10,-42 L-30,-36Z")
    dyes = {INDIGO: SNOW, NIGHT: SNOW, WEAVE: NIGHT[0], TEAL: RED}
    return character().dyed(dyes).plus(
        behind=ears,
        torso=fill(flank, INK),
        upper_arm=fill(shape("M-11,4 L6,10 L-11,14Z M11,16 L-4,22 L10,26Z"), INK),
        upper_leg=fill(shape("M-14,10 L6,17 L-13,22Z M13,24 L-4,30 L12,35Z"), INK),
    ).but(
        marks=hood(CLOSE, SNOW, RED, fill(marks & CLOSE, INK) + muzzle),
        cape=rod(tail, 11, SNOW[0]) + line("M-52,-4 v11 M-68,-12 l-8,7 M-71,-30 h-11", 5),
    )


def wanderer():
    hat = shape("M-84,-80 Q-40,-132 4,-134 Q50,-132 92,-86 Q4,-98 -84,-80Z")
    ribs = line("M4,-134 Q-30,-116 -44,-88 M4,-134 V-92 M4,-134 Q40,-118 52,-91", 2.6, YELLOW[1])
    blade = shape("M-13,-24 C-4,-40 -16,-50 -7,-66 C2,-80 -12,-92 -4,-108 C2,-120 -4,-132 3,-150"
                  "C14,-130 12,-120 9,-108 C6,-94 20,-82 11,-66 C4,-52 14,-42 20,-24Z")
    keris = rod("M0,22 V-20", 9, WOOD[0]) + solid(blade, YELLOW, 5, shade=(6, 0))
    keris += trim(rect(-17, -27, 42, 9, 4), RED)
    scarf = shape("M-14,-84 C-50,-84 -62,-46 -98,-44 L-84,-30 L-94,-12 C-52,-14 -40,-52 -10,-62Z")
    dyes = {INDIGO: RED, NIGHT: ("#8E1C33", "#6C162E"), WEAVE: YELLOW[0], TEAL: YELLOW}
    return character().dyed(dyes).but(
        behind="",
        marks=hood(CLOSE, RED, YELLOW, line(FOLDS, 3, RED[1])),
        hat=trim(ellipse(4, -136, 8), YELLOW) + solid(hat, NIGHT, over=ribs),
        cape=solid(scarf, YELLOW),
        prop=keris,
    )


def draw():
    save_fighter("kuswet", character(), white_tiger(), wanderer())
