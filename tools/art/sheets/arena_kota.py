"""The town arena: a night market under the skyline."""

import math
import random

import village
from arena import (
    FAR_BOTTOM, GROUND, LAYER, MIDDLE_BOTTOM, ROAD_BOTTOM, ROAD_TOP, ROOF, SOIL_BOTTOM, awning,
    banner, beam, planks, repeated, save_arena, scaffold, signboard,
)
from kit import ellipse, fill, line, mix, moved, placed, rect, shape, star, tube, union
from landscape import BLEED, band, cloud, glow, graded, pole, sag, scatter, soft, tinted
from lettering import word

HAZE = "#7A5C9E"
LIGHT = "#FFDF8E"
IRON = "#5E5488"
PAPER = "#F6DFC0"
RED = "#E2645E"
GOLD = "#F2B955"
JADE = "#52ADA6"
ROSE = "#DD7FA8"
TIMBER = "#AE7A6C"
QUAY = ("#54447A", "#463A6A", "#372E59", "#292349", "#292349")
FESTIVE = (RED, GOLD, JADE, ROSE)


def skyline(count, low, high, colour, lit, seed):
    dice, step = random.Random(seed), LAYER // count
    blocks, windows = [band(LAYER, -low + 40, FAR_BOTTOM + BLEED)], []
    for left in range(-LAYER // 2, LAYER // 2, step):
        top, width = -dice.randint(low, high), step - dice.choice((6, 14, 24))
        mast = rect(left + width / 2 - 1.5, top - 40, 3, 40)
        storey = rect(left + 14, top - 14, width - 28, 20)
        gable = shape(f"M{left},{top + 1} l{width},-27 v27Z")
        blocks += [rect(left, top, width, -top - 40), dice.choice((mast | storey, storey, gable))]
        panes = [(x, y) for x in range(10, width - 14, 15) for y in range(top + 14, -150, 20)]
        windows += [rect(left + x, y, 7, 9) for x, y in panes if dice.random() < 0.28]
    return fill(union(blocks), colour) + fill(union(windows), LIGHT, lit)


def far():
    return skyline(20, 270, 420, "#66509A", 0.2, 3) + skyline(16, 210, 340, "#453A7C", 0.45, 8)


def shophouse(index, dice):
    """One 160-wide shop with rooms above, from the origin rightwards."""
    colour = mix(("#A878A8", "#7C84B8", "#B88898", "#8878B8")[index % 4], HAZE, 0.4)
    dark, top = mix(colour, "#33285E", 0.35), dice.choice((-186, -200, -216))
    roofs = (f"M-3,{top} l18,-24 h130 l18,24Z", f"M0,{top} v-10 h44 q36,-36 72,0 h44 v10Z")
    drawing = fill(rect(0, top, 161, -top - 30), colour) + fill(shape(roofs[index % 2]), dark)
    drawing += fill(rect(0, top, 3, -top - 30) | rect(0, -124, 160, 5), dark, 0.6)
    for x in (22, 68, 114):
        pane = rect(x, -172, 24, 50, 12) & rect(x, -172, 24, 36)
        drawing += fill(pane, mix(LIGHT, colour, 0.3) if dice.random() < 0.55 else dark)
        drawing += line(f"M{x + 12},-172 v36 M{x},-156 h24", 1.5, colour)
    front = rect(18, -100, 124, 62)
    if index % 3:
        drawing += fill(front, mix(LIGHT, colour, 0.6))
        drawing += fill(rect(58, -100, 3, 62) | rect(99, -100, 3, 62), colour)
    else:
        slats = " ".join(f"M20,{y} h120" for y in range(-92, -40, 9))
        drawing += fill(front, mix(colour, PAPER, 0.15)) + line(slats, 1.5, dark, 0.5)
    canopy = awning(80, -114, 144, 12, (FESTIVE[index % 4], PAPER), 9)
    return drawing + tinted(canopy, colour, 0.68)


def middle():
    dice = random.Random(5)
    shops = [shophouse(i, dice) for i in range(LAYER // 160)]
    row = "".join(placed(shops[i % len(shops)], i * 160 - LAYER // 2) for i in range(-1, 11))
    return row + fill(band(LAYER, -42, MIDDLE_BOTTOM + BLEED), "#94789F")


def ground():
    paving = "#C4A0A8"
    joints = band(GROUND, -16, -14.5) | band(GROUND, 2, 3.5)
    for top, shift in ((ROAD_TOP, 0), (-15, 25), (3, 0)):
        joints |= moved(repeated(rect(0, top, 1.5, 18), GROUND, 50), shift)
    brick = rect(0, 0, 74, 26, 5)
    bricks = [
        fill(repeated(moved(brick, -40 * (row % 2), 48 + row * 32), GROUND, 80), "#9A80B0", opacity)
        for row, opacity in enumerate((0.26, 0.2, 0.14, 0.09, 0.05))
    ]
    drain = fill(ellipse(140, 108, 30), "#7C6C9E") + fill(ellipse(140, 108, 23), "#292349")
    drain += line("M128,90 v36 M140,86 v44 M152,90 v36", 3.5, "#7C6C9E")
    return (
        graded(GROUND, ROAD_TOP, ROAD_BOTTOM + 4, "paving", "#AE8CA6", paving, "#D6B2AA")
        + fill(joints & band(GROUND, ROAD_TOP, ROAD_BOTTOM), "#7A5C8E", 0.25)
        + graded(GROUND, ROAD_BOTTOM, SOIL_BOTTOM + BLEED, "quay", *QUAY)
        + "".join(bricks)
        + drain
        + fill(band(GROUND, ROAD_BOTTOM, 46), "#292349", 0.6)
        + fill(band(GROUND, ROAD_BOTTOM, 40), "#E4D4D0")
        + fill(repeated(rect(-25, ROAD_BOTTOM, 50, 18), GROUND, 100), "#4A4070")
        + fill(band(GROUND, ROAD_BOTTOM, 26), "#FFF0D0", 0.35)
    )


def lantern(x, y, colour):
    """A paper lantern hanging from (x, y)."""
    heart = fill(ellipse(x, y + 18, 6, 10), LIGHT, 0.7)
    return (
        glow(x, y + 18, 28, LIGHT)
        + line(f"M{x},{y} v40", 2, GOLD)
        + fill(rect(x - 6, y + 4, 12, 28, 2), GOLD)
        + soft(ellipse(x, y + 18, 14, 11.5), colour, heart)
    )


def lantern_string(span, depth):
    places = enumerate(range(25, span, 50))
    lamps = "".join(lantern(x, round(sag(x, span, depth)), FESTIVE[i % 4]) for i, x in places)
    return line(f"M0,0 Q{span / 2},{depth * 2} {span},0", 2, "#C8A8B8") + lamps


def wall():
    flags = banner(55, -590, 190, JADE, "HAI", PAPER) + banner(55, -330, 190, RED, "AYO", LIGHT)
    bulbs = "".join(
        glow(x, y, 10, LIGHT, 0.2) + fill(ellipse(x, y, 4), LIGHT)
        for x in (10, 100)
        for y in range(-96, -640, -112)
    )
    crates = planks(22, -40, 68, 48, TIMBER, 17) + planks(32, -76, 48, 36, "#C4937A", 16)
    return scaffold("#9C8CC0", IRON) + flags + bulbs + crates


def roof():
    swag = lantern_string(ROOF // 2, 12)
    return "".join(placed(swag, x, -3) for x in range(-ROOF, ROOF, ROOF // 2)) + beam("#9C8CC0")


def stall(name, colour, wares):
    inside = fill(rect(-80, -140, 160, 86), "#E9B684") + glow(0, -100, 44, "#FFF2C0", 0.35)
    bulb = line("M0,-124 v14", 1.5, IRON) + fill(ellipse(0, -106, 6), "#FFFBE0")
    return (
        inside
        + bulb
        + pole(-82, -146, 0, 8, TIMBER)
        + pole(82, -146, 0, 8, TIMBER)
        + wares
        + planks(-84, -52, 168, 52, mix(colour, HAZE, 0.4), 21)
        + soft(rect(-92, -58, 184, 9, 3), TIMBER)
        + awning(0, -160, 208, 26, (colour, PAPER))
        + signboard(name, 0, -176, 23, "#3F356E", LIGHT)
    )


def satay():
    drawing = line("M-34,-92 q-7,-8 0,-14 M36,-92 q7,-8 0,-14", 3, "#FFFFFF", 0.6)
    for x in range(-50, 51, 20):
        meat = union(ellipse(x + k * 1.5, -72 - k * 7, 5, 4) for k in range(3))
        drawing += line(f"M{x - 2},-62 l7,-32", 1.5, PAPER) + soft(meat, "#B86A4C")
    return drawing + soft(rect(-62, -68, 124, 12, 2), IRON, line("M-54,-63 H54", 2.5, "#FF9A58"))


def pancakes():
    stack = "".join(soft(rect(-64, y, 52, 9, 4), GOLD) for y in (-66, -74, -82))
    jars = ((14, ROSE), (34, "#9A6252"), (54, JADE))
    return stack + "".join(
        soft(rect(x - 8, -82, 16, 25, 4), colour) + soft(rect(x - 6, -87, 12, 6), PAPER)
        for x, colour in jars
    )


def food_tent():
    catfish = shape("M-34,0 Q-10,-18 22,-10 Q38,-4 34,4 Q10,18 -34,3 L-50,13 L-46,1 L-50,-11Z")
    picture = soft(catfish, JADE) + line("M32,0 q16,-2 18,-14 M32,4 q14,4 16,14", 1.6, IRON)
    picture += fill(ellipse(22, -3, 2.2), IRON)
    legend = fill(word("PECEL LELE", 0, -84, 25), RED) + placed(picture, 0, -52)
    cloth = rect(-96, -118, 192, 98)
    return (
        pole(-98, -124, 0, 7, IRON)
        + pole(98, -124, 0, 7, IRON)
        + soft(cloth, "#F2D9A6", line(cloth.buffer(-6), 4, "#9CC47C") + legend)
        + soft(shape("M-114,-116 L-70,-160 H70 L114,-116Z"), "#5E86C8")
    )


def street_lamp():
    post = tube("M0,-4 V-214 M-34,-206 Q-34,-180 0,-184 Q34,-180 34,-206", 6)
    post |= rect(-9, -36, 18, 36, 4)
    globes = ((-34, -214), (34, -214), (0, -232))
    halo = "".join(glow(x, y, 38, LIGHT) for x, y in globes)
    return halo + soft(post, IRON) + "".join(soft(ellipse(x, y, 12), "#FFEFB8") for x, y in globes)


def lantern_posts():
    posts = pole(-150, -246, 0, 8, TIMBER) + pole(150, -246, 0, 8, TIMBER)
    return placed(lantern_string(300, 26), -150, -238) + posts


def ferris_wheel():
    hub, radius = -226, 160
    turns = [math.tau * (i + 0.5) / 10 for i in range(10)]
    ends = [(round(radius * math.cos(a)), round(hub + radius * math.sin(a))) for a in turns]
    frame = "#B49AD0"
    drawing = line(" ".join(f"M0,{hub} L{x},{y}" for x, y in ends), 3, frame)
    drawing += line(ellipse(0, hub, radius), 6, frame) + line(ellipse(0, hub, 104), 3, frame)
    pair = ellipse(104, 0, 3.2) | ellipse(radius, 0, 3.2)
    bulbs = union(moved(pair, 0, hub, angle) for angle in range(0, 360, 12))
    drawing += fill(bulbs, LIGHT) + soft(tube(f"M-74,-4 L0,{hub} L74,-4", 11), "#8E7ABA")
    for i, (x, y) in enumerate(ends):
        cabin = rect(x - 19, y, 38, 38, 12)
        drawing += soft(cabin, FESTIVE[i % 4], fill(rect(x - 13, y + 9, 26, 13, 3), LIGHT))
    drawing += soft(ellipse(0, hub, 22), RED, fill(star(0, hub, 15, 7), LIGHT))
    return tinted(drawing + soft(rect(-96, -16, 192, 16, 3), IRON), HAZE, 0.2)


def gate():
    arch = tube("M-126,-196 Q0,-262 126,-196", 16)
    posts = "".join(
        soft(rect(x - 12, -200, 24, 200), "#C4707C")
        + soft(rect(x - 18, -30, 36, 30, 3), IRON)
        + soft(shape(f"M{x - 26},-196 q20,-10 26,-34 q6,24 26,34Z"), GOLD)
        for x in (-132, 132)
    )
    sign = signboard("PASAR MALAM", 0, -238, 26, "#B84E62", LIGHT)
    return lantern(-88, -208, RED) + lantern(88, -208, RED) + soft(arch, JADE) + posts + sign


def becak():
    def wheel(x):
        spokes = union(moved(rect(-22, -0.6, 44, 1.2), x, -24, a) for a in range(0, 180, 30))
        return fill(spokes, PAPER, 0.8) + line(ellipse(x, -24, 22), 4.5, "#453A70")

    frame = line("M-62,-24 L-40,-62 L-24,-26 H10 M-62,-24 H-24 M-40,-56 H0 M-42,-72 l2,10", 4, JADE)
    hood = shape("M-4,-58 V-100 Q4,-126 58,-118 L52,-106 Q22,-104 18,-58Z")
    seat = shape("M-6,-72 H14 L20,-54 H52 L58,-30 H78 V-22 H10 Q-6,-30 -6,-72Z")
    saddle = soft(rect(-54, -77, 24, 8, 4), TIMBER)
    return wheel(-62) + frame + saddle + soft(hood, GOLD) + soft(seat, RED) + wheel(26)


def balloons():
    spots = ((-26, -126), (24, -130), (0, -156), (-4, -108), (-30, -164), (30, -168))
    strings = line(" ".join(f"M0,-30 L{x},{y}" for x, y in spots), 1.2, PAPER, 0.7)
    return strings + planks(-16, -30, 32, 30, TIMBER, 11) + "".join(
        soft(ellipse(x, y, 16, 19), FESTIVE[i % 4], fill(ellipse(x + 6, y - 8, 3, 4), PAPER, 0.7))
        for i, (x, y) in enumerate(spots)
    )


def lit_tree():
    clumps = ((-42, -140, 38), (0, -176, 46), (44, -142, 38), (0, -128, 40))
    crown = union(ellipse(*clump) for clump in clumps)
    lights = union(
        ellipse(x - 60, y + sag(x, 120, 16), 2.6) for x in range(0, 121, 15) for y in (-184, -148)
    )
    trunk = soft(rect(-8, -110, 16, 90), "#8A6474")
    tub = soft(shape("M-28,-30 H28 L21,0 H-21Z"), "#B87880")
    return trunk + tub + soft(crown, "#4C8A8A", fill(lights & crown, LIGHT), shade=(9, -10))


def moon():
    craters = ellipse(-13, -9, 9) | ellipse(14, 11, 7) | ellipse(-6, 21, 4) | ellipse(15, -18, 4)
    face = fill(ellipse(0, 0, 40), "#FFF4D0") + fill(craters, "#EDDCB4")
    return glow(0, 0, 88, "#D8D0FF", 0.08) + face


def stars():
    return "".join(
        fill(star(x, y, 6 * size**2, 1.8 * size, 4), "#FFF4D0", round(size * 0.75, 2))
        for x, y, size in scatter(640, 18, -130, 130, 6)
    )


def draw():
    save_arena(
        "kota",
        far(),
        middle(),
        ground(),
        roof(),
        wall=wall(),
        ferris_wheel=ferris_wheel(),
        gate=gate(),
        stall_sate=stall("SATE AYAM", RED, satay()),
        stall_martabak=stall("MARTABAK", JADE, pancakes()),
        tent=tinted(food_tent(), HAZE, 0.12),
        cart=tinted(village.cart(), HAZE, 0.25),
        lamp=street_lamp(),
        lanterns=lantern_posts(),
        becak=becak(),
        balloons=balloons(),
        tree=lit_tree(),
        moon=moon(),
        cloud_1=tinted(cloud(), "#40367A", 0.9),
        cloud_2=placed(tinted(cloud(), "#4A3F86", 0.9), scale=(-0.7, 0.55)),
        stars=stars(),
    )
