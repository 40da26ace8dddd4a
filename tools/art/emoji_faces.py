"""The round emoji faces, each within 100 x 100 round the origin."""

from animals import MOUTH, both
from kit import (BLUE, CREAM, GREEN, INK, NIGHT, ORANGE, PINK, PURPLE, RED, SNOW, TEAL, WHITE,
                 YELLOW, ellipse, fill, line, moved, placed, polygon, rect, shape, solid, star,
                 tube)
from motifs import WATER, cord, crown, drop, fire, heart, puffs, shine, twinkle

TONGUE = ("#FF7F8A", "#E25A72")
HAPPY_EYES = line("M-26,-9 Q-16,-24 -6,-9 M6,-9 Q16,-24 26,-9", 5.5)
SHUT_EYES = line("M-27,-9 Q-17,1 -7,-9 M7,-9 Q17,1 27,-9", 5)
SQUEEZED_EYES = line("M-26,-20 L-10,-12 L-26,-5 M26,-20 L10,-12 L26,-5", 5.5)
SMILE = line("M-19,13 Q0,33 19,13", 5)
BLUSH = fill(both(ellipse(28, 7, 7, 5)), "#FF6B6B", 0.6)


def ball(colours=YELLOW, over=""):
    return solid(ellipse(0, 0, 44), colours, 5.5, shade=(6, -7),
                 over=shine("M16,-34 Q26,-30 31,-22", 4, 0.55) + over)


def bead(x, y=-11):
    return fill(ellipse(x, y, 6, 9), INK) + fill(ellipse(x + 1.5, y - 3.5, 2.3), WHITE)


def stare(x, y=-10, size=12, look=(0, 0)):
    white = ellipse(x, y, size, size * 1.1)
    return (fill(white, WHITE) + fill(ellipse(x + look[0], y + look[1], 5) & white, INK)
            + line(white, 3.5))


def glare(iris=INK):
    whites = both(shape("M6,-6 L30,-17 C33,4 10,6 6,-6Z"))
    return (fill(whites, WHITE) + fill(both(ellipse(17, -6, 5.5)) & whites, iris)
            + line(whites, 3.2)
            + line("M-32,-20 L-5,-7 M32,-20 L5,-7", 6.5))


def mouth(d, teeth=True):
    area = shape(d)
    _, top, _, bottom = area.bounds
    upper = fill(area & rect(-40, top, 80, 8), WHITE) if teeth else ""
    return (fill(area, MOUTH) + fill(area & ellipse(0, bottom, 13, 8), TONGUE[0]) + upper
            + line(area, 4.2))


def gritted(d="M-18,12 H18 C28,12 26,29 17,28 H-17 C-26,29 -28,12 -18,12Z"):
    area = shape(d)
    gaps = tube("M-12,0 V40 M0,0 V40 M12,0 V40", 2.4) & area
    return fill(area, WHITE) + fill(gaps, INK) + line(area, 4)


LAUGH = mouth("M-25,5 H25 C22,39 -22,39 -25,5Z")
GRIN = gritted("M-26,8 Q0,16 26,8 C22,37 -22,37 -26,8Z")


def shades(colours=NIGHT):
    lenses = both(shape("M4,-20 H36 C38,10 6,10 4,-20Z"))
    return line("M-43,-19 H43", 5) + solid(lenses, colours, 4, shade=(0, -5),
                                           over=shine("M-25,-5 l9,-10 M15,-5 l9,-10", 3.5))


