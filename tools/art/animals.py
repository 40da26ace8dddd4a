"""Animal heads, about 70 across round the origin, shared by the pets and the emoji.

Each takes its coat and its trim (muzzle, stripes, horns) as colour pairs.
"""

from kit import (INK, ORANGE, PINK, WHITE, ellipse, fill, line, moved, polygon, rounded, shape,
                 solid, tube, union)
from motifs import puffs

MOUTH = "#7A1F33"


def part(area, colours, over="", outline=5):
    """A body part, with the finer line and shade that suit a small creature."""
    return solid(area, colours, outline, shade=(4, -5), over=over)


def both(area):
    """`area` and its mirror image."""
    return area | moved(area, scale=(-1, 1))


def eye(x, y, size=9, iris="#6B3522"):
    white = ellipse(x, y, size * 0.88, size)
    look = x + size * 0.18
    return (fill(white, WHITE) + fill(ellipse(look, y, size * 0.6, size * 0.72), iris)
            + fill(ellipse(look, y, size * 0.42, size * 0.52), INK)
            + fill(ellipse(look + size * 0.2, y - size * 0.28, size * 0.22), WHITE)
            + line(white, 2.8))


def eyes(y=-3, size=9, iris="#6B3522", apart=13):
    return eye(4 - apart, y, size, iris) + eye(4 + apart, y, size, iris)


def cheeks(y=10):
    return fill(puffs((-20, y, 5, 3.5), (26, y, 4, 3.5)), PINK[0], 0.7)


def button_nose(y=8):
    lips = f"M-4,{y + 6} q4,5 8,-2 q4,7 8,2"
    return line(lips, 2.6) + part(polygon((0, y - 1), (8, y - 1), (4, y + 3.5)), PINK, outline=2.2)


def cat(coat, trim):
    ears = both(rounded(polygon((-33, -6), (-32, -46), (-4, -24)), 3))
    head = ellipse(0, 0, 35, 28)
    stripes = tube("M-5,-28 v10 M4,-28 v12 M13,-28 v10 M-36,-3 h9", 4.5) & head
    marks = fill(stripes, coat[1]) + fill(ellipse(4, 17, 19, 12) & head, trim[0])
    return (part(ears, coat, fill(ears.buffer(-6), PINK[0])) + part(head, coat, marks)
            + eyes(iris="#4DA838") + button_nose()
            + line("M-22,10 l-18,-2 M-21,15 l-16,6 M28,10 l15,-3 M27,15 l14,5", 2.2))


def rabbit(coat, trim):
    ears = (moved(ellipse(0, -20, 10, 24), -11, -16, -14)
            | moved(ellipse(0, -20, 10, 24), 11, -16, 12))
    head = shape("M0,-25 C24,-25 28,-8 32,6 C36,32 -36,32 -32,6 C-28,-8 -24,-25 0,-25Z")
    teeth = shape("M0,14 H8 V22 H0Z")
    return (part(ears, coat, fill(ears.buffer(-5.5), trim[0])) + part(head, coat) + eyes(size=8.5)
            + cheeks() + fill(teeth, WHITE) + line(teeth, 2.2) + button_nose(7))


def monkey(coat, trim):
    ears = both(ellipse(34, 0, 11))
    head = ellipse(0, 0, 32, 29) | shape("M-10,-26 L-6,-39 L1,-31 L9,-38 L10,-26Z")
    mask = puffs((-8, -5, 14), (15, -5, 13), (4, 13, 22, 13))
    grin = shape("M-7,12 Q4,16 16,12 C13,25 -4,25 -7,12Z")
    return (part(ears, coat, fill(ears.buffer(-5), trim[0])) + part(head, coat, fill(mask, trim[0]))
            + eyes(-5, 8, apart=11) + fill(puffs((2, 7, 1.5), (7, 7, 1.5)), INK)
            + fill(grin, MOUTH) + line(grin, 2.6))


