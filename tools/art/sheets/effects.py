"""Hit sparks, smoke and auras. The white ones are tinted by the game."""

from kit import (GREEN, INK, ORANGE, RED, SNOW, WHITE, YELLOW, Sheet, ellipse, fill, gradient,
                 line, moved, placed, polygon, rect, rounded, shape, solid, star, tube, union)
from motifs import QUAVER, around, burst, drop, fire, polar, puffs, shine, twinkle

STONE = ("#A79C98", "#7D7178")
ICE = ("#EAF9FF", "#A9DEF7")
EMBER = "#8C2226"


def radial(area, name, radius, stops, colour=WHITE):
    """One colour whose opacity follows (offset, opacity) stops out from the origin."""
    body = "".join(f'<stop offset="{at:g}" stop-color="{colour}" stop-opacity="{opacity:g}"/>'
                   for at, opacity in stops)
    head = f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{radius}">'
    return head + body + "</radialGradient>\n" + fill(area, f"url(#{name})")


def crescent(rx, ry, thickness):
    """The right-hand rim of an ellipse, tapering to both tips."""
    return ellipse(0, 0, rx, ry) - ellipse(-thickness, 0, rx, ry + thickness / 5)


def streak(x, y, length, width):
    """A line with its round head at (x, y) and its tail trailing left."""
    return (ellipse(x, y, width / 2) | ellipse(x - length, y, 1)).convex_hull


def spark():
    area = burst((84, 52, 72, 50, 78, 54, 70, 48, 68, 54), 31)
    return fill(area, YELLOW[0]) + fill(moved(area, scale=0.6), WHITE) + line(area, 4.5)


def big_spark():
    area = burst((140, 88, 122, 80, 134, 92, 116, 84, 138, 86, 120, 82, 128, 90), 58)
    splinters = around(streak(146, 0, 44, 9), 7, -64)
    return (fill(splinters, WHITE) + fill(area, ORANGE[0]) + fill(moved(area, scale=0.8), YELLOW[0])
            + fill(moved(area, scale=0.5), WHITE) + line(area, 5))


def dust():
    area = puffs((-22, 6, 15), (-2, -4, 21), (21, 5, 16), (0, 10, 26, 12))
    return solid(area, ("#FFF8E6", "#EFDDB8"), 3, "#D9B67E", (4, -6))


def smoke():
    area = puffs((0, 0, 44), (-38, 12, 26), (-26, -26, 27), (12, -34, 29), (40, -4, 27),
                 (24, 30, 26), (-12, 34, 24))
    curls = line("M-30,-8 Q-20,-22 -4,-14 M8,18 Q24,20 28,4", 4, SNOW[1])
    return solid(area, SNOW, 3, "#B9BFD2", (7, -9), curls)


def speed_lines():
    rows = ((70, -54, 130, 8), (96, -18, 190, 10), (56, 18, 120, 8), (84, 54, 160, 9))
    return fill(union(streak(*row) for row in rows), WHITE, 0.9)


def slash():
    layers = ((66, 0.3), (44, 0.5), (22, 1))
    return "".join(fill(moved(crescent(110, 120, thick), -40), WHITE, opacity)
                   for thick, opacity in layers)


def swirl():
    funnel = shape("M-140,-112 Q0,-160 140,-112 Q110,40 52,136 Q0,152 -52,136 Q-110,40 -140,-112Z")
    drawing = gradient(funnel, "swirl-haze", [(0, WHITE, 0), (0.3, WHITE, 0.25), (1, WHITE, 0.1)],
                       (0, -140), (0, 150))
    for i, radius in enumerate((150, 132, 114, 90, 62)):
        band = moved(crescent(radius * 0.24, radius, 15), angle=90)
        side = 1 if i % 2 else -1
        drawing += fill(moved(band, 7 * side, -112 + 60 * i, 5 * side), WHITE, 0.9)
        drawing += fill(moved(band, -9 * side, -112 + 60 * i, 180, 0.7), WHITE, 0.35)
    return drawing