def plain():
    """The twenty everyday faces."""
    tongue = solid(shape("M-11,17 H13 V30 C13,48 -11,48 -11,30Z"), TONGUE, 4, shade=(3, -2))
    streams = (rect(-29, -6, 15, 46, 5) | rect(14, -6, 15, 46, 5)
               | puffs((-27, 41, 16, 6), (27, 41, 16, 6)))
    spiral = "m0,0 a3,3 0 0 1 5,2 a6,6 0 0 1 -11,1 a9,9 0 0 1 9,-11 a11,11 0 0 1 9,8"
    icicles = shape("M-30,32 L-25,48 L-18,38 L-12,48 L-7,42 L6,42 L12,48 L18,38 L25,47 L30,32Z")
    plaster = (moved(rect(-17, -6, 34, 12, 4), 17, -30, 25)
               | moved(rect(-17, -6, 34, 12, 4), 17, -30, -40))
    snow = shape("M-50,-50 H50 V-26 Q30,-18 22,-29 Q10,-22 0,-30 Q-12,-22 -22,-29 "
                 "Q-32,-18 -50,-26Z")
    wavy = line("M-20,22 q5,-8 10,0 t10,0 t10,0 t10,0", 4.5)
    return {
        "laughing": ball() + HAPPY_EYES + LAUGH,
        "smiling": ball() + bead(-15) + bead(15) + BLUSH + SMILE,
        "winking": ball() + bead(-15) + line("M27,-16 L9,-10 L27,-5 M-25,-26 q8,-6 16,-2", 5)
        + mouth("M-19,13 Q4,15 24,6 C22,34 -12,36 -19,13Z"),
        "cheeky": ball() + stare(-16, -12, 13, (3, -3)) + line("M8,-10 Q18,-20 28,-9", 5.5) + tongue
        + line("M-22,11 Q0,24 24,11", 5) + line("M1,20 v11", 3),
        "crying": ball() + solid(streams, WATER, 3.2, shade=(3, 0))
        + line("M-31,-6 Q-21,-13 -10,-6 M31,-6 Q21,-13 10,-6 M-28,-20 l15,-7 M28,-20 l-15,-7", 5)
        + mouth("M-10,28 C-14,0 14,0 10,28 Q0,32 -10,28Z", False),
        "furious": ball(RED) + glare() + gritted(),
        "shocked": ball() + stare(-16) + stare(16)
        + line("M-26,-29 q7,-6 15,-4 M26,-29 q-7,-6 -15,-4", 4)
        + mouth("M0,10 C15,10 14,37 0,37 C-14,37 -15,10 0,10Z", False),
        "asleep": ball() + SHUT_EYES + fill(ellipse(-2, 22, 7, 8), MOUTH)
        + line(ellipse(-2, 22, 7, 8), 3.5)
        + drop(9, 32, 0.6) + cord("M26,-43 h16 l-16,18 h16", 4.5, WATER[0], 2.6),
        "cool": ball() + shades() + line("M-14,21 Q6,31 22,14", 5),
        "smitten": ball() + heart(-18, -11, 1.6, -12, outline=3)
        + heart(18, -11, 1.6, 12, outline=3)
        + mouth("M-19,12 H19 C16,39 -16,39 -19,12Z"),
        "in-stitches": placed(ball() + SQUEEZED_EYES + LAUGH + drop(-36, 6, 0.95, 40)
                              + drop(36, 6, 0.95, -40), angle=-16),
        "dizzy": ball() + line(f"M-19,-11 {spiral} M15,-11 {spiral}", 3.6) + wavy
        + solid(star(34, -34, 14, 7, angle=15), ORANGE, 3, shade=(1, -1)),
        "queasy": ball(("#A5D84E", "#6FAE3C")) + SQUEEZED_EYES
        + line("M-11,20 q5,-5 11,0 t11,0 M-17,11 q7,9 0,19 M17,11 q-7,9 0,19", 4.5)
        + fill(both(ellipse(28, 17, 8)), GREEN[1], 0.6),
        "smug": ball() + fill(puffs((-11, -7, 6), (23, -7, 6)) & rect(-40, -9, 80, 20), INK)
        + line("M-28,-10 H-6 M7,-10 H29 M-27,-20 l18,1 M9,-24 q9,-8 19,-1 M-10,23 Q12,26 23,11",
               4.6),
        "nervous": ball() + bead(-15, -7) + bead(15, -7)
        + line("M-26,-20 l14,-6 M24,-20 l-12,-6", 4.2)
        + gritted() + drop(35, -24, 1.2),
        "kissing": ball() + bead(-17) + line("M6,-10 Q16,-19 26,-9", 5) + BLUSH
        + line("M-3,9 C13,8 13,18 2,19 C13,20 13,30 -3,29", 4.5) + heart(32, 24, 1.35, 15),
        "frozen": solid(icicles, SNOW, 3, shade=(2, 0)) + ball(WATER) + stare(-15, -10, 10)
        + stare(15, -10, 10)
        + gritted() + solid(ellipse(0, 0, 45) & snow, SNOW, 3.5),
        "unimpressed": ball() + stare(-17, -9, 13, (3, -8)) + stare(17, -9, 13, (3, -8))
        + line("M-13,24 L14,21", 5),
        "studious": ball() + solid(rect(-8, 20, 16, 13, 2), SNOW, 3, shade=(0, 0))
        + line("M0,22 v10", 2.2)
        + line("M-19,14 Q0,28 19,14", 4.5) + stare(-18, -9, 14, (3, 1)) + stare(18, -9, 14, (-3, 1))
        + line(both(ellipse(18, -9, 15, 16)), 5.5, NIGHT[1]) + line("M-43,-13 h9 M43,-13 h-9", 5),
        "beaten": ball() + fill(ellipse(-16, -6, 16, 15), PURPLE[0])
        + line("M-26,-5 q10,-7 20,0", 5)
        + stare(17, -5, 10) + solid(plaster, CREAM, 3, shade=(0, -2))
        + mouth("M-17,29 C-18,9 18,9 17,29 Q0,25 -17,29Z") + fill(rect(0, 14, 7, 9), MOUTH),
    }


