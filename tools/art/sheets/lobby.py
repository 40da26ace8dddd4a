"""The lobby: its backdrop and podium, the pictures of its tiles, and the game's logo."""

import math

from shapely.geometry import Point

import village
from kit import (
    BLUE, CREAM, GREEN, INK, ORANGE, PURPLE, RED, SKIN, SKIN2, SNOW, STEEL, TEAL, WHITE, WOOD,
    YELLOW, Sheet, ellipse, fill, gradient, line, mix, moved, original, placed, polygon, recoloured,
    rect, shape, solid, star, union,
)
from landscape import band, cloud, graded, pennants, scenery, strewn
from lettering import letters
from sheets import pruwik

WIDTH = 1760
MODE_TILE = rect(-96, -65, 192, 130, 18) | rect(-96, 0, 192, 65)


def rays(x, y, count, reach):
    wedge = polygon((0, 0), (reach, 0), (reach, reach * math.tan(math.pi / count)))
    return union(moved(wedge, x, y, i * 360 / count + 4) for i in range(count))


def sparkle(x, y, size, colour=WHITE):
    return fill(star(x, y, size, size * 0.28, 4), colour)


def backdrop():
    road = 172
    stops = [(0, "#5DBFF0"), (0.4, "#7FD0F2"), (0.72, "#BDE8F0"), (1, "#FBF3D2")]
    drawing = gradient(band(WIDTH, -508, 508), "lobby-sky", stops, (0, -500), (0, 40))
    for x, y, scale in ((-255, -185, 0.5), (-720, -260, 0.9), (700, -330, 0.8), (-330, -420, 0.7)):
        drawing += placed(cloud(), x, y, scale=scale)
    drawing += village.hills(WIDTH, road + 22) + village.volcano(75, 70, 1.75)
    drawing += village.paddies(WIDTH, road)
    drawing += graded(WIDTH, road, 508, "lobby-road", "#F2D398", "#DFAE6E", "#D39D5F")
    drawing += fill(strewn(WIDTH, ellipse(0, 0, 15, 3), 30, road + 14, 490, 2), "#C99558", 0.5)
    drawing += fill(strewn(WIDTH, ellipse(0, 0, 10, 3), 26, road + 14, 490, 3), "#FBE6B8", 0.7)
    for piece, x, y, scale in (
        (scenery("palm"), -362, 150, 1.08),
        (scenery("house"), -318, 150, 0.61),
        (scenery("bush"), -392, road, 0.7),
        (scenery("bush"), 28, 165, 0.6),
        (scenery("banana"), 200, 140, 0.88),
        (village.cart(), 132, road + 2, 0.8),
        (scenery("palm"), 770, road, 1.15),
        (village.warung(), 755, road + 4, 0.85),
        (scenery("banana"), -810, road, 1),
        (scenery("fence"), -720, road + 2, 1),
    ):
        drawing += placed(piece, x, y, scale=scale)
    beams = rays(-100, 10, 14, 900)
    for radius in range(250, 500, 40):
        drawing += fill(beams & ellipse(-100, 10, radius) & band(WIDTH, -500, road), WHITE, 0.04)
    stars = ((60, -190, 14), (82, -210, 7), (-248, -60, 13), (-268, -26, 7))
    return drawing + "".join(sparkle(*each) for each in stars)


def podium():
    top = ellipse(0, 0, 220, 42)
    rim = (top | moved(top, y=13)).convex_hull
    skirt = (ellipse(0, 10, 213, 42) | ellipse(0, 54, 213, 42)).convex_hull
    seams = [213 * math.sin(math.radians(angle)) for angle in range(-97, 98, 15)]
    stripes = union(rect(a, 0, b - a, 100) for a, b in zip(seams[::2], seams[1::2]) if b > a)
    cloth = fill(skirt, CREAM[0]) + fill(stripes & skirt, RED[0])
    cloth += fill(moved(rim, y=9) & skirt, INK, 0.2) + line(skirt, 4)
    joints = union(rect(-220, y, 440, 1.6) for y in (-28, -13, 4, 22))
    for x, y in ((-90, -28), (70, -28), (-10, -13), (150, -13), (-140, 4), (60, 4), (-40, 22)):
        joints |= rect(x, y, 1.6, 17)
    boards = fill(top, "#E2AA69") + fill(ellipse(0, 0, 140, 26), "#F3CD92", 0.7)
    boards += fill(joints & top, "#B9803F") + line(top, 3.5)
    shadow = fill(ellipse(0, 68, 240, 42), INK, 0.2)
    return shadow + cloth + fill(rim, WOOD[0]) + line(rim, 4) + boards


def sunburst(area, colours, x=0):
    light = mix(colours[0], WHITE, 0.15)
    return fill(area, colours[0]) + fill(rays(x, 0, 12, 400) & area, light)


def head(figure, x, y, scale, facing=1):
    return placed(original(figure, "head"), x, y, scale=(scale * facing, scale))


def rank_tile():
    area = rect(-200, -85, 400, 170, 18)
    leaf = solid(shape("M-13,0 Q0,-11 13,0 Q0,11 -13,0Z"), GREEN, 2.5, shade=(0, -3))
    spots = ((47, 52, -8), (62, 30, -35), (71, 4, -58), (70, -24, -82))
    laurel = "".join(placed(leaf, *spot) for spot in spots)
    prize = laurel + placed(laurel, scale=(-1, 1)) + placed(original("icons", "cup"), scale=1.8)
    lip = fill(area - moved(area, y=-8), ORANGE[1])
    return sunburst(area, ORANGE, -96) + lip + placed(prize, -96) + sparkle(-24, -58, 11)


