"""Toys, tools and weapons."""

from kit import (
    BLUE, CREAM, INK, NIGHT, ORANGE, PINK, PURPLE, RED, SNOW, STEEL, TEAL, WHITE, WOOD,
    YELLOW, ellipse, fill, line, moved, placed, polygon, rect, rounded, shape, solid, star, toned,
    tube, union,
)
from motifs import shine

BAMBOO = ("#E9C868", "#C79A3E")
BLADE = ("#E6E0FF", "#A99BEA")
ROPE = ("#E7BE7A", "#BF8B4A")


def sandal():
    """Large enough to read as a sandal in a hand across the arena."""
    sole = shape("M66,0 C66,39 18,36 -9,27 C-27,25 -66,34 -66,0 C-66,-34 -27,-24 -9,-25"
                 "C18,-36 66,-37 66,0Z")
    strap = tube("M-12,-25 Q21,-19 37,0 Q21,19 -12,25", 13)
    inlay = fill(sole.buffer(-10), CREAM[0])
    return solid(sole, TEAL, over=inlay) + solid(strap, RED, 3.5, shade=(2, -2))


def shuttlecock():
    tips = union(ellipse(x, y, 12, 8) for x, y in ((-24, -20), (-29, -7), (-29, 7), (-24, 20)))
    skirt = polygon((14, -10), (-22, -28), (-30, 0), (-22, 28), (14, 10)) | tips
    quills = line("M12,-5 L-32,-14 M12,0 H-36 M12,5 L-32,14 M-4,-17 Q-9,0 -4,17", 2.5, STEEL[1])
    cork = rect(0, -13, 38, 26, 13) & rect(12, -20, 40, 40)
    band = fill(cork & rect(12, -20, 9, 40), PINK[0])
    return solid(skirt, SNOW, 5, over=quills) + solid(cork, CREAM, 5, shade=(0, -4), over=band)


def scarf():
    """A streamer 400 long, held at the origin."""
    cloth = shape("M0,-6 C50,-34 90,-30 140,-10 C190,10 220,4 260,-16 C300,-36 340,-34 380,-26"
                  "L380,20 C340,8 310,8 270,24 C220,44 180,36 130,16 C90,0 50,-8 0,6Z")
    spots = ((70, -13), (135, 3), (203, 19), (265, 4), (322, -10))
    print_ = fill(union(star(x, y, 9, 4, 4) for x, y in spots), YELLOW[0])
    hem = fill(cloth & rect(358, -50, 30, 100), YELLOW[0])
    fringe = union(tube(f"M376,{y} L398,{y * 1.2 + 3}", 9) for y in (-20, -9, 3, 14))
    return solid(fringe, YELLOW, 4, shade=(0, -3)) + solid(
        cloth, PINK, 5, shade=(0, -8), over=print_ + hem)


def sarong():
    """A cracking length of plaid, 340 long, held at the origin."""
    cloth = shape("M0,-9 C60,-44 110,-50 170,-28 C220,-10 270,-16 340,-52 Q326,-22 338,-8"
                  "Q318,8 322,28 C260,54 200,44 150,20 C100,-4 60,-8 0,9Z")
    warp = union(tube(f"M{x},-70 L{x - 12},70", 11) for x in range(50, 330, 44))
    weft = tube("M0,0 C60,-26 105,-28 160,-4 C210,18 265,20 340,-14", 11)
    plaid = fill(cloth & warp, NIGHT[0], 0.4) + fill(cloth & weft, CREAM[0], 0.7)
    return solid(cloth, TEAL, shade=(0, -9), over=plaid)


def sword():
    blade = shape("M-20,-76 H20 C26,-10 40,70 0,160 C-26,100 -26,0 -20,-76Z")
    edge = fill(blade & rect(-40, -80, 40, 250), BLADE[1]) + shine("M11,-56 Q16,10 16,60", 5, 1)
    guard = shape("M-46,-98 Q0,-84 46,-98 Q52,-70 0,-68 Q-52,-70 -46,-98Z")
    wraps = line("M-11,-104 l22,-8 M-11,-118 l22,-8 M-11,-132 l22,-8", 3)
    return (
        solid(blade, BLADE, over=edge) + solid(rect(-12, -150, 24, 66, 5), TEAL, over=wraps)
        + solid(ellipse(0, -150, 16, 12), YELLOW) + solid(guard, YELLOW)
        + solid(ellipse(0, -80, 8), RED, 3.5, shade=(2, -2))
    )