def angel():
    wings = both(shape("M28,22 C46,24 50,6 47,-14 C40,-6 34,-6 28,-4Z"))
    face = placed(ball() + SHUT_EYES + BLUSH + SMILE, 0, 10, scale=0.82)
    halo = ellipse(0, -35, 27, 8)
    return (solid(wings, SNOW, 3.5, shade=(0, -4)) + face + line(halo, 11)
            + line(halo, 5, "#A8F0FF")
            + twinkle(-39, -30, 0.8, outline=2) + twinkle(40, 36, 0.8, outline=2))


def devil():
    horns = both(shape("M14,-28 Q30,-32 34,-47 C50,-30 42,-14 30,-8Z"))
    face = ball(("#A45CF0", PURPLE[0])) + glare(RED[0]) + GRIN
    return solid(horns, RED, 4, shade=(3, -2)) + placed(face, 0, 6, scale=0.9)


def star_struck():
    stars = star(-21, -12, 23, 11, angle=-12) | star(21, -12, 23, 11, angle=12)
    return (ball() + mouth("M-22,12 H22 C19,41 -19,41 -22,12Z")
            + solid(stars, PINK, 3.5, shade=(2, -3))
            + twinkle(-20, -13, 0.7) + twinkle(22, -13, 0.7) + twinkle(39, 36, 0.9, outline=2)
            + twinkle(-40, 34, 0.7, outline=2))


def tycoon():
    coins = "".join(solid(ellipse(x, y, 13), ORANGE, 3.2, shade=(0, 0),
                          over=fill(ellipse(x, y, 9), "#FFE680")
                          + fill(star(x, y, 7.5, 3.4), ORANGE[1]))
                    for x, y in ((-16, 0), (16, 0), (-34, 35), (34, 35)))
    hat = solid(rect(-23, -46, 46, 26, 4), NIGHT, 4, over=fill(rect(-23, -32, 46, 8), GREEN[0]))
    return (placed(ball() + placed(GRIN, 0, 5, scale=0.9), 0, 8, scale=0.87) + coins + hat
            + solid(rect(-37, -25, 74, 9, 4.5), NIGHT, 4))


def reveller():
    cone = polygon((-36, -10), (-36, -42), (0, -30))
    stripes = fill(cone & tube("M-42,-20 L-16,-42 M-36,-10 L-4,-36", 5), YELLOW[0])
    horn = shape("M4,21 L42,12 Q49,22 44,33 L4,27Z")
    confetti = ((14, -42, RED), (32, -36, TEAL), (43, -20, PURPLE), (-42, 34, BLUE), (36, 43, PINK))
    return (placed(ball() + HAPPY_EYES + BLUSH, -2, 8, scale=0.84)
            + solid(cone, PURPLE, 4, over=stripes)
            + solid(ellipse(-38, -42, 6), PINK, 3, shade=(1, -1))
            + solid(horn, TEAL, 3.5, shade=(0, -3),
                    over=fill(horn & tube("M18,0 V40 M33,0 V40", 6), WHITE))
            + "".join(solid(moved(rect(-4, -3, 8, 6), x, y, x * 3), c, 2, shade=(0, 0))
                      for x, y, c in confetti))


def ablaze():
    face = ball(("#FFD84A", ORANGE[0])) + glare(RED[0]) + mouth("M-20,31 C-24,4 24,4 20,31Z")
    return fire(-2, 47, (1.24, 0.93)) + placed(face, 0, 17, scale=0.66)


def king():
    robe = solid(shape("M-46,46 Q-44,20 -22,18 H22 Q44,20 46,46Z"), RED, 4)
    fur = solid(tube("M-32,24 Q0,54 32,24", 13), SNOW, 3.5, shade=(0, -3))
    return (robe + fur + placed(ball() + shades(PURPLE) + GRIN, 0, 8, scale=0.74)
            + placed(crown(0, 0), 0, -15, scale=(0.98, 0.76)) + twinkle(-41, -12, 0.8, outline=2)
            + twinkle(41, -22, 0.8, outline=2))
