"""What the arenas and the lobby's backdrop share: quiet outlines, tiling, hills and bunting."""

import math
import random

from kit import (
    ellipse, fill, gradient, line, mix, moved, original, placed, polygon, recoloured,
    rect, shape, solid, union,
)

EDGE = "#A67C62"
BAMBOO = "#E6C878"
PASTELS = ("#F5806F", "#FFF6E2", "#FBD560", "#6CCFC0")
BLEED = 8


def soft(area, colour, over="", edge=None, shade=(4, -3)):
    """The scenery style: a faint shade and a thin line tinted like the fill."""
    edge = edge or mix(colour, "#5A3038", 0.42)
    return solid(area, (colour, mix(colour, "#6A3050", 0.12)), 2, edge, shade, over)


def tinted(drawing, colour, amount):
    """`drawing` seen through haze or in coloured light."""
    colours = {"#" + rest[:6].upper() for rest in drawing.split('"#')[1:]}
    return recoloured(drawing, {each: mix(each, colour, amount) for each in colours})


def scenery(piece):
    return original("scenery", piece)


def cloud():
    return placed(scenery("cloud"), y=128)


def birds(colour):
    bird = line("M-13,2 Q-6,-6 0,2 Q6,-6 13,2", 2.2, colour)
    return placed(bird, -22, -10) + placed(bird, 14, 10, scale=0.8) + placed(bird, 34, -16, 0, 0.6)


def glow(x, y, radius, colour, opacity=0.1):
    return "".join(fill(ellipse(x, y, radius * k), colour, opacity) for k in (1, 0.7))


def band(width, top, bottom):
    """A strip across a tile, a little wider so that no seam shows at its ends."""
    return rect(-width / 2 - BLEED, top, width + 2 * BLEED, bottom - top)


def graded(width, top, bottom, name, *colours):
    stops = [(i / (len(colours) - 1), colour) for i, colour in enumerate(colours)]
    return gradient(band(width, top, bottom), name, stops, (0, top), (0, bottom))


def swell(width, level, waves):
    """The height at x of a line that repeats every `width`; a wave is (count, height, phase)."""
    turn = math.tau / width
    return lambda x: level + sum(h * math.sin(n * turn * x + phase) for n, h, phase in waves)


def below(width, curve, bottom):
    """The area of a tile between `curve` and `bottom`."""
    reach = width // 2 + BLEED
    points = [(x, curve(x)) for x in range(-reach, reach + 1, 4)]
    return polygon(*points, (reach, bottom), (-reach, bottom))


def scatter(width, count, top, bottom, seed):
    """Yields (x, y, size) spread evenly but irregularly across a tile."""
    dice = random.Random(seed)
    for i in range(count):
        x = (i + dice.uniform(0.15, 0.85)) * width / count - width / 2
        yield round(x), round(dice.uniform(top, bottom)), round(dice.uniform(0.6, 1.2), 2)


def strewn(width, area, count, top, bottom, seed):
    """Copies of `area` scattered over a tile, as one shape that repeats."""
    spots = scatter(width, count, top, bottom, seed)
    copies = union(moved(area, x, y, scale=size) for x, y, size in spots)
    return union(moved(copies, x) for x in (-width, 0, width)) & band(width, -2000, 2000)


def tuft():
    return shape("M-8,0 L-11,-9 L-4,-4 L0,-14 L3,-4 L10,-10 L8,0Z")


def pole(x, top, bottom, width=12, colour=BAMBOO):
    """An upright length of bamboo."""
    nodes = " ".join(f"M{x - width / 2},{y} h{width}" for y in range(top + 22, bottom - 6, 44))
    area = rect(x - width / 2, top, width, bottom - top, 3)
    return soft(area, colour, line(nodes, 2, mix(colour, "#5A3038", 0.3)), shade=(width / 3, 0))


def sag(x, span, depth):
    """How far a rope hung from 0 to `span` has dropped at `x`."""
    return 4 * depth * x / span * (1 - x / span)


def pennants(span, count, depth, colours=PASTELS, edge=EDGE):
    """A rope of little flags from the origin to `span`."""
    drawing = ""
    for i in range(count):
        left, right = ((i + 0.5) * span / count + side for side in (-11, 11))
        corners = [(x, sag(x, span, depth)) for x in (left, right)]
        drop = corners[1][1] - corners[0][1]
        tip = (left + 11 - drop, corners[0][1] + drop / 2 + 28)
        drawing += soft(polygon(*corners, tip), colours[i % len(colours)], edge=edge, shade=(0, 0))
    return drawing + line(f"M0,0 Q{span / 2},{2 * depth} {span},0", 2.2, edge)
