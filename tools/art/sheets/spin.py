"""The slot machines: two cabinets with open windows, and the reel, bulbs and lever they share."""

from kit import (
    CREAM, INK, NIGHT, ORANGE, PINK, PURPLE, RED, STEEL, TEAL, WHITE, YELLOW,
    Sheet, ellipse, fill, gradient, line, mix, moved, placed, polygon, rect, rounded, shape, solid,
    star, union,
)
from lettering import word

WINDOWS = [rect(126 * i - 59, -110, 118, 190, 14) for i in range(-2, 3)]
MARQUEE = rounded(shape("M-338,-132 L-338,-218 Q0,-334 338,-218 L338,-132Z"), 22)


def bulb_spots():
    ring = MARQUEE.buffer(-14).exterior
    return [ring.interpolate(i / 40, normalized=True).coords[0] for i in range(40)]


def gem(x, y, angle):
    outline = polygon((-20, -5), (-11, -16), (11, -16), (20, -5), (0, 18))
    facets = fill(polygon((-11, -16), (11, -16), (7, -5), (-7, -5)), PINK[0])
    facets += line("M-20,-5 L20,-5 M-7,-5 L0,18 L7,-5", 1.5, RED[1])
    return placed(solid(outline, RED, 3.5, shade=(4, -3), over=facets), x, y, angle)


def marquee(title, colours):
    sign = MARQUEE.buffer(-28)
    wedge = polygon((0, 0), (500, 0), (500, 56))
    rays = union(moved(wedge, 0, -140, -180 + 13 * i) for i in range(14)) & sign
    drawing = solid(MARQUEE, YELLOW, 5, shade=(0, -5))
    drawing += solid(sign, colours, 4, shade=(0, 6), over=fill(rays, WHITE, 0.16))
    letters = word(title, 0, -177, 58, 2)
    drawing += fill(letters.buffer(7) | moved(letters.buffer(7), y=4), INK)
    drawing += solid(letters, (WHITE, YELLOW[0]), 0, shade=(0, -5))
    for side in (-1, 1):
        drawing += solid(star(side * 226, -191, 23, 11, angle=side * 12), YELLOW, 3.5, shade=(2, -3))
        drawing += fill(star(side * 274, -184, 13, 4, 4), WHITE)
    for x, y in bulb_spots():
        drawing += fill(ellipse(x, y, 7), ORANGE[1]) + line(ellipse(x, y, 7), 2)
    return drawing


def reel_frame(colours):
    holes = union(WINDOWS)
    body = rect(-350, -170, 700, 360, 26)
    bezel = rect(-328, -123, 656, 217, 22)
    drawing = ""
    for name, edge, inner in (("top", -110, -62), ("bottom", 80, 32)):
        shadow = [(0, INK, 0.6), (1, INK, 0)]
        band = rect(-315, min(edge, inner), 630, 48)
        drawing += gradient(band, f"spin-{name}", shadow, (0, edge), (0, inner))
    drawing += fill(body - holes, colours[0]) + fill(body - moved(body, 9, -6), colours[1])
    drawing += line(body, 5) + solid(bezel - holes, YELLOW, 4, shade=(0, -4))
    for side in (-1, 1):
        arrow = polygon((side * 340, -34), (side * 340, 4), (side * 308, -15))
        drawing += solid(rounded(arrow, 2), CREAM, 4, shade=(0, -4))
    display = rect(-310, 108, 620, 56, 16)
    drawing += solid(display, ("#1C1016", "#120A0E"), 0, shade=(0, 6))
    return drawing + line(display, 9) + line(display, 3.5, YELLOW[0])


def console(colours):
    desk = rounded(polygon((-350, 174), (350, 174), (370, 274), (-370, 274)), 16)
    stripes = union(rect(x, 256, 37, 20) for x in range(-370, 370, 74)) & desk
    trim = fill(rect(-380, 256, 760, 20) & desk, CREAM[0]) + fill(stripes, colours[0])
    trim += line("M-365,256 L365,256", 3) + line("M-330,184 L330,184", 4, WHITE, 0.25)
    drawing = solid(desk, (colours[1], mix(colours[1], INK, 0.3)), 5, over=trim)
    drawing += solid(rect(-162, 177, 324, 94, 47), YELLOW, 4, shade=(0, -5))
    for x in (-258, 258):
        drawing += solid(rect(x - 72, 200, 144, 42, 16), NIGHT, 4, shade=(0, 6))
        for dx, y, angle in ((-38, 218, -18), (38, 218, 20), (0, 211, 4)):
            drawing += gem(x + dx, y, angle)
        drawing += solid(rect(x - 76, 228, 152, 18, 8), STEEL, 4, shade=(0, -5))
    return drawing


def cabinet(title, body, sign):
    socket = solid(rect(340, -26, 54, 72, 14), STEEL, 5, shade=(0, -8))
    return socket + reel_frame(body) + console(body) + marquee(title, sign)


def bulbs(turn):
    return "".join(
        fill(ellipse(x, y, 14), "#FFF7B0", 0.5) + fill(ellipse(x, y, 7), WHITE)
        + line(ellipse(x, y, 7), 2, YELLOW[1])
        for x, y in bulb_spots()[turn::2]
    )


def lever():
    shine = fill(ellipse(-8, -157, 8, 6), WHITE, 0.7)
    drawing = solid(rect(-7, -140, 14, 146, 7), STEEL, 4, shade=(4, 0))
    return drawing + solid(ellipse(0, -148, 25), RED, 5, shade=(4, -5), over=shine)


def reel():
    drum = rect(-62, -98, 124, 196)
    return fill(drum, CREAM[0]) + fill(ellipse(0, 0, 56), "#FFE3A0")


def draw():
    sheet = Sheet("spin", 1600)
    sheet.add("cabinet-emoji", cabinet("SPIN EMOJI", RED, TEAL))
    sheet.add("cabinet-skin", cabinet("SPIN SKIN", PURPLE, PINK))
    for turn in range(2):
        sheet.add(f"bulbs-{turn}", bulbs(turn))
    sheet.add("lever", lever())
    sheet.add("reel", reel())
    sheet.save()
