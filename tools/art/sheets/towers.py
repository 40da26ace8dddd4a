"""Each team's watchtower, its ruin, and the banner at its spawn point, in screen pixels."""

from kit import (
    BLUE, CREAM, INK, RED, STEEL, WOOD, YELLOW, Sheet, ellipse, fill, line, mix, moved, placed,
    rect, rounded, shape, solid, star, toned, tube, union,
)
from lettering import word

BAMBOO = ("#EBC25E", "#C9953A")
CHARRED = ("#B98F4E", "#8A6236")
SOOT = "#5A4650"


def inked(area, colours, over=""):
    return solid(area, colours, 3.2, shade=(4, -3), over=over)


def cane(x, y, length, angle=0, width=13, colours=BAMBOO, broken=False):
    """Bamboo rising from (x, y), leaning clockwise by `angle`."""
    area = rect(-width / 2, -length, width, length, 3)
    if broken:
        area -= moved(shape("M-9,-2 L-9,12 L-3,2 L0,11 L4,1 L9,9 V-2Z"), y=-length)
    nodes = " ".join(f"M{-width / 2},{-up} h{width}" for up in range(24, length - 14, 34))
    return placed(inked(area, colours, line(nodes, 1.8) if nodes else ""), x, y, angle)


def footing(x):
    return inked(rounded(shape(f"M{x - 18},2 l4,-20 h28 l4,20Z"), 3), STEEL)


def slit_drum():
    """Hangs from the origin."""
    face = line("M1,20 V42", 4.5) + fill(rect(-11, 11, 22, 3) | rect(-11, 48, 22, 3), YELLOW[0])
    return line("M0,-8 V8", 2.5) + inked(rect(-11, 5, 22, 52, 9), WOOD, face)


def roof(team):
    """Its eaves are centred on the origin."""
    area = shape("M-75,-6 Q-36,-14 -14,-48 H14 Q36,-14 75,-6 Q72,5 60,5 H-60 Q-72,5 -75,-6Z")
    tiles = union(
        tube(f"M{x - 8},{y} q8,9 16,0", 1.8)
        for y, first in ((-34, -8), (-22, -32), (-10, -56))
        for x in range(first, 1 - first, 16)
    )
    ridge = inked(rect(-20, -54, 40, 10, 5), YELLOW)
    return inked(area, team, fill(tiles & area, mix(team[1], INK, 0.25))) + ridge


def flag(team):
    cloth = shape("M0,-36 Q12,-42 24,-36 T50,-36 L41,-25 L50,-13 Q36,-8 24,-14 T0,-13Z")
    mast = inked(tube("M0,0 V-39", 5.5), BAMBOO)
    return inked(cloth, team, fill(star(19, -26, 7.5, 3.4), CREAM[0])) + mast


def crest(number, team, x, y, radius):
    digit = fill(word(str(number), x, y + radius * 0.5, radius * 1.4), team[1])
    return inked(ellipse(x, y, radius), CREAM, digit)


def parapet(number, team):
    area = rect(-56, -22, 112, 42, 3)
    teeth = union(shape(f"M{x},20 l8,-11 l8,11Z") for x in range(-56, 56, 16))
    rail = cane(-63, -22, 126, 90, 9)
    return inked(area, team, fill(teeth, CREAM[0])) + rail + crest(number, team, 0, -3, 18)


def tower(number, team):
    braces = "".join(
        cane(side * x, y, length, -side * angle, 9)
        for x, y, length, angle in ((52, -22, 114, 60), (46, -82, 100, 58))
        for side in (-1, 1)
    )
    legs = "".join(cane(side * 55, -8, 136, -side * 6, 16) + footing(side * 55) for side in (-1, 1))
    ropes = line("M-55,-87 l14,12 m0,-12 l-14,12 M55,-87 l-14,12 m0,-12 l14,12", 3, WOOD[1])
    cabin = inked(rect(-46, -246, 92, 80), toned(mix(team[1], INK, 0.45)))
    return (
        braces
        + legs
        + cane(-62, -81, 124, 90, 10)
        + ropes
        + cabin
        + placed(slit_drum(), 0, -246)
        + cane(-47, -160, 88, 0, 11)
        + cane(47, -160, 88, 0, 11)
        + placed(parapet(number, team), y=-160)
        + inked(rect(-67, -142, 134, 13, 4), WOOD)
        + placed(flag(team), y=-292)
        + placed(roof(team), y=-243)
    )


def ruin(number, team):
    faded = tuple(mix(colour, SOOT, 0.3) for colour in team)
    cracks = line("M-30,-22 l7,12 l-6,9 M34,20 l-5,-12 l8,-9", 2.2)
    return (
        cane(-55, -8, 104, -4, 16, CHARRED, broken=True)
        + cane(55, -8, 72, 12, 16, CHARRED, broken=True)
        + cane(-30, -8, 104, 34, 9, CHARRED, broken=True)
        + placed(roof(faded), 14, -34, 20, 0.9)
        + placed(flag(faded), 28, -74, 42, 0.9)
        + footing(-55)
        + footing(55)
        + placed(parapet(number, faded) + cracks, -18, -22, -11, 0.78)
        + placed(slit_drum(), 76, -12, 84, 0.85)
        + cane(-80, -3, 52, 86, 9, CHARRED, broken=True)
    )


def base(number, team):
    cloth = shape("M-34,-196 H34 V-62 L0,-84 L-34,-62Z")
    trim = line(cloth.buffer(-7, join_style=2), 2.5, YELLOW[0])
    pad = fill(ellipse(0, 0, 70, 13), team[0], 0.35) + line(ellipse(0, 0, 70, 13), 3, team[0])
    return (
        pad
        + cane(0, -6, 208, 0, 11)
        + footing(0)
        + inked(cloth, team, trim + fill(star(0, -112, 11, 5), YELLOW[0]))
        + crest(number, team, 0, -154, 20)
        + cane(-44, -197, 88, 90, 9)
        + inked(shape("M0,-238 L10,-217 L0,-207 L-10,-217Z"), YELLOW)
    )


def draw():
    sheet = Sheet("towers")
    for number, team in ((1, BLUE), (2, RED)):
        sheet.add(f"tim{number}", tower(number, team))
        sheet.add(f"tim{number}-ruin", ruin(number, team))
        sheet.add(f"base-{number}", base(number, team))
    sheet.save()
