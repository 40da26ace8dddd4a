"""The fifty emoji "0" to "49", each within 100 x 100. The last ten are the rare ones."""

import animals
import emoji_faces as faces
from animals import both, part
from kit import (BLUE, CREAM, GREEN, INK, NIGHT, ORANGE, PINK, RED, SKIN, SNOW, STEEL, TEAL, WHITE,
                 WOOD, YELLOW, Sheet, bounds, ellipse, fill, line, moved, original, placed, polygon,
                 rect, rounded, shape, solid, star, tube, union)
from motifs import HEART, WATER, burst, cord, crown, heart, polar, puffs, twinkle

MEAT = ("#C49572", "#A0704F")


def fitted(drawing):
    """`drawing` centred, and scaled until it fills the emoji's square."""
    x, y, w, h = bounds(drawing)
    scale = round(96 / max(w, h), 3)
    return placed(drawing, -(x + w / 2) * scale, -(y + h / 2) * scale, scale=scale)


def thumb(cuff):
    palm = shape("M-26,-4 C-14,-12 -10,-26 -9,-40 C-6,-52 12,-48 11,-32 L8,-12 H22 V40 H-8 "
                 "L-26,34Z")
    fingers = "".join(part(rect(6, y, width, 14, 7), SKIN, outline=4)
                      for y, width in ((27, 26), (14, 31), (1, 34), (-12, 33)))
    return part(palm, SKIN) + fingers + part(rect(-43, -8, 19, 48, 4), cuff)


def peace():
    hand = rect(-24, -4, 48, 42, 15) | tube("M-12,2 L-23,-38 M6,0 L14,-40", 16)
    return (part(hand, SKIN) + part(rect(12, -6, 14, 24, 7), SKIN, outline=3.5)
            + part(rect(0, -9, 14, 26, 7), SKIN, outline=3.5)
            + part(tube("M-18,14 L2,17", 14), SKIN, outline=3.5)
            + part(rect(-20, 35, 40, 12, 4), TEAL))


def wave():
    fingers = tube("M-14,0 L-22,-30 M-3,-4 L-4,-40 M8,-2 L14,-36 M16,6 L29,-20 M-14,22 L-34,8", 13)
    hand = (part(fingers | ellipse(1, 13, 23, 24), SKIN, outline=4.5)
            + line("M-10,10 q10,3 10,15", 3))
    return (placed(hand + part(rect(-15, 34, 34, 12, 4), ORANGE, outline=4.5), angle=14)
            + line("M-40,-16 q0,-14 10,-23 M44,6 q-2,13 -12,20", 4, BLUE[0]))


def broken_heart():
    whole = moved(HEART, scale=4)
    left = shape("M0,-50 V-24 L-8,-10 L6,2 L-5,16 L0,26 V50 H-60 V-50Z")
    return (solid(moved(whole & left, -4, 0, -8), RED, 5)
            + solid(moved(whole - left, 4, 0, 8), RED, 5))


def bakso():
    bowl = shape("M-44,2 H44 C42,24 30,32 18,36 V42 H-18 V36 C-30,32 -42,24 -44,2Z")
    balls = "".join(part(ellipse(x, y, r), MEAT, outline=4)
                    for x, y, r in ((0, -15, 16), (-24, -4, 14), (23, -4, 14)))
    return (line("M-24,-26 q-6,-6 0,-11 t0,-10 M24,-26 q-6,-6 0,-11 t0,-10", 4, STEEL[1]) + balls
            + part(ellipse(0, 1, 12, 7), GREEN, outline=3)
            + solid(bowl, SNOW, 5, over=fill(bowl & rect(-50, 12, 100, 9), RED[0])))


def donut():
    hole = ellipse(0, -2, 12, 10)
    icing = (ellipse(0, -3, 31) | union(ellipse(*polar(26, 40 * i), 10) for i in range(9))) - hole
    sprinkles = "".join(
        fill(moved(tube("M-3,0 H3", 3.6), *polar(24, 40 * i + 10), 67 * i), colour)
        for i, colour in enumerate((WHITE, YELLOW[0], TEAL[0]) * 3))
    return solid(ellipse(0, 1, 44) - hole, ("#F0B262", "#CE8740"), 5,
                 over=part(icing, PINK, sprinkles, 3))


def chilli():
    pod = shape("M8,-28 C22,-38 42,-26 38,-6 C32,28 -6,48 -44,36 C-14,26 2,4 8,-28Z")
    return (cord("M25,-30 Q26,-42 38,-45", 5, GREEN[0]) + solid(pod, RED, 5, shade=(-3, -7))
            + part(shape("M6,-25 C12,-42 40,-36 40,-17 L30,-22 L22,-18 L16,-26Z"), GREEN, outline=4)
            + placed(faces.glare() + faces.gritted(), 17, 1, 20, 0.44))


def sate():
    meat = "".join(part(rect(-11, y, 22, 20, 7), WOOD, line(f"M-4,{y + 7} l8,4", 3, "#E0A060"), 4)
                   for y in (-4, -22, -40))
    skewer = cord("M0,-47 V46", 3.5, CREAM[0], 2.6) + meat
    return placed(skewer, -17, -2, -4) + placed(skewer, 14, 3, 24)


