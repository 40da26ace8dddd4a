"""What Pruwik is pestered with: four guns in four skins, their shots, the bomb, broom and scoop.

A gun pivots at the back of its barrel, and its muzzle is 150 along the x axis.
"""

from collections import namedtuple

from kit import (BLUE, CREAM, GREEN, INK, NIGHT, ORANGE, PINK, PURPLE, RED, SNOW, STEEL, TEAL,
                 WHITE, WOOD, YELLOW, Sheet, ellipse, fill, line, moved, placed, polygon, rect,
                 rounded, shape, solid, star, toned, tube, union)
from motifs import FLAME, TWINKLE, burst, fire, puffs, shine

STRAW = ("#F3CE72", "#D3A048")
Skin = namedtuple("Skin", "main trim grip pattern", defaults=[None])


def scattered(motif, step):
    return union(moved(motif, x, y + (step / 2 if column % 2 else 0))
                 for column, x in enumerate(range(-60, 170, step)) for y in range(-60, 60, step))


CANDY = Skin(PINK, ("#9FE8E0", TEAL[0]), PURPLE,
             (union(tube(f"M{x},60 l60,-120", 9) for x in range(-100, 170, 26)), WHITE))
FLAMES = Skin(NIGHT, RED, NIGHT,
              (union(moved(FLAME, x, 26, 25, 0.45) for x in range(-40, 160, 30)), ORANGE[0]))
GOLD = Skin(YELLOW, SNOW, RED, (scattered(moved(TWINKLE, scale=0.6), 24), WHITE))


def part(area, colours, over=""):
    return solid(area, colours, 4, shade=(0, -6), over=over)


def shell(area, skin, glint):
    pattern = fill(skin.pattern[0] & area, skin.pattern[1], 0.9) if skin.pattern else ""
    return part(area, skin.main, pattern + shine(glint, 4, 0.6))


def grip(skin, x=0):
    handle = rounded(polygon((x - 2, 6), (x + 30, 6), (x + 18, 66), (x - 18, 62)), 8)
    guard = tube(f"M{x + 24},38 Q{x + 54},42 {x + 52},12", 6)
    return (solid(guard, skin.trim, 3, shade=(0, 0)) + line(f"M{x + 36},16 q4,8 -2,14", 5)
            + part(handle, skin.grip, fill(ellipse(x + 7, 42, 4), CREAM[0])))


def pistol(skin):
    drum = rect(30, -27, 48, 52, 12)
    return (grip(skin) + part(tube("M4,-16 L-12,-32", 12)
                              | polygon((120, -12), (134, -30), (138, -12)),
                              skin.trim)
            + shell(rect(-8, -21, 56, 42, 14) | rect(40, -15, 100, 30, 4), skin, "M86,-8 H126")
            + part(drum, skin.trim, line("M38,-11 H70 M38,7 H70", 5, skin.trim[1]))
            + part(rect(134, -20, 16, 40, 6), ORANGE))


def blunderbuss(skin):
    stock = rounded(shape("M20,-12 L-14,-8 L-58,0 L-52,46 L-6,20 L90,22 V0Z"), 5)
    barrel = shape("M4,-16 H84 Q122,-16 142,-36 V36 Q122,14 84,14 H4Z")
    return (line("M14,22 q2,20 22,16 q8,-4 6,-16", 5) + part(stock, skin.grip)
            + part(tube("M14,-14 Q10,-30 -4,-30", 9), skin.trim)
            + shell(barrel, skin, "M16,-9 H56")
            + part(rect(66, -20, 13, 45, 4), skin.trim)
            + part(rect(136, -40, 15, 80, 7), skin.trim))


def ray_gun(skin):
    fin = rounded(polygon((4, -14), (-22, -54), (52, -26)), 4)
    coils = "".join(part(rect(x, -r, 11, 2 * r, 5), skin.trim)
                    for x, r in ((88, 25), (104, 20), (120, 15)))
    window = solid(ellipse(38, 0, 14), ("#C9FFF4", "#5FE3D0"), 3.5, shade=(2, -3))
    return (grip(skin, 6) + part(fin, skin.trim) + part(rect(70, -6, 70, 12), STEEL)
            + shell(ellipse(34, 0, 54, 31), skin, "M6,-17 Q28,-26 54,-21") + window + coils
            + part(ellipse(143, 0, 10), RED))


def cannon(skin):
    barrel = rect(-34, -27, 176, 54, 16)
    knots = "".join(part(rect(x, -31, 12, 62, 6), skin.trim) for x in (-4, 66))
    wick = line("M22,-28 q-2,-18 -18,-18", 9) + line("M22,-28 q-2,-18 -18,-18", 3.5, CREAM[0])
    return (placed(grip(skin, 14), y=10) + wick + fire(0, -42, 0.24, -30, 2.5)
            + shell(barrel, skin, "M16,-17 H56 M88,-17 H120") + knots
            + part(rect(130, -35, 21, 70, 9), skin.trim))


