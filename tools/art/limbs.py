"""Arms, legs and trunks in the house style. A limb hangs straight down from its origin.

Colours are (flat, shade) pairs, `width` is half a limb's thickness, `reach` is the share of a
limb that its sleeve, trouser leg or sock covers, and `over` is a pattern drawn on the cloth.
"""

from kit import INK, ellipse, fill, line, moved, placed, rect, shape, solid

FIST = shape("M-11,-13 C-19,-9 -21,2 -20,11 C-20,21 -11,22 -8,18 C-6,24 2,24 4,18 C7,22 15,21 15,12"
             "C24,8 22,-7 11,-13 C6,-15 -6,-15 -11,-13Z")


def _capsule(length, top, bottom):
    return (ellipse(0, 0, top) | ellipse(0, length, bottom)).convex_hull


def _upper(length, colours, top, bottom):
    """Its outline stays open at the joint, so that it melts into the lower limb at any angle."""
    inside = _capsule(length, top - 2.8, bottom - 3)
    shade = inside - moved(inside, 4.5, 0) & rect(-50, -50, 100, length + 50)
    edge = f"M{-bottom},{length - 3} L{-top},0 A{top},{top} 0 0 1 {top},0 L{bottom},{length - 3}"
    return fill(inside, colours[0]) + fill(shade, colours[1]) + line(edge, 6)


def _short_cloth(length, width, colours, trim, over):
    cloth = ellipse(0, 0, width) | shape(
        f"M{-width},0 H{width} L{width + 1},{length} Q0,{length + 4} {-width - 1},{length}Z")
    hem = fill(cloth - moved(cloth, 0, -8) & rect(-50, 0, 100, 99), trim[0]) if trim else ""
    return solid(cloth, colours, 5.5, shade=(6, 0), over=over + hem)


def band(y, width, colours, height=10):
    """A cuff, bracelet or turn-up across a limb."""
    return solid(rect(-width, y - height / 2, 2 * width, height, 3), colours, 4.5, shade=(4, 0))


def fist(colours, scale=1):
    fingers = line("M-8,18 V9 M4,18 V11 M15,12 C7,10 3,4 6,-3", 3.1)
    return placed(solid(FIST, colours, 5.5 / scale**0.5, shade=(4, -3)) + fingers, scale=scale)


def upper_arm(build, skin, sleeve=None, reach=0.5, width=11, trim=None, over=""):
    """Bare without a `sleeve`; a `reach` of 1 runs on into `lower_arm`'s sleeve."""
    length = build.arm[0]
    if sleeve and reach >= 1:
        return _upper(length, sleeve, width + 1, width) + over
    arm = _upper(length, skin, width, width)
    return arm + (_short_cloth(length * reach, width + 3, sleeve, trim, over) if sleeve else over)


def lower_arm(build, skin, sleeve=None, cuff=None, glove=None, width=11, hand=1, over=""):
    """`hand` scales the fist."""
    length = build.arm[1]
    arm = solid(_capsule(length - 4, width, width + 1), sleeve or skin, shade=(7, 0), over=over)
    arm += band(length - 4 - 7 * hand, width + 3, cuff) if cuff else ""
    return arm + placed(fist(glove or skin, hand), 0, length + 7)


def upper_leg(build, skin, trousers=None, reach=0.8, width=12, trim=None, over=""):
    """Shorts, or with a `reach` of 1 trousers that run on into `lower_leg`'s."""
    length = build.leg[0]
    if trousers and reach >= 1:
        return _upper(length, trousers, width + 3, width) + over
    leg = _upper(length, skin, width, width)
    if trousers:
        return leg + _short_cloth(length * reach, width + 5, trousers, trim, over)
    return leg + over


def _sole(width, colours):
    return solid(rect(-width - 4.5, 8.5, 2 * width + 27, 8, 4), colours, 4.5, shade=(0, 0))


def shoe(colours, sole, width=12, height=12, over=""):
    """Footwear for `lower_leg`, around the ankle. A `height` of 24 makes a boot."""
    w = width + 2
    upper = shape(
        f"M{-w},{-height} H{w} L{w + 1},-6 C{w + 18},-6 {w + 20},4 {w + 19},12 H{-w - 1}Z")
    return solid(upper, colours, shade=(4, -4), over=over) + _sole(width, sole)


def sandal(colours, width=12):
    strap = "M0,9 Q5,1 13,-2 L18,9"
    return line(strap, 7.6) + line(strap, 4, colours[0]) + _sole(width, colours)


def lower_leg(build, skin, footwear="", trousers=None, reach=1, cuff=None, width=12, over=""):
    """A shin and its foot, bare without `footwear`. A `cuff` ends the trousers, or tops socks."""
    length, ankle = build.leg[1], width - 1.5
    toes = 11 if footwear else 15
    foot = shape(f"M{-width},0 H{width} L{ankle},{length - 10} c0,6 21,4 20,{toes + 10}"
                 f"H{-ankle - 2} C{-ankle - 4},{length + 4} {-ankle},{length - 2}"
                 f" {-ankle},{length - 10}Z")
    leg = solid(ellipse(0, 0, width) | foot, skin, shade=(7, 0))
    if not footwear:
        leg += line(f"M{ankle + 5},{length + 8} v6 m7,-7 v7", 2.6, INK)
    end = (length - 4) * reach
    if trousers:
        cloth = ellipse(0, 0, width) | rect(-width, 0, 2 * width, end)
        leg += solid(cloth, trousers, shade=(7, 0), over=over)
    if cuff:
        leg += band(min(end, length - 18), width + 2.5, cuff, 9)
    return leg + placed(footwear, 0, length)


def trunk(build, belly=0, hem=None, drop=2):
    """The shape of a torso, to dress with `solid`.

    `belly` swells the front, `hem` is the half width at the bottom, and `drop` is how far below
    the hip that lies: 25 makes a skirt.
    """
    top, s = -build.torso - 2, build.shoulder
    hem = hem or build.hip + 18
    waist = -build.torso * 0.42
    return shape(f"M{4 - s},{top} Q0,{top - 8} {s - 4},{top}"
                 f"C{s + 10},{top + 6} {s + 11 + 2 * belly},{waist + belly * 0.6} {hem},{drop}"
                 f"Q0,{drop + 11} {-hem},{drop}"
                 f"C{-s - 9 - belly * 0.7},{waist} {-s - 10},{top + 6} {4 - s},{top}Z")