def frog(coat, trim):
    head = ellipse(0, 4, 39, 25) | puffs((-16, -19, 16), (20, -19, 16))
    grin = shape("M-18,6 Q3,12 25,6 C20,26 -12,26 -18,6Z")
    return (part(head, coat, fill(head & ellipse(3, 30, 36, 20), trim[0]))
            + eye(-15, -19, 11) + eye(21, -19, 11) + fill(puffs((0, 0, 1.5), (7, 0, 1.5)), INK)
            + fill(grin, MOUTH) + fill(grin & ellipse(4, 22, 10, 7), PINK[0]) + line(grin, 3)
            + fill(puffs((-26, 4, 5, 3.5), (31, 2, 4, 3.5)), PINK[0], 0.8))


def duck(coat, trim=ORANGE):
    head = ellipse(0, 0, 28, 27) | shape("M-8,-24 Q-16,-36 -8,-38 L-1,-31 Q2,-42 9,-37 L7,-24Z")
    bill = shape("M0,9 C6,-1 18,1 22,5 Q34,7 42,5 C48,20 6,27 0,9Z")
    return (part(head, coat) + eye(-4, -7, 8.5) + eye(17, -8, 7.5)
            + fill(ellipse(-13, 8, 5, 3.5), PINK[0], 0.7)
            + part(bill, trim, line("M6,11 Q22,16 38,11", 2.2), 3.8))


def goat(coat, trim):
    horns = both(shape("M5,-20 C6,-38 14,-46 28,-44 C20,-38 19,-30 19,-18Z"))
    ears = both(moved(ellipse(14, 0, 16, 8), 19, -12, 24))
    head = shape("M0,-26 C34,-26 30,4 24,14 C20,32 -12,32 -19,14 C-30,0 -32,-26 0,-26Z")
    return (part(horns, trim, outline=4) + part(ears, coat, fill(ears.buffer(-5), PINK[0]), 4.5)
            + part(shape("M-5,22 Q-4,36 5,42 Q14,34 14,22Z"), trim, outline=4) + part(head, coat)
            + eyes(-6, 8, "#C98A1B", 11) + button_nose(9))


def buffalo(coat, trim):
    horns = both(shape("M14,-24 C30,-22 40,-28 38,-44 C58,-26 46,-6 22,-9Z"))
    ears = both(moved(ellipse(12, 0, 13, 7), 24, -1, 18))
    head = ellipse(0, -2, 30, 27) | shape("M-10,-26 L-7,-35 L0,-30 L7,-36 L10,-26Z")
    return (part(horns, trim, outline=4.5) + part(ears, coat, outline=4.5) + part(head, coat)
            + eyes(-7, 8.5, apart=12)
            + part(ellipse(5, 16, 23, 14), ("#F2B9AE", "#D9938F"), outline=4)
            + fill(puffs((-3, 12, 2.4, 3), (14, 12, 2.4, 3)), INK) + line("M-1,21 q6,4 13,0", 2.4))


def tiger(coat, trim):
    ears = both(ellipse(25, -23, 11))
    head = ellipse(0, 0, 33, 29) | both(shape("M28,-6 L40,6 L33,9 L38,18 L20,22Z"))
    stripes = both(shape("M-36,-12 L-23,-7 L-36,-4Z M-40,3 L-23,5 L-36,11Z M0,-30 H4 L0,-13Z "
                         "M0,-24 L14,-23 L0,-19Z"))
    roar = shape("M-11,12 Q0,8 11,12 C13,31 -13,31 -11,12Z")
    marks = fill(ellipse(0, 19, 24, 16) & head, trim[0]) + fill(stripes & head, INK)
    glare = union(shape(f"M{6 * s},-3 L{22 * s},-11 C{23 * s},3 {10 * s},3 {6 * s},-3Z")
                  for s in (1, -1))
    return (part(ears, coat, fill(ears.buffer(-5), trim[0]), 4) + part(head, coat, marks, 4)
            + fill(glare, "#EFFF8A") + fill(both(ellipse(14, -3.5, 2.6, 3.6)), INK)
            + line(glare, 2.6)
            + fill(roar, MOUTH) + fill(roar & ellipse(0, 26, 7, 5), PINK[0])
            + fill(both(polygon((4, 10), (10, 11), (7, 20))), WHITE) + line(roar, 2.6)
            + part(polygon((-5, 3), (5, 3), (0, 9)), PINK, outline=2.4))
