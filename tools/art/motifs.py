"""Small shapes that turn up on many sheets: flames, drops, hearts, notes, crowns."""

import math

from kit import (INK, ORANGE, RED, WHITE, YELLOW, ellipse, fill, line, moved, polygon, shape,
                 solid, tube, union)

WATER = ("#7FD0F2", "#45A5E0")

# About 100 tall, standing on the origin.
FLAME = shape("M0,0 C-26,0 -38,-18 -36,-36 C-35,-48 -28,-56 -29,-70 C-21,-66 -16,-60 -14,-53 "
              "C-14,-74 -2,-82 -3,-102 C14,-92 22,-76 20,-58 C26,-60 29,-65 30,-72 "
              "C46,-44 40,0 0,0Z")
# These are about 20 across, round the origin.
DROP = shape("M0,-16 C4,-8 9,-2 9,4 C9,16 -9,16 -9,4 C-9,-2 -4,-8 0,-16Z")
HEART = shape("M0,10 C-17,-1 -10,-15 0,-6 C10,-15 17,-1 0,10Z")
TWINKLE = shape("M0,-12 Q1.5,-1.5 10,0 Q1.5,1.5 0,12 Q-1.5,1.5 -10,0 Q-1.5,-1.5 0,-12Z")

QUAVER = (moved(ellipse(0, 0, 16, 12), -9, 22, -20) | tube("M3,19 V-32", 7)
          | shape("M2,-36 C10,-22 34,-22 24,4 C22,-10 14,-12 2,-14Z"))


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def around(area, count, angle=0):
    """`count` copies of `area` spread evenly round the origin."""
    return union(moved(area, angle=angle + 360 * i / count) for i in range(count))


def puffs(*circles):
    return union(ellipse(*circle) for circle in circles)


def burst(radii, inner):
    """A ragged star with a point of each length in `radii`, the first one upward."""
    step = 360 / len(radii)
    corners = []
    for i, radius in enumerate(radii):
        corners += [polar(radius, i * step - 90), polar(inner, (i + 0.5) * step - 90)]
    return polygon(*corners)


def shine(d, width=4, opacity=0.7):
    return line(d, width, WHITE, opacity)


def cord(d, width, colour, outline=3.5):
    """An outlined stroke: strings, whiskers, thin legs."""
    return line(d, width + 2 * outline) + line(d, width, colour)


def fire(x=0, y=0, scale=1, angle=0, outline=4, ink=INK, colours=(RED[0], ORANGE[0], YELLOW[0])):
    """A three-coloured flame standing on (x, y)."""
    layers = [moved(FLAME, 0, -lift, 0, size) for lift, size in ((0, 1), (3, 0.76), (5, 0.46))]
    layers = [moved(layer, x, y, angle, scale) for layer in layers]
    return "".join(map(fill, layers, colours)) + line(layers[0], outline, ink)


def drop(x, y, scale=1, angle=0, outline=3):
    return solid(moved(DROP, x, y, angle, scale), WATER, outline, shade=(2 * scale, -2 * scale))


def heart(x, y, scale=1, angle=0, colours=RED, outline=3.5):
    glint = moved(tube("M-7,-3 Q-6.5,-6 -4,-6", 1.6), x, y, angle, scale)
    return solid(moved(HEART, x, y, angle, scale), colours, outline,
                 shade=(1.3 * scale, -1.3 * scale), over=fill(glint, WHITE, 0.75))


def twinkle(x, y, scale=1, colour=WHITE, outline=0):
    area = moved(TWINKLE, x, y, 0, scale)
    return (line(area, 2 * outline) if outline else "") + fill(area, colour)


def crown(x, y, scale=1, angle=0, outline=4):
    """A jewelled crown, 60 wide at scale 1, standing on (x, y)."""
    def put(area):
        return moved(area, x, y, angle, scale)

    points = shape("M-24,0 L-30,-30 L-14,-18 L0,-36 L14,-18 L30,-30 L24,0 Q0,6 -24,0Z")
    gold = points | puffs((-30, -31, 4.5), (0, -37, 5), (30, -31, 4.5))
    jewels = fill(put(ellipse(0, -9, 4.5, 5.5)), RED[0])
    jewels += fill(put(puffs((-15, -7, 3), (15, -7, 3))), "#16B3A4")
    return solid(put(gold), YELLOW, outline, shade=(5 * scale, -3 * scale), over=jewels)