def ring():
    return (radial(ellipse(0, 0, 100), "ring-haze", 100, [(0.55, 0), (1, 0.55)])
            + line(ellipse(0, 0, 100), 9, WHITE))


def shock_wave():
    spikes = shape("M-110,0 L-152,-56 L-92,-34 L-112,-108 L-56,-56 L-46,-140 L-14,-70 L14,-164 "
                   "L34,-68 L76,-126 L72,-50 L138,-92 L104,-30 L156,-38 L110,0Z")
    clouds = puffs((-134, -10, 16), (-108, -16, 22), (-80, -9, 16), (-106, -2, 40, 10))
    drawing = (fill(spikes, ORANGE[0]) + fill(moved(spikes, scale=0.8), YELLOW[0])
               + fill(moved(spikes, scale=0.48), WHITE) + line(spikes, 4, EMBER))
    for side in (1, -1):
        drawing += solid(moved(clouds, scale=(side, 1)), ("#FFF8E6", "#EFDDB8"), 3, "#C79A5E")
    return drawing + shard(-86, -132, 0.55) + shard(54, -156, 0.45) + shard(124, -122, 0.6)


def sound_wave():
    arcs = []
    for radius in (50, 90, 130):
        (x, y), width = polar(radius, 40), 9 + radius / 20
        arcs.append(tube(f"M{x - 80},{-y} A{radius},{radius} 0 0 1 {x - 80},{y}", width))
    return line(union(arcs), 6, INK, 0.3) + fill(union(arcs), WHITE)


def gust():
    curls = ("M-100,-22 Q-30,-12 36,-22 C76,-30 66,-72 38,-66 C22,-62 24,-42 40,-44 "
             "M-76,6 Q10,12 80,2 C112,-2 112,-34 92,-32 "
             "M-108,34 Q-40,26 22,32 C60,36 56,72 32,68 C20,66 20,52 32,52")
    return line(curls, 18, WHITE, 0.3) + line(curls, 8, WHITE)


def explosion():
    cloud = ellipse(0, 0, 80) | union(
        ellipse(*polar(72, 45 * i + 10), radius)
        for i, radius in enumerate((38, 30, 40, 32, 37, 31, 42, 33)))
    spikes = burst((146, 120, 140, 124, 148, 118, 138, 126, 144), 70)
    return (solid(spikes, YELLOW, 4, EMBER) + solid(cloud, RED, 5, EMBER, (8, -9))
            + fill(moved(cloud, 3, -4, 20, 0.8), ORANGE[0])
            + fill(moved(cloud, 4, -5, 50, 0.56), YELLOW[0])
            + fill(moved(spikes, 4, -5, 15, 0.3), WHITE))


def snowflake(x, y, scale, colour):
    arm = tube("M0,0 V-20 M-6,-17 L0,-11 L6,-17", 3.6)
    return fill(moved(around(arm, 6), x, y, x, scale), colour)


def frost():
    cloud = puffs((-56, 6, 22), (-24, -12, 32), (18, -22, 36), (54, 0, 32), (20, 22, 32),
                  (-22, 22, 24))
    flakes = ((22, -6, 1.25, "#5DB8EC"), (-30, 6, 0.75, "#5DB8EC"), (-66, -36, 0.6, WHITE),
              (78, -46, 0.7, WHITE), (72, 46, 0.55, WHITE))
    return solid(cloud, ICE, 3, "#7FC4EA", (5, -9)) + "".join(snowflake(*f) for f in flakes)


def heal():
    plus = around(rect(-25, -9.5, 50, 19, 5), 4)
    return line(plus, 10, WHITE) + solid(plus, ("#6FDC48", GREEN[1]), 3, "#246B2E", (3, -4))


def aura():
    blaze = shape("M0,8 C-90,8 -130,-40 -146,-126 L-122,-104 Q-146,-170 -132,-236 L-108,-196 "
                  "Q-112,-270 -78,-326 L-62,-280 Q-44,-350 4,-396 Q10,-340 46,-296 L70,-340 "
                  "Q106,-270 106,-206 L134,-250 Q146,-170 124,-110 L148,-134 C130,-40 90,8 0,8Z")
    rim = blaze - moved(blaze, 0, -6, 0, 0.84)
    return (gradient(blaze, "aura-heat", [(0, WHITE, 0.55), (1, WHITE, 0.15)], (0, 0), (0, -390))
            + fill(rim, WHITE, 0.55) + line(blaze, 5, WHITE))


