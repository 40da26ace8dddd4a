"""What the street sellers and the farmer bring to a fight."""

from kit import (
    BLUE, CREAM, GREEN, INK, PINK, RED, SNOW, STEEL, TEAL, WHITE, WOOD, YELLOW, ellipse,
    fill, line, moved, placed, polygon, rect, shape, solid, star, tube, union,
)
from motifs import shine

MEAT = ("#C9A183", "#A37A60")
DOUGH = ("#F2B968", "#D68E42")
STRAW = ("#F5CE73", "#D9A441")
BROTH = ("#FFC95A", "#F2992E")
CHOCOLATE = ("#7B4228", "#5A2D20")
GLAZES = (PINK, CHOCOLATE, TEAL, CREAM, ("#B583F2", "#8D5AD6"))


def _lumpy(radius, bumps, depth):
    return star(0, 0, radius + depth, radius - depth, bumps).buffer(-9).buffer(18).buffer(-9)


def leaf(colours=GREEN):
    blade = shape("M-26,0 C-14,-22 14,-20 30,0 C14,18 -14,20 -26,0Z")
    veins = line("M-34,2 L16,0 M-10,0 l9,-8 M-2,1 l9,7", 2.8)
    return solid(blade, colours, 4.5, shade=(0, -7)) + veins


def herb_leaves():
    fan = ((-25, -2, -150, GREEN), (25, -2, -30, GREEN), (0, -18, -90, ("#9BDC54", GREEN[0])))
    return line("M0,8 Q2,24 -6,34", 5) + "".join(
        placed(leaf(colours), x, y, angle) for x, y, angle, colours in fan)


def meatball(radius=64, topping=""):
    ball = ellipse(0, 0, radius, radius * 0.96)
    pits = union(ellipse(x, y, r, r * 0.7) for x, y, r in (
        (-26, -14, 7), (8, 22, 8), (34, 6, 5), (-14, 32, 5), (-4, -38, 5), (2, -6, 4)))
    glint = moved(ellipse(0, -46, 16, 7), angle=38)
    size = radius / 64
    marks = fill(moved(pits, scale=size), MEAT[1]) + fill(moved(glint, scale=size), WHITE, 0.6)
    shade = (14 * size, -11 * size)
    return solid(ball, MEAT, min(6, radius / 4), shade=shade, over=marks + topping)


def saucy_meatball():
    sauce = shape("M-70,-20 Q-50,-30 -44,-12 Q-34,6 -26,-16 Q-18,-30 -8,-10 Q2,16 14,-10"
                  "Q22,-30 34,-18 Q50,-4 70,-34 V-80 H-70Z") & ellipse(0, 0, 64)
    return meatball(topping=solid(sauce, RED, 3.5) + shine("M8,-50 Q24,-48 34,-38", 6))


def noodle_meatball():
    noodles = ("M-66,-10 Q-44,-34 -22,-14 T22,-14 T66,-8", "M-64,14 Q-40,-8 -20,12 T22,14 T62,20")
    return (
        meatball() + "".join(solid(tube(d, 11), YELLOW, 3.5, shade=(0, -3)) for d in noodles)
        + placed(leaf(), 8, -58, -25, 0.85)
    )


def donut(glaze=PINK):
    hole = ellipse(0, 0, 10)
    icing = _lumpy(29, 8, 4) - ellipse(0, 0, 13)
    sprinkles = "".join(
        fill(moved(tube("M-3,-19 L3,-23", 4), angle=51 * i), (WHITE, YELLOW[0], BLUE[0])[i % 3])
        for i in range(7))
    return solid(ellipse(0, 0, 37) - hole, DOUGH, 5,
                 over=solid(icing, glaze, 0, shade=(3, -3)) + sprinkles)


def mango():
    fruit = shape("M6,-30 C34,-30 38,4 20,24 C8,38 -14,40 -26,32 C-32,26 -24,16 -23,2"
                  "C-22,-18 -12,-30 6,-30Z")
    blush = fill(fruit & ellipse(14, -26, 28, 22), "#FF7440") + shine("M22,-14 Q26,-6 24,2")
    sprig = solid(shape("M8,-34 Q16,-54 40,-46 Q30,-28 8,-34Z"), GREEN, 4, shade=(0, -4))
    return solid(fruit, YELLOW, 5, over=blush) + line("M6,-29 L4,-40", 5) + sprig


def bowl():
    china = shape("M-46,-8 H46 Q44,22 20,30 V38 H-20 V30 Q-44,22 -46,-8Z")
    balls = "".join(placed(meatball(16), x, y) for x, y in ((0, -24), (-22, -13), (22, -13)))
    return balls + solid(china, SNOW, 5, over=fill(china & rect(-50, 2, 100, 9), RED[0]))


def broth():
    wave = shape("M-110,26 C-70,10 -50,-40 10,-62 C40,-72 56,-52 34,-40 C20,-32 24,-24 44,-28"
                 "C96,-40 112,-6 76,0 C54,4 54,14 74,18 C106,26 96,56 62,50 C10,38 -50,24 -110,26Z")
    drops = union(ellipse(*d) for d in ((76, -58, 11, 8), (116, 10, 9, 7), (118, -36, 6, 5)))
    celery = fill(union(rect(x, y, 9, 6, 2) for x, y in ((-30, 4), (44, 30), (8, -44), (66, -20))),
                  GREEN[1])
    swirl = line("M-62,12 Q-36,-26 -4,-42 M-8,20 Q6,14 26,22", 5, CREAM[0])
    steam = shine("M-52,-40 q-10,-12 0,-22 t0,-20 M-22,-62 q-8,-10 0,-18 t0,-14", 6)
    return steam + solid(wave | drops, BROTH, 5, shade=(0, -7), over=celery + swirl) + placed(
        meatball(17), 14, -6)


