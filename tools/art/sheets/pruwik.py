"""Pruwik, the round little thief in the prison: his looks, faces, limbs and bruises.

Everything on his body shares its origin, the middle of the ball that he is to the physics.
"""

from kit import (BLUE, CREAM, INK, NIGHT, ORANGE, PINK, PURPLE, RED, SNOW, TEAL, WHITE, WOOD,
                 YELLOW, Sheet, ellipse, fill, line, moved, placed, polygon, rect, rounded, shape,
                 solid, star, tube, union)
from lettering import word
from motifs import crown, drop, puffs, shine

LINE = 5
BODY = shape("M0,-126 C74,-126 112,-76 122,-12 C134,62 84,100 0,100 "
             "C-84,100 -134,62 -122,-12 C-112,-76 -74,-126 0,-126Z")
EYES = ((-38, -52), (38, -52))
MOUTH = "#6E1428"


def both(area):
    return area | moved(area, scale=(-1, 1))


def mirrored(drawing):
    return drawing + placed(drawing, scale=(-1, 1))


def ears(skin):
    ear = shape("M100,-74 C126,-98 152,-104 176,-102 C172,-66 152,-36 114,-28Z")
    hollow = shape("M116,-64 C130,-80 144,-87 160,-88 C154,-68 140,-50 120,-44Z")
    ring = ellipse(146, -38, 12) - ellipse(146, -38, 5.5)
    return (mirrored(solid(ear, skin, LINE, shade=(0, -7), over=fill(hollow, "#FFB3B8")))
            + solid(ring, YELLOW, 3, shade=(2, -2)))


def horns(colours):
    horn = shape("M46,-112 C58,-128 60,-144 56,-162 C84,-150 94,-122 84,-92Z")
    rings = line("M57,-130 Q72,-128 84,-118 M60,-145 Q70,-144 77,-138", 3, colours[1])
    return mirrored(solid(horn, colours, LINE, shade=(-6, 0), over=rings))


def suit(stripe):
    cloth = BODY & shape("M-140,18 Q0,88 140,18 V120 H-140Z")
    bands = union(tube(f"M-140,{y} Q0,{y + 70} 140,{y}", 12) for y in (36, 61))
    patch = rect(-27, 66, 54, 25, 6)
    return (solid(cloth, SNOW, 0, shade=(10, -8)) + fill(bands & cloth, stripe) + line(cloth, 3.5)
            + solid(patch, YELLOW, 3, shade=(0, -3)) + fill(word("808", 0, 86, 21), INK))


def body(skin, stripe, behind="", hat=""):
    mask = rounded(both(moved(ellipse(0, 0, 52, 43), 41, -53, -10)) | rect(-130, -66, 260, 24), 6)
    freckles = puffs((-98, 4, 3.5), (-88, 12, 3), (-101, 16, 2.5))
    marks = (fill(both(ellipse(92, 6, 19, 13)), "#FFB3B8", 0.85) + fill(both(freckles), PINK[1])
             + shine("M-78,-98 Q-60,-112 -40,-116", 6, 0.5) + suit(stripe)
             + solid(mask & BODY, NIGHT, 3.5, shade=(0, -5)))
    return ears(skin) + behind + solid(BODY, skin, LINE, shade=(13, -8), over=marks) + hat


def convict():
    cap = shape("M-42,-116 L-37,-152 Q0,-164 37,-152 L42,-116 Q0,-106 -42,-116Z")
    bands = union(tube(f"M-50,{y} Q0,{y + 6} 50,{y}", 9) for y in (-147, -128)) & cap
    hat = solid(cap, SNOW, LINE, over=fill(bands, NIGHT[0]))
    return body(("#8ED44A", "#5FAE3C"), NIGHT[0], horns(CREAM), hat)