def shield():
    globe = ellipse(0, 0, 175)
    return (radial(globe, "shield-film", 175, [(0, 0.08), (0.7, 0.16), (1, 0.65)])
            + line(globe, 6, WHITE) + twinkle(104, 100, 1.6)
            + shine("M-138,-52 A148,148 0 0 1 -66,-132 M-40,-142 L-30,-145", 13, 0.85))


def shadow():
    disc = radial(ellipse(0, 0, 85), "shadow-fade", 85, [(0, 0.3), (0.72, 0.27), (1, 0)], INK)
    return placed(disc, scale=(1, 0.2))


def beamed_notes():
    heads = union(moved(ellipse(0, 0, 14, 11), x, y, -20) for x, y in ((-22, 26), (18, 18)))
    return heads | tube("M-12,23 V-26 M28,15 V-34", 7) | tube("M-9,-23 L25,-30", 13)


def anger():
    veins = around(tube("M7,-24 Q7,-7 24,-7", 7), 4, 12)
    return line(veins, 6, WHITE) + fill(veins, RED[0])


def shard(x=0, y=0, scale=1):
    chip = moved(polygon((-20, -4), (-6, -18), (16, -12), (21, 8), (-4, 17)), x, y, x, scale)
    return solid(chip, STONE, 3.5, shade=(6 * scale, -8 * scale))


def muzzle_flash():
    flash = shape("M-44,0 L-34,-34 L-20,-16 L12,-34 L4,-12 L54,0 L4,12 L12,34 L-20,16 L-34,34Z")
    return (fill(flash, YELLOW[0]) + fill(moved(flash, -14, 0, 0, 0.55), WHITE)
            + line(flash, 3.5, ORANGE[1]))


def bubble():
    """An emoji fits with its centre at (0, -92)."""
    area = rect(-70, -158, 140, 132, 44) | polygon((-16, -30), (0, -3), (20, -30))
    return solid(area, SNOW, 5, shade=(4, -6))


def rays():
    wedges = around(polygon((0, 0), polar(200, -7.5), polar(200, 7.5)), 12)
    return radial(wedges, "rays-fade", 200, [(0, 0.7), (0.6, 0.4), (1, 0)])


def draw():
    pieces = {
        "spark": spark(),
        "spark-big": big_spark(),
        "star": solid(rounded(star(0, 0, 22, 11), 1), YELLOW, 4.5, shade=(3, -3)),
        "sparkle": twinkle(0, 0, 2.5),
        "dust": dust(),
        "smoke": smoke(),
        "speed-lines": speed_lines(),
        "slash": slash(),
        "ring": ring(),
        "sound-wave": sound_wave(),
        "gust": gust(),
        "flame": fire(0, 50, ink=EMBER),
        "frost": frost(),
        "heal": heal(),
        "glow": radial(ellipse(0, 0, 100), "glow-fade", 100, [(0, 1), (0.4, 0.6), (1, 0)]),
        "shadow": shadow(),
        "sweat": drop(0, 0, 1.4, outline=4) + shine("M5,2 Q7,7 4,11", 3),
        "note": solid(QUAVER, SNOW, 4.5, shade=(3, -3)),
        "note-2": solid(beamed_notes(), SNOW, 4.5, shade=(3, -3)),
        "anger": anger(),
        "shard": shard(),
        "muzzle-flash": muzzle_flash(),
        "bubble": bubble(),
        "shock-wave": shock_wave(),
        "explosion": explosion(),
        "swirl": swirl(),
        "aura": aura(),
        "shield": shield(),
        "rays": rays(),
    }
    sheet = Sheet("effects")
    for name, drawing in pieces.items():
        sheet.add(name, drawing)
    sheet.save()
