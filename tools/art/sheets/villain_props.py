"""What the villains throw, drop and drive. Origins are central unless a drawing says otherwise."""

from kit import (BLUE, CREAM, GREEN, INK, NIGHT, ORANGE, PURPLE, RED, SNOW, STEEL, TEAL, WHITE,
                 WOOD, YELLOW, Sheet, ellipse, fill, line, moved, original, placed, polygon, rect,
                 rounded, shape, solid, star, tube, union)
from motifs import around, cord, fire, puffs, shine

IRON = ("#626A86", "#434861")
ARMY = ("#74893C", "#53662F")
EARTH = ("#9A5F38", "#74422A")


def skull(x, y, scale=1, colour=WHITE):
    bone = ellipse(0, -2, 11, 9.5) | rect(-6.5, 2, 13, 10, 2)
    holes = puffs((-4.5, -1, 3), (4.5, -1, 3)) | tube("M-2.2,8 V13 M2.2,8 V13", 1.4)
    return fill(moved(bone - holes, x, y, 0, scale), colour)


def tonic():
    glass = rounded(ellipse(0, 14, 31) | rect(-11, -38, 22, 36), 3)
    brew = solid(glass & rect(-40, -4, 80, 60), ("#8CE838", GREEN[1]), 0)
    return (solid(rect(-9, -54, 18, 20, 4), WOOD, 4.5, shade=(4, 0))
            + solid(glass, ("#E4F6FA", "#B5D8E6"), 5.5, over=brew + skull(1, 17, 1.25, NIGHT[1]))
            + solid(rect(-15, -41, 30, 10, 5), PURPLE, 4, shade=(3, -2))
            + shine("M18,-2 Q25,6 24,16"))


def magnet():
    horseshoe = tube("M30,-24 H0 A24,24 0 0 0 0,24 H30", 21) & rect(-50, -50, 80, 100)
    tips = horseshoe & rect(14, -50, 30, 100)
    return solid(horseshoe, RED, 5, shade=(4, -4), over=fill(tips, SNOW[0]) + line(tips, 3.5))


def radio():
    drawing = cord("M0,-30 V-58", 6, STEEL[0]) + placed(magnet(), 0, -82, -90, 0.9)
    drawing += solid(rect(-64, -36, 128, 78, 13), TEAL)
    drawing += solid(rect(-52, -27, 104, 15, 5), CREAM, 3.5, shade=(0, -3))
    drawing += line("M-38,-23 v5 M-24,-23 v5 M-10,-23 v5 M24,-23 v5 M38,-23 v5", 2.5)
    drawing += line("M7,-25 v11", 4, RED[0])
    for x in (-34, 34):
        drawing += solid(ellipse(x, 14, 20), NIGHT, 4, shade=(-3, 3))
        drawing += solid(ellipse(x, 14, 8), YELLOW, 3, shade=(2, -2))
    return drawing + solid(puffs((0, 3, 5.5), (0, 24, 5.5)), RED, 3, shade=(1, -1))


def fire_bottle(colours=GREEN):
    glass = shape("M-7,-40 H7 V-22 Q20,-16 20,-2 V34 Q20,42 12,42 H-12 Q-20,42 -20,34 V-2 "
                  "Q-20,-16 -7,-22Z")
    label = glass & rect(-30, 2, 60, 27)
    marks = fill(label, CREAM[0]) + line(label, 3) + fire(0, 25, 0.2, outline=0)
    rag = shape("M-8,-38 L-11,-54 L0,-50 L10,-56 L8,-38 L18,-28 L8,-26 L2,-35Z")
    return (fire(0, -42, 0.55) + solid(glass, colours, 5, over=marks)
            + shine("M8,-13 Q13,-10 13,-4")
            + solid(rag, CREAM, 3.5, shade=(3, 0)))


def iron_ball():
    drawing = solid(around(polygon((-11, -40), (0, -64), (11, -40)), 8, 22), STEEL, 5, shade=(4, 0))
    drawing += (solid(ellipse(0, 0, 46), IRON, shade=(9, -9))
                + shine("M12,-33 Q27,-28 33,-13", 6, 0.5))
    return drawing + solid(puffs((-17, -13, 7), (14, 2, 8), (-10, 22, 6.5)), STEEL, 3.5,
                           shade=(3, -3))


