"""Props that fighters hold: the origin is the grip and they point up."""

from kit import (
    CREAM, GREEN, INK, NIGHT, ORANGE, PINK, RED, STEEL, TEAL, WHITE, WOOD, YELLOW, ellipse, fill,
    line, moved, placed, polygon, rect, shape, solid, star, tube, union,
)
from motifs import shine
from things.gear import BAMBOO, ROPE, hook

BONE = ("#FFF8E8", "#DCCDB4")
SACKING = ("#F3E3BC", "#D3B885")


def scarf_end(colours=PINK):
    cloth = shape("M-5,10 C-16,-30 -8,-62 18,-66 C42,-70 44,-46 56,-50 C66,-54 66,-70 78,-80"
                  "L106,-54 C90,-46 88,-18 60,-18 C34,-18 32,-44 18,-40 C6,-36 4,-14 6,10Z")
    trim = fill(cloth & tube("M70,-84 L108,-48", 22), YELLOW[0])
    spots = fill(star(14, -53, 7, 3, 4) | star(44, -37, 7, 3, 4) | star(71, -40, 7, 3, 4), WHITE)
    return solid(cloth, colours, 5, shade=(5, -3), over=trim + spots)


def fan(colours=RED):
    spread = polygon((0, -6), (-70, -70), (0, -130), (70, -70))
    paper = (ellipse(0, -6, 68) - ellipse(0, -6, 28)) & spread
    ribs = union(moved(tube("M0,0 V-67", 2.6), 0, -6, a) for a in (-28, -9, 9, 28))
    rim = fill(paper - ellipse(0, -6, 53), colours[0])
    return (
        solid(rect(-5, -14, 10, 34, 4), WOOD, 4.5)
        + solid(ellipse(0, -6, 32) & spread, WOOD, 4.5)
        + solid(paper, CREAM, 5, over=rim) + fill(ribs, INK)
    )


def blaster(colours=ORANGE):
    body = shape("M-4,-2 C-34,-4 -36,-44 -24,-56 H-4 C4,-44 8,-20 8,-6Z")
    coils = "".join(solid(rect(-14 - w / 2, y, w, 9, 4), YELLOW, 4, shade=(3, 0))
                    for y, w in ((-66, 34), (-77, 26)))
    return (
        solid(rect(-12, -18, 34, 20, 6), NIGHT, 5) + solid(rect(-19, -86, 10, 34), STEEL, 4)
        + solid(polygon((-26, -26), (-44, -6), (-20, -8)), TEAL, 4.5)
        + solid(body, colours, 5, over=solid(ellipse(-13, -32, 7), TEAL, 3, shade=(2, -2)))
        + coils + solid(ellipse(-14, -90, 10), PINK, 4.5, shade=(3, -3))
    )


def lolly(top=PINK):
    ice = (rect(-25, -126, 50, 70, 24) | rect(-25, -90, 50, 58, 8)) - (
        ellipse(24, -120, 13) | ellipse(29, -104, 10))
    layers = solid(ice & shape("M-30,-86 q10,12 18,0 t18,2 t26,-2 V-130 H-30Z"), top, 0)
    layers += solid(ice & rect(-30, -56, 60, 30), ("#8FE06A", GREEN[0]), 0, shade=(7, 0))
    return solid(rect(-6, -40, 12, 62, 6), ROPE, 5, shade=(4, 0)) + solid(
        ice, CREAM, over=layers + shine("M-10,-112 V-98", 5))


def rice_sack():
    sack = shape("M-8,-14 C-40,-26 -38,-64 -36,-96 Q-46,-108 -36,-110 Q0,-102 36,-110"
                 "Q46,-108 36,-96 C38,-64 40,-26 8,-14 L18,22 Q0,16 -18,22Z")
    grains = union(moved(ellipse(0, -7, 3.5, 7), 1, y, a) for y in (-48, -60) for a in (-50, 50))
    stamp = fill(ellipse(1, -62, 22), GREEN[1]) + fill(grains | ellipse(1, -72, 3.5, 7), CREAM[0])
    return solid(sack, SACKING, over=stamp + fill(sack & rect(-50, -96, 100, 6), RED[0]))


def puppet_staff():
    puppet = shape("M-16,-72 L-4,-96 L-14,-112 L-3,-116 C-22,-120 -26,-146 -10,-150"
                   "Q-16,-138 -4,-136 L4,-152 L12,-134 L32,-122 L12,-119 L9,-114 L20,-110 L8,-96"
                   "L20,-72Z")
    arms = line("M18,-109 L30,-94 L42,-106 M-13,-111 L-24,-94 L-19,-80", 5)
    marks = fill(ellipse(8, -128, 3), INK) + fill(puppet & rect(-30, -92, 60, 30), RED[0])
    return (
        solid(rect(-5, -80, 10, 128, 5), WOOD, 5, shade=(3, 0)) + arms
        + solid(puppet, YELLOW, 4.5, shade=(3, -2), over=marks)
        + solid(ellipse(0, -60, 8), TEAL, 4, shade=(2, -2))
    )


def grapnel():
    tail = tube("M0,14 C-4,40 24,48 26,28", 8)
    return solid(tail, ROPE, 4, shade=(2, -2)) + placed(hook(), 0, -30, -90, 0.9)


def bone_rattle():
    bone = tube("M0,16 V-48", 11) | ellipse(-6, 22, 8) | ellipse(6, 22, 8)
    skull = ellipse(0, -72, 24, 21) | rect(-13, -62, 28, 20, 5)
    face = fill(ellipse(-6, -70, 6, 7) | ellipse(12, -70, 5.5, 7), INK)
    bells = "".join(line(f"M0,-38 L{x},-30", 3) + solid(ellipse(x, -26, 7), YELLOW, 3.5,
                                                        shade=(2, -2)) for x in (-18, 20))
    plume = shape("M-4,-88 Q-20,-104 -12,-120 Q0,-112 2,-102 Q8,-114 20,-114 Q20,-96 6,-88Z")
    return solid(plume, TEAL, 4.5) + bells + solid(bone, BONE, 5, shade=(3, 0)) + solid(
        skull, BONE, 5, over=face + line("M-3,-52 v8 M6,-52 v8", 3))


def bamboo_gun():
    barrels = "".join(
        solid(rect(x - 7, top, 14, 104, 4), BAMBOO, 4.5, shade=(4, 0),
              over=line(f"M{x - 6},{top + 14} h12 M{x - 6},{top + 52} h12", 3))
        for x, top in ((-22, -102), (2, -102), (-10, -112)))
    return (
        solid(rect(4, -44, 30, 15, 4), GREEN, 4.5) + barrels
        + solid(rect(-33, -80, 46, 11, 4), RED, 4, shade=(3, -2))
        + solid(rect(-32, -24, 44, 52, 8), WOOD, 5, over=fill(ellipse(-20, -12, 3), WHITE, 0.6))
    )