def diva():
    hair = puffs((-78, -104, 30), (-52, -132, 32), (-16, -146, 32), (22, -146, 32), (56, -130, 32),
                 (80, -102, 28), (0, -110, 50))
    curls = line("M-62,-136 q8,-14 22,-8 M-20,-156 q12,-10 24,0 M40,-146 q14,-2 18,12", 4,
                 YELLOW[1])
    wing = rounded(polygon((0, 0), (40, -24), (40, 24)), 6)
    bow = solid(both(wing), RED, 4) + solid(ellipse(0, 0, 11), RED, 4, shade=(3, -3))
    return body(("#FF9CC2", "#E86FA2"), PURPLE[0], solid(hair, YELLOW, LINE, over=curls),
                placed(bow, 46, -124, 20))


def pirate():
    hat = shape("M-104,-104 C-84,-122 -74,-134 -58,-158 Q0,-196 58,-158 C74,-134 84,-122 104,-104 "
                "Q0,-126 -104,-104Z")
    trim = tube("M-104,-108 Q0,-130 104,-108", 10) & hat
    skull = (ellipse(0, -154, 15, 13) | rect(-8, -146, 16, 12, 3)) - both(ellipse(6, -154, 4))
    bones = both(tube("M-28,-162 L28,-136", 6)) - ellipse(0, -151, 19)
    badge = fill(trim, YELLOW[0]) + fill(skull | bones, WHITE)
    return body(("#6CC6F5", "#3F9BDD"), RED[0], hat=solid(hat, WOOD, LINE, over=badge))


def king():
    return body(("#FFA53D", "#E57A20"), TEAL[1], horns(RED), crown(0, -116, 1.55, 0, LINE))


def eye_whites():
    return "".join(solid(ellipse(x, y, 30, 32), SNOW, 3.5, shade=(0, 5)) for x, y in EYES)


def nose():
    return solid(ellipse(0, -14, 17, 12), RED, 3.5, shade=(3, -3), over=shine("M-9,-18 l5,-2", 3.5))


def brows(d):
    return mirrored(line(d, 14) + line(d, 7, "#FFF4DA"))


def mouth(d, teeth, tongue):
    area = shape(d)
    inside = fill(tongue & area, PINK[0]) + fill(teeth & area, WHITE) + line(teeth & area, 2.5)
    return fill(area, MOUTH) + inside + line(area, 4.5)


def sly_face():
    lids = "".join(
        solid(ellipse(x, y, 30, 32) & polygon((0, -62), (x * 2, -80), (x * 2, -99), (0, -99)),
              NIGHT, 3.5, shade=(0, 0)) for x, y in EYES)
    teeth = union(rect(x, -10, 20, 35, 5) for x in (-21, 1))
    teeth |= both(polygon((34, 0), (56, -6), (46, 23)))
    grin = mouth("M-68,-4 Q0,22 68,-4 C60,36 26,46 0,46 C-26,46 -60,36 -68,-4Z", teeth,
                 ellipse(10, 48, 30, 15))
    gold = rect(1, 10, 20, 15, 4)
    return (lids + brows("M14,-78 L64,-98") + grin + fill(gold, YELLOW[0]) + line(gold, 2.5)
            + mirrored(line("M63,-10 Q72,-8 75,1", 4)) + nose())


def yelling_face():
    teeth = union(rect(x, -10, 18, 28, 5) for x in (-19, 1))
    yell = mouth("M-44,14 C-34,-4 34,-4 44,14 C58,46 40,68 0,62 C-40,68 -58,46 -44,14Z", teeth,
                 ellipse(0, 62, 30, 22))
    return (brows("M16,-104 Q44,-104 66,-86") + yell + nose()
            + mirrored(drop(132, -118, 0.9, 220) + drop(104, -142, 0.7, 205)))


def shut_eyes():
    return "".join(solid(ellipse(x, y, 30, 32), NIGHT, 3.5, shade=(0, -4))
                   + line(f"M{x - 24},{y + 6} q24,18 48,0", 4) for x, y in EYES)


