"""The layout of an arena's sheet, and the parts that every arena builds the same way.

Units are screen pixels; y = 0 is the line where feet stand.
"""

from kit import Sheet, bounds, ellipse, fill, line, mix, moved, rect, shape, union
from landscape import BAMBOO, BLEED, band, below, graded, pole, soft, strewn, swell
from lettering import word

LAYER = 1600
GROUND = 800
ROOF = 400
FAR_BOTTOM = -30
MIDDLE_BOTTOM = -20
ROAD_TOP = -32
ROAD_BOTTOM = 22
SOIL_BOTTOM = 260
WALL_TOP = -640


def save_arena(name, far, middle, ground, roof, **pieces):
    """Saves arenas/<name>: four pieces cropped to tile sideways, and the loose ones."""
    sheet = Sheet(f"arenas/{name}", LAYER + 24)
    for piece, drawing, width, bottom in (
        ("far", far, LAYER, FAR_BOTTOM),
        ("middle", middle, LAYER, MIDDLE_BOTTOM),
        ("ground", ground, GROUND, SOIL_BOTTOM),
        ("roof", roof, ROOF, None),
    ):
        _, top, _, height = bounds(drawing)
        sheet.add(piece, drawing, box=(-width // 2, top, width, bottom - top if bottom else height))
    for piece, drawing in pieces.items():
        sheet.add(piece.replace("_", "-"), drawing)
    sheet.save()


def repeated(area, width, step):
    """`area` every `step` across a tile and just past its ends."""
    return union(moved(area, x) for x in range(-width // 2, width // 2 + 1, step))


def road(colour):
    specks = strewn(GROUND, ellipse(0, 0, 9, 2), 16, ROAD_TOP + 12, ROAD_BOTTOM - 5, 4)
    glints = strewn(GROUND, ellipse(0, 0, 7, 1.8), 12, ROAD_TOP + 12, ROAD_BOTTOM - 5, 5)
    dark = mix(colour, "#7A4020", 0.14)
    return (
        fill(band(GROUND, ROAD_TOP, ROAD_BOTTOM + 4), colour)
        + fill(band(GROUND, ROAD_TOP, ROAD_TOP + 5) | specks, dark)
        + fill(glints, mix(colour, "#FFFFFF", 0.4))
    )


def soil(top, bottom):
    """Layered earth whose last rows are plain `bottom`, which the game carries on downwards."""
    drawing = graded(GROUND, ROAD_BOTTOM, SOIL_BOTTOM + BLEED, "soil", top, mix(top, bottom, 0.7))
    for level, phase, colour, opacity in ((105, 0, bottom, 0.22), (170, 2, bottom, 0.4)):
        stratum = swell(GROUND, level, [(1, 8, phase), (3, 3, phase + 1)])
        drawing += fill(below(GROUND, stratum, SOIL_BOTTOM + BLEED), colour, opacity)
    floor = swell(GROUND, 228, [(2, 6, 1), (3, 3, 0)])
    return drawing + fill(below(GROUND, floor, SOIL_BOTTOM + BLEED), bottom)


def stones(colour, count, seed):
    pebble = shape("M-14,3 Q-14,-8 -2,-8 Q13,-9 15,1 Q15,8 2,8 Q-13,9 -14,3Z")
    area = strewn(GROUND, pebble, count, 60, 205, seed)
    return fill(area, colour, 0.55) + fill(area - moved(area, 2, 3), "#FFFFFF", 0.12)


def banner(x, top, height, colour, text, ink):
    """A swallow-tailed cloth with `text` running down it."""
    cloth = shape(f"M{x - 27},{top} h54 v{height} l-27,-20 l-27,20Z")
    step = (height - 60) / len(text)
    rows = (word(letter, x, top + 16 + step * (i + 0.85), 34) for i, letter in enumerate(text))
    trim = line(cloth.buffer(-6, join_style=2), 2, ink, 0.7) + fill(union(rows), ink)
    return soft(cloth, colour, trim) + soft(rect(x - 33, top - 5, 66, 9, 4), BAMBOO)


def scaffold(colour, lashing):
    """Two cross-braced uprights that close the arena, with their inner face at x = 0."""
    levels = range(-40, WALL_TOP, -112)
    braces = " ".join(f"M10,{y} L100,{y - 112} M100,{y} L10,{y - 112}" for y in levels[:-1])
    drawing = line(braces, 10, mix(colour, "#5A3038", 0.5))
    drawing += line(braces, 6, mix(colour, lashing, 0.3))
    drawing += pole(10, WALL_TOP, 8, 19, colour) + pole(100, WALL_TOP, 8, 19, colour)
    for y in levels:
        drawing += soft(rect(0, y - 6, 114, 12, 5), colour)
        knots = " ".join(f"M{x},{y - 7} l12,14 m0,-14 l-12,14" for x in (4, 94))
        drawing += line(knots, 3, lashing)
    return drawing


def beam(colour):
    """The roof's pole, with its underside at y = 0."""
    edge = mix(colour, "#5A3038", 0.45)
    return (
        fill(band(ROOF, -18, 0), edge)
        + fill(band(ROOF, -16, -2), colour)
        + fill(band(ROOF, -6, -2), edge, 0.3)
        + fill(repeated(rect(-1.5, -17, 3, 16), ROOF, 100), edge)
    )


def awning(x, y, width, height, colours, stripes=7, edge=None):
    """A striped, scalloped canopy whose top edge is centred on (x, y)."""
    drawing = ""
    for i in range(stripes):
        a, b = (width * (k / stripes - 0.5) for k in (i, i + 1))
        strip = shape(
            f"M{a * 0.84},0 H{b * 0.84} L{b},{height} "
            f"C{b},{height + 15} {a},{height + 15} {a},{height}Z"
        )
        drawing += soft(moved(strip, x, y), colours[i % 2], edge=edge, shade=(0, -4))
    return drawing


def signboard(text, x, y, size, board, ink):
    """A board centred on (x, y) that fits `text`."""
    letters = word(text, x, y + size * 0.36, size)
    left, _, right, _ = letters.bounds
    area = rect(left - size * 0.55, y - size * 0.75, right - left + size * 1.1, size * 1.5, 5)
    return soft(area, board, fill(letters, ink))


def planks(x, y, width, height, colour, step=18):
    seams = " ".join(f"M{left},{y} v{height}" for left in range(x + step, x + width - 4, step))
    return soft(rect(x, y, width, height), colour, line(seams, 1.5, mix(colour, "#5A3038", 0.25)))


def thatch(x, y, ridge, eaves, height, colour):
    """A straw roof whose ragged lower edge is centred on (x, y)."""
    slope = shape(
        f"M{-ridge / 2},{-height} H{ridge / 2} Q{eaves * 0.34},{-height * 0.4} {eaves / 2},0 "
        f"H{-eaves / 2} Q{-eaves * 0.34},{-height * 0.4} {-ridge / 2},{-height}Z"
    )
    fringe = union(shape(f"M{k},-1 h14 l-7,9Z") for k in range(-eaves // 2, eaves // 2 - 10, 14))
    straws = " ".join(
        f"M{x + (k - row % 2 / 2) * reach / 8},{y - height * (0.3 + row * 0.27)} l{k * 1.2},11"
        for row, reach in enumerate((eaves * 0.7, (eaves + ridge) * 0.38, ridge))
        for k in range(-3, 4 + row % 2)
    )
    grain = line(straws, 1.6, mix(colour, "#5A3038", 0.25))
    return soft(moved(slope | fringe, x, y), colour, grain)
