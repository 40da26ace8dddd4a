"""Pictograms for the skill icons, drawn at icon size (64 across)."""

from kit import (
    CREAM, INK, NIGHT, RED, SKIN, SNOW, WHITE, WOOD, YELLOW, ellipse, fill, line, moved,
    polygon, rect, rounded, shape, solid, star, tube, union,
)

# A pictogram's head, then the path through its trunk and limbs.
POSES = {
    "stand": ((0, -19), "M0,-8 V8 L-9,25 M0,8 L9,25 M-15,4 L-10,-5 H10 L15,4"),
    "run": ((11, -19), "M7,-8 L-2,8 L-10,17 L-22,16 M-2,8 L11,13 L8,26 M-16,-2 L-8,-9 L7,-7 L14,1 "
                       "L24,-3"),
    "lift": ((0, -4), "M0,6 V16 L-12,20 L-13,29 M0,16 L12,20 L13,29 M-17,-12 L-15,5 H15 L17,-12"),
    "flung": ((21, 0), "M10,0 H-8 L-24,-8 M-8,0 L-24,7 M2,-12 L7,0 L3,11"),
    "dive": ((-16, -17), "M-9,-8 L2,5 L22,23 M2,5 L12,-4 L19,3 M-24,2 L-8,-6 L2,-20"),
}


def flat(area, colours, over="", outline=3.5):
    return solid(area, colours, outline, shade=(2.5, -2.5), over=over)


def person(pose, colours=CREAM):
    (x, y), limbs = POSES[pose]
    return flat(tube(limbs, 10), colours) + flat(ellipse(x, y, 9.5), colours)


def marks(d):
    """White motion lines."""
    return line(d, 3.5, WHITE)


def spark(x, y, size=13):
    return flat(star(x, y, size, size * 0.52, 7), (YELLOW[0],) * 2, outline=2.8)


def arrow(d, x, y, angle, colours=SNOW):
    """A shaft along `d` with its head at (x, y), turned clockwise from pointing right."""
    head = moved(polygon((-3, -10), (12, 0), (-3, 10)), x, y, angle)
    return flat(tube(d, 8) | head, colours, outline=3)


def swoosh():
    """The trail of a swing that ends at the top right."""
    return marks("M-28,-8 Q-20,-28 4,-28 M-21,0 Q-16,-16 -2,-18")


def kick(trousers, shoe=SKIN):
    """A leg kicking to the right."""
    foot = shape("M-8,-7 L8,-8 Q10,-26 20,-25 Q28,-24 26,-8 L24,7 Q22,13 14,12 L-8,9Z")
    sole = fill(foot - moved(foot, -5, 0), WHITE if shoe != SKIN else WOOD[0])
    return flat(foot, shoe, sole) + flat(rounded(polygon((-29, -12), (-2, -10), (-2, 12),
                                                         (-29, 15)), 3), trousers)


def palm():
    fingers = tube("M-11,0 L-15,-17 M-3,0 L-5,-24 M5,0 L6,-24 M12,2 L16,-17 M-10,14 L-23,4", 10)
    creases = line("M-9,-14 l1.5,8 M0.5,-18 v11 M10.5,-14 l-1,8", 2.5)
    return flat(fingers | ellipse(0, 9, 17, 18), CREAM, creases)


def pan():
    egg = fill(ellipse(-2, -11, 11, 9) | ellipse(4, -15, 8), WHITE) + fill(
        ellipse(0, -12, 5), YELLOW[0])
    return flat(tube("M0,4 V28", 9), RED) + flat(ellipse(0, -12, 21), NIGHT, egg)


def shout():
    lips = ellipse(0, 0, 19, 23)
    mouth = lips.buffer(-6)
    inside = (fill(mouth, INK) + fill(mouth & rect(-20, -20, 40, 11), WHITE)
              + fill(mouth & ellipse(1, 16, 11, 10), "#FF7BAC"))
    return flat(lips, RED, inside)


def belly():
    trunk = shape("M-20,-26 H2 C8,-16 24,-10 24,6 C24,18 14,22 10,28 H-20 Q-26,0 -20,-26Z")
    belt = flat(trunk & shape("M-30,14 Q0,22 30,16 V40 H-30Z"), RED)
    return flat(trunk, SKIN, belt + line("M12,5 q4,3 0,6 M-12,-13 q7,6 15,1", 2.5))


def imp():
    ears = polygon((-14, -6), (-28, -14), (-16, 10)) | polygon((14, -6), (28, -14), (16, 10))
    eyes = union(ellipse(x, -1, 4.5, 5.5) for x in (-8, 8))
    grin = flat(shape("M-10,8 Q0,11 10,8 Q0,22 -10,8Z"), (WHITE, WHITE), outline=2.5)
    return flat(ears | ellipse(0, 0, 20), ("#BFE3A8", "#8DBE86"), fill(eyes, INK) + grin)


def ground(y=27):
    return flat(rect(-24, y - 3, 48, 7, 3), WOOD, outline=3)