def beaten_face():
    crosses = "".join(line(f"M{x - 14},{y - 14} l28,28 m0,-28 l-28,28", 8) for x, y in EYES)
    tongue = shape("M4,22 H42 C50,72 4,74 4,22Z")
    return (eye_whites() + crosses + brows("M16,-100 L64,-88")
            + mouth("M-52,22 Q-26,2 0,14 Q26,2 52,18 Q30,42 0,36 Q-30,44 -52,22Z",
                    rect(-26, 0, 18, 26, 4), ellipse(20, 40, 20))
            + solid(tongue, PINK, 4, shade=(4, -4), over=line("M24,26 V44", 3, PINK[1])) + nose())


def iris():
    return solid(ellipse(0, 0, 18), YELLOW, 3, shade=(0, -4))


def pupil():
    return fill(ellipse(0, 0, 11), INK) + fill(ellipse(-4, -4.5, 3.8), WHITE)


def hand():
    fingers = [tube(d, 17) for d in ("M4,-4 L30,-17", "M6,0 L36,1", "M4,6 L29,19", "M-2,-6 L3,-27")]
    glove = (ellipse(2, 0, 20) | union(fingers)).buffer(1).buffer(-1)
    return (solid(glove, SNOW, 4.5, shade=(0, -5))
            + solid(rect(-25, -19, 13, 38, 6), ORANGE, 4, shade=(0, -5)))


def foot():
    shoe = shape("M-20,14 C-24,-6 -16,-16 0,-16 C12,-16 14,-8 26,-8 C46,-8 52,4 50,14Z")
    laces = line("M10,-9 l-5,7 M19,-6 l-4,7", 3, WHITE)
    return (solid(shoe, RED, 4.5, shade=(4, -3), over=laces)
            + solid(rect(-24, 10, 78, 11, 5), SNOW, 4, shade=(0, -3)))


def plaster():
    strip = rect(-27, -9, 54, 18, 7)
    tape = solid(strip, ("#FFD9A8", "#EDB87C"), 3, shade=(0, -3))
    return placed(tape, angle=-35) + placed(tape + fill(rect(-8, -6, 16, 12, 2), WHITE), angle=40)


def bump():
    lump = shape("M-19,4 C-24,-50 24,-50 19,4 Q0,10 -19,4Z")
    return (solid(lump, ("#FF8A8A", RED[0]), 4, shade=(6, 0), over=shine("M-3,-27 q6,-2 9,5", 4))
            + line("M-27,-38 l-8,-8 M0,-47 v-11 M27,-38 l8,-8", 4, YELLOW[0]))


def bruise():
    return (fill(ellipse(0, 0, 24, 18), PURPLE[0], 0.75) + fill(ellipse(2, 1, 14, 10), BLUE[1], 0.7)
            + line("M-10,-6 l6,12 M0,-8 l6,12", 2.5, "#D8C4FF"))


def stitches():
    return line("M-22,0 Q0,-6 22,0", 4, RED[1]) + line("M-13,-9 v14 M0,-11 v15 M13,-9 v14", 3)


def dizzy_star():
    return solid(rounded(star(0, 0, 19, 10), 2), YELLOW, 3.5, shade=(2, -3))


def portrait():
    eyes = "".join(placed(iris() + pupil(), x, y) for x, y in EYES)
    return convict() + eye_whites() + eyes + sly_face()


def beaten():
    wounds = placed(bump(), 94, -84, 42) + placed(plaster(), -94, 4) + placed(bruise(), 96, 6)
    return convict() + beaten_face() + wounds


def draw():
    sheet = Sheet("prison/pruwik")
    for i, look in enumerate((convict, diva, pirate, king)):
        sheet.add(f"body-{i}", look())
    for piece in (portrait, beaten, eye_whites, shut_eyes, sly_face, yelling_face, beaten_face,
                  iris, pupil, hand, foot, plaster, bump, bruise, stitches, dizzy_star):
        sheet.add(piece.__name__.replace("_", "-"), piece())
    sheet.add("bead", fill(ellipse(0, 0, 13), WHITE), box=(-14, -14, 28, 28))
    sheet.save()