GUNS = {
    "pistol": (pistol, Skin(BLUE, STEEL, WOOD)),
    "senapan": (blunderbuss, Skin(STEEL, ORANGE, WOOD)),
    "laser": (ray_gun, Skin(RED, YELLOW, NIGHT)),
    "meriam": (cannon, Skin(GREEN, STRAW, WOOD)),
}


def shots():
    trail = line("M-22,-7 h-16 M-24,0 h-28 M-22,7 h-16", 3, WHITE, 0.7)
    cork = rounded(polygon((-15, -13), (15, -9), (15, 9), (-15, 13)), 4)
    pellets = "".join(solid(ellipse(x, y, 8), STEEL, 3, shade=(2, -2))
                      for x, y in ((-6, -11), (-8, 10), (9, 0)))
    bolt = polygon((-34, -2), (-6, -14), (-4, -5), (28, -8), (4, 14), (0, 5))
    coconut = solid(ellipse(0, 0, 20), WOOD, 4, shade=(4, -4),
                    over=fill(puffs((5, -8, 3), (12, -1, 3), (3, 2, 3)), INK))
    return {
        "pistol": trail + solid(cork, STRAW, 3.5, shade=(0, -4),
                                over=fill(puffs((-6, -3, 2), (5, 1, 2)), WOOD[0])),
        "senapan": trail + pellets,
        "laser": (line(bolt, 14, "#5FE3D0", 0.45)
                  + solid(bolt, ("#EFFFFB", "#5FE3D0"), 3, shade=(0, -4))),
        "meriam": fire(0, 0, 0.55, -90, 3) + coconut,
    }


def bomb():
    skull = (ellipse(0, 0, 14, 12) | rect(-7, 6, 14, 11, 3)) - puffs((-6, 0, 4), (6, 0, 4))
    wick = "M18,-36 Q26,-56 42,-50"
    return (line(wick, 10) + line(wick, 4, STRAW[0])
            + solid(moved(rect(-12, -46, 24, 18, 4), angle=26), STEEL, 4, shade=(4, 0))
            + solid(ellipse(0, 0, 36), toned("#55507E"), 4.5, shade=(-6, -6),
                    over=shine("M-26,-10 Q-22,-23 -9,-27", 5) + fill(skull, CREAM[0]))
            + solid(moved(burst((17, 12, 16, 11, 17, 12, 15), 6), 45, -51), YELLOW, 2.5,
                    shade=(2, -2)))


def broom():
    bristles = shape("M6,-13 C-30,-20 -66,-40 -98,-42 L-90,-28 L-106,-20 L-94,-8 L-108,2 L-94,10 "
                     "L-104,24 L-88,28 L-96,42 C-66,40 -30,20 6,13Z")
    straws = line("M-14,-8 L-78,-26 M-14,-2 L-84,-8 M-14,3 L-82,11 M-14,9 L-74,27", 2.5, STRAW[1])
    return (part(rect(0, -8, 112, 16, 8), WOOD) + part(rect(88, -10, 28, 20, 8), RED)
            + part(bristles, STRAW, straws) + part(rect(-12, -19, 24, 38, 7), RED,
                                                   line("M0,-17 V17", 3, YELLOW[0])))


def scoop():
    back = shape("M-70,-52 H-6 Q50,-30 88,34 L-70,40Z")
    side = rounded(shape("M-78,-40 L-40,-20 Q10,14 104,36 V48 H-78Z"), 4)
    coins = "".join(solid(ellipse(x, y, 15), STEEL, 3, shade=(3, -3))
                    for x, y in ((-40, -32), (-14, -22), (-28, -8), (12, -4), (34, 12)))
    return (part(tube("M-70,-10 L-150,-110", 16), WOOD)
            + part(tube("M-140,-97 L-158,-120", 22), RED)
            + solid(back, (TEAL[1], TEAL[1]), 4) + coins
            + part(side, TEAL, fill(star(-44, 18, 17, 8), CREAM[0])))


def draw():
    sheet = Sheet("prison/toys", width=1000)
    for name, (gun, plain) in GUNS.items():
        for i, skin in enumerate((plain, CANDY, FLAMES, GOLD)):
            sheet.add(f"{name}-{i}", gun(skin))
    for name, shot in shots().items():
        sheet.add(f"{name}-shot", shot)
    for piece in (bomb, broom, scoop):
        sheet.add(piece.__name__, piece())
    sheet.save()
