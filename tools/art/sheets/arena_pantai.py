"""The beach arena: a fishing village at sunset."""

from arena import (
    FAR_BOTTOM, GROUND, LAYER, MIDDLE_BOTTOM, ROAD_BOTTOM, ROOF, awning, beam, planks, road,
    save_arena, scaffold, signboard, soil, stones, thatch,
)
from kit import ellipse, fill, line, moved, placed, rect, rounded, shape, star, tube, union
from landscape import (
    BLEED, band, below, birds, glow, graded, pole, sag, scenery, soft, strewn, swell, tinted, tuft,
)

DUSK = "#E8788A"
SAND = "#F7D3A0"
FOAM = "#FFF1DE"
TIMBER = "#BE8666"
STRAW = "#E5B673"
CORAL = "#F07C6C"
AQUA = "#62BDB8"
GOLD = "#FBCF66"
ROPE = "#F2DDB0"
HORIZON = -150


def far():
    bottom = FAR_BOTTOM + BLEED
    distant = shape(
        "M-790,-140 Q-690,-190 -620,-262 Q-600,-274 -580,-258 Q-520,-200 -460,-196 "
        "Q-410,-226 -370,-200 Q-300,-160 -200,-140Z M330,-140 Q440,-176 500,-226 "
        "Q530,-240 560,-216 Q660,-166 790,-140Z"
    )
    nearer = shape(
        "M-560,-140 Q-500,-190 -440,-176 Q-380,-166 -330,-140Z "
        "M-170,-140 Q-150,-182 -126,-176 Q-110,-172 -102,-140Z M-96,-140 Q-84,-168 -66,-140Z "
        "M560,-140 Q610,-196 670,-186 Q730,-180 770,-140Z"
    )
    palm = tinted(scenery("palm"), "#B96F9C", 1)
    palms = "".join(placed(palm, x, -172, scale=0.17) for x in (-472, -446, 636, 668))
    sea = fill(band(LAYER, HORIZON + 6, bottom), "#F3A596")
    return fill(distant, "#DE8FA2") + fill(nearer, "#B96F9C") + palms + sea


def middle():
    bottom = MIDDLE_BOTTOM + BLEED
    drawing = graded(LAYER, HORIZON, bottom, "sea", "#F9B596", "#C08FB6", "#74A9C8", "#6CC4C6")
    glint = rect(-24, 0, 48, 2.4, 1.2)
    drawing += fill(strewn(LAYER, glint, 44, HORIZON + 3, HORIZON + 36, 1), "#FFE6B4", 0.75)
    crest = tube("M-22,0 Q-11,-5 0,0 Q11,-5 22,0", 2.4)
    drawing += fill(strewn(LAYER, crest, 26, HORIZON + 44, HORIZON + 80, 2), FOAM, 0.5)
    sail = tinted(outrigger(), "#A9709E", 0.75)
    for x, y, scale in ((-300, 12, 0.2), (110, 8, 0.14), (470, 16, 0.24), (-690, 8, 0.15)):
        drawing += placed(sail, x, HORIZON + y, scale=scale)
    for level, phase, colour in ((-64, 0, "#86D2CC"), (-46, 2, "#E9BC90")):
        surf = below(LAYER, swell(LAYER, level, [(5, 3.5, phase), (18, 1.8, 1)]), bottom)
        drawing += fill(surf, FOAM) + fill(moved(surf, y=5) & band(LAYER, -99, bottom), colour)
    return drawing


def ground():
    ripple = swell(GROUND, 39, [(10, 4, 0), (3, 2, 1)])
    dune = band(GROUND, ROAD_BOTTOM, 60) - below(GROUND, ripple, 70)
    starfish = rounded(star(0, 0, 17, 7, angle=14), 1.5)
    shell = shape("M-4,9 L-13,-2 Q-12,-12 0,-13 Q12,-12 13,-2 L4,9Z")
    shell -= tube("M-2,5 L-7,-7 M0,5 V-9 M2,5 L7,-7", 1.3)
    return (
        road(SAND)
        + soil("#C68A5C", "#77454A")
        + stones("#DDAA7C", 7, 21)
        + fill(strewn(GROUND, starfish, 3, 70, 190, 9), CORAL, 0.6)
        + fill(strewn(GROUND, shell, 4, 70, 200, 14), FOAM, 0.45)
        + fill(moved(dune, y=5), "#96593F", 0.5)
        + fill(dune, "#E8B47C")
        + fill(band(GROUND, ROAD_BOTTOM - 1, 27), "#FDE6BC")
        + fill(strewn(GROUND, tuft(), 5, 24, 24, 3), "#A9BD6A")
    )


def net(area):
    cords = (f"M{x},-700 l700,700 m0,-700 l-700,700" for x in range(-900, 200, 14))
    mesh = tube(" ".join(cords), 1.5)
    return fill(area, AQUA, 0.35) + fill(mesh & area, FOAM, 0.8) + line(area, 2, ROPE)