def chain(links=6):
    """Runs right from its origin, 36 to a link."""
    rings = union(rect(36 * i, -11, 32, 22, 11) - rect(36 * i + 8, -3, 16, 6, 3)
                  for i in range(links))
    bars = union(rect(36 * i + 22, -4, 24, 8, 4) for i in range(links - 1))
    return solid(rings, STEEL, 4, shade=(0, -3)) + solid(bars, STEEL, 3.5, shade=(0, -2))


def carrot():
    leaves = union(moved(shape("M0,0 Q-22,-16 -44,0 Q-22,14 0,0Z"), -40, 0, turn)
                   for turn in (-34, 0, 34))
    root = shape("M-32,-22 C0,-22 40,-12 66,-3 Q70,0 66,3 C40,12 0,22 -32,22 "
                 "C-54,20 -54,-20 -32,-22Z")
    creases = line("M-22,-21 q4,7 2,14 M0,19 q4,-6 3,-13 M20,-14 q3,5 2,10 M40,9 l1,-6", 3)
    return solid(leaves, GREEN, 4.5, shade=(0, -4)) + solid(root, ORANGE, 5, shade=(3, -8),
                                                            over=creases)


def dirt_mound():
    """Origin on the ground."""
    heap = puffs((-62, 0, 26), (-34, -16, 30), (4, -30, 34), (40, -14, 30), (66, 0, 24), (0, 0, 50))
    specks = fill(puffs((-36, -20, 8, 5), (12, -42, 9, 5), (42, -14, 7, 4), (-2, -14, 5, 3)),
                  "#C58C58")
    clods = puffs((-58, -58, 7), (50, -66, 8), (-20, -80, 5))
    return (solid(heap & rect(-100, -90, 200, 94), EARTH, 5, over=specks)
            + solid(clods, EARTH, 3.5, shade=(2, -2)))


def burrow():
    """A hole seen from the side, origin on the ground."""
    lip = puffs(*((x, 9 - x * x / 500, 15, 10) for x in range(-66, 67, 22)))
    return (solid(ellipse(0, -3, 74, 17), EARTH, 4.5) + fill(ellipse(0, -2, 62, 11), INK)
            + solid(lip, EARTH, 4, shade=(2, -4)))


def toy_tank():
    """Origin on the ground; the muzzle is at (104, -78)."""
    drawing = cord("M-40,-92 L-50,-134", 2, STEEL[0], 2.5) + solid(ellipse(-50, -136, 7), RED, 4)
    drawing += solid(rect(20, -88, 74, 19, 3), ARMY, 5, shade=(0, -5))
    drawing += solid(rect(84, -93, 19, 29, 5), RED, 5, shade=(0, -5))
    drawing += solid(shape("M-48,-54 C-52,-122 40,-122 38,-54Z"), ARMY,
                     over=fill(star(-3, -80, 15, 6.5), YELLOW[0]))
    drawing += solid(rounded(shape("M-74,-28 L-60,-60 H52 L76,-28Z"), 5), ARMY)
    drawing += solid(rect(-80, -38, 160, 36, 18), NIGHT)
    for x in range(-58, 59, 29):
        drawing += (solid(ellipse(x, -20, 11), STEEL, 3.5, shade=(2, -2))
                    + fill(ellipse(x, -20, 3), INK))
    return drawing


def tank_shell():
    body = shape("M-34,-18 H4 Q30,-18 44,0 Q30,18 4,18 H-34Z")
    tip = body & rect(8, -30, 50, 60)
    return (solid(body, YELLOW, 5, shade=(0, -8), over=solid(tip, RED, 3.5, shade=(0, -7)))
            + solid(rect(-42, -21, 12, 42, 4), YELLOW, 4.5, shade=(0, -8)) + shine("M-22,-9 H0"))


