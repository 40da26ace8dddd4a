"""Trimmings for costumes: panels, cloth patterns and strings of beads."""

from shapely.geometry import LineString
from svg.path import parse_path

from kit import ellipse, fill, moved, rect, solid, union


def panel(area, colours, over=""):
    """A collar, pocket or belt lying on a garment."""
    return solid(area, colours, 3.5, shade=(3, -3), over=over)


def across(area, top, height):
    """The level strip of `area` that starts at `top`."""
    return area & rect(-200, top, 400, height)


def printed(area, motif, colour, step=22):
    """`motif` repeated over `area` in staggered rows."""
    left, top, right, bottom = (round(edge) for edge in area.bounds)
    rows = enumerate(range(top + step // 3, bottom + step, round(step * 0.8)))
    copies = (moved(motif, x + row % 2 * step / 2, y)
              for row, y in rows for x in range(left, right + step, step))
    return fill(union(copies) & area, colour)


def striped(area, colour, step=18, width=7, angle=0, opacity=1):
    """Level stripes over `area`, turned by `angle`."""
    bars = union(rect(-250, y, 500, width) for y in range(-250, 250, step))
    return fill(moved(bars, angle=angle) & area, colour, opacity)


def along(d, count):
    """`count` evenly spaced points on an SVG path, both ends included."""
    path = parse_path(d)
    run = LineString([(p.real, p.imag) for p in (path.point(i / 60) for i in range(61))])
    return [run.interpolate(i / (count - 1), normalized=True).coords[0] for i in range(count)]


def beads(d, count, radius, *colours):
    """A string of beads along a path, taking `colours` in turn."""
    return "".join(
        solid(ellipse(x, y, radius), colours[i % len(colours)], 2.8, shade=(1.5, -1.5))
        for i, (x, y) in enumerate(along(d, count)))


def fluff(d, count, radius):
    """The shape of fur or curls along a path."""
    return union(ellipse(x, y, radius) for x, y in along(d, count))
