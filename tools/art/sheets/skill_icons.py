"""The three skill buttons of every fighter."""

import re

from kit import (
    CREAM, GREEN, INK, NIGHT, ORANGE, PINK, PURPLE, RED, SNOW, WOOD, YELLOW, Sheet, bounds,
    fill, original, placed, polygon, rect, tube,
)
from things import elements, food, gear, held, signs
from things.signs import arrow, flat, ground, kick, marks, person, spark, swoosh

SHADOW = ("#8F86D8", "#6A60B8")
CLONE = ("#FFB0A0", "#F08478")


def _thickened(drawing, factor):
    return re.sub(r'(?<=stroke-width=")[\d.]+', lambda m: f"{float(m[0]) * factor:.1f}", drawing)


def fit(drawing, size, x=0, y=0, angle=0):
    """`drawing` turned, shrunk to `size` and centred on (x, y), its outer line kept bold."""
    turned = placed(drawing, angle=angle)
    left, top, width, height = bounds(turned)
    scale = size / max(width, height)
    edges = re.sub(rf'<path (?![^>]*stroke="{INK}")[^>]*>\n', "", turned)
    bold = _thickened(edges, 0.8 / scale) + _thickened(turned, max(1, 0.3 / scale))
    return placed(bold, x - (left + width / 2) * scale, y - (top + height / 2) * scale, 0, scale)


def flying(drawing, size=48, angle=0):
    return marks("M-30,-10 h10 M-32,2 h9 M-28,14 h10") + fit(drawing, size, 7, 0, angle)


def spinning(drawing, size=46, angle=0):
    rings = marks("M-29,6 A30,30 0 0 1 -4,-30 l-6,-2 M29,-6 A30,30 0 0 1 4,30 l6,2")
    return rings + fit(drawing, size, angle=angle)


def swung(drawing, size=54, angle=48):
    return swoosh() + fit(drawing, size, 3, 4, angle)


def volley(drawings, size, angle=0):
    places = ((-6, -18), (-4, 18), (16, 0))
    return marks("M-30,-6 h14 M-30,5 h18") + "".join(
        fit(drawing, size, x, y, angle) for drawing, (x, y) in zip(drawings, places))


def clones(colours):
    return "".join(placed(person("stand", tone), x, y, scale=size) for tone, x, y, size in (
        (colours, -17, -3, 0.8), (colours, 17, -3, 0.8), (CREAM, 0, 3, 0.95)))


def blink(x, y):
    """The puff that a teleport leaves."""
    return fit(elements.smoke(), 30, x, y)


def _first_seven():
    racket, golok = original("firla", "prop"), original("kuswet", "prop")
    slash = flat(polygon((-20, 27), (-3, -5), (20, -27), (6, 3)), SNOW, outline=2.8)
    return {
        "boran": (
            arrow("M22,8 C22,-30 -18,-32 -21,-2", -21, 0, 97, YELLOW)
            + placed(person("flung"), 3, 13, 150, 0.85),
            fit(original("boran", "prop"), 58, -6, 3, 20) + fit(elements.pebble(), 19, 22, -17),
            spark(17, -16, 15) + marks("M-28,0 l9,-9 M-2,29 l12,-9")
            + fit(gear.sandal(), 50, -2, 2, -48),
        ),
        "firla": (
            marks("M-28,-14 l7,7 M-14,-28 l7,7") + spark(17, 17, 15)
            + fit(gear.shuttlecock(), 46, -1, -1, 45),
            spinning(racket, 54, 35),
            volley([gear.shuttlecock()] * 3, 29),
        ),
        "pirsa": (
            fit(held.scarf_end(), 50, 2, -8) + arrow("M16,24 H-10", -12, 24, 180),
            arrow("M-21,18 V-12", -21, -14, -90, YELLOW) + placed(kick(PINK), 12, 2, -65, 0.95),
            spark(0, 18, 17) + placed(person("flung", PINK), 0, 13, 10, 0.85)
            + arrow("M0,-27 V-14", 0, -12, 90),
        ),
        "haji-jambol": (
            swoosh() + placed(kick(GREEN), 0, 11, -5, 0.95),
            blink(-17, 10) + placed(kick(GREEN), 7, -2, -20, 0.85) + blink(-19, 11),
            spark(16, 19, 14) + marks("M-29,-6 l9,9 M-8,-29 l9,9") + placed(kick(GREEN), -2, 1, 50),
        ),
        "kuswet": (
            placed(slash, -14, -6, scale=0.85) + placed(slash, 16, 6, scale=0.85)
            + fit(golok, 54, angle=38),
            clones(SHADOW),
            marks("M-19,-4 v16 M19,-4 v16") + spark(0, 19, 15) + fit(gear.sword(), 64),
        ),
        "koh-lintuk": (
            placed(person("stand", SHADOW), 0, -6, scale=0.85) + fit(elements.smoke(), 40, -10, 12)
            + blink(15, 15),
            placed(signs.palm(), -3, -1, 8) + fit(food.herb_leaves(), 32, 14, 16, 20),
            spinning(held.fan(), 50),
        ),
        "vesku": (
            fit(elements.plasma_bubble(), 62, 3, -2) + fit(elements.plasma_bubble(), 20, -22, 20),
            marks("M-24,-12 l8,4 M24,12 l-8,-4 M-12,-25 l4,7") + original("icons", "bolt"),
            fit(gear.toy_rocket(), 56, angle=-40),
        ),
    }


