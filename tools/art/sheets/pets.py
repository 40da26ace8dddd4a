"""The ten pets in three skins each: pieces "<pet>-<skin>", origin on the ground."""

import animals
from animals import MOUTH, eye, part
from kit import (BLUE, CREAM, GREEN, INK, NIGHT, ORANGE, PINK, PURPLE, RED, SKIN, SNOW, STEEL,
                 TEAL, WHITE, WOOD, YELLOW, Sheet, ellipse, fill, line, moved, original, placed,
                 recoloured, rect, rounded, shape, solid, star, toned, tube, union)
from motifs import WATER, around, cord, crown, puffs, shine

SLATE = ("#7C84A3", "#5C6283")
SOOT = ("#55507A", "#3B3566")
OLIVE = ("#8FA552", "#687F3E")
STRAW = ("#F4CB6E", "#D9A446")


def rooster(coat, trim):
    swaps = {CREAM[0]: coat[0], CREAM[1]: coat[1], ORANGE[0]: trim[0], ORANGE[1]: trim[1]}
    return recoloured(original("scenery", "pet"), swaps)


def on_all_fours(coat, feet, girth=19):
    """A small barrel of a body with its far legs behind it."""
    def legs(*xs):
        return union(rect(x - 6.5, -26, 13, 24, 5) for x in xs)

    ground = rect(-60, -11, 120, 12)
    far, near = legs(-16, 21), legs(-29, 7)
    body = ellipse(-6, -15 - girth, 33, girth) | near
    return (part(far, (coat[1], coat[1]), fill(far & ground, feet[1]), 4.5)
            + part(body, coat, fill(near & ground, feet[0])))


def cat(coat, trim):
    tail = tube("M-34,-38 C-60,-42 -42,-64 -56,-76", 12)
    stripes = line("M-26,-46 v9 M-17,-48 v9", 4.5, coat[1])
    return (part(tail, coat, fill(tail & ellipse(-56, -77, 12), trim[0]))
            + on_all_fours(coat, trim, 18) + stripes + placed(animals.cat(coat, trim), 16, -66))


def goat(coat, trim):
    return (part(shape("M-32,-46 Q-42,-50 -46,-60 Q-54,-42 -36,-34Z"), coat, outline=4.5)
            + on_all_fours(coat, trim) + fill(ellipse(-20, -39, 10, 7), trim[0])
            + placed(animals.goat(coat, trim), 18, -68))


def buffalo(coat, trim):
    tail = (cord("M-38,-42 Q-52,-42 -51,-26", 3, coat[0])
            + part(ellipse(-51, -21, 5, 7), NIGHT, "", 3.5))
    return tail + on_all_fours(coat, NIGHT, 22) + placed(animals.buffalo(coat, trim), 18, -64)


def bird_feet(colour):
    return cord("M-10,-16 V-5 H0 M10,-16 V-5 H21", 4.5, colour)


def duck(coat, trim):
    body = shape("M-48,-56 Q-30,-44 -10,-52 H22 C44,-34 30,-12 -2,-12 C-34,-12 -48,-30 -48,-56Z")
    wing = shape("M4,-38 C-4,-46 -16,-40 -30,-42 C-26,-20 2,-20 4,-38Z")
    return (bird_feet(ORANGE[0]) + part(body, coat) + part(wing, trim, outline=3.8)
            + placed(animals.duck(coat), 10, -70))


def sitting(coat, belly, feet):
    """An upright body with its paws in its lap."""
    body = ellipse(0, -26, 24, 23)
    return (part(ellipse(20, -8, 14, 6), feet, outline=4.5)
            + part(body, coat, fill(ellipse(7, -22, 13, 15), belly[0]))
            + part(ellipse(-9, -8, 15, 6.5), feet, outline=4.5))


def monkey(coat, trim):
    tail = tube("M-18,-16 C-52,-12 -58,-48 -42,-50 C-32,-50 -32,-38 -40,-37", 9)
    banana = shape("M32,-22 C48,-24 52,-40 48,-54 C66,-40 58,-12 34,-14Z")
    return (part(tail, coat, outline=4.5) + part(tube("M16,-34 L36,-24", 11), coat, outline=4.5)
            + sitting(coat, trim, trim) + part(banana, YELLOW, outline=4)
            + part(ellipse(38, -22, 6.5), trim, outline=3.5)
            + part(tube("M-15,-36 Q-20,-24 -8,-23", 11), coat, outline=3.8)
            + placed(animals.monkey(coat, trim), 4, -70))


