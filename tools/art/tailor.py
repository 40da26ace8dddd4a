"""Cloth patterns and the small things that characters wear."""

from shapely.geometry import LineString
from svg.path import parse_path

from kit import INK, SNOW, YELLOW, ellipse, fill, line, moved, rect, shape, solid, union


def trim(area, colours, over=""):
    """A small detail: a thin outline and a slight shade."""
    return solid(area, colours, 3.5, shade=(3, -3), over=over)


def rod(d, width, colour):
    """An outlined stick or cord along SVG path data."""
    return line(d, width + 8) + line(d, width, colour)


def stripes(area, colour, step=16, width=6, angle=0, opacity=1):
    """Upright, unless turned by `angle`."""
    bars = union(rect(x, -300, width, 600) for x in range(-15 * step, 15 * step, step))
    return fill(moved(bars, angle=angle) & area, colour, opacity)


def plaid(area, colour, step=18, width=4):
    return "".join(stripes(area, colour, step, width, angle, 0.6) for angle in (0, 90))


def printed(area, motif, colour, step=22):
    """The shape `motif` repeated over `area` in staggered rows."""
    left, top, right, bottom = (round(edge / step) for edge in area.bounds)
    spots = (moved(motif, (column + row % 2 / 2) * step, row * step * 0.85)
             for row in range(top - 2, bottom + 2) for column in range(left - 1, right + 1))
    return fill(union(spots) & area, colour)


def batik(area, colour, step=20):
    """The kawung motif: four seeds around a point."""
    seed = ellipse(0, step * 0.24, step * 0.11, step * 0.19)
    return printed(area, union(moved(seed, angle=45 + 90 * i) for i in range(4)), colour, step)


def blossom(radius):
    """The shape of a five-petalled flower."""
    petal = ellipse(0, -radius * 0.56, radius * 0.44)
    return union(moved(petal, angle=72 * i) for i in range(5)) | ellipse(0, 0, radius / 2)


def flower(x, y, radius, petals=SNOW, heart=YELLOW):
    bloom = solid(moved(blossom(radius), x, y), petals, 4, shade=(2, -2))
    return bloom + fill(ellipse(x, y, radius * 0.3), heart[0])


def belt(body, y, colours, height=12, buckle=None):
    strap = trim(body.buffer(1) & rect(-99, y - height / 2, 198, height), colours)
    return strap + (trim(rect(4, y - height / 2 - 2, 17, height + 4, 3), buckle) if buckle else "")


def collar(build, colours):
    wings = shape("M-22,-4 L-8,18 L9,5 L22,17 L29,-4Z")
    return trim(moved(wings, 0, -build.torso), colours)


def buttons(x, ys, colours=YELLOW):
    return "".join(solid(ellipse(x, y, 3.4), colours, 2, shade=(0, 0)) for y in ys)


def earring(x=-51, y=-27):
    return solid(ellipse(x, y, 5), YELLOW, 3, shade=(1, -1))


def peci(colours, over=""):
    """The brimless felt cap."""
    cap = shape("M-50,-82 L-47,-122 C-24,-132 30,-134 50,-124 L57,-86 C30,-94 -22,-93 -50,-82Z")
    return solid(cap, colours, over=over + line("M-45,-116 Q2,-108 49,-118", 2.6, INK, 0.6))


def across(area, top, height):
    """The level strip of `area` that starts at `top`."""
    return area & rect(-200, top, 400, height)


def _spaced(d, count):
    """`count` evenly spaced points on an SVG path, both ends included."""
    path = parse_path(d)
    run = LineString([(p.real, p.imag) for p in (path.point(i / 60) for i in range(61))])
    return [run.interpolate(i / (count - 1), normalized=True).coords[0] for i in range(count)]


def beads(d, count, radius, *colours):
    """A string of beads along a path, taking `colours` in turn."""
    return "".join(
        solid(ellipse(x, y, radius), colours[i % len(colours)], 2.8, shade=(1.5, -1.5))
        for i, (x, y) in enumerate(_spaced(d, count)))


def fluff(d, count, radius):
    """The shape of fur or curls along a path."""
    return union(ellipse(x, y, radius) for x, y in _spaced(d, count))
