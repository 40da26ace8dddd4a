"""Words as shapes, for signs and logos: the game's SVG reader draws no text."""

import logging
from functools import cache

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.ttLib import TTFont

from kit import moved, shape, union

FONT = "/usr/share/fonts/truetype/lato/Lato-Black.ttf"


@cache
def _font():
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # Lato's odd date stamp is harmless.
    return TTFont(FONT)


@cache
def _glyph(character):
    """A character's area and advance at size 1, with y pointing down."""
    glyphs = _font().getGlyphSet()
    glyph = glyphs[_font().getBestCmap()[ord(character)]]
    pen = SVGPathPen(glyphs)
    glyph.draw(pen)
    contours = [shape("M" + run) for run in pen.getCommands().split("M")[1:]]
    area = union([])
    for contour in sorted(contours, key=lambda each: -each.area):
        area = area - contour if area.contains(contour) else area | contour
    unit = 1 / _font()["head"].unitsPerEm
    return moved(area, scale=(unit, -unit)), glyph.width * unit


def letters(text, size, spacing=0):
    """Each letter of a centred line as (its area about its own middle, its x)."""
    widths = [_glyph(character)[1] * size for character in text]
    left = -(sum(widths) + spacing * (len(text) - 1)) / 2
    for character, width in zip(text, widths):
        yield moved(_glyph(character)[0], -width / 2, scale=size), left + width / 2
        left += width + spacing


def word(text, x, y, size, spacing=0):
    """The area of `text`, centred on `x` and standing on the baseline `y`."""
    return union(moved(area, x + offset, y) for area, offset in letters(text, size, spacing))
