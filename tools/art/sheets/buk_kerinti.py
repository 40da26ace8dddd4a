"""Buk Kerinti, the doughnut seller; also carrying a birthday cake and a festive rice cone."""

from face import BLUSH, Brows, Eyes, Face, Mouth
from figure import Build, Figure, Pose, dyed, original_body, save_fighter
from kit import BLUE, CREAM, GREEN, ORANGE, PINK, PURPLE, RED, SKIN, SNOW, TEAL, WOOD, YELLOW
from kit import ellipse, fill, line, original, placed, rect, shape, solid, union
from tailor import rod, trim

BUILD = Build(torso=76, shoulder=36, hip=19, leg=(31, 30))
HIJAB = shape("M-56,-56 C-58,-96 -28,-114 4,-114 C42,-114 66,-92 66,-56 C66,-30 60,-14 50,-4"
              "C56,14 38,32 14,42 C-14,34 -46,22 -52,2 C-46,-10 -56,-30 -56,-56Z")
OPENING = shape("M-32,-48 C-32,-76 -8,-92 20,-96 C44,-90 59,-72 59,-46 C59,-16 38,-2 16,-2"
                "C-12,-2 -32,-18 -32,-48Z")
FOLD, HEM = "#B04A16", "#19707A"


def tray():
    basket = shape("M-64,-128 H72 Q66,-108 48,-108 H-40 Q-58,-108 -64,-128Z")
    weave = line("".join(f"M{x},-124 l6,11 " for x in range(-48, 51, 14)), 2.6, WOOD[0])
    return solid(basket, ("#E6B566", "#C79660"), over=weave)


def doughnuts():
    ring = original("buk-kerinti", "prop")
    pile = (4, -138, CREAM), (-32, -116, PINK), (40, -116, TEAL), (4, -114, WOOD)
    return "".join(placed(dyed(ring, {PINK: icing}), x, y, scale=0.66) for x, y, icing in pile)


def character():
    underscarf = trim(OPENING - ellipse(15, -30, 66, 50), CREAM)
    cheeks = fill(ellipse(-17, -31, 10, 6) | ellipse(52, -32, 5), BLUSH, 0.5)
    face = Face(
        skull=None, ear=None,
        eyes=Eyes(size=(12, 14), near=(1, -50), far=(39, -50), lashes=True),
        brows=Brows(weight=3.5, tilt=-1, lift=5),
        mouth=Mouth(at=(21, -24), scale=0.86),
        behind=solid(
            HIJAB, ORANGE, over=line("M-36,-8 Q-16,14 16,14 M-22,18 Q-4,28 14,28", 3.2, FOLD)),
        marks=solid(OPENING, SKIN, 4.5, shade=(4, 0), over=cheeks + underscarf),
        hair=trim(ellipse(22, 12, 6.5), TEAL),
        hat=doughnuts() + tray(),
    )
    pose = Pose(near_arm=(-28, 2), far_arm=(58, 110), near_leg=(-8, 0), far_leg=(8, 0))
    return Figure(BUILD, face, **original_body("buk-kerinti"), pose=pose)


def birthday():
    sponge = rect(-42, -160, 92, 36, 8)
    icing = sponge & (
        rect(-50, -170, 110, 20) | union(ellipse(x, -150, 8) for x in range(-34, 50, 15)))
    candles = "".join(
        rod(f"M{x},-160 v-10", 3, BLUE[0])
        + trim(shape(f"M{x},-192 q11,16 0,17 q-11,-1 0,-17Z"), YELLOW)
        for x in (-20, 4, 28))
    cake = candles
    cake += solid(sponge, WOOD, 5, over=trim(icing, PINK) + line("M-38,-134 H46", 3, CREAM[0]))
    dyes = {ORANGE: PINK, FOLD: PINK[1], TEAL: PURPLE, HEM: PURPLE[1], PINK: WOOD}
    return character().dyed(dyes).but(hat=cake + tray())


def rice_cone():
    leaves = union(shape(f"M{x},-124 l6,-20 l12,20Z") for x in range(-62, 56, 14))
    cone = solid(shape("M-30,-126 L0,-188 Q4,-193 8,-188 L38,-126Z"), YELLOW, 5)
    cone += trim(shape("M-8,-172 L1,-191 Q4,-195 7,-191 L16,-172Z"), GREEN)
    sides = trim(ellipse(-32, -134, 11, 10), RED) + trim(ellipse(38, -135, 12, 11), SNOW)
    sides += fill(ellipse(39, -136, 5), YELLOW[1])
    dyes = {ORANGE: GREEN, FOLD: GREEN[1], TEAL: RED, HEM: RED[1], RED: YELLOW, PINK: GREEN}
    return character().dyed(dyes).but(hat=trim(leaves, GREEN) + cone + sides + tray())


def draw():
    save_fighter("buk-kerinti", character(), birthday(), rice_cone())
