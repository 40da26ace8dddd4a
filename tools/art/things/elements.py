"""Stone, ice, fire, smoke and sparks."""

from kit import (
    INK, SNOW, WHITE, YELLOW, ellipse, fill, line, moved, polygon, rounded, shape, solid, star,
    tube, union,
)
from motifs import shine

STONE = ("#A9A3B5", "#7C7592")
ICE = ("#C4F0FF", "#7FC8F0")
ICE_INK = "#2B6CB0"
SPIRIT = ("#5CF0C8", "#1FB5AE")
PLASMA = ("#F08CFF", "#B457EA")


def pebble():
    """As big as a fist, so that it can be followed in flight."""
    stone = rounded(polygon((-34, -11), (-13, -32), (22, -29), (38, 4), (18, 31), (-23, 27)), 12)
    return solid(stone, STONE, 6, shade=(9, -9), over=shine("M4,-16 Q12,-16 17,-11"))


def rock():
    stone = rounded(polygon((-112, -22), (-76, -88), (4, -108), (82, -78), (116, -2), (88, 76),
                            (10, 106), (-82, 78)), 16)
    facet = polygon((-60, -78), (4, -96), (74, -70), (98, -10), (44, -22), (-6, -54))
    cracks = line("M-108,-18 L-58,-8 L-34,26 L-46,54 M-34,26 L2,34 M86,72 L56,40 L62,14", 4.5)
    pits = fill(ellipse(-40, -42, 11, 7) | ellipse(22, 4, 8, 6) | ellipse(20, 62, 9, 6), STONE[1])
    return solid(stone, STONE, 7, shade=(24, -22), over=fill(facet, "#CBC6D4") + pits + cracks)


def plasma_bubble():
    ball = ellipse(0, 0, 52)
    arcs = shine("M0,0 l14,-10 l2,-14 l14,-10 M0,0 l-16,-4 l-8,10 l-18,-2 M0,0 l4,18 l14,4 l4,14")
    core = fill(ellipse(0, 0, 24), WHITE, 0.4) + fill(ellipse(0, 0, 14), WHITE)
    return fill(ellipse(0, 0, 64), PLASMA[0], 0.3) + solid(
        ball, PLASMA, 5, shade=(10, -9), over=arcs + core + shine("M-36,-20 Q-28,-36 -12,-40", 6))


def lightning():
    """A bolt 420 long, striking to the right."""
    bolt = polygon((-210, 4), (-116, -38), (-106, -10), (-6, -48), (4, -16), (104, -42),
                   (110, -16), (210, -6), (84, 24), (78, 0), (-26, 38), (-36, 6), (-132, 34),
                   (-140, 4))
    return fill(bolt.buffer(12), "#FFF3A0", 0.45) + solid(
        bolt, YELLOW, 5, shade=(0, -6), over=fill(bolt.buffer(-9), WHITE))


def _shard(x, height, width, angle):
    outline = polygon((-width * 0.8, 0), (-width, -height * 0.45), (0, -height),
                      (width, -height * 0.5), (width * 0.8, 0))
    back = outline & polygon((0, -height), (-4, 0), (-60, 0), (-60, -height))
    glint = tube(f"M{width * 0.4},{-height * 0.55} V{-height * 0.25}", 5)
    ground = polygon((-200, 0), (200, 0), (200, -400), (-200, -400))
    outline, back, glint = (moved(a, x, 8, angle) & ground for a in (outline, back, glint))
    return solid(outline, ICE, 5, shade=(0, 0), over=fill(back, ICE[1]) + fill(glint, WHITE))


def icicle():
    """Stands on the origin."""
    return _shard(0, 210, 30, 4) + _shard(-24, 104, 19, -18) + _shard(24, 84, 18, 22)


def ice_block():
    """Stands on the origin, round a frozen fighter."""
    block = rounded(polygon((-104, 0), (-116, -170), (-92, -292), (-10, -318), (96, -296),
                            (118, -140), (104, 0)), 8)
    face = polygon((-80, -20), (-90, -168), (-72, -272), (-8, -292), (78, -276), (94, -140),
                   (84, -20))
    return (
        fill(block, "#86D8FF", 0.55) + fill(block - face, ICE[0], 0.7) + line(face, 3, WHITE, 0.7)
        + shine("M-62,-206 L-18,-262 M-62,-172 L-40,-200 M36,-44 L68,-86", 9, 0.75)
        + line(block, 6, ICE_INK) + fill(star(84, -278, 28, 7, 4) | star(-92, -58, 20, 5, 4), WHITE)
    )


def snowflake():
    arm = tube("M0,0 V-34 M-10,-28 L0,-18 L10,-28", 8)
    return solid(union(moved(arm, angle=60 * i) for i in range(6)), (WHITE, ICE[0]), 4,
                 shade=(2, -2))


def frost_breath():
    """Blown to the right from the origin."""
    cloud = polygon((0, 0), (150, -46), (150, 46)) | union(ellipse(*puff) for puff in (
        (150, -32, 36), (204, -42, 38), (236, 4, 38), (196, 42, 36), (140, 28, 30), (180, 0, 40)))
    gusts = shine("M50,-4 L130,-22 M76,10 L140,18 M176,-40 q24,-20 40,4", 6, 1)
    flakes = fill(star(190, 6, 22, 7, 6) | star(234, -4, 12, 4, 6), WHITE)
    return solid(cloud, ICE, 5, ICE_INK, (0, -10), gusts + flakes)


def spirit_flame():
    flame = shape("M52,4 C52,34 22,46 -6,40 C-30,36 -48,36 -72,22 Q-48,20 -42,10 Q-70,6 -92,-18"
                  "Q-60,-10 -40,-18 Q-52,-28 -54,-46 C-30,-32 -14,-38 10,-38 C36,-38 52,-20 52,4Z")
    core = fill(flame.buffer(-13).buffer(3), "#E2FFF2")
    face = shape("M2,-14 L19,-5 Q10,10 2,-2Z M42,-14 L28,-5 Q36,9 42,-2Z"
                 "M8,14 l7,4 l7,-4 l7,4 l7,-5 Q24,36 8,14Z")
    return fill(flame.buffer(9), SPIRIT[0], 0.3) + solid(
        flame, SPIRIT, 5, over=core + fill(face, INK))


def spirit_swirl():
    """Three wisps chasing each other round the origin."""
    wisp = shape("M-104,-40 C-80,-110 0,-132 56,-106 C92,-88 76,-38 40,-46"
                 "C0,-56 -40,-96 -104,-40Z")
    face = ellipse(38, -86, 5, 9) | ellipse(57, -78, 5, 9) | ellipse(41, -64, 6, 5)
    coil = shine("M0,0 q16,-8 14,10 q-6,22 -28,8 q-20,-22 4,-42 q30,-16 48,14", 7)
    return fill(ellipse(0, 0, 104), PLASMA[1], 0.3) + coil + "".join(
        solid(moved(wisp, angle=a), SPIRIT, 5) + fill(moved(face, angle=a), INK)
        for a in (0, 120, 240))


def smoke():
    cloud = union(ellipse(*puff) for puff in (
        (-62, 18, 42), (-40, -36, 44), (22, -48, 46), (66, -2, 42), (44, 42, 38), (-14, 46, 40),
        (0, 0, 50)))
    curls = line("M-48,4 q-4,-26 22,-24 q16,6 6,20 M14,24 q22,14 32,-8 q2,-16 -14,-14", 5,
                 "#A9B0C8")
    return solid(cloud, SNOW, 5, shade=(12, -12), over=curls)