def ketupat():
    weave = union(rect(-28 + 14 * i, -28 + 14 * j, 14, 14)
                  for i in range(4) for j in range(4) if (i + j) % 2)
    parcel = solid(rect(-28, -28, 56, 56, 4), ("#C8E66A", "#A2C94E"), 5,
                   over=fill(weave, GREEN[0]) + line(weave, 2, GREEN[1]))
    return (cord("M0,-34 C-18,-54 18,-54 0,-34 M0,36 Q-8,48 -24,46 M0,36 Q10,48 26,44", 4,
                 GREEN[0], 3)
            + placed(parcel, angle=45))


def bomb():
    return (cord("M18,-24 Q24,-40 36,-34", 3.5, CREAM[0], 2.6)
            + part(moved(rect(-10, -8, 20, 16, 3), 15, -20, 35), STEEL, outline=4)
            + solid(ellipse(-6, 10, 36), ("#55507A", NIGHT[0]), 5)
            + placed(faces.glare(RED[0]) + faces.GRIN, -5, 11, scale=0.7)
            + solid(star(38, -35, 14, 6, 7), YELLOW, 2.6, shade=(0, 0)))


def pocong():
    shroud = shape("M0,-30 C34,-30 36,10 28,46 Q0,52 -28,46 C-36,10 -34,-30 0,-30Z")
    face = ellipse(1, 2, 21, 20)
    return (part(shape("M-5,-28 L-19,-46 L-5,-43 L1,-50 L7,-43 L19,-46 L6,-28Z"), SNOW, outline=4)
            + solid(shroud, SNOW, 5) + cord("M-8,-30 H9 M-29,28 Q0,38 29,28", 3, WOOD[0], 2.2)
            + part(face, ("#C9E8C0", "#A2CDA6"), outline=3.5)
            + fill(puffs((-8, -2, 7, 8), (10, -2, 7, 8), (1, 13, 4, 4.5)), INK)
            + fill(puffs((-7, -3, 2.5), (11, -3, 2.5)), WHITE))


def skull():
    bone = (ellipse(0, -8, 41, 36) | rect(-23, 10, 46, 34, 9))
    return (solid(bone, CREAM, 5.5) + fill(both(moved(ellipse(0, 0, 12, 13), 17, -4)), INK)
            + fill(both(ellipse(16, -3, 3.5)), RED[0])
            + fill(rounded(polygon((0, 8), (7, 22), (-7, 22)), 1.5), INK)
            + line("M-11,32 v11 M0,32 v11 M11,32 v11 M8,-43 l-4,10 l7,5", 3.5))


def tiger():
    halo = solid(burst((50,) * 14, 40), YELLOW, 3, shade=(0, 0))
    return halo + placed(animals.tiger(ORANGE, SNOW), 0, 2, scale=1.08)


def winged_heart():
    wings = both(shape("M16,-2 Q30,-22 50,-24 Q52,-10 44,-6 Q50,4 39,8 Q40,20 18,20Z"))
    return (part(wings, SNOW, outline=3.5) + heart(0, 12, 2.9, outline=4.5) + crown(0, -14, 0.68)
            + twinkle(-34, 34, 0.8, YELLOW[0], 2) + twinkle(34, 34, 0.8, YELLOW[0], 2))


def diamond():
    gem = polygon((-26, -32), (26, -32), (45, -9), (0, 44), (-45, -9))
    light = polygon((0, -32), (18, -9), (0, 44), (-18, -9)) | polygon((26, -32), (45, -9), (18, -9))
    facets = fill(light, "#C9F3FF") + fill(polygon((-45, -9), (-18, -9), (0, 44)), BLUE[0], 0.6)
    return (solid(gem, WATER, 5, over=facets) + placed(faces.shades(), 0, -2, scale=0.78)
            + line("M-8,13 Q3,19 11,9", 4) + twinkle(36, -34, 1.1, YELLOW[0], 2)
            + twinkle(-34, 26, 1, YELLOW[0], 2) + twinkle(33, 28, 0.7, WHITE, 2))


def draw():
    things = [
        thumb(BLUE),
        placed(thumb(RED), scale=(1, -1)),
        peace(),
        original("icons", "fist"),
        wave(),
        heart(0, 0, 4.2, outline=5.5),
        broken_heart(),
        animals.cat(("#FFA63E", "#E07A22"), CREAM),
        animals.monkey(WOOD, SKIN),
        animals.frog(GREEN, ("#E6F5A8", "#B9DE78")),
        animals.duck(YELLOW),
        bakso(),
        donut(),
        chilli(),
        sate(),
        ketupat(),
        original("icons", "sandal"),
        bomb(),
        pocong(),
        skull(),
    ]
    rare = [faces.angel(), faces.devil(), faces.star_struck(), faces.tycoon(), faces.reveller(),
            faces.ablaze(), tiger(), winged_heart(), diamond(), faces.king()]
    sheet = Sheet("emoji", 1140)
    for index, drawing in enumerate([*faces.plain().values(), *map(fitted, things + rare)]):
        sheet.add(str(index), drawing, box=(-50, -50, 100, 100))
    sheet.save()