def life_ring(x, y):
    ring = ellipse(x, y, 30) - ellipse(x, y, 15)
    bands = moved(rect(-40, -8, 80, 16) | rect(-8, -40, 16, 80), x, y, 45)
    return soft(ring, FOAM, fill(bands & ring, CORAL), "#8E5558")


def wall():
    nets = net(shape("M8,-598 H102 V-440 Q60,-380 8,-470Z"))
    nets += net(shape("M8,-262 H102 V-130 Q40,-70 8,-110Z"))
    barrel = planks(30, -56, 56, 64, TIMBER, 14) + line("M30,-42 h56 M30,-6 h56", 4, "#7C6478")
    return scaffold(TIMBER, ROPE) + nets + life_ring(55, -520) + life_ring(55, -205) + barrel


def roof():
    span = ROOF // 2
    swag = line(f"M0,0 Q{span / 2},36 {span},0", 3, ROPE)
    for x, colour in zip(range(25, span, 50), (CORAL, FOAM, AQUA, GOLD)):
        swag += soft(ellipse(x, sag(x, span, 18) + 7, 8, 10), colour)
    return placed(swag, -span, -3) + placed(swag, 0, -3) + beam(TIMBER)


def hull(colour, stripe):
    body = shape(
        "M-112,-66 Q-92,-40 -60,-38 H60 Q96,-42 120,-78 Q112,-8 62,0 H-62 Q-104,-8 -112,-66Z"
    )
    paint = fill((body - moved(body, y=9)), FOAM) + fill(body & rect(-120, -20, 240, 7), stripe)
    eye = fill(ellipse(86, -30, 6, 4), FOAM) + fill(ellipse(87, -30, 2.5), "#6A4658")
    return soft(body, colour, paint + eye)


def outrigger():
    sail = shape("M52,-44 L-22,-232 Q-36,-150 -104,-108Z")
    rays = shape("M52,-44 L-50,-240 L-80,-210Z M52,-44 L-110,-180 L-120,-146Z") & sail
    spars = soft(tube("M52,-44 L-24,-238 M52,-44 L-110,-106", 4), TIMBER)
    arms = soft(tube("M-40,-38 Q-58,-30 -56,-4 M40,-38 Q58,-30 56,-4", 5), STRAW)
    return (
        pole(14, -140, -30, 6, TIMBER)
        + soft(sail, FOAM, fill(rays, CORAL))
        + spars
        + hull(AQUA, GOLD)
        + arms
        + soft(tube("M-86,-2 H80 Q92,-2 98,-10", 8), STRAW)
    )


def fishing_boat():
    panes = "".join(soft(rect(x, -80, 20, 20, 4), "#FFE6A0") for x in (-48, -20))
    return (
        line("M34,-140 L114,-72 M34,-140 L-50,-98", 1.5, ROPE)
        + soft(shape("M36,-156 l32,9 l-32,10Z"), CORAL)
        + pole(34, -158, -30, 6, TIMBER)
        + soft(rect(-58, -92, 68, 60), FOAM, panes)
        + soft(rect(-66, -101, 84, 11, 4), CORAL)
        + hull("#7C9BD6", CORAL)
    )


def rocks():
    boulders = (
        ("M-40,0 L-34,-46 L-6,-66 L30,-54 L46,0Z", "#B08E9E"),
        ("M-76,0 L-66,-28 L-36,-34 L-16,0Z", "#C2A0A6"),
        ("M20,0 L34,-24 L62,-22 L74,0Z", "#C2A0A6"),
    )
    return "".join(soft(rounded(shape(d), 7), colour, shade=(9, -4)) for d, colour in boulders)


def lighthouse():
    tower = shape("M-44,-20 L-26,-270 H26 L44,-20Z")
    bands = union(rect(-50, y, 100, 42) for y in (-234, -150, -66)) & tower
    paint = fill(bands, CORAL) + fill(tower - moved(tower, 14), "#6A3050", 0.12)
    windows = "".join(soft(rect(-6, y, 12, 20, 6), "#8E6A8E") for y in (-182, -98))
    rail = "M-36,-290 H36 " + " ".join(f"M{x},-290 v14" for x in range(-36, 37, 12))
    return (
        glow(0, -298, 62, "#FFF0B8", 0.22)
        + soft(tower, FOAM, paint + windows)
        + soft(rect(-20, -316, 40, 42), "#FFE68C", line("M-7,-316 v40 M7,-316 v40", 1.5, TIMBER))
        + soft(shape("M-28,-314 Q-20,-340 0,-344 Q20,-340 28,-314Z") | ellipse(0, -347, 4), CORAL)
        + line(rail, 2, "#8E5558")
        + soft(rect(-40, -277, 80, 10, 3), CORAL)
        + placed(rocks(), scale=(1.25, 0.8))
    )


