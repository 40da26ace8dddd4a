"""The prison cell, seen from the missing fourth wall. Its origin is the middle of the screen."""

import random

from kit import (Sheet, ellipse, fill, gradient, line, mix, moved, placed, polygon, rect, shape,
                 solid, tube, union)
from lettering import word
from motifs import puffs

LEFT, TOP, WIDTH, HEIGHT = -860, -500, 1720, 1000
# The inner faces of the side walls and the roof, and where the back wall meets the floor.
SIDE, ROOF, SKIRTING = 570, -340, 150

PLASTER, MORTAR, EDGE = "#B4A9D2", "#9A8EBF", "#6E6296"
STONE = "#6F6499"
IRON = ("#8A8FB2", "#686C94")
TIMBER = ("#C79468", "#A8744F")
PAPER = ("#F8ECD0", "#E6D2AC")


def prop(area, colours, over=""):
    return solid(area, colours, 2.5, EDGE, (4, -4), over)


def masonry(area, size, colour, mortar, seed):
    dice = random.Random(seed)
    (width, height), (left, top, right, bottom) = size, map(int, area.bounds)
    drawing = fill(area, mortar)
    for row, y in enumerate(range(top, bottom, height)):
        for x in range(left - row % 2 * width // 2, right, width):
            block = rect(x + 2, y + 2, width - 4, height - 4, 7) & area
            tone = mix(colour, dice.choice(("#FFFFFF", mortar, "#E8B8C8")), dice.random() * 0.2)
            drawing += solid(block, (tone, mix(tone, mortar, 0.45)), 0, shade=(0, -5))
    return drawing


def floor():
    ground = rect(LEFT, SKIRTING, WIDTH, 350)
    drawing = gradient(ground, "floor", [(0, "#D9BE9C"), (1, "#A98670")], (0, SKIRTING), (0, 460))
    joints = "".join(f"M{x},{SKIRTING} L{x * 1.75},500" for x in range(-840, 841, 120))
    joints += "".join(f"M{LEFT},{y} h{WIDTH}" for y in (184, 232, 298, 384))
    return (drawing + line(joints, 2.5, "#8E6C5C", 0.35)
            + fill(rect(LEFT, SKIRTING, WIDTH, 12), "#4A3A6A", 0.2))


def window():
    opening = rect(-84, -20, 168, 90) | (ellipse(0, -20, 84, 64) & rect(-90, -90, 180, 72))
    view = gradient(opening, "sky", [(0, "#6CC6F5"), (1, "#DDF5FB")], (0, -84), (0, 70))
    view += fill(ellipse(44, -34, 20), "#FFF6C4")
    view += fill(puffs((-50, -8, 14), (-30, -16, 19), (-10, -7, 13)) & rect(-90, -50, 180, 52),
                 "#FFFFFF")
    view += fill(polygon((-60, 70), (6, 14), (26, 14), (96, 70)) & opening, "#9FB2DE")
    view += fill(puffs((-60, 78, 50, 26), (50, 84, 60, 24)) & opening, "#8FD06A")
    bars = union(rect(x - 5, -90, 10, 170) for x in (-51, -17, 17, 51)) & opening
    return (prop(opening.buffer(16), ("#D5CDE8", "#B9AED6")) + view + prop(bars, IRON)
            + line(opening, 3, EDGE) + prop(rect(-112, 70, 224, 20, 6), ("#D5CDE8", "#B9AED6")))


def door():
    frame = rect(-84, -290, 168, 290)
    hatch = rect(-44, -250, 88, 62, 8)
    rivets = union(ellipse(x, y, 4) for x in (-62, 62) for y in range(-266, -10, 48))
    keyhole = ellipse(-38, -122, 6) | polygon((-38, -122), (-44, -104), (-32, -104))
    return (prop(frame.buffer(14) & rect(-200, -400, 400, 400), (STONE, STONE))
            + prop(frame, IRON, fill(rivets, "#B9BDD6")) + prop(hatch, ("#3B3566", "#3B3566"))
            + fill(union(rect(x - 3, -250, 6, 62) for x in (-22, 0, 22)), "#B9BDD6")
            + prop(rect(-54, -138, 32, 44, 6), ("#E8C56A", "#CBA24A")) + fill(keyhole, "#3B3566")
            + prop(rect(-40, -62, 80, 20, 5), (IRON[1], IRON[1]))
            + fill(word("SEL 8", 8, -152, 24), "#DADDF0"))


def bunk():
    links = "".join(line(moved(ellipse(0, 0, 4, 9), side * (112 - i * 4), -12 - i * 15, -side * 15),
                         3, EDGE)
                    for side in (-1, 1) for i in range(7))
    mattress = rect(-116, -24, 232, 26, 11)
    ticking = union(rect(x, -30, 10, 40) for x in range(-100, 116, 24)) & mattress
    return (fill(rect(-120, 10, 250, 26, 10), EDGE, 0.25)
            + prop(mattress, PAPER, fill(ticking, "#9CC5E0"))
            + prop(moved(rect(-34, -13, 68, 26, 12), -72, -34, 6), ("#FFFFFF", "#DDD8EC"))
            + links + prop(rect(-128, 0, 256, 17, 5), TIMBER))


def poster():
    face = ellipse(0, 0, 27, 25) | polygon((-44, -20), (0, -8), (44, -20), (24, 6), (-24, 6))
    ink = "#8E6448"
    horn = shape("M8,-22 Q16,-28 15,-36 Q26,-28 21,-14Z")
    sketch = (line(horn | moved(horn, scale=(-1, 1)), 2, ink) + fill(face, "#B9D98A")
              + line(face, 2, ink) + fill(rect(-25, -13, 50, 15, 7), ink)
              + fill(puffs((-10, -6, 5), (10, -6, 5)), PAPER[0])
              + line("M-12,9 q12,12 24,0", 2.5, ink))
    return (prop(shape("M-58,-72 H58 V52 L40,72 H-58Z"), PAPER)
            + fill(word("DICARI", 0, -40, 27), "#D0605A")
            + placed(sketch, y=5) + fill(word("PRUWIK", -3, 54, 21), ink)
            + fill(ellipse(0, -67, 4), EDGE))


def tally():
    five = "M0,0 v30 M10,1 v29 M20,-1 v30 M30,1 v30 M-7,24 L37,6"
    return "".join(placed(line(five, 3, "#FFFFFF", 0.7), x, y, turn)
                   for x, y, turn in ((0, 0, -3), (58, -2, 2), (116, 2, -2), (20, 44, 3),
                                      (78, 46, 0)))


def lamp():
    shade = shape("M-44,92 Q-36,58 0,56 Q36,58 44,92Z")
    return (fill(ellipse(0, 98, 70), "#FFF6C4", 0.16) + fill(ellipse(0, 98, 42), "#FFF6C4", 0.22)
            + line("M0,0 V58", 4, EDGE) + fill(ellipse(0, 94, 15), "#FFF6C4")
            + prop(shade, ("#6FB8A8", "#4F988F")))


def cobweb():
    spokes = "M0,0 L110,14 M0,0 L86,60 M0,0 L48,96 M0,0 L10,116"
    threads = "".join(placed(line("M110,14 Q84,30 86,60 Q56,66 48,96 Q24,92 10,116", 1.6 / k,
                                  "#FFFFFF", 0.55),
                             scale=k) for k in (0.35, 0.62, 0.9))
    return line(spokes, 1.6, "#FFFFFF", 0.55) + threads


def bucket():
    return (line("M-28,-50 Q0,-92 28,-50", 3, EDGE)
            + prop(polygon((-30, -52), (30, -52), (23, 0), (-23, 0)), ("#E58A80", "#C96A68"))
            + prop(rect(-34, -58, 68, 10, 5), ("#F0A79C", "#E58A80")))


def mouse_hole():
    hole = ellipse(0, 0, 22, 34) & rect(-30, -40, 60, 40)
    return (fill(hole, "#3B3566") + fill(puffs((-7, -14, 4.5, 6), (6, -14, 4.5, 6)), "#FFFFFF")
            + fill(puffs((-5, -13, 2.2), (8, -13, 2.2)), "#3B3566"))


def surround():
    """The walls and roof that Pruwik is thrown against, in cross-section."""
    wall = rect(SIDE, TOP, 300, 740)
    walls = wall | moved(wall, scale=(-1, 1)) | rect(LEFT, TOP, WIDTH, ROOF - TOP)
    shadow = walls.buffer(16) & rect(LEFT, TOP, WIDTH, 752)
    return (fill(shadow, "#3B3566", 0.2) + masonry(walls, (116, 74), STONE, "#4C4373", 3)
            + line(walls, 4, "#3B3566"))


def cell():
    back = rect(-SIDE, ROOF, 2 * SIDE, SKIRTING - ROOF)
    beam = gradient(polygon((-84, -110), (84, -110), (230, 232), (-110, 232)), "beam",
                    [(0, "#FFF6C4", 0.4), (1, "#FFF6C4", 0.08)], (0, -110), (0, 232))
    cracks = tube("M236,-40 l14,20 l-10,16 l18,22 M250,-20 l20,2 M-190,-250 l-16,18 l8,16 l-14,14",
                  2.5)
    return (fill(rect(LEFT, TOP, WIDTH, HEIGHT), STONE)
            + masonry(back, (104, 49), PLASTER, MORTAR, 1)
            + fill(cracks, EDGE, 0.6) + floor() + placed(window(), 0, -160) + beam
            + placed(door(), 420, SKIRTING) + placed(bunk(), -400, 84)
            + placed(poster(), -410, -150, -5)
            + placed(tally(), -290, -110) + placed(lamp(), 220, ROOF + 40)
            + line("M220,-340 v44", 4, EDGE)
            + placed(cobweb(), -SIDE, ROOF) + placed(bucket(), 270, 166)
            + placed(mouse_hole(), -210, SKIRTING) + surround())


def draw():
    sheet = Sheet("prison/cell")
    sheet.add("backdrop", cell(), box=(LEFT, TOP, WIDTH, HEIGHT))
    sheet.save()