def classic_tile():
    def fist(skin, cuff):
        swaps = dict(zip(CREAM + YELLOW, skin + cuff))
        return placed(recoloured(original("icons", "fist"), swaps), -42, 12, 62, 1.12)

    clash = solid(star(0, -10, 42, 19, 8), YELLOW, 3, shade=(3, -3))
    fists = fist(SKIN, YELLOW) + placed(fist(SKIN2, RED), scale=(-1, 1))
    return sunburst(MODE_TILE, BLUE) + clash + fists


def bantai_tile():
    fire = shape(
        "M-48,70 C-78,40 -70,5 -56,-22 L-42,-4 C-42,-26 -34,-42 -20,-54 L-8,-34 L12,-57 "
        "C26,-44 32,-32 34,-18 L50,-40 C72,-5 84,40 52,70Z"
    )
    inside = MODE_TILE.buffer(-1.5)
    core = fill(moved(fire, y=16, scale=0.8) & inside, YELLOW[0])
    blaze = solid(fire & inside, (ORANGE[0], ORANGE[0]), 3, over=core)
    return sunburst(MODE_TILE, RED) + blaze + head("kuswet", 10, 57, 0.74)


def multiplayer_tile():
    heads = head("boran", -47, 57, 0.57) + head("kang-morgil", 47, 57, 0.58, -1)
    bolt = placed(original("icons", "bolt"), 0, -26, 14, 0.62)
    return sunburst(MODE_TILE, TEAL) + heads + bolt


def penjara_tile():
    bars = "".join(
        solid(rect(x - 4, -64, 8, 128), STEEL, 2.5, shade=(3, 0)) for x in (-72, -42, 42, 72)
    )
    fingers = line("M1,-7 H13 M1,0 H14 M1,7 H13", 2)
    hand = placed(solid(rect(-14, -15, 28, 30, 10), SNOW, 3, shade=(3, -3), over=fingers), -72, 36)
    hands = hand + placed(hand, scale=(-1, 1))
    return sunburst(MODE_TILE, PURPLE) + placed(pruwik.portrait(), 0, 16, scale=0.48) + bars + hands


def title_line(text, y, size, colours, name):
    """A word arched like a fairground sign, as (its area, its drawing)."""
    area = union(
        moved(letter.buffer(size * 0.022), x, y + x * x / 3600, x / 32)
        for letter, x in letters(text, size, size * 0.075)
    )
    depth = union(moved(area, y=drop) for drop in range(0, round(size * 0.07), 2))
    stops = [(0, colours[0]), (1, colours[1])]
    face = gradient(area, name, stops, (0, y - size * 0.6), (0, y + size * 0.1))
    shine = fill(area - moved(area, 0, size * 0.025), WHITE, 0.7)
    return depth, fill(depth.buffer(size * 0.03 + 3), INK) + fill(depth, colours[2]) + face + shine


def spiked(area, count, length):
    """`area` with a ring of spikes, the same on both sides of x = 0."""
    edges = area.exterior, area.buffer(length).exterior
    start = edges[1].project(Point(0, -1000))
    points = []
    for i in range(2 * count):
        tip = edges[1].interpolate((start + edges[1].length * i / count / 2) % edges[1].length)
        points.append(edges[0].interpolate(edges[0].project(tip)) if i % 2 else tip)
    return polygon(*points)


def logo():
    upper, arena = title_line("ARENA", -32, 96, (WHITE, CREAM[1], "#B98A62"), "logo-arena")
    lower, boran = title_line("BORAN", 102, 146, ("#FFE45C", ORANGE[0], RED[1]), "logo-boran")
    words = upper.convex_hull | lower.convex_hull
    plate = (words | moved(words, scale=(-1, 1))).buffer(40).buffer(-22)
    burst = spiked(plate.convex_hull.buffer(14), 26, 32)
    beams = fill(rays(0, 20, 26, 500) & burst, WHITE, 0.14)
    sandal = placed(original("icons", "sandal"), 244, -62, 10, 1.6)
    slingshot = placed(original("boran", "prop"), -228, -32, -24, 1.05)
    drawing = solid(burst, RED, 7, shade=(0, -8), over=beams) + slingshot + sandal
    drawing += fill(plate.buffer(5), INK) + fill(plate, CREAM[0]) + fill(plate.buffer(-6), INK)
    return placed(drawing + arena + boran, y=-16)


def draw():
    sheet = Sheet("lobby", 1800)
    sheet.add("backdrop", backdrop(), box=(-WIDTH // 2, -500, WIDTH, 1000))
    sheet.add("podium", podium())
    swag = pennants(300, 8, 22)
    sheet.add("bunting", placed(swag, -300) + swag)
    sheet.add("tile-rank", rank_tile(), box=(-200, -85, 400, 170))
    for name, tile in (
        ("classic", classic_tile),
        ("bantai", bantai_tile),
        ("multiplayer", multiplayer_tile),
        ("penjara", penjara_tile),
    ):
        sheet.add(f"tile-{name}", tile(), box=(-96, -65, 192, 130))
    sheet.add("menu-karakter", head("firla", 7, 34, 0.48))
    sheet.add("menu-pet", placed(scenery("pet"), 5, 34, scale=0.68))
    sheet.add("logo", logo())
    sheet.save()