def _second_seven():
    ball = gear.football()
    return {
        "sevra": (
            marks("M-31,0 h9 M-29,-14 l9,3 M-29,14 l9,-3") + fit(elements.snowflake(), 52, 7),
            swung(held.lolly()),
            fit(elements.icicle(), 38, -15, 8) + fit(elements.icicle(), 58, 11, -2),
        ),
        "lempur": (
            placed(person("lift"), 0, 2) + placed(person("flung", RED), 0, -19, scale=0.85),
            spark(20, 2, 14) + placed(signs.belly(), -5, 0, scale=0.92),
            placed(person("flung", RED), 5, -17, -25, 0.8) + spark(12, -1, 10)
            + placed(kick(NIGHT), -4, 15, -35, 0.75),
        ),
        "gandri": (
            flying(ball),
            ground(22) + blink(-19, -9) + placed(kick(RED, NIGHT), 2, 7, 4, 0.95),
            marks("M-24,0 Q-22,-16 -14,-20 M24,0 Q22,-16 14,-20 M-6,25 h12")
            + "".join(fit(ball, 28, x, y) for x, y in ((0, -17), (-17, 13), (17, 13))),
        ),
        "bunda-boran": (
            spark(20, -18, 14) + placed(signs.pan(), -1, 2, 38),
            spinning(gear.sandal(), 46, 30),
            placed(signs.shout(), -10) + marks("M16,-10 q5,10 0,20 M23,-19 q11,19 0,38"),
        ),
        "kang-morgil": (
            marks("M-32,-14 h8 M-32,14 h7") + fit(food.bakso_cart(), 58, 1, -2),
            fit(food.broth(), 44, 8, -9, -25) + fit(food.bowl(), 36, -12, 13, 35),
            spark(0, 0, 33) + fit(gear.gas_canister(), 46, angle=14),
        ),
        "vakta": (
            fit(elements.spirit_flame(), 66, -1, 0, -12),
            placed(signs.imp(), -14, -13, -12, 0.62) + placed(signs.imp(), 14, -13, 12, 0.62)
            + placed(signs.imp(), 0, 10, scale=0.95),
            fit(elements.spirit_swirl(), 60),
        ),
        "ulpo": (
            flat(tube("M-4,6 C-30,6 -10,28 -28,22", 6), gear.ROPE, outline=3)
            + fit(gear.hook(), 48, 7, -5, -30),
            flat(tube("M16,-16 L-8,6", 6), gear.ROPE, outline=3)
            + fit(gear.hook(), 28, 16, -17, -45) + placed(person("run"), -11, 11, 0, 0.8),
            spark(0, 19, 14) + marks("M-22,0 v14 M22,0 v14")
            + placed(kick(ORANGE, WOOD), -3, 2, 90, 0.8) + blink(-9, -19) + blink(8, -19),
        ),
    }


def _last_seven():
    donuts = [food.donut(glaze) for glaze in food.GLAZES]
    drum = flat(rect(-13, -23, 26, 48, 9), gear.BAMBOO, fill(rect(-3, -12, 7, 26, 3), INK))
    return {
        "ayah-boran": (
            flying(gear.helmet()),
            arrow("M-21,8 C-24,-26 6,-30 12,-16", 13, -14, 65, YELLOW) + blink(-17, 15)
            + fit(gear.helmet(), 33, 14, 14),
            spark(22, -17, 11)
            + fit(gear.sarong(), 62, -2, 3, -35) + marks("M-26,-2 Q-18,-20 0,-22 M2,22 Q18,18 26,4"),
        ),
        "pak-tirup": (
            flying(food.mango(), 52, 15),
            fit(food.scarecrow(), 62),
            fit(food.mango_tree(), 60),
        ),
        "tasro": (
            spinning(kick(PURPLE, RED), 46, -20),
            fit(elements.rock(), 50, 3, 4) + marks("M-29,-8 l6,6 M-24,-24 l7,7 M-8,-30 l5,5"),
            clones(CLONE),
        ),
        "buk-kerinti": (
            swung(gear.rolling_pin(), 54, -40),
            volley(donuts, 29),
            marks("M-17,-14 v-10 M17,-6 v-14") + fit(donuts[2], 24, 0, -19)
            + fit(donuts[0], 32, -15, 8) + fit(donuts[3], 30, 16, 15),
        ),
        "gosli": (
            swung(gear.skateboard(), 56, -40),
            marks("M-31,-10 h10 M-31,2 h12") + placed(person("run"), 4, -9, scale=0.8)
            + fit(gear.skateboard(), 56, 0, 20),
            spinning(gear.skateboard(), 52, 150),
        ),
        "bang-sulor": (
            fit(gear.propeller(), 62),
            "".join(fit(gear.bullet(), 58, x, y) for x, y in ((-5, -17), (3, 0), (-5, 17))),
            fit(gear.tnt(), 58, angle=10),
        ),
        "pak-holmer": (
            marks("M-8,-17 l-5,-9 M3,-19 v-11 M14,-17 l6,-9") + fit(gear.whistle(), 58, 0, 7),
            placed(drum, 11, 2) + spark(-3, -12) + flat(tube("M-26,16 L-8,-8", 9), SNOW),
            marks("M-31,-16 h16 M-32,6 h14 M-26,26 h14") + placed(person("run", GREEN), 4, 0),
        ),
    }


def draw():
    sheet = Sheet("skill-icons", 720)
    for word, icons in (_first_seven() | _second_seven() | _last_seven()).items():
        for number, icon in enumerate(icons, 1):
            sheet.add(f"{word}-s{number}", icon, box=(-36, -36, 72, 72))
    sheet.save()