def rabbit(coat, trim):
    return (part(puffs((-27, -18, 9), (-32, -13, 7), (-33, -22, 7)), SNOW, outline=4)
            + sitting(coat, SNOW, coat) + line("M-6,-28 q2,9 10,5 M20,-28 q-1,8 -8,5", 3)
            + placed(animals.rabbit(coat, trim), 4, -58, scale=0.94))


def frog(coat, trim):
    haunches = (moved(ellipse(0, 0, 13, 20), -28, -24, -25)
                | moved(ellipse(0, 0, 12, 19), 30, -24, 25))
    toes = puffs((-34, -7, 14, 5), (36, -7, 14, 5))
    arms = tube("M-12,-30 L-10,-8 M18,-30 L16,-8", 10) | puffs((-10, -7, 9, 5), (16, -7, 9, 5))
    return (part(haunches | toes, coat, fill(puffs((-31, -31, 4), (-27, -20, 3)), coat[1]))
            + part(ellipse(2, -29, 27, 24), coat, fill(ellipse(4, -26, 17, 18), trim[0]))
            + part(arms, coat, outline=3.8) + placed(animals.frog(coat, trim), 3, -62))


def komodo(coat, trim):
    tail = shape("M-26,-48 C-46,-42 -58,-44 -66,-64 C-78,-30 -52,-16 -26,-20Z")
    scales = fill(puffs((-28, -38, 3.5), (-17, -43, 3.5), (-16, -32, 3)), coat[1])
    head = shape("M-8,-68 C-8,-98 30,-100 38,-82 C66,-82 68,-52 44,-47 C16,-40 -8,-44 -8,-68Z")
    jaw = fill(head & shape("M8,-58 Q36,-52 66,-64 V-36 H8Z"), trim[0])
    return (part(tail, coat, fill(tail & tube("M-44,-50 L-48,-16 M-54,-46 L-72,-36", 5), coat[1]))
            + on_all_fours(coat, trim, 17) + scales
            + cord("M52,-58 Q62,-52 69,-54 l6,-5 M69,-54 l7,3", 2.5, PINK[0], 2.2)
            + part(head, coat, jaw) + line("M12,-60 Q34,-52 57,-61", 3)
            + eye(20, -75, 10, "#C98A1B")
            + line("M10,-88 L30,-84", 3.5) + fill(ellipse(50, -71, 2), INK)
            + fill(puffs((2, -70, 2.5), (4, -62, 2)), coat[1]))


def garuda(coat, trim):
    feathers = [moved(ellipse(0, -length, 8.5, length), 0, 0, turn)
                for length, turn in ((17, -100), (21, -72), (24, -44))]
    wing = "".join(part(area, colours, outline=4)
                   for area, colours in zip(feathers, (trim, coat, coat)))
    crest = shape("M14,-92 Q4,-112 -14,-108 L-8,-100 L-28,-98 L-18,-89 L-32,-80 L-12,-70Z")
    bib = line("M-3,-32 q4,6 8,0 q4,6 8,0 M1,-24 q4,6 8,0", 2.4, coat[1])
    beak = shape("M22,-72 C40,-80 50,-64 43,-50 Q38,-58 22,-56 Q17,-64 22,-72Z")
    return (placed(wing, -14, -32) + placed(wing, 16, -30, 12, (-0.85, 0.85)) + bird_feet(ORANGE[0])
            + part(ellipse(2, -33, 23, 21), coat, fill(ellipse(5, -30, 14, 14), CREAM[0]) + bib)
            + part(crest, trim, outline=4.5) + part(ellipse(5, -70, 27, 25), coat)
            + part(ellipse(27, -55, 8, 4.5), (MOUTH, MOUTH), outline=3)
            + part(beak, ORANGE, outline=4) + eye(8, -72, 10) + line("M-3,-86 L18,-81", 4))


# Accessories: hats stand on the origin, and the rest are centred on it.


def straw_hat():
    cone = shape("M0,-24 L36,2 Q0,12 -36,2Z")
    return part(cone, STRAW, line("M0,-24 L-14,5 M0,-24 L14,5", 2, WOOD[0]), 4)


def sailor_cap():
    return (part(ellipse(0, -10, 23, 9), SNOW, outline=4)
            + part(rect(-18, -5, 36, 9, 3), BLUE, "", 4)
            + part(ellipse(0, -21, 4.5), RED, outline=3))


