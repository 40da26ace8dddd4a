"""The drawing kit that every art script shares: shapes, the house style and sprite sheets.

A shape is a shapely geometry (combine with |, & and -), in SVG axes with y pointing down.
A drawing is SVG text; join drawings with +.
"""

import math
import re
from pathlib import Path
from xml.etree import ElementTree

from shapely import affinity
from shapely.geometry import LineString, Point, Polygon
from shapely.geometry import box as _box
from shapely.ops import unary_union
from svg.path import Close, Line, Move, parse_path

ART = Path(__file__).resolve().parents[2] / "assets" / "art"
ORIGINALS = Path(__file__).resolve().parent / "originals"

INK = "#2B1A1F"
WHITE = "#FFFFFF"

# Each colour of the palette is a pair: the flat colour and its one shade.
SKIN = ("#F6B981", "#E2945F")
SKIN2 = ("#DB9459", "#BC7040")
CREAM = ("#FFF4DA", "#EBCFA6")
YELLOW = ("#FFC72E", "#F29D1B")
ORANGE = ("#FF8A24", "#DE6217")
RED = ("#E8403A", "#B82536")
PINK = ("#FF7BAC", "#DD4F8C")
PURPLE = ("#7C48C9", "#58309C")
NIGHT = ("#3B3566", "#292349")
BLUE = ("#2F7FE0", "#2159B5")
TEAL = ("#16B3A4", "#0D8585")
GREEN = ("#5DBE3C", "#38933C")
WOOD = ("#A8622F", "#7E4223")
STEEL = ("#C3CAD9", "#8E97B0")
SNOW = ("#FFFFFF", "#D9DEEA")