def missile():
    body = shape("M-58,-18 Q-10,-27 30,-23 Q62,-18 78,0 Q62,18 30,23 Q-10,27 -58,18Z")
    fins = shape("M-22,-20 L-50,-46 H-70 L-56,0 L-70,46 H-50 L-22,20Z")
    jaws = shape("M2,3 Q36,10 66,4 Q50,22 22,19 Q8,16 2,3Z")
    teeth = shape("M6,3 L14,14 L20,7 L28,17 L34,8 L42,16 L47,8 L54,13 L60,3Z") & jaws
    face = (fill(body & rect(58, -30, 30, 60), RED[0])
            + fill(body & rect(-34, -30, 11, 60), YELLOW[0])
            + fill(jaws, RED[1]) + fill(teeth, WHITE) + line(jaws, 3)
            + solid(shape("M22,-16 L44,-8 C38,4 20,0 22,-16Z"), SNOW, 3, shade=(0, 0))
            + fill(ellipse(34, -7, 3.5), INK))
    return (fire(-52, 0, 0.62, -90) + solid(fins, RED, 5, shade=(0, -5))
            + solid(body, ARMY, 5.5, shade=(0, -8), over=face))


def boxing_glove():
    """Punches to the right, with the wrist at (-44, 0)."""
    mitt = shape("M-30,-22 C-20,-46 44,-48 46,-2 C48,42 -14,44 -30,22Z")
    thumb = shape("M-18,-22 C-18,-50 22,-52 24,-32 C24,-20 6,-16 -6,-16")
    return (solid(mitt, RED, shade=(4, -8)) + solid(thumb, RED, 4.5, shade=(0, -4))
            + shine("M33,-16 Q39,-4 35,10", 5) + fill(star(6, 10, 13, 6), YELLOW[0])
            + solid(rect(-46, -26, 20, 52, 6), SNOW, 5, shade=(0, -7)))


def rocket_glove():
    nozzle = solid(shape("M-44,-15 L-64,-21 V21 L-44,15Z"), STEEL, 5, shade=(0, -7))
    return fire(-54, 0, 0.72, -90) + nozzle + boxing_glove()


def speaker():
    """Origin on the ground."""
    drawing = solid(rect(-46, -140, 92, 138, 10), PURPLE)
    for y, radius in ((-108, 19), (-46, 32)):
        drawing += solid(ellipse(2, y, radius), NIGHT, 4.5, shade=(-4, 4))
        drawing += solid(ellipse(2, y, radius * 0.4), YELLOW, 3.5, shade=(2, -2))
    return drawing


def fire_shield():
    """A hoop of flames that fits round a villain."""
    hoop = line(ellipse(0, 0, 150), 16, ORANGE[0]) + line(ellipse(0, 0, 148), 6, YELLOW[0])
    flames = "".join(placed(fire(0, -146, 0.62, -24, ink=RED[1]), angle=turn)
                     for turn in range(0, 360, 24))
    return fill(ellipse(0, 0, 150), ORANGE[0], 0.16) + flames + hoop


def iron_shield():
    plate = shape("M0,-84 Q30,-66 60,-68 C64,10 44,60 0,86 C-44,60 -64,10 -60,-68 Q-30,-66 0,-84Z")
    return (solid(plate, STEEL) + solid(plate.buffer(-13), IRON, 3.5, shade=(-6, 5))
            + skull(0, -6, 2.5, CREAM[0]))


def target():
    sight = (ellipse(0, 0, 44) - ellipse(0, 0, 36)) | around(tube("M0,-24 V-56", 8), 4)
    sight |= ellipse(0, 0, 7)
    return line(sight, 6, WHITE) + fill(sight, RED[0])


def draw():
    pieces = {
        "hammer": placed(original("borvik", "prop"), 0, 44),
        "tonic": tonic(),
        "radio": radio(),
        "magnet": magnet(),
        "speaker": speaker(),
        "fire-bottle": fire_bottle(),
        "fire-bottle-2": fire_bottle(BLUE),
        "fire-bottle-3": fire_bottle(PURPLE),
        "iron-ball": iron_ball(),
        "chain": chain(),
        "iron-shield": iron_shield(),
        "carrot": carrot(),
        "dirt-mound": dirt_mound(),
        "burrow": burrow(),
        "toy-tank": toy_tank(),
        "tank-shell": tank_shell(),
        "missile": missile(),
        "target": target(),
        "rocket-glove": rocket_glove(),
        "fire-shield": fire_shield(),
    }
    sheet = Sheet("villain-props")
    for name, drawing in pieces.items():
        sheet.add(name, drawing)
    sheet.save()
