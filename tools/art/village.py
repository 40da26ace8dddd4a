"""The village's fields, hills and stalls, seen in its arena and behind the lobby."""

import re

from kit import ellipse, fill, moved, placed
from landscape import below, scenery, strewn, swell, tuft
from lettering import word


def warung():
    return scenery("warung") + fill(word("WARUNG", 0, -165, 26), "#D2694C")


def cart():
    return scenery("cart") + fill(word("BAKSO", 0, -51, 21), "#E2685C")


def hills(width, bottom):
    ridge = swell(width, bottom - 172, [(3, 20, 2.2), (5, 11, 0.4), (1, 8, 1)])
    return fill(below(width, ridge, bottom), "#BDD3EA")


def volcano(x, y, scale):
    # Opaque smoke: the game fades a group shape by shape, which would show the puffs overlapping.
    return placed(re.sub(r' opacity="[^"]*"', "", scenery("volcano")), x, y, scale=scale)


def paddies(width, bottom):
    """Terraced rice fields under a line of trees, about 130 tall."""
    woods = below(width, swell(width, bottom - 118, [(2, 10, 2), (5, 5, 0)]), bottom)
    trees = strewn(width, ellipse(0, 0, 26, 16), 56, bottom - 104, bottom - 96, 1)
    drawing = fill(woods, "#A7D8B9") + fill(trees, "#93CFA2")
    for row, colour in enumerate(("#CDE99A", "#B9DE78", "#D6EFC0", "#C2E383", "#A9D96E")):
        level = bottom - 98 + row * 18
        bank = below(width, swell(width, level, [(2, 4, row * 2.1), (3, 2, row)]), bottom)
        drawing += fill(bank, "#9ACF72") + placed(fill(bank, colour), y=2.5)
        if row:
            shoots = strewn(width, moved(tuft(), scale=0.5), 30, level + 12, level + 15, row)
            drawing += fill(shoots, "#8CC763")
    return drawing