def toy_rocket():
    hull = shape("M-44,-16 C-10,-32 36,-28 66,0 C36,28 -10,32 -44,16Z")
    fin = shape("M-8,-20 Q-30,-48 -58,-44 L-42,-10Z")
    jet = shape("M-48,-13 Q-72,-22 -92,-12 L-82,-6 L-104,0 L-82,6 L-92,12 Q-72,22 -48,13Z")
    nose = hull & rect(34, -40, 50, 80)
    return (
        solid(jet, ORANGE, 4, over=fill(ellipse(-60, 0, 18, 8), YELLOW[0]))
        + solid(fin | moved(fin, scale=(1, -1)), RED) + solid(rect(-54, -13, 16, 26, 3), STEEL, 5)
        + solid(hull, SNOW, over=solid(nose, RED, 3.5, shade=(0, -6)))
        + solid(ellipse(8, 0, 12), BLUE, 4, shade=(3, -3)) + fill(ellipse(11, -4, 4), WHITE)
    )


def football():
    ball = ellipse(0, 0, 36)
    rim = union(moved(star(0, -37, 14, 11.3, angle=36), angle=72 * i) for i in range(5))
    seams = union(moved(tube("M0,-10 V-26", 3) | tube("M12,-33 L28,-22", 3), angle=72 * i)
                  for i in range(5))
    return solid(ball, SNOW, over=fill((rim | seams | star(0, 0, 15, 12.1)) & ball, NIGHT[1]))


def gas_canister():
    tank = rect(-46, -40, 92, 84, 34)
    collar = rect(-28, -64, 56, 32, 9) - rect(-17, -55, 34, 12, 5)
    melon = ("#8BD646", "#55A83C")
    flame = shape("M4,-24 Q20,-10 13,-2 Q4,5 -4,-2 Q-9,-9 -2,-15 Q2,-12 4,-24Z")
    marks = line("M-45,10 Q0,22 45,10", 3.5) + fill(flame, WHITE) + shine("M24,-28 Q34,-22 36,-10")
    return (
        solid(rect(-30, 36, 60, 20, 5), toned(melon[1])) + solid(collar, melon, 5, shade=(3, -3))
        + solid(rect(-6, -52, 12, 14, 2), RED, 3.5, shade=(2, 0))
        + solid(tank, melon, shade=(11, -8), over=marks)
    )


def hook():
    """A grapnel; its rope is tied on at (-46, 0)."""
    prong = tube("M32,0 C34,-26 14,-38 -4,-34", 11) | polygon((0, -45), (-22, -28), (4, -22))
    iron = prong | moved(prong, scale=(1, -1)) | tube("M-32,0 H34", 13)
    iron |= polygon((32, -11), (52, 0), (32, 11)) | (ellipse(-40, 0, 14) - ellipse(-40, 0, 6))
    return solid(iron - ellipse(-40, 0, 6), STEEL, 5, shade=(2, -4)) + solid(
        rect(-22, -10, 20, 20, 4), ORANGE, 4, shade=(0, -5))


def rope():
    """400 long from the origin, to be stretched to the hook."""
    twists = "".join(f"M{x},5 l8,-10" for x in range(8, 390, 16))
    return solid(rect(0, -6, 400, 12, 6), ROPE, 4, shade=(0, -3), over=line(twists, 2.5, WOOD[1]))


def helmet():
    shell = shape("M-48,22 C-58,-26 -26,-46 2,-46 C30,-46 46,-28 48,-8 L10,-4 Q8,40 -14,42"
                  "Q-42,42 -48,22Z")
    stripe = fill(shell & tube("M-50,2 C-40,-30 0,-40 40,-24", 10), CREAM[0])
    visor = shape("M-2,-12 L50,-14 Q60,8 52,28 Q16,30 -2,4Z")
    return (
        solid(ellipse(8, 10, 32, 28), NIGHT) + solid(shell, RED, over=stripe)
        + solid(visor, ("#A6E4FA", "#62B4E6"), 5, over=shine("M36,-4 L28,14 M45,0 L40,12"))
        + solid(ellipse(-4, -3, 8), STEEL, 3.5, shade=(2, -2))
    )


def rolling_pin():
    pale = ("#F3CD8E", "#D9A060")
    grain = line("M-44,-4 H-12 M2,5 H36", 3, pale[1]) + shine("M8,-10 H44")
    grips = tube("M-80,0 H80", 13) | ellipse(-80, 0, 16, 11) | ellipse(80, 0, 16, 11)
    return solid(grips, RED, shade=(0, -5)) + solid(
        rect(-58, -21, 116, 42, 10), pale, shade=(0, -9), over=grain)