def mix(a, b, t):
    """The hex colour `t` of the way from `a` to `b`."""
    channels = [(int(a[i : i + 2], 16), int(b[i : i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in channels)


def toned(colour):
    """A (flat, shade) pair for a colour outside the palette."""
    return (colour, mix(colour, "#3A1440", 0.24))


# Shapes


def _runs(d):
    runs = []
    for segment in parse_path(d):
        if isinstance(segment, Move):
            runs.append([segment.end])
        elif isinstance(segment, (Line, Close)):
            runs[-1].append(segment.end)
        else:
            runs[-1] += [segment.point(i / 20) for i in range(1, 21)]
    return [[(p.real, p.imag) for p in run] for run in runs if len(run) > 1]


def shape(d):
    """The area inside an SVG path."""
    return unary_union([Polygon(run).buffer(0) for run in _runs(d) if len(run) > 2])


def tube(d, width):
    """An SVG path thickened to `width`, with round ends."""
    return unary_union([LineString(run).buffer(width / 2) for run in _runs(d)])


def polygon(*points):
    return Polygon(points).buffer(0)


def ellipse(x, y, rx, ry=None):
    return affinity.translate(affinity.scale(Point(0, 0).buffer(1, 24), rx, ry or rx), x, y)


def rect(x, y, w, h, radius=0):
    r = min(radius, w / 2 - 0.01, h / 2 - 0.01)
    return _box(x + r, y + r, x + w - r, y + h - r).buffer(r) if r > 0 else _box(x, y, x + w, y + h)


def star(x, y, outer, inner, points=5, angle=0):
    turns = [math.radians(angle - 90) + math.pi * i / points for i in range(2 * points)]
    radii = [outer, inner] * points
    return Polygon([(x + r * math.cos(a), y + r * math.sin(a)) for a, r in zip(turns, radii)])


def union(shapes):
    return unary_union(list(shapes))


def rounded(area, radius):
    """`area` with its outer corners rounded off."""
    return area.buffer(-radius).buffer(radius)


def moved(area, x=0, y=0, angle=0, scale=1):
    """`area` scaled (a number or an x, y pair), turned clockwise about the origin, then moved."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    area = affinity.rotate(affinity.scale(area, sx, sy, origin=(0, 0)), angle, origin=(0, 0))
    return affinity.translate(area, x, y)


# Drawings


def _number(value):
    return f"{round(value, 1) + 0:g}"


def _data(area):
    if isinstance(area, str):
        return area
    rings = []
    for each in getattr(area, "geoms", [area]):
        if each.geom_type == "Polygon" and not each.is_empty:
            each = each.simplify(0.06)
            rings += [each.exterior, *each.interiors]
    points = ([f"{_number(x)},{_number(y)}" for x, y in ring.coords[:-1]] for ring in rings)
    return "".join("M" + " ".join(run) + "Z" for run in points)


def _path(area, style, opacity):
    data = _data(area)
    faded = f' opacity="{opacity:g}"' if opacity != 1 else ""
    return f'<path d="{data}" {style}{faded}/>\n' if data else ""


def fill(area, colour, opacity=1):
    """A flat fill of a shape or of SVG path data."""
    return _path(area, f'fill="{colour}" fill-rule="evenodd"', opacity)


def line(area, width=3.5, colour=INK, opacity=1):
    """A stroke along a shape's edge or along SVG path data."""
    ends = 'stroke-linecap="round" stroke-linejoin="round"'
    return _path(area, f'fill="none" stroke="{colour}" stroke-width="{width:g}" {ends}', opacity)


def solid(area, colours, outline=6, ink=INK, shade=(7, -5), over=""):
    """The house style: flat colour, a crescent of shade at the back and bottom, an outline.

    `over` is drawn between the colour and the outline: patterns, highlights.
    """
    flat, dark = colours
    drawing = fill(area, flat) + fill(area - moved(area, *shade), dark) + over
    return drawing + (line(area, outline, ink) if outline else "")


def gradient(area, name, stops, start, end):
    """A linear gradient from point `start` to `end`; a stop is (offset, colour[, opacity])."""
    body = "".join(
        f'<stop offset="{s[0]:g}" stop-color="{s[1]}" stop-opacity="{(*s, 1)[2]:g}"/>' for s in stops
    )
    span = f'x1="{start[0]}" y1="{start[1]}" x2="{end[0]}" y2="{end[1]}"'
    definition = f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" {span}>'
    return definition + body + "</linearGradient>\n" + fill(area, f"url(#{name})")


def placed(drawing, x=0, y=0, angle=0, scale=1):
    """Like `moved`, for a finished drawing."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:g},{y:g}) rotate({angle:g}) scale({sx:g},{sy:g})"
    return f'<g transform="{transform}">\n{drawing}</g>\n'


def original(sheet, piece):
    """A hand-drawn piece from originals/."""
    text = (ORIGINALS / f"{sheet}.svg").read_text()
    found = re.search(rf'<g id="{piece}"[^>]*>\n(.*?)</g>\n(?=<g id=|</svg>)', text, re.S)
    return found.group(1)


def recoloured(drawing, swaps):
    """`drawing` with each hex colour in `swaps` replaced."""
    return re.sub(r"#[0-9A-Fa-f]{6}\b", lambda m: swaps.get(m.group(0).upper(), m.group(0)), drawing)


# Sheets


def _covered(element):
    areas = [_covered(child) for child in element if child.tag in ("g", "path")]
    if element.tag == "path":
        reach = float(element.get("stroke-width", 0)) / 2
        for run in _runs(element.get("d")):
            areas.append(LineString(run).convex_hull.buffer(reach + 0.01, 2))
    area = unary_union(areas).convex_hull
    for step, numbers in reversed(re.findall(r"(\w+)\(([^)]*)\)", element.get("transform", ""))):
        values = [float(v) for v in numbers.split(",")]
        if step == "translate":
            area = moved(area, *values)
        elif step == "rotate":
            area = moved(area, angle=values[0])
        else:
            area = moved(area, scale=(values[0], values[-1]))
    return area


def bounds(drawing):
    """The whole-number x, y, width and height that hold `drawing`."""
    left, top, right, bottom = _covered(ElementTree.fromstring(f"<g>{drawing}</g>")).bounds
    x, y = math.floor(left), math.floor(top)
    return x, y, math.ceil(right) - x, math.ceil(bottom) - y


class Sheet:
    """One SVG file under assets/art. The game names a piece "<sheet>/<piece>"."""

    def __init__(self, name, width=1400):
        self.name, self.width, self.pieces = name, width, []

    def add(self, piece, drawing, joints=None, box=None):
        """Adds a piece whose origin is its pivot.

        `joints` names the points where a rig attaches things; `box` crops the piece.
        """
        self.pieces.append((piece, drawing, joints or {}, box or bounds(drawing)))

    def save(self):
        gap = 12
        groups, left, top, row, widest = [], gap, gap, 0, 0
        for piece, drawing, joints, (x, y, w, h) in self.pieces:
            if left > gap and left + w > self.width:
                left, top, row = gap, top + row + gap, 0
            points = " ".join(f"{name} {jx:g} {jy:g}" for name, (jx, jy) in joints.items())
            data = f'data-box="{x} {y} {w} {h}"' + (f' data-joints="{points}"' if points else "")
            place = f'transform="translate({left - x},{top - y})"'
            groups.append(f'<g id="{piece}" {data} {place}>\n{drawing}</g>\n')
            left, row = left + w + gap, max(row, h)
            widest = max(widest, left)
        size = f'width="{widest}" height="{top + row + gap}"'
        target = ART / f"{self.name}.svg"
        target.parent.mkdir(parents=True, exist_ok=True)
        head = f'<svg xmlns="http://www.w3.org/2000/svg" {size}>\n'
        target.write_text(head + "".join(groups) + "</svg>\n")