def wizard_hat():
    cone = shape("M-16,-2 Q-8,-20 -16,-36 Q10,-32 16,-2Z")
    return (part(ellipse(0, 0, 27, 6), PURPLE, outline=4)
            + part(cone, PURPLE, fill(star(1, -14, 7, 3), YELLOW[0]), 4))


def top_hat():
    return (part(rect(-13, -27, 26, 27, 3), NIGHT, fill(rect(-13, -11, 26, 7), RED[0]), 4)
            + part(rect(-22, -3, 44, 7, 3.5), NIGHT, outline=4))


def royal_crown():
    return crown(0, 2, 0.62, outline=3.5)


def blossom():
    return (solid(around(ellipse(0, -7, 5.5), 5) | ellipse(0, 0, 5), RED, 3, shade=(1, -2))
            + fill(ellipse(0, 0, 3.5), YELLOW[0]))


def bow_tie():
    wings = rounded(shape("M0,-2 L16,-11 V11 L0,2 L-16,11 V-11Z"), 1.5)
    return part(wings, RED, outline=3.5) + part(ellipse(0, 0, 4.5), RED, outline=3)


def bell():
    return (cord("M-20,-5 Q0,5 19,-5", 4, RED[0], 2.8)
            + part(ellipse(0, 6, 7.5), YELLOW, outline=3.2)
            + line("M0,8 v4", 2.5))


def scarf():
    cloth = shape("M-24,-7 Q0,2 22,-7 Q18,8 4,16 Q-14,10 -24,-7Z")
    knot = shape("M-22,-4 L-40,-12 L-35,-2 L-40,7Z")
    dots = fill(puffs((-8, 3, 2), (4, 8, 2), (11, 1, 2)), WHITE)
    return part(knot, RED, outline=3.5) + part(cloth, RED, dots, 3.5)


def sunglasses():
    lens = shape("M-12,-8 H12 C14,14 -14,14 -12,-8Z")
    return line("M-30,-9 L15,-7", 4) + part(lens, NIGHT, shine("M-3,3 L4,-4", 2.5), 3.5)


# Each pet's three skins: its coat, its trim, and an accessory with its x, y and tilt.
PETS = [
    (rooster, [(CREAM, ORANGE), (SOOT, TEAL, sunglasses, 19, -59, 4),
               (YELLOW, RED, royal_crown, 10, -84, 0)]),
    (cat, [(("#FFA63E", "#E07A22"), CREAM), (STEEL, SNOW, bell, 18, -37, 0),
           (SOOT, SNOW, wizard_hat, 16, -91, -6)]),
    (duck, [(("#FFD84A", YELLOW[1]), YELLOW), (SNOW, WATER, sailor_cap, 7, -94, -10),
            (TEAL, PURPLE, top_hat, 6, -95, -12)]),
    (goat, [(SNOW, ("#C59A6B", WOOD[0])), (toned("#C98A55"), CREAM, scarf, 10, -40, 0),
            (SLATE, YELLOW, top_hat, 18, -92, 0)]),
    (monkey, [(WOOD, SKIN), (SLATE, CREAM, straw_hat, 3, -92, -8),
              (SNOW, ("#FFD2B0", SKIN[0]), royal_crown, 4, -96, -5)]),
    (komodo, [(OLIVE, CREAM), (RED, YELLOW, sunglasses, 22, -75, 4),
              (BLUE, SNOW, sailor_cap, 13, -91, -12)]),
    (frog, [(GREEN, ("#E6F5A8", "#B9DE78")), (ORANGE, CREAM, bow_tie, 5, -32, 0),
            (WATER, SNOW, royal_crown, 5, -92, 0)]),
    (rabbit, [(SNOW, PINK), (("#FFC2DA", "#F095BC"), CREAM, blossom, -15, -78, 0),
              (toned("#C98A55"), CREAM, scarf, 5, -32, 0)]),
    (buffalo, [(SLATE, CREAM), (WOOD, CREAM, straw_hat, 18, -90, -4),
               (("#FFE3DA", "#EDB9B4"), YELLOW, bell, 20, -33, 0)]),
    (garuda, [(YELLOW, RED), (SNOW, BLUE, scarf, 4, -44, 0),
              (RED, YELLOW, royal_crown, 9, -92, 6)]),
]


def draw():
    sheet = Sheet("pets", 1300)
    for skin in range(3):
        for index, (pet, skins) in enumerate(PETS):
            coat, trim, *worn = skins[skin]
            accessory = placed(worn[0](), *worn[1:]) if worn else ""
            sheet.add(f"{index}-{skin}", pet(coat, trim) + accessory)
    sheet.save()