def skateboard():
    deck = tube("M-88,-22 Q-76,-8 -58,-8 H58 Q76,-8 88,-22", 17)
    stripes = union(polygon((x, -30), (x + 12, -30), (x, 10), (x - 12, 10)) for x in (-18, 6, 30))
    wheels = "".join(
        solid(rect(x - 11, -4, 22, 14, 3), STEEL, 4) + solid(ellipse(x, 16, 14), YELLOW, 5)
        + fill(ellipse(x, 16, 4), INK) for x in (-48, 48))
    return wheels + solid(deck, TEAL, 5, shade=(0, -5), over=fill(deck & stripes, CREAM[0]))


def bullet():
    slug = shape("M-20,-9 H4 Q18,-8 25,0 Q18,8 4,9 H-20Z")
    tip = fill(slug & rect(5, -10, 30, 20), ORANGE[0])
    streak = fill(polygon((-20, -7), (-76, 0), (-20, 7)), CREAM[0], 0.8)
    return streak + solid(slug, YELLOW, 4.5, shade=(0, -5), over=tip + line("M5,-8 V8", 3))


def tnt():
    sticks = "".join(
        solid(rect(x - 14, top, 28, 80, 8), RED, 5, shade=(6, 0))
        for x, top in ((-25, -34), (25, -34), (0, -38)))
    letters = line("M-27,-1 h13 m-6.5,0 v15 M-6,14 v-15 l12,15 v-15 M14,-1 h13 m-6.5,0 v15", 4)
    return (
        line("M0,-38 Q0,-60 22,-58", 5) + sticks
        + solid(rect(-42, -9, 84, 31, 4), CREAM, 5, over=letters)
        + solid(star(28, -59, 19, 8, 7), YELLOW, 3.5) + fill(ellipse(28, -59, 5), WHITE)
    )


def propeller():
    """Seen along its shaft, so that it can simply be turned."""
    blade = shape("M-5,0 C-28,-34 -20,-70 0,-70 C20,-70 18,-34 5,0Z")
    tip = fill(blade & rect(-30, -80, 60, 28), RED[0])
    blades = "".join(placed(solid(blade, CREAM, 5, over=tip), angle=a) for a in (0, 120, 240))
    blur = shine("M28,-60 A66,66 0 0 1 66,4 M38,54 A66,66 0 0 1 -36,55"
                 "M-66,6 A66,66 0 0 1 -30,-59", 5)
    return blur + blades + solid(ellipse(0, 0, 13), STEEL, 5, shade=(3, -3))


def whistle():
    body = (ellipse(12, 8, 26) | rect(-44, -18, 58, 19, 3)) - rect(-4, -22, 12, 11)
    ring = ellipse(40, -10, 12) - ellipse(40, -10, 5)
    return solid(ring, RED, 4, shade=(2, -2)) + solid(
        body, STEEL, 5, over=line(ellipse(13, 9, 11), 3.5) + shine("M-36,-11 H-14"))


def slit_drum():
    """Stands on the origin."""
    frame = tube("M-48,-6 V-176 M48,-6 V-176", 13)
    rings = line("M-27,-128 Q0,-120 27,-128 M-27,-40 Q0,-32 27,-40", 3.5)
    slit = fill(rect(-2, -112, 12, 62, 6), INK) + shine("M19,-108 V-76", 4, 0.5)
    feet = rect(-66, -14, 36, 14, 5) | rect(30, -14, 36, 14, 5)
    return (
        line("M0,-170 V-140", 6) + solid(frame, BAMBOO, 5, shade=(4, 0)) + solid(feet, WOOD, 5)
        + solid(tube("M-62,-172 Q0,-160 62,-172", 15), RED, 5, shade=(0, -4))
        + solid(rect(-29, -146, 58, 122, 17), WOOD, shade=(11, -5), over=rings + slit)
    )


def _bottle(liquid, emblem):
    glass = (ellipse(0, 12, 33, 31) | rect(-11, -34, 22, 30)).buffer(5).buffer(-5)
    drink = glass.buffer(-5) & shape("M-40,0 Q-20,-8 0,-2 T40,-4 V50 H-40Z")
    inside = solid(drink, liquid, 0) + fill(emblem, WHITE) + shine("M-22,4 Q-19,-6 -12,-10")
    return (
        solid(rect(-9, -50, 18, 18, 4), WOOD, 5) + solid(glass, ("#F2FBFF", "#CFE6F5"), over=inside)
        + solid(rect(-16, -38, 32, 10, 5), SNOW, 4.5, shade=(2, -2))
    )


def bottle_health():
    return _bottle(PINK, rounded(rect(-11, 13, 24, 9) | rect(-3.5, 5.5, 9, 24), 1.5))


def bottle_energy():
    bolt = polygon((6, 1), (-10, 20), (-1, 20), (-4, 35), (13, 14), (3, 14))
    return _bottle(("#A35CF0", PURPLE[0]), bolt)