def stilt_hut():
    stilts = "".join(pole(x, -56, 0, 9, TIMBER) for x in (-78, -26, 78))
    ladder = line("M22,-52 L16,0 M50,-52 L56,0 M20,-36 H52 M18,-18 H54", 4, "#9C6A58")
    mullions = line("M-35,-116 v34 M-56,-99 h42", 2, TIMBER)
    window = soft(rect(-56, -116, 42, 34, 3), "#FFE6A0", mullions)
    return (
        stilts
        + planks(-76, -140, 152, 86, "#8CC7BE")
        + window
        + soft(rect(16, -122, 40, 68, 3), "#9C6A68")
        + soft(rect(-94, -58, 188, 11, 3), TIMBER)
        + ladder
        + thatch(0, -136, 90, 224, 76, STRAW)
    )


def coconut_stall():
    heap = ((-52, -68), (-28, -68), (-40, -87), (44, -68))
    nuts = "".join(soft(ellipse(x, y, 12.5), "#A9CC6E") for x, y in heap)
    return (
        planks(-74, -140, 148, 90, "#B98A78", 12)
        + pole(-74, -140, 0, 8)
        + pole(74, -140, 0, 8)
        + line("M46,-78 l4,-18 l9,-3", 3, CORAL)
        + nuts
        + soft(shape("M-2,-84 H20 L17,-56 H1Z"), FOAM)
        + planks(-78, -52, 156, 52, STRAW, 12)
        + soft(rect(-86, -58, 172, 9, 3), TIMBER)
        + awning(0, -156, 196, 26, (AQUA, FOAM))
        + signboard("ES KELAPA", 0, -170, 21, GOLD, "#C2584E")
    )


def parasol():
    dome = shape(
        "M-70,-96 Q-56,-142 0,-144 Q56,-142 70,-96 q-23,-10 -46,0 q-24,-10 -48,0 q-23,-10 -46,0Z"
    )
    gore = fill(shape("M0,-146 Q-24,-130 -24,-90 H24 Q24,-130 0,-146Z") & dome, FOAM)
    shade = placed(pole(0, -150, 0, 5, FOAM) + soft(dome, CORAL, gore), angle=9)
    chair = line("M22,0 L44,-22 M88,0 L76,-20", 4, TIMBER)
    return shade + chair + soft(tube("M16,-52 L42,-20 H96", 8), AQUA)


def fish_rack():
    fish = ellipse(0, 22, 7, 16) | shape("M0,10 L-7,-2 H7Z")
    catch = "".join(
        soft(moved(fish, x, -90), "#B9C3DA", fill(ellipse(x + 1, -59, 1.5), "#6A4658"))
        for x in (14, 34, 54)
    )
    frame = pole(-72, -108, 0, 8) + pole(72, -108, 0, 8) + soft(rect(-82, -99, 164, 7, 3), STRAW)
    return net(shape("M-66,-94 H0 Q2,-40 -14,-22 Q-44,-34 -64,-16Z")) + catch + frame


def surfboards():
    board = shape("M-13,0 C-22,-50 -18,-100 0,-128 C18,-100 22,-50 13,0Z")
    boards = ((-22, -9, GOLD, CORAL), (18, 7, AQUA, FOAM))
    return "".join(
        placed(soft(board, colour, fill(board & rect(-3, -130, 6, 130), stripe)), x, 0, angle)
        for x, angle, colour, stripe in boards
    ) + fill(shape("M-52,3 Q0,-16 48,3Z"), SAND)


def sandcastle():
    keep = rect(-36, -22, 72, 22) | rect(-12, -48, 24, 30)
    keep |= rect(-40, -34, 18, 34) | rect(22, -34, 18, 34)
    keep -= union(rect(x - 2.5, y, 5, 6) for x, y in ((-31, -35), (31, -35), (0, -49)))
    flag = line("M-6,-48 v-20", 1.6, TIMBER) + fill(shape("M-6,-69 l16,6 l-16,6Z"), CORAL)
    return flag + soft(keep, "#EDBE84", fill(rect(-6, -16, 12, 22, 6) & keep, TIMBER))


def streak_cloud(colour):
    area = rect(-120, -6, 240, 20, 10) | rect(-70, -24, 130, 26, 13) | rect(10, 10, 150, 16, 8)
    area = area.buffer(4).buffer(-4)
    return fill(area, colour) + fill(area - moved(area, y=-6), "#FFD6A6")


def draw():
    save_arena(
        "pantai",
        far(),
        middle(),
        ground(),
        roof(),
        wall=wall(),
        lighthouse=lighthouse(),
        outrigger=outrigger(),
        boat=fishing_boat(),
        hut=stilt_hut(),
        stall=coconut_stall(),
        palm=tinted(tinted(scenery("palm"), "#3C6A78", 0.22), DUSK, 0.16),
        parasol=parasol(),
        fish_rack=fish_rack(),
        surfboards=surfboards(),
        sandcastle=sandcastle(),
        rocks=rocks(),
        sun=glow(0, 0, 160, "#FFF0B8", 0.18) + fill(ellipse(0, 0, 78), "#FFF3C0"),
        cloud_1=streak_cloud("#F7A8A4"),
        cloud_2=placed(streak_cloud("#E693AE"), scale=(-0.7, 0.7)),
        birds=birds("#7A4A86"),
    )