def bakso_cart():
    """Stands on the origin, with its handle behind."""
    case = rect(-92, -196, 184, 86)
    glass = shine("M-70,-160 l22,-24 M-56,-156 l24,-26", 5) + line("M14,-196 V-110", 5)
    pot = solid(rect(28, -156, 52, 48, 6), STEEL, 4) + solid(rect(24, -163, 60, 10, 5), STEEL, 4)
    roof = polygon((-96, -228), (96, -228), (116, -192), (-116, -192))
    stripes = union(polygon((x, -228), (x + 24, -228), (x * 1.2 + 29, -192), (x * 1.2, -192))
                    for x in (-60, -12, 36))
    meatballs = "".join(placed(meatball(13), x, -89) for x in (-32, 0, 32))
    spokes = union(moved(tube("M-34,0 H34", 4), angle=a) for a in (0, 45, 90, 135))
    wheel = (solid(ellipse(0, 0, 35), ("#5B4A5C", "#43364A"), 5) + fill(ellipse(0, 0, 24), CREAM[0])
             + fill(spokes & ellipse(0, 0, 25), INK) + solid(ellipse(0, 0, 8), RED, 3.5))
    return (
        solid(tube("M-96,-92 L-148,-116", 14), WOOD, 5, shade=(0, -4))
        + solid(case, ("#D5F2FC", "#A9DCF2"), over=glass) + placed(bowl(), -38, -137, scale=0.75)
        + pot + solid(roof, RED, over=fill(stripes, CREAM[0]))
        + solid(rect(-104, -114, 208, 78, 10), BLUE, shade=(10, -10))
        + solid(rect(-58, -106, 116, 34, 8), CREAM, 4) + meatballs
        + placed(wheel, -62, -37) + placed(wheel, 62, -37, 20)
    )


def scarecrow():
    """Stands on the origin."""
    shirt = shape("M-84,-184 H84 L80,-150 L36,-148 L44,-76 L24,-86 L12,-70 L-4,-86 L-22,-72"
                  "L-30,-86 L-44,-78 L-36,-148 L-80,-150Z")
    patches = (solid(moved(rect(-11, -11, 22, 22, 2), 14, -138, 12), YELLOW, 3)
               + fill(shirt & rect(-60, -114, 120, 9), STRAW[0]))
    straw = star(-88, -167, 28, 14, 8) | star(88, -167, 28, 14, 8) | star(0, -82, 40, 22, 9)
    face = (fill(ellipse(-8, -214, 7) | ellipse(20, -214, 7), INK)
            + line("M-16,-198 Q6,-186 27,-199 M-7,-199 l-2,9 M6,-197 v9 M18,-199 l2,8", 3))
    hat = shape("M-66,-226 L0,-276 L66,-226 Q0,-216 -66,-226Z")
    cans = "".join(line(f"M{x},-152 v26", 3) + solid(rect(x - 9, -128, 18, 24, 3), STEEL, 4)
                   for x in (-66, 66))
    return (
        solid(rect(-8, -120, 16, 118, 3), WOOD, shade=(5, 0))
        + solid(ellipse(0, 0, 36, 16) & rect(-40, -20, 80, 20), WOOD, 5) + cans
        + solid(straw, STRAW, 4.5) + solid(shirt, RED, over=patches)
        + solid(ellipse(2, -210, 39, 35), CREAM, over=face)
        + placed(solid(hat, STRAW, over=line("M0,-272 L-24,-224 M0,-272 L24,-224", 3, WOOD[0])),
                 0, -6)
    )


def mango_tree():
    """Stands on the origin."""
    trunk = shape("M-66,0 Q-30,-16 -28,-80 Q-26,-150 -84,-230 L-48,-250 L-2,-186 L40,-256 L76,-232"
                  "Q26,-160 28,-84 Q30,-16 68,0Z")
    bark = line("M-6,-30 Q-2,-60 -8,-96 M12,-110 Q10,-136 20,-160", 3.5, WOOD[1])
    crown = union(ellipse(*puff) for puff in (
        (-118, -262, 56), (-92, -334, 58), (-18, -372, 62), (64, -350, 60), (120, -278, 58),
        (52, -248, 54), (-42, -246, 52), (0, -300, 90)))
    light = fill(crown.buffer(-12) - moved(crown, -14, 34), "#8FD957")
    tufts = line("M-84,-316 q14,16 30,4 M14,-282 q14,16 30,2 M-10,-350 q14,14 28,2"
                 "M104,-300 q12,14 26,2", 4, GREEN[1])
    fruit = ((-118, -238, 14), (-34, -286, -8), (74, -318, 10), (104, -226, -14), (8, -212, 6))
    return (
        solid(trunk, WOOD, shade=(14, 0), over=bark)
        + solid(crown, GREEN, shade=(16, -22), over=light + tufts)
        + "".join(placed(mango(), x, y, angle, 0.72) for x, y, angle in fruit)
    )
